# scripts/run, taken as a dry run: it builds only the programs a run starts
# (the host, what the host starts, the SQL shell of the README's flows),
# each a target of this build and none a test, as many at a time as JOBS
# says, then opens the host on a demo with the person's arguments.
#   -DROOT=<source tree> -DNINJA=<ninja> -DBUILD=<build tree>
#   -DNEEDED=<the host and the programs it starts>
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND env JOBS=2 bash ${ROOT}/scripts/run --dry-run PatchEntradas executa_x
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The dry run failed (${status}):\n${out}")
endif()
if(NOT out MATCHES "scripts/run: cmake --build build --parallel 2 --target ([^\n]*)\n")
  message(FATAL_ERROR "The dry run builds no targets with JOBS=2:\n${out}")
endif()
string(REPLACE " " ";" targets "${CMAKE_MATCH_1}")
if(NOT out MATCHES "\nscripts/run: build/host/vorta-host --demo PatchEntradas executa_x\n$")
  message(FATAL_ERROR "The dry run does not open the host on the arguments given:\n${out}")
endif()
foreach(t IN LISTS NEEDED ITEMS vorta-sql)
  if(NOT t IN_LIST targets)
    message(FATAL_ERROR "scripts/run does not build ${t}, which a run needs: ${targets}")
  endif()
endforeach()
foreach(t IN LISTS targets)
  if(t MATCHES "^(test|bench|fuzz)|_tests$")
    message(FATAL_ERROR "scripts/run builds ${t}, which no run needs")
  endif()
  execute_process(COMMAND ${NINJA} -C ${BUILD} -t query ${t}
                  RESULT_VARIABLE known OUTPUT_QUIET ERROR_QUIET)
  if(NOT known EQUAL 0)
    message(FATAL_ERROR "scripts/run builds ${t}, which is no target of the build")
  endif()
endforeach()
