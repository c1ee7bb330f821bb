# The clerk's side of a print run fed through a pipe, with another
# workstation working on the same database while the clerk's window waits.
# Run with cmake -P, its output piped into the host's script:
#   SQL, DB   vorta-sql and the database
#   CONSOLE   the file the host's console writes to
#   BEFORE    the clerk's commands up to the window that waits for him
#   SEEN      what the console shows once that window waits (a regex)
#   WRITE     the other workstation's statement
#   QUERY     what the other workstation reads afterwards
#   AFTER     the clerk's commands that leave the window
#   RESULT    where what the other workstation got is left: the console's
#             state, the write's answer and the rows read, parted by a line
#             "@@"
execute_process(COMMAND "${CMAKE_COMMAND}" -E cat "${BEFORE}")
set(seen "never")
foreach(attempt RANGE 600)
  if(EXISTS "${CONSOLE}")
    file(READ "${CONSOLE}" console)
    if(console MATCHES "${SEEN}")
      set(seen "waiting")
      break()
    endif()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 0.05)
endforeach()
execute_process(COMMAND "${SQL}" --db "${DB}" -e "${WRITE}"
                OUTPUT_VARIABLE written ERROR_VARIABLE written)
execute_process(COMMAND "${SQL}" --db "${DB}" -e "${QUERY}"
                OUTPUT_VARIABLE read ERROR_VARIABLE read)
file(WRITE "${RESULT}" "${seen}\n@@\n${written}@@\n${read}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E cat "${AFTER}")
