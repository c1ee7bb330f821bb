#!/bin/sh
# As ResolverMultiCTe.sh, with the platform still issuing the CT-e of
# romaneio 2's second order (order 3): it lists it pending, without an
# emission date, XML or PDF, and the load's MDF-e waits for it the same way.
# "Resolve" must store the authorised CT-e of order 2 and book it as an
# incoming note, keep order 3's CT-e pending and undated, and go on to the
# MDF-e, pending and undated too.
# Usage: ResolverCTeEmEmissao.sh HOST SQL LIBRARY PLATFORM SCRIPTS DB
set -eu
HOST=$1 SQL=$2 LIBRARY=$3 PLATFORM=$4 SCRIPTS=$5 DB=$6
PLATFORM_OPTIONS="--cte-em-emissao 2"
RESOLVE_SCRIPT=$SCRIPTS/resolver_cte_em_emissao.script
. "$(dirname "$0")/MultiCTeHost.sh"
console_mostra 'Busca de CTEs por Carga realizada com sucesso!' \
  'Busca de MDFes por Carga realizada com sucesso!' 'Nota Fiscal de Entrada importada com sucesso.'
if grep -q 'Erro ao resolver a Carga' "$DB.console"; then
  echo "the console showed the resolve run failing:"; cat "$DB.console"; exit 1
fi

ROWS=$("$SQL" --db "$DB" -e "SELECT I.SEQUENCIAL_PEDIDO PEDIDO, I.INTEGRADO, I.CTE_NUMERO NUMERO,
  I.CTE_SITUACAO SIT, LENGTH(I.CTE_CHAVE_ACESSO) CHAVE,
  CASE WHEN I.CTE_DATA_EMISSAO = TRUNC(SYSDATE) THEN 'HOJE'
       ELSE NVL(TO_CHAR(I.CTE_DATA_EMISSAO, 'DD/MM/YYYY'), 'NULA') END EMISSAO,
  CASE WHEN I.CTE_PDF IS NULL THEN 'N' ELSE 'S' END PDF,
  CASE WHEN I.CTE_XML IS NULL THEN 'N' ELSE 'S' END XML,
  NVL(I.CTE_LOG_ERROS, '-') ERROS, NVL(NE.CODIGO_FORNECEDOR, 0) FORNECEDOR
  FROM VORTA_VEN.ITEM_MULTICTE I, VORTA_MAT.NOTA_ENTRADA NE
  WHERE NE.CHAVE_ACESSO_NFE (+) = I.CTE_CHAVE_ACESSO AND I.SEQUENCIAL_ROMANEIO = 2 ORDER BY 1")
EXPECTED='PEDIDO | INTEGRADO | NUMERO | SIT | CHAVE | EMISSAO | PDF | XML | ERROS | FORNECEDOR
-------+-----------+--------+-----+-------+---------+-----+-----+-------+-----------
     2 |         1 |    100 | A   |    44 | HOJE    | S   | S   | -     |         21
     3 |         1 |    101 | P   |    44 | NULA    | N   | N   | -     |          0
(2 rows)'
if [ "$ROWS" != "$EXPECTED" ]; then
  echo "romaneio 2's CT-e after resolving:"; echo "$ROWS"; echo "expected:"; echo "$EXPECTED"; exit 1
fi
ROWS=$("$SQL" --db "$DB" -e "SELECT MDFE_NUMERO NUMERO, MDFE_SITUACAO MDFE,
  NVL(TO_CHAR(MDFE_DATA_EMISSAO, 'DD/MM/YYYY'), 'NULA') EMISSAO,
  CASE WHEN MDFE_PDF IS NULL THEN 'N' ELSE 'S' END PDF
  FROM VORTA_VEN.ROMANEIO_MULTICTE WHERE SEQUENCIAL_ROMANEIO = 2")
EXPECTED='NUMERO | MDFE | EMISSAO | PDF
-------+------+---------+----
    10 | P    | NULA    | N
(1 row)'
if [ "$ROWS" != "$EXPECTED" ]; then
  echo "romaneio 2's load after resolving:"; echo "$ROWS"; echo "expected:"; echo "$EXPECTED"; exit 1
fi
rm -rf "$DB" "$DB.files" "$DB.platform" "$DB.console"
