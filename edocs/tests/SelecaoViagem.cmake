# The trip page's "Inverter Seleção" turns the ticks its send takes.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run()
set(cte "\\| 57 \\| CTe \\| 1 \\| 1 \\|")
string(FIND "${console}" "> click Envia" envia)
string(SUBSTRING "${console}" 0 ${envia} antes)
string(SUBSTRING "${console}" ${envia} -1 depois)
host_flow_expect_seen("The first inversion clears the CT-e's tick" "\\[ \\] ${cte}" "${antes}")
host_flow_expect_seen("With no CT-e ticked nothing is sent"
  "> click Envia\n<< warning: Atenção! Selecione um CTe para prosseguir! " "${depois}")
host_flow_expect_seen("The second inversion ticks it again" "\\[x\\] ${cte}" "${depois}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
