# What the host flows of CI share: run a person's script through vorta-host
# on a new demo database, then read the database back with vorta-sql.
# A flow's own file includes this one and is run with cmake -P and:
#   HOST    the vorta-host executable
#   SQL     the vorta-sql executable
#   LIBRARY the invoicing library
#   SCRIPT  the person's commands
#   DB      the database file to build (removed first)
#   COMPANY the session's company (optional)
# VORTA_PASSWORD comes from the test's environment.
foreach(var HOST SQL LIBRARY SCRIPT DB)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${CMAKE_SCRIPT_MODE_FILE} needs -D${var}=...")
  endif()
endforeach()

# Runs the script on the invoicing screen; the console's output is left in
# `console`.
function(host_flow_run)
  set(company)
  if(DEFINED COMPANY)
    set(company --company ${COMPANY})
  endif()
  file(REMOVE "${DB}")
  execute_process(
    COMMAND "${HOST}" --demo "${DB}" ${company} --script "${SCRIPT}" "${LIBRARY}"
            executa_faturamento
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vorta-host ended with ${status}:\n${errors}\n--- console ---\n${output}")
  endif()
  set(console "${output}" PARENT_SCOPE)
endfunction()

# The console from the last "> show" on: what the person saw last.
function(host_flow_last_show out)
  string(FIND "${console}" "> show" at REVERSE)
  if(at EQUAL -1)
    message(FATAL_ERROR "The script never showed the screen:\n${console}")
  endif()
  string(SUBSTRING "${console}" ${at} -1 listing)
  set(${out} "${listing}" PARENT_SCOPE)
endfunction()

# Fails unless `query` prints exactly `expected` in vorta-sql's table.
function(host_flow_expect_rows what query expected)
  execute_process(
    COMMAND "${SQL}" --db "${DB}" -e "${query}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE rows
    ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}")
  endif()
  if(NOT rows STREQUAL expected)
    message(FATAL_ERROR "${what}:\n${rows}\nexpected:\n${expected}")
  endif()
endfunction()
