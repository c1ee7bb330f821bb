# Builds the kept schema and the day's demo the tests copy (database/KeptFile.h)
# in the build's folder of kept files, as a step of the build:
#   cmake -DSQL=<vorta-sql> -DCACHE=<folder> -DSTAMP=<file> -P KeptFiles.cmake
# A build that fails is only warned of: the first test to need the files
# builds them again and fails with the reason.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env VORTA_CACHE_DIR=${CACHE} ${SQL} --demo -e "SELECT 1 FROM DUAL"
  RESULT_VARIABLE status
  OUTPUT_QUIET
  ERROR_VARIABLE errors)
if(status EQUAL 0)
  file(TOUCH ${STAMP})
else()
  message(WARNING "The tests' kept schema and demo could not be built (${status}):\n${errors}")
endif()
