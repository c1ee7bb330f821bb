# scripts/run, taken as a dry run: it builds only what the chosen screen
# needs (the host, what the host starts on every demo run, and the one
# library the arguments name), each a target of this build and none a test,
# as many at a time as JOBS says, then opens the host on a demo with the
# person's arguments.
#   -DROOT=<source tree> -DNINJA=<ninja> -DBUILD=<build tree>
#   -DNEEDED=<the host and the programs it starts>
#   -DLIBRARIES=<the system's libraries>
cmake_minimum_required(VERSION 3.20)

# The targets a dry run with these arguments builds, in `targets`; the
# output in `out`.
function(dry_run)
  execute_process(COMMAND env JOBS=2 bash ${ROOT}/scripts/run --dry-run ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The dry run of ${ARGN} failed (${status}):\n${output}")
  endif()
  if(NOT output MATCHES "scripts/run: cmake --build build --parallel 2 --target ([^\n]*)\n")
    message(FATAL_ERROR "The dry run of ${ARGN} builds no targets with JOBS=2:\n${output}")
  endif()
  string(REPLACE " " ";" built "${CMAKE_MATCH_1}")
  set(targets "${built}" PARENT_SCOPE)
  set(out "${output}" PARENT_SCOPE)
endfunction()

# Each run builds the host, what it starts, and of the libraries the one
# it names only.
foreach(run "PatchEntradas executa_x" "/tmp/plant.db --company 2 PatchPecuaria executa_ordem_compra"
        "--script flow.script libPatchVendas.so ex_nota_avulsa"
        "--company 2 --notes 80001,80002 PatchEntradas ex_impressao_nota_avulsa_x" "")
  string(REPLACE " " ";" arguments "${run}")
  dry_run(${arguments})
  set(named PatchVendas)
  if(run MATCHES "(Patch[A-Za-z]+)")
    set(named ${CMAKE_MATCH_1})
  endif()
  foreach(t IN LISTS NEEDED ITEMS ${named})
    if(NOT t IN_LIST targets)
      message(FATAL_ERROR "scripts/run ${run} does not build ${t}, which the run needs: ${targets}")
    endif()
  endforeach()
  foreach(t IN LISTS targets)
    if(t MATCHES "^(test|bench|fuzz)|_tests$|^vorta-sql$|^vorta-freight-platform$"
       OR (t IN_LIST LIBRARIES AND NOT t STREQUAL named))
      message(FATAL_ERROR "scripts/run ${run} builds ${t}, which the run does not need")
    endif()
    execute_process(COMMAND ${NINJA} -C ${BUILD} -t query ${t}
                    RESULT_VARIABLE known OUTPUT_QUIET ERROR_QUIET)
    if(NOT known EQUAL 0)
      message(FATAL_ERROR "scripts/run builds ${t}, which is no target of the build")
    endif()
  endforeach()
endforeach()

dry_run(--company 2 PatchEntradas executa_x)
if(NOT out MATCHES "\nscripts/run: build/host/vorta-host --demo --company 2 PatchEntradas executa_x\n$")
  message(FATAL_ERROR "The dry run does not open the host on the arguments given:\n${out}")
endif()

# What the host target itself pulls in: the stand-ins, no library.
execute_process(COMMAND ${NINJA} -C ${BUILD} -t query host/vorta-host
                RESULT_VARIABLE status OUTPUT_VARIABLE query ERROR_VARIABLE query)
foreach(library IN LISTS LIBRARIES)
  if(query MATCHES "lib${library}\\.so")
    message(FATAL_ERROR "Building vorta-host builds ${library} too:\n${query}")
  endif()
endforeach()
