#!/bin/sh
# Romaneio 2 sent and resolved while the company names no incoming-note
# category for the CT-e: the run registers the first CT-e, records why on
# its order and stops there. A second "Resolve" passes over the registered
# CT-e (left to the incoming-note screens) and stops at the next one.
# Usage: ResolverSemCategoria.sh HOST SQL LIBRARY PLATFORM SCRIPTS DB
set -eu
HOST=$1 SQL=$2 LIBRARY=$3 PLATFORM=$4 SCRIPTS=$5 DB=$6
ANTES_DA_TELA_SQL="UPDATE VORTA_VEN.PARAMETROS SET MULTICTE_CATEGORIA = NULL WHERE CODIGO_EMPRESA = 1"
RESOLVE_SCRIPT=$SCRIPTS/resolver_sem_categoria.script
. "$(dirname "$0")/MultiCTeHost.sh"
# The panel after both runs: the first stopped at CT-e 100, the second
# passed over it and stopped at CT-e 101.
PAINEL=$(grep 'RichProgresso: ' "$DB.console" | tail -n 1)
for cte in 100 101; do
  VEZES=$(echo "$PAINEL" | grep -o "CTe $cte: Não foi configurado uma \"Categoria de Entrada\"" | wc -l)
  if [ "$VEZES" != 1 ]; then
    echo "the panel told CT-e $cte's stop $VEZES times:"; cat "$DB.console"; exit 1
  fi
done
ROWS=$("$SQL" --db "$DB" -e "SELECT M.NNF, M.SERIE, M.TIPO_CONSULTA TIPO, M.SITUACAO_NFE SIT,
  M.WEBSERVICE_RETORNO RETORNO, COUNT(NE.CHAVE_ACESSO_NFE) NOTAS
  FROM VORTA_FIS.MDE_CONSULTARETORNO M, VORTA_MAT.NOTA_ENTRADA NE
  WHERE NE.CHAVE_ACESSO_NFE (+) = M.CHAVE AND M.TIPO_CONSULTA = 'CTE'
  GROUP BY M.NNF, M.SERIE, M.TIPO_CONSULTA, M.SITUACAO_NFE, M.WEBSERVICE_RETORNO ORDER BY 1")
EXPECTED='NNF | SERIE | TIPO | SIT | RETORNO            | NOTAS
----+-------+------+-----+--------------------+------
100 | 1     | CTE  | A   | Inserção Multi Cte |     0
101 | 1     | CTE  | A   | Inserção Multi Cte |     0
(2 rows)'
if [ "$ROWS" != "$EXPECTED" ]; then
  echo "the CT-e register after both runs:"; echo "$ROWS"; echo "expected:"; echo "$EXPECTED"; exit 1
fi
ROWS=$("$SQL" --db "$DB" -e "SELECT SEQUENCIAL_PEDIDO PEDIDO, SUBSTR(CTE_LOG_ERROS, 1, 40) ERRO
  FROM VORTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = 2 ORDER BY 1")
EXPECTED='PEDIDO | ERRO
-------+-----------------------------------------
     2 | Não foi configurado uma "Categoria de En
     3 | Não foi configurado uma "Categoria de En
(2 rows)'
if [ "$ROWS" != "$EXPECTED" ]; then
  echo "romaneio 2's orders after both runs:"; echo "$ROWS"; echo "expected:"; echo "$EXPECTED"; exit 1
fi
rm -rf "$DB" "$DB.files" "$DB.platform" "$DB.console"
