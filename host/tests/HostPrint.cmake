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

# The accented letters the forms print, each stood for by one control
# character they never print, so that a printed line's columns are counted
# as the form shows them (one a letter) and not as its bytes.
function(host_print_marks out)
  set(marks)
  foreach(code 1 2 3 4 5 6 7 8 11 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31)
    string(ASCII ${code} mark)
    list(APPEND marks "${mark}")
  endforeach()
  set(${out} "${marks}" PARENT_SCOPE)
endfunction()

# `text` with each accented letter as one column (`back`: as it was).
function(host_print_columns text out)
  cmake_parse_arguments(A "BACK" "" "" ${ARGN})
  host_print_marks(marks)
  set(i 0)
  foreach(letter á é í ó ú à â ê ô ã õ ç Á É Í Ó Ú À Â Ê Ô Ã Õ Ç º ª)
    list(GET marks ${i} mark)
    if(A_BACK)
      string(REPLACE "${mark}" "${letter}" text "${text}")
    else()
      string(REPLACE "${letter}" "${mark}" text "${text}")
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Line `line` of page `page` of a job's text `printed` (lines and pages
# counted from 1; pages part at form feeds).
function(host_print_page_line printed page line out)
  string(REPLACE "\r" "" rest "${printed}")
  string(ASCII 12 ff)
  set(at 1)
  while(at LESS page)
    string(FIND "${rest}" "${ff}" next)
    if(next EQUAL -1)
      message(FATAL_ERROR "The job has no page ${page}:\n${printed}")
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

# Line `line` of page `page` of job `n` (lines and pages counted from 1).
function(host_print_line spool n page line out)
  host_print_text("${spool}" ${n} printed)
  host_print_page_line("${printed}" ${page} ${line} row)
  set(${out} "${row}" PARENT_SCOPE)
endfunction()

# The `length` columns of `row` from `column` (from 1), blanks past its end.
function(host_print_cut row column length out)
  host_print_columns("${row}" row)
  math(EXPR width "${column} + ${length}")
  string(REPEAT " " ${width} blanks)
  math(EXPR from "${column} - 1")
  string(SUBSTRING "${row}${blanks}" ${from} ${length} found)
  host_print_columns("${found}" found BACK)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Fails unless page `page` of job `n` of the spool prints each text where it
# is given: the further arguments are triples LINE COLUMN TEXT, counted from
# 1 on the page as the form is read (an accented letter is one column).
function(host_print_expect_at spool n page)
  host_print_text("${spool}" ${n} printed)
  set(cases ${ARGN})
  list(LENGTH cases count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 3)
    math(EXPR c "${i} + 1")
    math(EXPR t "${i} + 2")
    list(GET cases ${i} line)
    list(GET cases ${c} column)
    list(GET cases ${t} expected)
    host_print_page_line("${printed}" ${page} ${line} row)
    host_print_columns("${expected}" plain)
    string(LENGTH "${plain}" length)
    host_print_cut("${row}" ${column} ${length} found)
    if(NOT found STREQUAL expected)
      message(FATAL_ERROR "Job ${n}, page ${page}, line ${line}, column ${column}: "
                          "\"${found}\", not \"${expected}\"; the line:\n${row}")
    endif()
  endforeach()
endfunction()

# The line the texts given as "COLUMN:TEXT" make, each at its column with
# blanks between (an accented letter one column), in `out`; a text that
# would stand over the one before it fails.
function(host_print_line_of out)
  set(expected "")
  foreach(item IN LISTS ARGN)
    string(FIND "${item}" ":" colon)
    string(SUBSTRING "${item}" 0 ${colon} column)
    math(EXPR colon "${colon} + 1")
    string(SUBSTRING "${item}" ${colon} -1 text)
    host_print_columns("${expected}" plain)
    string(LENGTH "${plain}" used)
    math(EXPR blanks "${column} - 1 - ${used}")
    if(blanks LESS 0)
      message(FATAL_ERROR "\"${text}\" at column ${column} would stand over \"${expected}\"")
    endif()
    string(REPEAT " " ${blanks} gap)
    string(APPEND expected "${gap}${text}")
  endforeach()
  set(${out} "${expected}" PARENT_SCOPE)
