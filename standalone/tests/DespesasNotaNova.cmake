# The accessory expenses of a note not stored yet are apportioned over no
# items: the total takes them and the note is saved.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT ex_nota_avulsa)
host_flow_last_show(tela)
host_flow_expect_seen("The new note's total with its expenses"
  "Valor Total: \"110,00\".*Despesas Acessórias: \"10,00\"" "${tela}")
host_flow_expect_rows("The new note"
  "SELECT TOTAL_PRODUTOS, DESPESAS_ACESSORIAS, VALOR_TOTAL FROM VORTA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 1 AND ORIGEM = 'M' AND SEQUENCIAL_NOTA_SAIDA < 80000" [=[
TOTAL_PRODUTOS | DESPESAS_ACESSORIAS | VALOR_TOTAL
---------------+---------------------+------------
           100 |                  10 |         110
(1 row)
]=])
