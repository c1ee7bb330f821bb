# What the order-detail flows share: the demo is built once, and each case
# runs on a fresh copy of it, with its own rows, through the branch's order
# list.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(demo "${DB}.demo")
file(REMOVE "${demo}")
file(REMOVE_RECURSE "${demo}.files")
execute_process(COMMAND "${SQL}" --demo "${demo}" -e "SELECT 1 FROM DUAL"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The demo was not built:\n${saida}${erros}")
endif()

# Runs `script` (a file beside this one) on a copy of the demo after the
# statements that follow it; the console is left in `console`.
function(caso_pedido script)
  file(REMOVE "${DB}")
  file(COPY_FILE "${demo}" "${DB}")
  foreach(comando IN LISTS ARGN)
    execute_process(COMMAND "${SQL}" --db "${DB}" -e "${comando}"
      RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
    if(NOT status EQUAL 0 OR NOT saida MATCHES "row")
      message(FATAL_ERROR "The demo was not prepared: ${comando}\n${saida}${erros}")
    endif()
  endforeach()
  host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${script}"
                EXPORT executa_digitacao_pedido)
  set(console "${console}" PARENT_SCOPE)
endfunction()

# How many times the console matches `padrao`.
function(vezes_no_console padrao out)
  string(REGEX MATCHALL "${padrao}" achados "${console}")
  list(LENGTH achados n)
  set(${out} ${n} PARENT_SCOPE)
endfunction()

function(fim_dos_casos)
  foreach(f "${DB}" "${demo}")
    file(REMOVE "${f}")
    file(REMOVE_RECURSE "${f}.files")
  endforeach()
endfunction()
