# The stand-alone note list captions its status boxes with the database's
# texts, the notes in emission among them; the first three start ticked.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT ex_nota_avulsa)

host_flow_last_show(lista)
host_flow_expect_seen("The status boxes do not read as the database names them"
  "\n  \\[x\\] \\* Abertas\n  \\[x\\] \\* Divergentes\n  \\[x\\] \\* Em Emissão\n  \\[ \\] \\* Emitidas\n  \\[ \\] \\* Canceladas\n  \\[ \\] \\* Denegadas\n"
  "${lista}")
