# The earlier incoming-note list prints its current note on the form that
# CONFIG_VORTA.imprime_nota_entrada names, after its print dialog; the note is
# kept with the customer chosen there and marked printed, and the jobs land
# in the spool folder. A name the library does not export is refused.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}" -e "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0, IMPRIME_NOTA_ENTRADA = 'ex_imprime_nota_entrada_gorvane'"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_expect_seen("The print dialog on the note"
  "> click Imprime Nota\n== Impressão \\(TF_Nota_Entrada_Impressao\\) ==\n")
host_flow_expect_seen("The printer's set-up, once"
  "> click OK\n-- TF_Nota_Entrada_Impressao closed\n== Configuração da Impressora[^\n]*\\(TF_Configura_Impressora\\) ==\n")
string(REGEX MATCHALL "TF_Configura_Impressora\\) ==" setups "${console}")
list(LENGTH setups vezes)
# Shown, then shown again by the one "show".
if(NOT vezes EQUAL 2)
  message(FATAL_ERROR "The printer's set-up was not asked once only:\n${console}")
endif()

file(GLOB jobs "${spool}/*.txt")
list(LENGTH jobs found)
if(NOT found EQUAL 2)
  message(FATAL_ERROR "The spool holds ${found} jobs, not 2: ${jobs}")
endif()
foreach(job IN LISTS jobs)
  file(READ "${job}" printed)
  foreach(expected "000501" "00000011 - Casa de Carnes Central Ltda" "Rua Artur Machado"
          "OITOCENTOS E CINQUENTA REAIS")
    string(FIND "${printed}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${job} lacks \"${expected}\":\n${printed}")
    endif()
  endforeach()
endforeach()
host_flow_expect_rows("The note, kept with its customer and printed"
  "SELECT NOTA_ENTRADA, CODIGO_CLIENTE, USO_INTERNO FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA IN (501, 7702) ORDER BY 1" [=[
NOTA_ENTRADA | CODIGO_CLIENTE | USO_INTERNO
-------------+----------------+------------
         501 |             11 | I
        7702 |                |
(2 rows)
]=])

# A form the library does not export prints nothing and says so.
execute_process(
  COMMAND "${SQL}" --db "${DB}" -e "UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_ENTRADA = 'ex_imprime_nota_entrada_nenhuma'"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()
file(WRITE "${DB}.nenhuma.script" "click Imprime Nota\nclick OK\nanswer ok\nclick Sair\n")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${DB}.nenhuma.script")
file(REMOVE "${DB}.nenhuma.script")
host_flow_expect_seen("The refusal of a form not exported"
  "<< error: Não foi possível executar a impressão da nota!")
file(GLOB jobs "${spool}/*.txt")
list(LENGTH jobs found)
if(NOT found EQUAL 2)
  message(FATAL_ERROR "A job was printed on a form not exported: ${jobs}")
endif()
file(REMOVE_RECURSE "${dados}")
