#!/bin/sh
# Sends the manifest of the demo's romaneio 6 from the invoicing screen's
# MDF-e tab, through the console host, to the document-manager stand-in,
# then reads the database back.
# Usage: EnviarMDFeRomaneio.sh HOST SQL LIBRARY SCRIPT DB
# VORTA_PASSWORD comes from the test's environment.
set -eu
HOST=$1 SQL=$2 LIBRARY=$3 SCRIPT=$4 DB=$5
. "$(dirname "$0")/HostComManager.sh"
roda_host executa_faturamento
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
# The text the console sent, field by field against the expected one (the
# emission time is the demo's own). The demo issued the carried note 2
# today, so its key carries this month and the check digit that goes with
# it (modulus 11, weights 2 to 9 from the right, 0 for a remainder of 0 or 1).
CHAVE_NOTA_2=31$(date +%y%m)1122233300018155001000000002100000002
CHAVE_NOTA_2=$CHAVE_NOTA_2$(echo "$CHAVE_NOTA_2" | awk '{
  s = 0; p = 2
  for (i = length($0); i > 0; i--) { s += substr($0, i, 1) * p; p = p == 9 ? 2 : p + 1 }
  r = s % 11; print r < 2 ? 0 : 11 - r }')
sed "s/@CHAVE_NOTA_2@/$CHAVE_NOTA_2/" "$(dirname "$0")/enviar_mdfe_romaneio.tx2" > "$DB.esperado.tx2"
"$SQL" --db "$DB" -e "SELECT REPLACE(REPLACE(ARQUIVO_TX2, CHR(13), ''), CHR(10), '|') T
  FROM VORTA_FIS.MDFE WHERE ID_MDFE = 1" | sed -n 3p | sed 's/^ *//' | tr '|' '\n' |
  sed 's/^DHEMI_14=.*/DHEMI_14=*/' | sed '${/^$/d}' > "$DB.tx2"
diff "$DB.esperado.tx2" "$DB.tx2" || {
  echo "the text sent differs from the expected one (<) in the lines shown (>)"; exit 1; }
rm -rf "$DB" "$DB.files" "$DB.console" "$DB.tx2" "$DB.esperado.tx2"
