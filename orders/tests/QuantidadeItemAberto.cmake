# An item opened again in the item form shows its quantity with the three
# decimals the form gives it, not as the dataset holds it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run()
host_flow_last_show(listagem)
if(NOT listagem MATCHES "\n +Quantidade: \"900,000\"\n")
  message(FATAL_ERROR "The item's quantity is not shown with three decimals:\n${listagem}")
endif()
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
