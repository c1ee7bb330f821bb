# A conversion factor typed on the current mapping form converts the line's
# quantity as it is typed, not only when the line is left.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_dados_xml)
foreach(caso "1;2,5;15,000" "2;0,1005;0,603")
  list(GET caso 0 vez)
  list(GET caso 1 fator)
  list(GET caso 2 estoque)
  host_flow_after(linhas "> show" ${vez})
  host_flow_expect_seen("The factor ${fator} did not convert the 6 gallons into ${estoque} at once"
    "\n[ >]+2\\| HC-PER05 \\|[^\n]*\\| ${fator} \\| ${estoque} \\|[^\n]*\\| 6,000 \\|" "${linhas}")
endforeach()
