# A code the exit refused stays in the field, and the search opened from it
# (F3 or its button) opens instead of refusing the code again.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT ex_nota_avulsa)
host_flow_after(f3 "> key F3" 1)
host_flow_expect_seen("F3 after the refusal opens the search"
  "^[^<>]*== Pesquisa +\\(TF_PesquisaGlobal\\) ==" "${f3}")
host_flow_after(escolhida "> click OK" 1)
host_flow_expect_seen("The button's search writes the instruction picked"
  "Instrução: \"9\"" "${escolhida}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
