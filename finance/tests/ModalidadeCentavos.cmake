# A payable of 100,00 plus a boleto fee of 8,21 is covered by one modality
# row of 108,21: nothing is left to pay, to the cent, although the fee added
# to the value as floats leaves a trace above it. The detail offers no
# further modality, and the title keeps no portfolio value.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)
string(FIND "${console}" "> click B_Grava\n-- TF_Titulo_Pagar_Detalhe_Modalidade closed\n> show\n" grava)
if(grava EQUAL -1)
  message(FATAL_ERROR "The modality row was not kept:\n${console}")
endif()
string(SUBSTRING "${console}" ${grava} -1 depois)
host_flow_expect_seen("The covered title still offers another modality"
  "\\| PIX TRANSFERÊNCIA \\| 108,21 \\|[^\n]*\n[^\n]*menu: Adiciona[^\n]*\n *\\[Adiciona\\] \\(disabled\\)\n" "${depois}")
string(CONCAT query
  "SELECT T.VALOR, T.TAXA_BOLETO, T.VALOR_CARTEIRA, "
  "(SELECT SUM(M.VALOR) FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE M "
  "WHERE M.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) MODALIDADES "
  "FROM VORTA_FIN.TITULO_PAGAR T WHERE T.NUMERO_TITULO = '501-1/1'")
host_flow_expect_rows("The covered title" "${query}" [=[
VALOR | TAXA_BOLETO | VALOR_CARTEIRA | MODALIDADES
------+-------------+----------------+------------
  100 |        8.21 |              0 |      108.21
(1 row)
]=])
