# Shared by the console-host flows that send documents: builds the demo
# database, starts the document-manager stand-in on a free port with the
# demo company's account, points the e-doc parameters at it and runs the
# host on SCRIPT with the export given. Sourced after HOST SQL LIBRARY
# MANAGER SCRIPT DB are set; the console's output is left in "$DB.console".
rm -f "$DB" "$DB.manager"
"$SQL" --demo "$DB" -e "SELECT 1 FROM DUAL" > /dev/null

VORTA_EDOC_SENHA=demo-edoc "$MANAGER" --cnpj 11222333000181 --grupo 1 --usuario demo \
  --porta 0 > "$DB.manager" 2>&1 &
MANAGER_PID=$!
trap 'kill $MANAGER_PID 2>/dev/null || true' EXIT
i=0
until grep -q '^porta=' "$DB.manager" 2>/dev/null; do
  i=$((i + 1))
  if [ $i -gt 100 ]; then echo "the manager did not start:"; cat "$DB.manager"; exit 1; fi
  sleep 0.1
done
PORTA=$(sed -n 's/^porta=//p' "$DB.manager")
"$SQL" --db "$DB" -e "UPDATE VORTA_NFE.PARAMETROS SET EDOC_PORTA = $PORTA" > /dev/null

roda_host() {
  "$HOST" --db "$DB" --script "$SCRIPT" "$LIBRARY" "$1" > "$DB.console" 2>&1 || {
    echo "vorta-host failed:"; cat "$DB.console"; exit 1; }
}
