# A partial return's rebate added to its title and added again before it
# is confirmed: the second is refused, the total stays the title's, and
# one instruction is stored.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DevolucaoInstrucaoDemo.cmake)

devolucao_instrucao_demo(
  "UPDATE VORTA_FIN.PARAMETROS SET CODIGO_INSTRUCAO_PARCIAL = 6, INSTRUCAO_PARCIAL_DEPOSITO = 6 WHERE CODIGO_EMPRESA = 1")

host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
host_flow_expect_seen("The second rebate of the title is refused"
  "> click Adiciona\n<< warning: O título 2-1 já está na lista de instruções a confirmar!\n")
host_flow_last_show(lista)
host_flow_expect_seen("One rebate waits, for the title's value, its thousands marked in the grid"
  "\n  Total\n  8970,33\n.*  GridInstrucoes \\(grid\\) \\(read-only\\)\n[^\n]*\n   >   1\\| 2 \\| 2-1 \\|[^\n]*\\| 8\\.970,33 \\| PROTESTAR \\| 8572,83 \\|  \\|\nhidden:"
  "${lista}")
string(CONCAT query
  "SELECT CODIGO_INSTRUCAO_COBRANCA CODIGO, SEQUENCIAL_TITULO_RECEBER TITULO, COMPLEMENTO "
  "FROM VORTA_FIN.INSTRUCAO_TITULO")
host_flow_expect_rows("The rebate is given once" "${query}" [=[
CODIGO | TITULO | COMPLEMENTO
-------+--------+------------
     6 |      2 | 8572,83
(1 row)
]=])