endfunction()

# Fails unless line `line` of page `page` of job `n` holds exactly the texts
# given as "COLUMN:TEXT", each at its column with blanks between and nothing
# after the last: no other text on the line, none printed over another. (No
# text: the line is blank.) An accented letter is one column.
function(host_print_expect_line spool n page line)
  host_print_line_of(expected ${ARGN})
  host_print_line("${spool}" ${n} ${page} ${line} printed)
  string(REGEX REPLACE " +$" "" printed "${printed}")
  if(NOT printed STREQUAL expected)
    message(FATAL_ERROR "Job ${n}, page ${page}, line ${line} reads\n[${printed}]\nnot\n[${expected}]")
  endif()
endfunction()

# A new demo database with the rows of the FIXTURE file of statements.
function(host_print_database fixture)
  file(REMOVE "${DB}")
  file(REMOVE_RECURSE "${DB}.files")
  foreach(step "--demo;${DB}" "--db;${DB};${fixture}")
    execute_process(COMMAND "${SQL}" ${step} RESULT_VARIABLE status OUTPUT_QUIET
                    ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "vorta-sql ${step} ended with ${status}:\n${errors}")
    endif()
  endforeach()
endfunction()

# Runs the print as host_print does on the records NOTES of the database
# the flow left (NONE: EXPORT is a screen, which prints from its own list),
# the clerk's commands in two parts: BEFORE up to a window that waits for
# him (the preview, an information box), AFTER to leave it.
# Once the console shows SEEN, and before the window is left, another
# workstation runs WRITE on the same database and then reads QUERY: its
# answer to the write is left in `other_write`, the rows it read in
# `other_read`, and `console` holds the clerk's console. Further arguments
# go to the host.
function(host_print_waiting export notes)
  cmake_parse_arguments(A "" "BEFORE;SEEN;WRITE;QUERY;AFTER" "" ${ARGN})
  set(company)
  if(DEFINED COMPANY)
    set(company --company ${COMPANY})
  endif()
  set(records --notes ${notes})
  if(notes STREQUAL "NONE")
    set(records)
  endif()
  file(WRITE "${DB}.before" "${A_BEFORE}")
  file(WRITE "${DB}.after" "${A_AFTER}")
  file(REMOVE "${DB}.console" "${DB}.other")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DSQL=${SQL}" "-DDB=${DB}" "-DCONSOLE=${DB}.console"
            "-DBEFORE=${DB}.before" "-DSEEN=${A_SEEN}" "-DWRITE=${A_WRITE}"
            "-DQUERY=${A_QUERY}" "-DAFTER=${DB}.after" "-DRESULT=${DB}.other"
            -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/OtherWorkstation.cmake"
    COMMAND "${HOST}" --db "${DB}" ${company} ${A_UNPARSED_ARGUMENTS} ${records}
            --script /dev/stdin "${LIBRARY}" ${export}
    OUTPUT_FILE "${DB}.console"
    RESULTS_VARIABLE statuses
    ERROR_VARIABLE errors)
  file(READ "${DB}.console" output)
  list(GET statuses 1 status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vorta-host ended with ${status}:\n${errors}\n--- console ---\n${output}")
  endif()
  file(READ "${DB}.other" other)
  string(REGEX MATCH "^([a-z]+)\n@@\n(.*)@@\n(.*)$" parts "${other}")
  if(NOT CMAKE_MATCH_1 STREQUAL "waiting")
    message(FATAL_ERROR "The console never showed \"${A_SEEN}\":\n${output}")
  endif()
  set(other_write "${CMAKE_MATCH_2}" PARENT_SCOPE)
  set(other_read "${CMAKE_MATCH_3}" PARENT_SCOPE)
  set(console "${output}" PARENT_SCOPE)
  file(REMOVE "${DB}.before" "${DB}.after" "${DB}.console" "${DB}.other")
endfunction()
