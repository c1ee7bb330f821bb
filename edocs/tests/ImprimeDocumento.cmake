# A document model on its own screen: the model asked for, refused when
# missing or unknown; its declared list parameter typed in; the report
# previewed with the rows the list selects, then printed to the spool.
include(${CMAKE_CURRENT_LIST_DIR}/../../invoicing/tests/HostFlow.cmake)

set(ENV{XDG_DATA_HOME} "${DB}.dados")
file(REMOVE_RECURSE "${DB}.dados")
host_flow_run(EXPORT executa_imprime_documento)
host_flow_expect_seen("No model, no document"
  "> click Visualiza\n<< box \"\\.:: Advertência ::\\.\": Informe um modelo antes !!!\n")
host_flow_expect_seen("A number that is no model of the clerk's"
  "> type edtDocumento 9\n> leave\n<< warning: Atenção! Documento não localizado\\. Por favor verifique\\.\n")
host_flow_expect_seen("The model's description and its parameter by its label"
  "  -- Documento --\n +edtDocumento: \"1\"\n[^\n]*\n +TERMO DE COMPROMISSO\n +-- Parâmetros --\n +Romaneios: \"\"")
host_flow_expect_seen("The preview holds the two romaneios of the list"
  "Página: \"TERMO DE COMPROMISSO / [^\"]*/ Romaneio \\| 2 \\| QWE4R56 \\| [^/]*/ Romaneio \\| 3 \\| ")
host_flow_expect_seen("The print asks the print dialog" "> click Imprime\n<< TPrintDialog \"TERMO DE COMPROMISSO\"\n")
file(GLOB impressos "${DB}.dados/vorta/spool/*TERMO*.pdf")
if(NOT impressos)
  file(GLOB_RECURSE tudo "${DB}.dados/*")
  message(FATAL_ERROR "The printed term is not in the spool: ${tudo}")
endif()
