# A payable's number erased and saved at once, the focus still in the
# number (Grava or Ctrl+S), is refused, on a new title and on a stored one;
# the stored title keeps its number.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)

string(REGEX MATCHALL "<< error: Numero do Titulo Precisa Ser Preenchido !" recusas "${console}")
list(LENGTH recusas vezes)
if(NOT vezes EQUAL 4)
  message(FATAL_ERROR "The erased number was refused ${vezes} times, not 4:\n${console}")
endif()
host_flow_last_show(detalhe)
host_flow_expect_seen("The stored title's detail after the refusals" "\n  Número: \"\"\n" "${detalhe}")

host_flow_expect_rows("The note's title keeps the number typed"
  "SELECT T.NUMERO_TITULO, T.VALOR FROM VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_NOTA_ENTRADA = 501" [=[
NUMERO_TITULO | VALOR
--------------+------
501-1/1       |   850
(1 row)
]=])
