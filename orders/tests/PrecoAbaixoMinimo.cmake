# To the clerk who may release prices, the items grid says under it that an
# item sells below its minimum, as soon as the items are shown; no one else
# is told.
include(${CMAKE_CURRENT_LIST_DIR}/DetalhePedido.cmake)

set(nota "\\* Preço unitário venda menor que o preço mínimo permitido")
foreach(libera 1 0)
  caso_pedido(preco_abaixo_minimo.script
    "UPDATE VORTA_VEN.TABELA_PRECO SET TIPO_QTDE_NEGOCIADA = 'P', VARIACAO_UNIDADE_VENDIDA = 1 WHERE SEQUENCIAL_TABELA_PRECO = 2"
    "UPDATE VORTA_VEN.PEDIDO SET QUANTIDADE_PREVISTA = 1000 WHERE SEQUENCIAL_PEDIDO = 14"
    "UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_LIBERAR_PRECO_VENDA = ${libera}"
    "UPDATE VORTA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = 10 WHERE SEQUENCIAL_ITEM_PEDIDO = 27")
  host_flow_last_show(listing)
  string(REGEX REPLACE "\nhidden:[^\n]*" "" visivel "${listing}")
  if(libera AND NOT visivel MATCHES "${nota}")
    message(FATAL_ERROR "The below-minimum note is not shown:\n${listing}")
  elseif(NOT libera AND visivel MATCHES "${nota}")
    message(FATAL_ERROR "The note is shown to a clerk who may not release prices:\n${listing}")
  endif()
endforeach()
fim_dos_casos()
