# A return's instructions opened again from the wizard: the title that got
# its rebate in the first opening is not offered again, and the bank is
# sent one rebate.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DevolucaoInstrucaoDemo.cmake)

devolucao_instrucao_demo(
  "UPDATE VORTA_FIN.PARAMETROS SET CODIGO_INSTRUCAO_PARCIAL = 6, INSTRUCAO_PARCIAL_DEPOSITO = 6 WHERE CODIGO_EMPRESA = 1")

host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
host_flow_after(reaberta "> click Instrução" 2)
string(FIND "${reaberta}" "\n> " fim)
string(SUBSTRING "${reaberta}" 0 ${fim} reaberta)
host_flow_expect_seen("The second opening has nothing to add"
  "\n  \\[Adiciona\\] \\(disabled\\)\n" "${reaberta}")
host_flow_expect_seen("The second opening lists no title"
  "DBGrid1 \\(grid\\) \\(read-only\\)\n[^\n]*Valor \\|\n  GridInstrucoes" "${reaberta}")

string(CONCAT query
  "SELECT I.SEQUENCIAL_TITULO_RECEBER TITULO, I.CODIGO_INSTRUCAO_COBRANCA CODIGO, I.COMPLEMENTO, "
  "(SELECT COUNT(*) FROM VORTA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO D "
  "WHERE D.SEQUENCIAL_INSTRUCAO_RECEBER = I.SEQUENCIAL_INSTRUCAO_RECEBER) LIGADAS "
  "FROM VORTA_FIN.INSTRUCAO_TITULO I")
host_flow_expect_rows("One rebate, tied to the return" "${query}" [=[
TITULO | CODIGO | COMPLEMENTO | LIGADAS
-------+--------+-------------+--------
     2 |      6 | 8572,83     |       1
(1 row)
]=])
