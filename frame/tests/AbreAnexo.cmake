# A double click on an attachment of the notification composer that no
# program can open tells the clerk so, and where the file is: the boleto
# the caller attached, a file of the run's temporary folder, is kept in the
# spool folder first.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
set(ENV{VORTA_OPENER} "vorta-abridor-ausente")
set(spool "${dados}/vorta/spool")

host_flow_run(EXPORT ex_nota_avulsa)
host_flow_expect_seen("The double click tells the clerk that the attachment could not be opened"
  "> dblclick lvAnexos 1\n<< warning: Não foi possível abrir o arquivo: o programa vorta-abridor-ausente não foi encontrado\\.\n   O arquivo está em ([^\n]*/[0-9]+-Tit[^\n/]*\\.pdf)\n")
string(REGEX MATCH "O arquivo está em ([^\n]*)\n" _ "${console}")
set(guardado "${CMAKE_MATCH_1}")
if(NOT guardado MATCHES "^${spool}/" OR NOT EXISTS "${guardado}")
  message(FATAL_ERROR "The attachment is not kept in the spool (${spool}): ${guardado}")
endif()
file(READ "${guardado}" inicio LIMIT 5)
if(NOT inicio MATCHES "^%PDF-")
  message(FATAL_ERROR "The kept attachment is not the boleto's PDF: ${guardado}")
endif()
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
