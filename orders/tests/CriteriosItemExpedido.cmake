# An item that has shipped keeps its shipping criteria as they are: the
# criterion buttons and the loading options of its tab stay disabled, while
# those of an item that shipped nothing are offered.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(preparo
  "UPDATE VORTA_RH.FUNCIONARIO SET VISUALIZA_CRITERIO_EXPEDICAO = 1 WHERE USERNAME = 'DEMO'"
  "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) SELECT 99001, I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, 1, 20 FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND P.CODIGO_PRODUTO = 102 AND I.SEQUENCIAL_PEDIDO = (SELECT SEQUENCIAL_PEDIDO FROM VORTA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 5011)")
include(${CMAKE_CURRENT_LIST_DIR}/PreparaDemo.cmake)
host_flow_run(ON_SAME_DB)
string(FIND "${console}" "> show" primeira)
string(FIND "${console}" "> show" segunda REVERSE)
if(primeira EQUAL -1 OR primeira EQUAL segunda)
  message(FATAL_ERROR "The two items were not shown:\n${console}")
endif()
math(EXPR tamanho "${segunda} - ${primeira}")
string(SUBSTRING "${console}" ${primeira} ${tamanho} livre)
string(SUBSTRING "${console}" ${segunda} -1 expedido)
foreach(controle "\\[Incluir Critério\\]" "\\[Alterar Critério\\]" "\\[Excluir Critério\\]"
                 "\\[ \\] Permite Carregar Produção Dia")
  if(NOT livre MATCHES "${controle}\n")
    message(FATAL_ERROR "The item that shipped nothing does not offer ${controle}:\n${livre}")
  endif()
  if(NOT expedido MATCHES "${controle} \\(disabled\\)\n")
    message(FATAL_ERROR "The shipped item still offers ${controle}:\n${expedido}")
  endif()
endforeach()
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
