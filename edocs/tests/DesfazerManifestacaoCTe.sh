#!/bin/sh
# The undo of a trip CT-e's manifestation, pressed on the console's "Viagem"
# page through the host (desfazer_manifestacao_cte.script): an authorised
# CT-e is refused with the console's own warning before the question, and
# the database keeps it authorised and closed.
# Usage: DesfazerManifestacaoCTe.sh HOST SQL LIBRARY SCRIPT DB
# VORTA_PASSWORD comes from the test's environment.
set -eu
HOST=$1 SQL=$2 LIBRARY=$3 SCRIPT=$4 DB=$5
. "$(dirname "$0")/HostComManager.sh"
roda_host executa_faturamento
grep -q 'CTe: 1 : Resultado: 100  Autorizado o uso do CT-e' "$DB.console" || {
  echo "the console did not show the CT-e authorised:"; cat "$DB.console"; exit 1; }
if grep -q 'Deseja desfazer o faturamento do(s) CTe(s)' "$DB.console"; then
  echo "the console asked to undo an authorised CT-e:"; cat "$DB.console"; exit 1
fi
RECUSAS=$(grep -A1 '^> click Desfazer Manifestação' "$DB.console" | grep '^<<' || true)
EXPECTED='<< warning: Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!
<< warning: Selecione um CTe para prosseguir!'
[ "$RECUSAS" = "$EXPECTED" ] || {
  echo "the undo's answers:"; echo "$RECUSAS"; echo "expected:"; echo "$EXPECTED"; cat "$DB.console"; exit 1; }
ROWS=$("$SQL" --db "$DB" -e "SELECT C.NUMERO_DOCUMENTO, C.SITUACAO, C.FECHADO
  FROM VORTA_FIS.CTE C, VORTA_FIS.CTE_VIAGEM V
  WHERE V.ID_CTE = C.ID_CTE AND V.SEQUENCIAL_ROMANEIO = 2 ORDER BY 1")
EXPECTED='NUMERO_DOCUMENTO | SITUACAO | FECHADO
-----------------+----------+--------
               1 | A        |       1
(1 row)'
[ "$ROWS" = "$EXPECTED" ] || {
  echo "romaneio 2's CT-e after the undo:"; echo "$ROWS"; echo "expected:"; echo "$EXPECTED"; exit 1; }
rm -rf "$DB" "$DB.files" "$DB.console"
