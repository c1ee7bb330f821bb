# What the host flows of CI share: run a person's script through vorta-host
# on a new demo database, then read the database back with vorta-sql.
# A flow's own file includes this one and is run with cmake -P and:
#   HOST    the vorta-host executable
#   SQL     the vorta-sql executable
#   LIBRARY the plug-in library whose screen the flow opens
#   SCRIPT  the person's commands
#   DB      the database file to build (removed first, with its DB.files)
#   COMPANY the session's company (optional)
# VORTA_PASSWORD comes from the test's environment.
foreach(var HOST SQL LIBRARY SCRIPT DB)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${CMAKE_SCRIPT_MODE_FILE} needs -D${var}=...")
  endif()
endforeach()

# Runs the script on the invoicing screen (or the screen of EXPORT) of a new
# demo database; the console's output is left in `console`. A flow of
# several screens names the screen's EXPORT and its own SCRIPT, and with
# ON_SAME_DB works on the database an earlier run left; NO_MODAL opens the
# screen as the host's modeless call does.
function(host_flow_run)
  cmake_parse_arguments(A "ON_SAME_DB;NO_MODAL" "EXPORT;SCRIPT" "" ${ARGN})
  set(export executa_faturamento)
  if(A_EXPORT)
    set(export ${A_EXPORT})
  endif()
  set(script "${SCRIPT}")
  if(A_SCRIPT)
    set(script "${A_SCRIPT}")
  endif()
  set(company)
  if(DEFINED COMPANY)
    set(company --company ${COMPANY})
  endif()
  if(A_ON_SAME_DB)
    set(database --db "${DB}")
  else()
    file(REMOVE "${DB}")
    file(REMOVE_RECURSE "${DB}.files")
    set(database --demo "${DB}")
  endif()
  set(modal)
  if(A_NO_MODAL)
    set(modal --no-modal)
  endif()
  execute_process(
    COMMAND "${HOST}" ${database} ${company} --script "${script}" "${LIBRARY}" ${export} ${modal}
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

# Fails unless the console (or `text`, when given) matches `pattern`.
function(host_flow_expect_seen what pattern)
  set(text "${console}")
  if(ARGC GREATER 2)
    set(text "${ARGV2}")
  endif()
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${what}:\n${text}")
  endif()
endfunction()

# Runs each statement on the flow's database in turn (a row the demo lacks,
# a state the flow starts from); a refused statement fails the flow.
# (By index: a statement may hold semicolons, which a list would split.)
function(host_flow_sql)
  math(EXPR last "${ARGC} - 1")
  foreach(i RANGE ${last})
    set(statement "${ARGV${i}}")
    execute_process(COMMAND "${SQL}" --db "${DB}" -e "${statement}"
                    RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "vorta-sql ended with ${status} on ${statement}:\n${errors}")
    endif()
  endforeach()
endfunction()

# The console after the line of the n-th `command` (its echo, "> click X").
function(host_flow_after out command nth)
  set(rest "${console}")
  foreach(i RANGE 1 ${nth})
    string(FIND "${rest}" "${command}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "The console never shows \"${command}\" (${nth}):\n${console}")
    endif()
    string(LENGTH "${command}\n" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${rest}" ${at} -1 rest)
  endforeach()
  set(${out} "${rest}" PARENT_SCOPE)
endfunction()

# Runs each statement on the flow's database in turn, as host_flow_sql does,
# and fails unless each changes exactly one row: the row the flow's case
# stands on is there.
function(host_flow_sql_row)
  math(EXPR last "${ARGC} - 1")
  foreach(i RANGE ${last})
    set(statement "${ARGV${i}}")
    execute_process(COMMAND "${SQL}" --db "${DB}" -e "${statement}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE rows ERROR_VARIABLE errors)
    if(NOT status EQUAL 0 OR NOT rows MATCHES "^1 row")
      message(FATAL_ERROR "${statement}: ${rows}${errors}")
    endif()
  endforeach()
endfunction()
