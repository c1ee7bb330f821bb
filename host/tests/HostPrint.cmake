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
