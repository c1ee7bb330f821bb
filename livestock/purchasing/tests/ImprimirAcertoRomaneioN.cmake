# Order 4's settlement statement in layout A and its batch's romaneio in
# layout N, printed from their previews, with three carcasses registered at
# the slaughter: no word of either PDF is drawn over another, and the
# romaneio's columns keep their texts apart.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TextosSobrepostos.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
foreach(comando IN ITEMS
    "UPDATE VORTA.CONFIG_VORTA SET LAYOUT_ROMANEIO_ORDEM_COMPRA = 'LAYOUT_N'"
    "UPDATE VORTA_PEC.PARAMETROS SET LAYOUT_ACERTO = 'A'"
    "UPDATE VORTA_PEC.RECEBIMENTO_GADO SET ID_PROPRIEDADE_RURAL = 601, ID_ENTIDADE = 601 WHERE ID_RECEBIMENTO_GADO = 1"
    "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, SEQUENCIA_ABATE, DATA_ABATE, ID_LOTE_ABATE, ID_CARCACA_PESAGEM, SEXO, CODIGO_EMPRESA) VALUES (1, 4, 46386, 1, 1, 'M', 1)"
    "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, SEQUENCIA_ABATE, DATA_ABATE, ID_LOTE_ABATE, ID_CARCACA_PESAGEM, SEXO, CODIGO_EMPRESA) VALUES (2, 3, 46386, 1, 2, 'M', 1)"
    "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, SEQUENCIA_ABATE, DATA_ABATE, ID_LOTE_ABATE, ID_CARCACA_PESAGEM, SEXO, CODIGO_EMPRESA) VALUES (3, 2, 46386, 1, 3, 'M', 1)")
  if(EXISTS "${DB}")
    set(banco --db "${DB}")
  else()
    set(banco --demo "${DB}")
  endif()
  execute_process(COMMAND "${SQL}" ${banco} -e "${comando}" RESULT_VARIABLE status
                  OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
  if(NOT status EQUAL 0 OR NOT saida MATCHES "^1 row")
    message(FATAL_ERROR "${comando}: ${saida}${erros}")
  endif()
endforeach()
host_flow_run(ON_SAME_DB EXPORT executa_ordem_compra)

file(GLOB acerto "${spool}/vorta/spool/*-Acerto.pdf")
file(GLOB romaneio "${spool}/vorta/spool/*-Romaneio_Abate.pdf")
list(LENGTH acerto na)
list(LENGTH romaneio nr)
if(NOT na EQUAL 1 OR NOT nr EQUAL 1)
  file(GLOB havia "${spool}/vorta/spool/*")
  message(FATAL_ERROR "One statement and one romaneio were to be printed: ${havia}")
endif()
pdf_sem_textos_sobrepostos("The settlement statement" "${acerto}")
pdf_sem_textos_sobrepostos("The romaneio of layout N" "${romaneio}")

# A carcass's weight class ends before its occurrence column starts.
execute_process(COMMAND pdftotext -bbox "${romaneio}" - OUTPUT_VARIABLE caixas)
string(REGEX MATCHALL ">Não</word>" ocorrencias "${caixas}")
list(LENGTH ocorrencias ocorrencias)
if(NOT ocorrencias EQUAL 3 OR caixas MATCHES ">[^<]+Não</word>")
  message(FATAL_ERROR "The romaneio's classification runs into its occurrence:\n${caixas}")
endif()

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${spool}")
