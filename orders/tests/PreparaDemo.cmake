# Builds the flow's demo and runs the statements of `preparo` on it, each of
# which must touch a row.
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
set(database --demo "${DB}")
foreach(comando IN LISTS preparo)
  execute_process(COMMAND "${SQL}" ${database} -e "${comando}"
    RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
  if(NOT status EQUAL 0 OR NOT saida MATCHES "row")
    message(FATAL_ERROR "The demo was not prepared: ${comando}\n${saida}${erros}")
  endif()
  set(database --db "${DB}")
endforeach()
