#!/bin/sh
# Sends the NF-e of the demo's ready romaneio through the console host to the
# document-manager stand-in, prints them and cancels the first, then reads the
# database back.
# Usage: EnviarNFeRomaneio.sh HOST SQL LIBRARY SCRIPT DB
# VORTA_PASSWORD comes from the test's environment.
set -eu
HOST=$1 SQL=$2 LIBRARY=$3 SCRIPT=$4 DB=$5
. "$(dirname "$0")/HostComManager.sh"
# What the manager's printer prints lands in the run's own spool.
export XDG_DATA_HOME="$DB.dados"
rm -rf "$XDG_DATA_HOME"
roda_host executa_faturamento
grep -q 'NFe: 3 : Autorizado o uso da NF-e / NFe: 4 : Autorizado o uso da NF-e' "$DB.console" || {
  echo "the console did not show both notes authorised:"; cat "$DB.console"; exit 1; }
grep -q 'Documentos impressos na impressora padrão!' "$DB.console" || {
  echo "the console did not print the notes:"; cat "$DB.console"; exit 1; }
set -- "$XDG_DATA_HOME"/vorta/spool/*-DANFE.pdf
[ $# -eq 2 ] && [ -s "$1" ] && [ -s "$2" ] || {
  echo "the manager's printer did not print both notes:"; ls -R "$XDG_DATA_HOME"; exit 1; }
grep -q 'Cancelamento de NF-e homologado' "$DB.console" || {
  echo "the console did not cancel the note:"; cat "$DB.console"; exit 1; }

ROWS=$("$SQL" --db "$DB" -e "SELECT NF.NUMERO, NF.SITUACAO, LENGTH(NF.CHAVE_ACESSO) CHAVE,
  CASE WHEN NF.NUMERO_PROTOCOLO IS NULL THEN 'N' ELSE 'S' END PROTOCOLO,
  CASE WHEN NF.ARQUIVO_NFE LIKE '%</nfeProc>' THEN 'S' ELSE 'N' END XML,
  CASE WHEN NF.NUMERO_PROTOCOLO_CANCELAMENTO IS NULL THEN 'N' ELSE 'S' END CANC,
  NVL(NF.JUSTIFICATIVA_CANCELAMENTO, '-') JUSTIFICATIVA, NS.SITUACAO NS
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_MAT.NOTA_SAIDA NS
  WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND NS.SEQUENCIAL_ROMANEIO = 2 ORDER BY 1")
EXPECTED='NUMERO | SITUACAO | CHAVE | PROTOCOLO | XML | CANC | JUSTIFICATIVA                   | NS
-------+----------+-------+-----------+-----+------+---------------------------------+---
     3 | C        |    44 | S         | S   | S    | Nota emitida com o valor errado | C
     4 | A        |    44 | S         | S   | N    | -                               | I
(2 rows)'
if [ "$ROWS" != "$EXPECTED" ]; then
  echo "romaneio 2's notes after sending and cancelling:"; echo "$ROWS"; echo "expected:"; echo "$EXPECTED"; exit 1
fi
rm -rf "$DB" "$DB.files" "$DB.console" "$XDG_DATA_HOME"
