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
SCRIPT=$SCRIPTS/autorizar_romaneio.script
. "$(dirname "$0")/../../edocs/tests/HostComManager.sh"

VORTA_MULTICTE_TOKEN=demo-multicte "$PLATFORM" --porta 0 > "$DB.platform" 2>&1 &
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

SCRIPT=$SCRIPTS/resolver_multi_cte.script
roda_host executa_faturamento
for visto in 'NFe: 4 adicionada a carga com sucesso!' 'Busca de CTEs por Carga realizada com sucesso!' \
  'Busca de MDFes por Carga realizada com sucesso!' 'Nota Fiscal de Entrada importada com sucesso.'; do
  grep -q "$visto" "$DB.console" || {
    echo "the console did not show \"$visto\":"; cat "$DB.console"; exit 1; }
done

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
