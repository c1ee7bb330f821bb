# "Expandir Ítens" opens the item rows of every listed order under its number,
# with their columns, formats and sums; "Retrair Ítens" closes them.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT executa_digitacao_pedido)
string(FIND "${console}" "> menu cxGrid1 Retrair Ítens" retrair)
if(retrair EQUAL -1)
  message(FATAL_ERROR "The items were never closed:\n${console}")
endif()
string(SUBSTRING "${console}" 0 ${retrair} expandido)
string(SUBSTRING "${console}" ${retrair} -1 retraido)
host_flow_expect_seen("The expanded grid shows its item level"
  "\n    \\[cxGridItens\\]\n       \\| Produto \\| Descrição \\| Quantidade \\| Peso \\| Und\\. \\| Unitário \\| Total \\| Qtde Original \\|\n"
  "${expandido}")
host_flow_expect_seen("Order 7011's item stands under its number"
  "\n[ >]*[0-9]+\\| \\[7011\\] \\|[ |]*\n[ >]*[0-9]+\\| 101 \\| Traseiro Bovino \\| 25,000 \\| 25,000 \\| Peso \\| 21,90 \\| 547,50 \\| 25,000 \\|\n"
  "${expandido}")
host_flow_expect_seen("The item footer sums value, quantity, weight and original quantity"
  "\n    footer: Total [0-9.]+,[0-9][0-9], Quantidade [0-9.]+,[0-9][0-9][0-9], Peso [0-9.]+,[0-9][0-9][0-9], Qtde Original [0-9.]+,[0-9][0-9][0-9]\n"
  "${expandido}")
if(retraido MATCHES "cxGridItens|Traseiro Bovino")
  message(FATAL_ERROR "Retrair Ítens left the items shown:\n${retraido}")
endif()
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
