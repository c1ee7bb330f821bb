# What the flows of the layouts the host prints share: a print run of the
# host on the records given, and the jobs of the spool folder read back.

# Runs the script on the layout EXPORT of LIBRARY over the records NOTES
# (keys parted by commas): NEW on a new demo database, SAME on the one an
# earlier run left; in the session's COMPANY when one is given; further
# arguments go to the host. The console's output
# is left in `console`.
function(host_print where export notes script)
  if(where STREQUAL "NEW")
    file(REMOVE "${DB}")
    file(REMOVE_RECURSE "${DB}.files")
    set(database --demo "${DB}")
  else()
    set(database --db "${DB}")
  endif()
  set(company)
  if(DEFINED COMPANY)
    set(company --company ${COMPANY})
  endif()
  execute_process(
    COMMAND "${HOST}" ${database} ${company} ${ARGN} --notes ${notes} --script "${script}" "${LIBRARY}"
            ${export}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vorta-host ended with ${status}:\n${errors}\n--- console ---\n${output}")
  endif()
  set(console "${output}" PARENT_SCOPE)
endfunction()

# Fails unless the spool folder holds `count` print jobs (each a PDF with
# its text beside it).
function(host_print_expect_jobs spool count)
  file(GLOB jobs "${spool}/*.pdf")
  list(LENGTH jobs found)
  if(NOT found EQUAL count)
    message(FATAL_ERROR "The spool holds ${found} jobs, not ${count}: ${jobs}")
  endif()
endfunction()

# Fails unless the text of job `n` of the spool holds each of the texts.
function(host_print_expect_printed spool n)
  file(GLOB text "${spool}/${n}-*.txt")
  if(NOT text)
    message(FATAL_ERROR "The spool has no job ${n}")
  endif()
  file(READ "${text}" printed)
  foreach(expected IN LISTS ARGN)
    string(FIND "${printed}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "Job ${n} lacks \"${expected}\":\n${printed}")
    endif()
  endforeach()
endfunction()

# The text of job `n` of the spool in `out`.
function(host_print_text spool n out)
  file(GLOB text "${spool}/${n}-*.txt")
  if(NOT text)
    message(FATAL_ERROR "The spool has no job ${n}")
  endif()
  file(READ "${text}" printed)
  set(${out} "${printed}" PARENT_SCOPE)
endfunction()

# Fails unless job `n` of the spool has `count` pages.
function(host_print_expect_pages spool n count)
  host_print_text("${spool}" ${n} printed)
  string(ASCII 12 ff)
  string(REGEX MATCHALL "${ff}" breaks "${printed}")
  list(LENGTH breaks found)
  math(EXPR found "${found} + 1")
  if(NOT found EQUAL count)
    message(FATAL_ERROR "Job ${n} has ${found} pages, not ${count}:\n${printed}")
  endif()
endfunction()

# Line `line` of page `page` of job `n` (lines and pages counted from 1).
function(host_print_line spool n page line out)
  host_print_text("${spool}" ${n} rest)
  string(ASCII 12 ff)
  set(at 1)
  while(at LESS page)
    string(FIND "${rest}" "${ff}" next)
    if(next EQUAL -1)
      message(FATAL_ERROR "Job ${n} has no page ${page}")
    endif()
    math(EXPR next "${next} + 1")
    string(SUBSTRING "${rest}" ${next} -1 rest)
    math(EXPR at "${at} + 1")
  endwhile()
  string(FIND "${rest}" "${ff}" end)
  string(SUBSTRING "${rest}" 0 ${end} rest)
  set(at 1)
  while(at LESS line)
    string(FIND "${rest}" "\n" next)
    if(next EQUAL -1)
      set(rest "")
      break()
    endif()
    math(EXPR next "${next} + 1")
    string(SUBSTRING "${rest}" ${next} -1 rest)
    math(EXPR at "${at} + 1")
  endwhile()
  string(FIND "${rest}" "\n" end)
  string(SUBSTRING "${rest}" 0 ${end} rest)
  set(${out} "${rest}" PARENT_SCOPE)
endfunction()

# Fails unless line `line` of page `page` of job `n` holds exactly the texts
# given as "COLUMN:TEXT", each at its column with blanks between and nothing
# after the last: no other text on the line, none printed over another. (No
# text: the line is blank.) Columns are counted in bytes, so what stands
# before each text must be plain ASCII.
function(host_print_expect_line spool n page line)
  set(expected "")
  foreach(item IN LISTS ARGN)
    string(FIND "${item}" ":" colon)
    string(SUBSTRING "${item}" 0 ${colon} column)
    math(EXPR colon "${colon} + 1")
    string(SUBSTRING "${item}" ${colon} -1 text)
    string(LENGTH "${expected}" used)
    math(EXPR blanks "${column} - 1 - ${used}")
    if(blanks LESS 0)
      message(FATAL_ERROR "\"${text}\" at column ${column} would stand over \"${expected}\"")
    endif()
    string(REPEAT " " ${blanks} gap)
    string(APPEND expected "${gap}${text}")
  endforeach()
  host_print_line("${spool}" ${n} ${page} ${line} printed)
  string(REGEX REPLACE " +$" "" printed "${printed}")
  if(NOT printed STREQUAL expected)
    message(FATAL_ERROR "Job ${n}, page ${page}, line ${line} reads\n[${printed}]\nnot\n[${expected}]")
  endif()
endfunction()
