# Quantities, weights and prices below zero are refused where they are
# typed, with their message, and nothing of them is written: the romaneio
# items' boxes and kilograms, the distribution item's boxes and price.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
host_flow_run()
foreach(refusal
    "> cell grdItens 2 Quantidade -1\n> post grdItens\n<< warning: A \"quantidade\" não pode ser menor que zero!\n"
    "> cell grdItens 3 Peso -2\n> post grdItens\n<< warning: O \"peso\" não pode ser menor zero!\n"
    "> type Quantidade -1\n> click Grava\n<< warning: Quantidade Informada deve ser maior que zero!\n"
    "> click Grava\n<< warning: O \"valor unitário\" não pode ser menor que zero!\n")
  string(FIND "${console}" "${refusal}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "Not refused:\n${refusal}\n--- console ---\n${console}")
  endif()
endforeach()
string(CONCAT query
  "SELECT IP.SEQUENCIAL_ITEM_PEDIDO ITEM, IP.QUANTIDADE_EXPEDIDO, IP.QUANTIDADE_PESO, "
  "IP.QUANTIDADE_FATURAR FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO P "
  "WHERE P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = 7 ORDER BY 1")
host_flow_expect_rows("Romaneio 7's items" "${query}" [=[
ITEM | QUANTIDADE_EXPEDIDO | QUANTIDADE_PESO | QUANTIDADE_FATURAR
-----+---------------------+-----------------+-------------------
  15 |                  52 |          1320.5 |                 52
  16 |                  17 |           415.2 |                 17
  17 |                  39 |          980.75 |                 39
  18 |                  26 |             640 |                 26
(4 rows)
]=])
string(CONCAT query
  "SELECT I.QUANTIDADE, I.PESO, I.VALOR_UNITARIO FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, "
  "VORTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA "
  "AND N.SEQUENCIAL_ROMANEIO = 8")
host_flow_expect_rows("Romaneio 8's distributed item" "${query}" [=[
QUANTIDADE | PESO | VALOR_UNITARIO
-----------+------+---------------
        28 |  700 |           21.9
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
