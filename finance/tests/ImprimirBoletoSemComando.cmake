# The clerk of a machine with no print command configured prints the
# branch's boleto (the steps of imprimir_boleto.script), and on the next day
# prints it again on a new demo: each print arrives in the spool folder, the
# second beside the first, and no temporary folder of the run is left with
# the customer's PDF. A print command that cannot run, and a preview
# without the desktop's opener, are told to the clerk; the preview says
# where its PDF is kept.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(dados "${DB}.dados")
set(temporaria "${DB}.tmp")
file(REMOVE_RECURSE "${dados}" "${temporaria}")
file(MAKE_DIRECTORY "${temporaria}")
set(ENV{XDG_DATA_HOME} "${dados}")
set(ENV{TMPDIR} "${temporaria}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

function(expect_no_temporary_folder what)
  file(GLOB restos "${temporaria}/*")
  if(restos)
    message(FATAL_ERROR "${what} left in the temporary folder: ${restos}")
  endif()
endfunction()

foreach(vez 1 2)
  host_flow_run(EXPORT ex_nota_avulsa)
  expect_no_temporary_folder("Print ${vez}")
  file(GLOB pdfs RELATIVE "${spool}" "${spool}/*.pdf")
  list(SORT pdfs)
  list(LENGTH pdfs quantos)
  if(NOT quantos EQUAL vez)
    message(FATAL_ERROR "After print ${vez} the spool holds: ${pdfs}")
  endif()
endforeach()
list(GET pdfs 0 primeiro)
list(GET pdfs 1 segundo)
string(REGEX REPLACE "^[0-9]+-" "" nome "${primeiro}")
if(NOT primeiro MATCHES "^1-" OR NOT segundo STREQUAL "2-${nome}")
  message(FATAL_ERROR "The prints are not numbered on across runs: ${pdfs}")
endif()
execute_process(COMMAND pdftotext -layout "${spool}/${segundo}" - OUTPUT_VARIABLE texto)
host_flow_expect_seen("The spooled boleto" "Casa de Carnes Central Ltda" "${texto}")

# A print command that is not there: the clerk is told, with its name.
file(READ "${SCRIPT}" passos)
string(REPLACE "click Imprime\n" "click Imprime\nanswer ok\n" passos "${passos}")
file(WRITE "${DB}.sem_comando.script" "${passos}")
set(ENV{VORTA_PRINT_COMMAND} "${DB}.nao-existe")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.sem_comando.script")
unset(ENV{VORTA_PRINT_COMMAND})
host_flow_expect_seen("A missing print command is an error the clerk sees"
  "<< error: Não foi possível imprimir o arquivo [^\n]*\\.pdf: o comando de impressão \"[^\"]*nao-existe\" não pôde ser executado")
expect_no_temporary_folder("The failed print")

# The bureau boleto's preview on a machine without the desktop's opener.
file(READ "${CMAKE_CURRENT_LIST_DIR}/boleto_serasa.script" passos)
string(REPLACE "click btnVisualizaBoletoSerasa\n" "click btnVisualizaBoletoSerasa\nanswer ok\n"
       passos "${passos}")
file(WRITE "${DB}.sem_visor.script" "${passos}")
set(ENV{VORTA_OPENER} "${DB}.sem-visor")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.sem_visor.script")
unset(ENV{VORTA_OPENER})
host_flow_expect_seen("A preview without an opener says where its PDF is"
  "<< warning: Não foi possível abrir o arquivo: o programa [^\n]*sem-visor não foi encontrado\\.\n +O arquivo está em ([^\n]*\\.pdf)")
string(REGEX MATCH "O arquivo está em ([^\n]*\\.pdf)" mostrado "${console}")
set(mostrado "${CMAKE_MATCH_1}")
if(NOT EXISTS "${mostrado}" OR NOT mostrado MATCHES "^${spool}/")
  message(FATAL_ERROR "The preview's PDF is not kept where the clerk was told: ${mostrado}")
endif()
expect_no_temporary_folder("The preview")
file(REMOVE_RECURSE "${dados}" "${temporaria}")
file(REMOVE "${DB}.sem_comando.script" "${DB}.sem_visor.script")
