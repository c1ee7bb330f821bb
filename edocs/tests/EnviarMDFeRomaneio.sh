#!/bin/sh
# Sends the manifest of the demo's romaneio 6 from the invoicing screen's
# MDF-e tab, through the console host, to the document-manager stand-in,
# then reads the database back.
# Usage: EnviarMDFeRomaneio.sh HOST SQL LIBRARY MANAGER SCRIPT DB
# VORTA_PASSWORD comes from the test's environment.
set -eu
HOST=$1 SQL=$2 LIBRARY=$3 MANAGER=$4 SCRIPT=$5 DB=$6
rm -f "$DB" "$DB.manager"
"$SQL" --demo "$DB" -e "SELECT 1 FROM DUAL" > /dev/null

# The manager on a free port, with the demo company's account.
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

"$HOST" --db "$DB" --script "$SCRIPT" "$LIBRARY" executa_faturamento > "$DB.console" 2>&1 || {
  echo "vorta-host failed:"; cat "$DB.console"; exit 1; }
grep -q 'MDFe: 1 : Resultado: 100  Autorizado o uso do MDF-e' "$DB.console" || {
  echo "the console did not show the MDF-e authorised:"; cat "$DB.console"; exit 1; }

ROWS=$("$SQL" --db "$DB" -e "SELECT M.NUMERO_MDFE, M.SITUACAO_MDFE,
  CASE WHEN M.NUMERO_PROTOCOLO IS NULL THEN 'N' ELSE 'S' END PROTOCOLO,
  CASE WHEN M.ARQUIVO_MDFE LIKE '%</mdfeProc>' THEN 'S' ELSE 'N' END XML,
  CASE WHEN M.ARQUIVO_TX2 LIKE 'incluirenviMDFe%' THEN 'S' ELSE 'N' END TX2
  FROM VORTA_FIS.MDFE M WHERE M.SEQUENCIAL_ROMANEIO = 6 ORDER BY 1")
EXPECTED='NUMERO_MDFE | SITUACAO_MDFE | PROTOCOLO | XML | TX2
------------+---------------+-----------+-----+----
          1 | A             | S         | S   | S
(1 row)'
if [ "$ROWS" != "$EXPECTED" ]; then
  echo "romaneio 6's MDF-e after sending:"; echo "$ROWS"; echo "expected:"; echo "$EXPECTED"; exit 1
fi
rm -f "$DB" "$DB.manager" "$DB.console"
