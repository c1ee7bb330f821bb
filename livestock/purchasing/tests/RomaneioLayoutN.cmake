# The flows that print order 4's slaughter romaneio in layout N and read its
# words: their own spool, and a new demo whose romaneio layout is N.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PalavrasPdf.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}" -e
    "UPDATE VORTA.CONFIG_VORTA SET LAYOUT_ROMANEIO_ORDEM_COMPRA = 'LAYOUT_N'"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The romaneio's layout was not set: ${saida}${erros}")
endif()
