#!/bin/sh
# Invoices the demo's romaneio 2 on the invoicing screen through the console
# host, sends its notes and then the CT-e of its freight from the console's
# trip page to the document-manager stand-in, then reads the database back.
# Usage: EnviarCTeRomaneio.sh HOST SQL LIBRARY SCRIPT DB
# VORTA_PASSWORD comes from the test's environment.
set -eu
HOST=$1 SQL=$2 LIBRARY=$3 SCRIPT=$4 DB=$5
. "$(dirname "$0")/HostComManager.sh"
roda_host executa_faturamento
grep -q 'NFe: 3 : Autorizado o uso da NF-e / NFe: 4 : Autorizado o uso da NF-e' "$DB.console" || {
  echo "the console did not show the notes authorised:"; cat "$DB.console"; exit 1; }
grep -q 'CTe: 1 : Resultado: 100  Autorizado o uso do CT-e' "$DB.console" || {
  echo "the console did not show the CT-e authorised:"; cat "$DB.console"; exit 1; }

ROWS=$("$SQL" --db "$DB" -e "SELECT C.NUMERO_DOCUMENTO, C.SITUACAO,
  CASE WHEN C.NUMERO_PROTOCOLO IS NULL THEN 'N' ELSE 'S' END PROTOCOLO,
  CASE WHEN C.ARQUIVO_CTE LIKE '%</cteProc>' THEN 'S' ELSE 'N' END XML,
  CASE WHEN C.ARQUIVO_TX2 LIKE 'incluirCTe%' THEN 'S' ELSE 'N' END TX2
  FROM VORTA_FIS.CTE C, VORTA_FIS.CTE_VIAGEM V
  WHERE V.ID_CTE = C.ID_CTE AND V.SEQUENCIAL_ROMANEIO = 2 ORDER BY 1")
EXPECTED='NUMERO_DOCUMENTO | SITUACAO | PROTOCOLO | XML | TX2
-----------------+----------+-----------+-----+----
               1 | A        | S         | S   | S
(1 row)'
if [ "$ROWS" != "$EXPECTED" ]; then
  echo "romaneio 2's CT-e after sending:"; echo "$ROWS"; echo "expected:"; echo "$EXPECTED"; exit 1
fi
# The text the console sent, field by field against the expected one (the
# emission time is the demo's own).
"$SQL" --db "$DB" -e "SELECT REPLACE(REPLACE(ARQUIVO_TX2, CHR(13), ''), CHR(10), '|') T
  FROM VORTA_FIS.CTE WHERE ID_CTE = 1" | sed -n 3p | sed 's/^ *//' | tr '|' '\n' |
  sed 's/^dhEmi_13=.*/dhEmi_13=*/' | sed '${/^$/d}' > "$DB.tx2"
diff "$(dirname "$0")/enviar_cte_romaneio.tx2" "$DB.tx2" || {
  echo "the text sent differs from the expected one (<) in the lines shown (>)"; exit 1; }
rm -rf "$DB" "$DB.files" "$DB.console" "$DB.tx2"
