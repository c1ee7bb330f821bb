# The cost shares typed for a material stay with it while it is on the
# note, also once none of its lines is of direct application any more:
# they are written with the note.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_dados_xml SCRIPT "${abre}")
file(GLOB nfe "${DB}.files/nfe/*.xml")
file(READ "${nfe}" xml)
string(REPLACE "versao=\"4.00\"" "versao=\"3.10\"" xml "${xml}")
file(WRITE "${nfe}" "${xml}")
# The supplier's order 2026/2 of ten detergents, requested for cost object
# 20 on account 41.
host_flow_sql("INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, NUMERO_ORDEM, VALOR_TOTAL, ENVIADA, APROVADO, DIRETA, ANO_PROCESSO, NUMERO_PROCESSO) VALUES (2, 2026, 1, 903, DATE '2026-12-01', '2026/2', 1850, 1, 'S', 0, 2026, 5)")
host_flow_sql("INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO, ID_ITEM_COMPRA) VALUES (2, 2026, 903, 10, 0, 185, 1850, 1, 902)")
host_flow_sql("INSERT INTO VORTA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, TIPO, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_MATERIAL, NUMERO_PROCESSO, ANO_PROCESSO) VALUES (1, 902, 2, 901, 41, 20, 903, 5, 2026)")
host_flow_sql_row("INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO) VALUES (2, 1, 4100, 'Insumos de produção', 1)")

host_flow_run(ON_SAME_DB EXPORT executa_dados_xml)
host_flow_last_show(linhas)
host_flow_expect_seen("Both lines are not stock lines of 903"
  "\n[ >*]+1\\| HC-ALC20 \\|[^\n]*\\| 903 \\|[^\n]*\\| 0 \\|\n[ >*]+2\\| HC-PER05 \\|[^\n]*\\| 903 \\|[^\n]*\\| 0 \\|\n" "${linhas}")
host_flow_expect_seen("The import was not reported saved"
  "<< box \"Informação\": Documento 12390 - Dados Importados com sucesso\\.")
host_flow_expect_rows("The typed share of the material still on the note was not written"
  "SELECT O.CODIGO_MATERIAL, O.CODIGO_EMPENHO, O.VALOR FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O, VORTA_MAT.NOTA_ENTRADA N WHERE O.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 12390 AND O.CODIGO_EMPENHO = 4100" [=[
CODIGO_MATERIAL | CODIGO_EMPENHO | VALOR
----------------+----------------+------
            903 |           4100 | 12.34
(1 row)
]=])
file(REMOVE "${abre}")
