# A stand-alone note without a duplicata title prints no duplicata and shows
# no error: the form looks for the notes without titles of a commissioned
# shipment by the note's own shipment (a stand-alone note has none), the
# invoiced-note list behind the button never having been opened. The
# character printer gets the file of no duplicata, its closing line only.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
set(ENV{VORTA_RAW_PRINT_COMMAND} true)
file(REMOVE Dup.txt)

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}" -e
          "UPDATE VORTA.CONFIG_VORTA SET IMPRIME_DUPLICATA = 'ex_impressao_duplicata_rusmelo'"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_after(depois "> click Duplicata" 1)
if(depois MATCHES "^<< ")
  message(FATAL_ERROR "The duplicata of a note without one said something:\n${console}")
endif()
if(NOT EXISTS Dup.txt)
  message(FATAL_ERROR "No duplicata file went to the printer:\n${console}")
endif()
file(READ Dup.txt arquivo HEX)
if(NOT arquivo STREQUAL "1b120d0a")
  message(FATAL_ERROR "The duplicata file holds more than its closing line: ${arquivo}")
endif()
file(REMOVE Dup.txt)
file(REMOVE_RECURSE "${dados}")
