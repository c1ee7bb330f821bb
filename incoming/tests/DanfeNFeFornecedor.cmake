# The DANFE of a supplier's NF-e that the document manager keeps for the
# plant, previewed from its mapping form: the manager answers the address
# of its PDF, which is fetched and opened; with no program to open it the
# clerk is told where it is, in the spool folder.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
set(ENV{VORTA_OPENER} "vorta-abridor-ausente")
set(spool "${dados}/vorta/spool")
set(chave 31261245678123000114550010000123901000123908)

host_flow_run(EXPORT executa_dados_xml)
host_flow_expect_seen("The DANFE was not fetched and opened"
  "> click DANFE\n<< warning: Não foi possível abrir o arquivo: o programa vorta-abridor-ausente não foi encontrado\\.\n   O arquivo está em ([^\n]*/[0-9]+-${chave}\\.pdf)\n")
string(REGEX MATCH "O arquivo está em ([^\n]*)\n" _ "${console}")
set(danfe "${CMAKE_MATCH_1}")
if(NOT danfe MATCHES "^${spool}/" OR NOT EXISTS "${danfe}")
  message(FATAL_ERROR "The DANFE is not in the spool (${spool}): ${danfe}")
endif()
file(READ "${danfe}" pdf)
if(NOT pdf MATCHES "^%PDF-" OR NOT pdf MATCHES "DANFE ${chave}")
  message(FATAL_ERROR "The file in the spool is not the NF-e's DANFE: ${danfe}")
endif()
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
