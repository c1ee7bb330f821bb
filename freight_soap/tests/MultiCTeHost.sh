# Shared by the console-host flows of the freight-service screen: starts the
# freight platform's stand-in (with the options in PLATFORM_OPTIONS), builds
# the demo, points its integration at the stand-in, invoices romaneio 2 and
# has its notes authorised, then runs the host on RESOLVE_SCRIPT, which opens
# the freight-service screen on it. Sourced after HOST SQL LIBRARY PLATFORM
# SCRIPTS DB are set; the console's output of the last run is left in
# "$DB.console". VORTA_PASSWORD comes from the test's environment.
SCRIPT=$SCRIPTS/autorizar_romaneio.script
. "$(dirname "$0")/../../edocs/tests/HostComManager.sh"

# shellcheck disable=SC2086
VORTA_MULTICTE_TOKEN=demo-multicte "$PLATFORM" --porta 0 ${PLATFORM_OPTIONS:-} > "$DB.platform" 2>&1 &
PLATFORM_PID=$!
trap 'kill $PLATFORM_PID 2>/dev/null || true' EXIT
i=0
until grep -q '^porta=' "$DB.platform" 2>/dev/null; do
  i=$((i + 1))
  if [ $i -gt 100 ]; then echo "the platform did not start:"; cat "$DB.platform"; exit 1; fi
  sleep 0.1
done
PORTA_FRETES=$(sed -n 's/^porta=//p' "$DB.platform")
# The demo keeps the integration and the automatic incoming tax off, and
# its category 4 does not know the CT-e's freight material: this run turns
# both on, at the stand-in's address, and teaches it.
"$SQL" --db "$DB" -e "UPDATE VORTA_MAT.INTEGRACAO_API SET URL =
  'http://127.0.0.1:$PORTA_FRETES/VEZ.WebService' WHERE ID_INTEGRACAO_API = 1" > /dev/null
"$SQL" --db "$DB" -e "UPDATE VORTA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1
  WHERE CODIGO_EMPRESA = 1" > /dev/null
"$SQL" --db "$DB" -e "UPDATE VORTA.CONFIG_VORTA SET INICIO_IMPOSTO_ENTRADA_AUTO =
  TRUNC(SYSDATE) - 30" > /dev/null
"$SQL" --db "$DB" -e "INSERT INTO VORTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE,
  SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA)
  VALUES (902, 4, 'Frete', 908, 'SV')" > /dev/null

roda_host executa_faturamento
grep -q 'NFe: 3 : Autorizado o uso da NF-e / NFe: 4 : Autorizado o uso da NF-e' "$DB.console" || {
  echo "the console did not show both notes authorised:"; cat "$DB.console"; exit 1; }
# The DANFE printed on the console leaves the outgoing notes generated
# ("G"); the invoicing screen lists a romaneio among the authorised ones,
# where it offers the freight-service screen, once its notes are printed.
"$SQL" --db "$DB" -e "UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I'
  WHERE SEQUENCIAL_ROMANEIO = 2 AND SITUACAO = 'G'" > /dev/null

# What the flow changes of the invoiced romaneio before the screen opens.
if [ -n "${ANTES_DA_TELA_SQL:-}" ]; then
  "$SQL" --db "$DB" -e "$ANTES_DA_TELA_SQL" > /dev/null
fi

SCRIPT=$RESOLVE_SCRIPT
roda_host executa_faturamento

# Fails unless the console showed each of the texts given.
console_mostra() {
  for visto in "$@"; do
    grep -q "$visto" "$DB.console" || {
      echo "the console did not show \"$visto\":"; cat "$DB.console"; exit 1; }
  done
}
