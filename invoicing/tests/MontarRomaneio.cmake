# The romaneio being built shows its orders' values and gross weights in
# their formats, and the vehicle search tells each vehicle's default driver
# and whether it is the plant's own.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
host_flow_run()
# The demo's branch orders are issued on the day it is built.
string(TIMESTAMP hoje "%d/%m/%Y")
host_flow_expect_seen("The romaneio's orders are not shown with their formats"
  "\n +> +1\\| \\[ \\] \\| 13 \\| ${hoje} \\| [0-9/]+ \\| 24\\.835,86 \\| 12 \\| [^\n]* \\| 1\\.446,200 \\| 1 \\|\n")
host_flow_last_show(pesquisa)
host_flow_expect_seen("The vehicle search lacks the driver or the kind of transport"
  "\\| Descrição \\| Código \\| Placa \\| Motorista \\| Transporte \\|\n +> +1\\| Caminhão baú frigorífico \\| 1 \\| BRA2E19 \\| José Carlos da Silva \\| Próprio \\|\n +2\\| Caminhão toco frigorífico \\| 3 \\| QWE4R56 \\|  \\| Terceiro \\|"
  "${pesquisa}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
