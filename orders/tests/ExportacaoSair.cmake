# The item form of an open order cannot be left while the incoming notes
# linked to an item of an indirect export do not add up to its quantity:
# the clerk is told with an error and stays on the item.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(preparo
  "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = 'EXP', VENDA_EXPORTACAO_INDIRETA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1"
  "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_FISCAL_OPERACAO) VALUES (88001, 501, 2, 600, 1501.01), (88002, 502, 2, 1000, 2501)"
  "UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE = 1000 WHERE SEQUENCIAL_ITEM_PEDIDO = 22")
include(${CMAKE_CURRENT_LIST_DIR}/PreparaDemo.cmake)
host_flow_run(ON_SAME_DB)
string(FIND "${console}" "> show" mostrou REVERSE)
string(SUBSTRING "${console}" 0 ${mostrou} antes)
host_flow_expect_seen("Leaving was not refused with the error"
  "> click Sair\n<< error: Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do item do Pedido! Quantidade exportada:600, Quantidade do pedido:1000\\.  Por Favor verifique!\n"
  "${antes}")
if(antes MATCHES "TF_DigitacaoPedidoDetalheProduto closed")
  message(FATAL_ERROR "The item form closed with the notes short of the item:\n${antes}")
endif()
host_flow_last_show(listing)
if(NOT listing MATCHES "^> show\n== Detalhe Itens")
  message(FATAL_ERROR "The clerk was not kept on the item:\n${listing}")
endif()
host_flow_expect_seen("The item form did not close once the notes added up"
  "TF_DigitacaoPedidoDetalheProduto closed")
host_flow_expect_rows("The notes linked to the item"
  "SELECT NUMERO_RE, QUANTIDADE_EXPORTADA FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE SEQUENCIAL_ITEM_PEDIDO = 22 ORDER BY 1" [=[
NUMERO_RE | QUANTIDADE_EXPORTADA
----------+---------------------
RE-1      |                  600
RE-2      |                  400
(2 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
