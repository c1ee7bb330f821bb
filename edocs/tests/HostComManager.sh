# Shared by the console-host flows that send documents: builds the demo
# database, starts the document-manager stand-in on a free port with the
# demo company's account, points the e-doc parameters at it and runs the
# host on SCRIPT with the export given. Sourced after HOST SQL LIBRARY
# MANAGER SCRIPT DB are set; the console's output is left in "$DB.console".
rm -f "$DB" "$DB.manager"
"$SQL" --demo "$DB" -e "SELECT 1 FROM DUAL" > /dev/null

# Waits until the stand-in started in the background has printed
# "porta=<port>" into the file $1 and leaves the port in PORTA_LIDA; a
# stand-in ($2) that does not start within ten seconds ends the run.
espera_porta() {
  i=0
  until grep -q '^porta=' "$1" 2>/dev/null; do
    i=$((i + 1))
    if [ $i -gt 100 ]; then echo "the $2 did not start:"; cat "$1"; exit 1; fi
    sleep 0.1
  done
  PORTA_LIDA=$(sed -n 's/^porta=//p' "$1")
}

VORTA_EDOC_SENHA=demo-edoc "$MANAGER" --cnpj 11222333000181 --grupo 1 --usuario demo \
  --porta 0 > "$DB.manager" 2>&1 &
MANAGER_PID=$!
trap 'kill $MANAGER_PID 2>/dev/null || true' EXIT
espera_porta "$DB.manager" manager
PORTA=$PORTA_LIDA
"$SQL" --db "$DB" -e "UPDATE VORTA_NFE.PARAMETROS SET EDOC_PORTA = $PORTA" > /dev/null

roda_host() {
  "$HOST" --db "$DB" --script "$SCRIPT" "$LIBRARY" "$1" > "$DB.console" 2>&1 || {
    echo "vorta-host failed:"; cat "$DB.console"; exit 1; }
}
