# The note's account on the "Contábil" sub-tab is searched as its
# neighbours are: the active financial empenhos, and under the unified
# chart only those that are leaf accounts of the note's company; the one
# chosen is shown with its description and stored on the note.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0, UTILIZA_OBJETO_CUSTO_ENTRADA = 1")
set(query "SELECT CODIGO_EMPENHO FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 501")

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_empenho.script")
host_flow_after(search "> click \"Pesquisa Empenho\"" 1)
host_flow_expect_seen("The accounts offered"
  "\\| Descrição \\| Código \\|\n.*\\| Insumos de produção \\| 4100 \\|\n.*\\| Fretes e carretos \\| 4200 \\|\n.*\\| Venda de produtos \\| 3100 \\|"
  "${search}")
host_flow_last_show(listing)
host_flow_expect_seen("The account chosen"
  "Empenho: \"4200\"\n *\\[Pesquisa Empenho\\]\n *DBTextEmpenho: \"Fretes e carretos\"\n" "${listing}")
host_flow_expect_rows("The note's account" "${query}" "\
CODIGO_EMPENHO
--------------
          4200
(1 row)
")

# A new demo under the unified chart, whose accounts are: 4100 a leaf of
# company 1; 4200 of another company; 3100 of company 1 but with an account
# under it.
host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql(
  "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0, UTILIZA_OBJETO_CUSTO_ENTRADA = 1, PLANO_CONTAS_UNIFICADO = 1"
  "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (11, 1, 4100, 'Insumos de produção')"
  "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (12, 3, 4200, 'Fretes e carretos')"
  "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (13, 1, 3100, 'Vendas')"
  "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, ID_CONTA_PAI) VALUES (14, 1, 3101, 'Venda de produtos', 13)")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_empenho_unificado.script")
host_flow_after(search "> key F3" 1)
string(FIND "${search}" "\n> " end)
string(SUBSTRING "${search}" 0 ${end} search)
host_flow_expect_seen("The leaf accounts offered" "\\| Descrição \\| Código \\|\n *> *1\\| Insumos de produção \\| 4100 \\|\nhidden" "${search}")
host_flow_last_show(listing)
host_flow_expect_seen("The account chosen"
  "Conta Contábil: \"4100\"\n *\\[Pesquisa Conta Contábil\\]\n *DBTextEmpenho: \"Insumos de produção\"\n" "${listing}")
host_flow_expect_rows("The note's account" "${query}" "\
CODIGO_EMPENHO
--------------
          4100
(1 row)
")
