# With no category filter, the category search lists the agent's categories
# alone, without the columns that tell them from the client's.
include(${CMAKE_CURRENT_LIST_DIR}/DetalhePedido.cmake)

caso_pedido(categoria_representante.script)
host_flow_last_show(listing)
if(NOT listing MATCHES "\n *\\| Código \\| Descrição \\| Padrão \\|\n")
  message(FATAL_ERROR "The category search has other columns:\n${listing}")
endif()
fim_dos_casos()
