# The invoicing flows' checks include this file; the helpers are shared by
# every area's flows.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# Builds the flow's demo database with a first run that only opens the
# screen (of EXPORT when given), then sets it up with the SQL statements
# given (each must touch a row, or be a statement that returns none); the
# person's run then goes with host_flow_run(ON_SAME_DB).
function(faturamento_prepara)
  cmake_parse_arguments(A "" "EXPORT" "" ${ARGN})
  set(abre "${DB}.abre.script")
  file(WRITE "${abre}" "click Sair\n")
  if(A_EXPORT)
    host_flow_run(EXPORT ${A_EXPORT} SCRIPT "${abre}")
  else()
    host_flow_run(SCRIPT "${abre}")
  endif()
  file(REMOVE "${abre}")
  foreach(sql ${A_UNPARSED_ARGUMENTS})
    execute_process(COMMAND "${SQL}" --db "${DB}" -e "${sql}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE linhas ERROR_VARIABLE erros)
    if(NOT status EQUAL 0 OR linhas MATCHES "^0 row")
      message(FATAL_ERROR "${sql}: ${linhas}${erros}")
    endif()
  endforeach()
endfunction()

# Runs the SQL statements given, in one vorta-sql run, on the database an
# earlier run or faturamento_prepara left.
function(faturamento_sql)
  set(args)
  foreach(statement IN LISTS ARGN)
    list(APPEND args -e "${statement}")
  endforeach()
  execute_process(COMMAND "${SQL}" --db "${DB}" ${args}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
  endif()
endfunction()
