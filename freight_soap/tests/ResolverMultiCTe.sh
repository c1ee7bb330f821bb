#!/bin/sh
# Invoices the demo's romaneio 2 through the console host, has its notes
# authorised by the demo's document manager, sends the romaneio to the
# freight platform's stand-in and resolves it, then reads the database back:
# each order's CT-e and the load's MDF-e with their PDFs, and each CT-e an
# incoming note of the carrier.
# Usage: ResolverMultiCTe.sh HOST SQL LIBRARY PLATFORM SCRIPTS DB
# (SCRIPTS: the folder of autorizar_romaneio.script and
# resolver_multi_cte.script). VORTA_PASSWORD comes from the test's
# environment.
set -eu
HOST=$1 SQL=$2 LIBRARY=$3 PLATFORM=$4 SCRIPTS=$5 DB=$6
RESOLVE_SCRIPT=$SCRIPTS/resolver_multi_cte.script
. "$(dirname "$0")/MultiCTeHost.sh"
console_mostra 'NFe: 4 adicionada a carga com sucesso!' \
  'Busca de CTEs por Carga realizada com sucesso!' \
  'Busca de MDFes por Carga realizada com sucesso!' 'Nota Fiscal de Entrada importada com sucesso.'

ROWS=$("$SQL" --db "$DB" -e "SELECT I.SEQUENCIAL_PEDIDO PEDIDO, I.INTEGRADO, I.CTE_SITUACAO SIT,
  LENGTH(I.CTE_CHAVE_ACESSO) CHAVE,
  CASE WHEN I.CTE_PDF IS NULL THEN 'N' ELSE 'S' END PDF,
  NVL(I.CTE_LOG_ERROS, '-') ERROS, NE.CODIGO_FORNECEDOR FORNECEDOR, NE.VALOR_TOTAL VALOR
  FROM VORTA_VEN.ITEM_MULTICTE I, VORTA_MAT.NOTA_ENTRADA NE
  WHERE NE.CHAVE_ACESSO_NFE (+) = I.CTE_CHAVE_ACESSO AND I.SEQUENCIAL_ROMANEIO = 2 ORDER BY 1")
EXPECTED='PEDIDO | INTEGRADO | SIT | CHAVE | PDF | ERROS | FORNECEDOR | VALOR
-------+-----------+-----+-------+-----+-------+------------+------
     2 |         1 | A   |    44 | S   | -     |         21 |   350
     3 |         1 | A   |    44 | S   | -     |         21 |   350
(2 rows)'
if [ "$ROWS" != "$EXPECTED" ]; then
  echo "romaneio 2's CT-e after resolving:"; echo "$ROWS"; echo "expected:"; echo "$EXPECTED"; exit 1
fi
ROWS=$("$SQL" --db "$DB" -e "SELECT SITUACAO_CARGA_MULTICTE CARGA, MDFE_SITUACAO MDFE,
  CASE WHEN MDFE_PDF IS NULL THEN 'N' ELSE 'S' END PDF
  FROM VORTA_VEN.ROMANEIO_MULTICTE WHERE SEQUENCIAL_ROMANEIO = 2")
EXPECTED='CARGA                 | MDFE | PDF
----------------------+------+----
AgImpressaoDocumentos | A    | S
(1 row)'
if [ "$ROWS" != "$EXPECTED" ]; then
  echo "romaneio 2's load after resolving:"; echo "$ROWS"; echo "expected:"; echo "$EXPECTED"; exit 1
fi
rm -rf "$DB" "$DB.files" "$DB.platform" "$DB.console"
