# The items of a stored order on the branch: the cut notice when an item
# is raised beyond the stock; the minimum price of every item and the
# grid's sums.
include(${CMAKE_CURRENT_LIST_DIR}/DetalhePedido.cmake)

caso_pedido(corte_item_alterado.script
  "UPDATE VORTA_VEN.PARAMETROS SET EXPEDICAO_MANUAL_SIMPLIFICADA = 0, CORTE_AUTOMATICO_PEDIDO = 1 WHERE CODIGO_EMPRESA = 2"
  "UPDATE VORTA_VEN.PRODUTO SET FORMA_EXPEDICAO_PADRAO = 'L' WHERE CODIGO_PRODUTO = 102")
vezes_no_console("<< information: Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!" avisos)
if(NOT avisos EQUAL 2)
  message(FATAL_ERROR "The cut notice is told on adding and on raising the item (${avisos} times):\n${console}")
endif()

caso_pedido(grade_itens.script
  "UPDATE VORTA_VEN.TABELA_PRECO SET TIPO_QTDE_NEGOCIADA = 'P', VARIACAO_UNIDADE_VENDIDA = 1 WHERE SEQUENCIAL_TABELA_PRECO = 2"
  "UPDATE VORTA_VEN.PEDIDO SET QUANTIDADE_PREVISTA = 1000 WHERE SEQUENCIAL_PEDIDO = 14")
host_flow_last_show(listing)
foreach(visto
    "1\\| 103 \\| Costela Bovina \\|  \\| 300 \\| 300 \\| 300,000 \\| KG \\| 15,9000 \\| 15,9600 \\|"
    "2\\| 101 \\| Traseiro Bovino \\|  \\| 200 \\| 200 \\| 200,000 \\| KG \\| 21,9000 \\| 21,3750 \\|"
    "\n *footer: Peso 500,000, Total 9.150,00, Quantidade 500, Qtde Original 500,000, Nº Itens 500\n")
  if(NOT listing MATCHES "${visto}")
    message(FATAL_ERROR "The items grid shows ${visto}:\n${listing}")
  endif()
endforeach()
caso_pedido(dica_itens.script
  "UPDATE VORTA_VEN.TABELA_PRECO SET TIPO_QTDE_NEGOCIADA = 'P', VARIACAO_UNIDADE_VENDIDA = 1 WHERE SEQUENCIAL_TABELA_PRECO = 2"
  "UPDATE VORTA_VEN.PEDIDO SET QUANTIDADE_PREVISTA = 1000 WHERE SEQUENCIAL_PEDIDO = 14")
set(dica "hint: \"Base de calculo para variação de preços por unidade vendida\"")
string(REGEX MATCHALL "(hint: [^\n]*|> hover [^\n]*|> show)" vistos "${console}")
set(esperados "> hover cxGridItens 1 \"Nº Itens\"" "> show" "${dica}"
    "> hover cxGridItens 2 Produto" "> show"
    "> hover cxGridItens 2 \"Nº Itens\"" "> hover cxGridItens" "> show")
if(NOT vistos STREQUAL esperados)
  message(FATAL_ERROR "The \"Nº Itens\" hint follows the mouse (${vistos}):\n${console}")
endif()
fim_dos_casos()
