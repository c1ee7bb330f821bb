# The settlement statement of order 4 sent to the rancher with its romaneio:
# the weighing report's text file holds each carcass line whole, left column
# and right; with the single receipt over two batches settled together each
# batch's romaneio is written, printed and attached once, with no error.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")

function(sql)
  execute_process(COMMAND "${SQL}" ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE saida
                  ERROR_VARIABLE erros)
  if(NOT status EQUAL 0 OR erros)
    message(FATAL_ERROR "vorta-sql ${ARGN}:\n${saida}${erros}")
  endif()
endfunction()

# The buying sector's sender, the settlement's mail text and the rancher's
# personal addresses; the reception's rancher and property for the header.
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
sql(--demo "${DB}" -e "UPDATE VORTA.CONFIG_VORTA SET LAYOUT_ROMANEIO_ORDEM_COMPRA = 'LAYOUT_G'")
foreach(comando IN ITEMS
    "UPDATE VORTA_PEC.PARAMETROS SET LAYOUT_ACERTO = 'A'"
    "UPDATE VORTA_FIS.EMPRESA SET E_MAIL_COMPRADOR = 'compras@frigorificomodelo.com.br'"
    "INSERT INTO VORTA.PROCESSO_NOTIFICACAO VALUES (8, 'Acerto Pecuarista', 'acerto@frigorificomodelo.com.br')"
    "INSERT INTO VORTA.AUTO_TEXTO VALUES (80, 8, 'Acerto do abate de <DATA_ABATE>', 'Prezado <NOME_PECUARISTA>, segue o acerto.')"
    "INSERT INTO VORTA_VEN.ENTIDADE_EMAIL VALUES (601, 601, 'PE', 'antonio@fazenda.example')"
    "UPDATE VORTA_PEC.RECEBIMENTO_GADO SET ID_PROPRIEDADE_RURAL = 601, ID_ENTIDADE = 601 WHERE ID_RECEBIMENTO_GADO = 1")
  sql(--db "${DB}" -e "${comando}")
endforeach()

set(anexos "SELECT NOME_ARQUIVO FROM VORTA.NOTIFICACAO_ANEXO ORDER BY ID_NOTIFICACAO_ANEXO")

# Layout G: two carcasses a line, the right column from offset 40 while the
# left column's compressed line runs to 46.
host_flow_run(ON_SAME_DB EXPORT executa_ordem_compra)
host_flow_expect_rows("The statement and the batch's weighing report are queued" "${anexos}"
"NOME_ARQUIVO
--------------------------------------
ACERTO_OC4.PDF
ROMANEIO_DE_ABATE_ACERTO_OC4LOTE_1.txt
(2 rows)
")
execute_process(
  COMMAND "${SQL}" --db "${DB}" -e
    "SELECT HEX(ANEXO) H FROM VORTA.NOTIFICACAO_ANEXO WHERE NOME_ARQUIVO LIKE '%LOTE_1.txt'"
  OUTPUT_VARIABLE hex RESULT_VARIABLE status)
string(REGEX MATCH "[0-9A-F][0-9A-F][0-9A-F]+" hex "${hex}")
# Each left-column carcass keeps its total, then the right column follows.
foreach(linha IN ITEMS "131,5 + 132,0 = 263,5 003  " "104,5 + 105,0 = 209,5")
  string(HEX "${linha}" procura)
  string(TOUPPER "${procura}" procura)
  string(FIND "${hex}" "${procura}" onde)
  if(onde EQUAL -1)
    message(FATAL_ERROR "The weighing report the rancher gets lacks \"${linha}\"")
  endif()
endforeach()

# Two batches in one settlement, the single receipt ticked: each batch's
# romaneio once, and no error about the notification.
foreach(comando IN ITEMS
    "UPDATE VORTA.CONFIG_VORTA SET LAYOUT_ROMANEIO_ORDEM_COMPRA = NULL"
    "DELETE FROM VORTA.NOTIFICACAO_ANEXO"
    "INSERT INTO VORTA_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE, DATA, SEQUENCIA, QUANTIDADE, DATA_INICIO) VALUES (5, 4, 2, 46386, 2, 2, 46386.385416666664)"
    "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, PESO1, PESO2, CARCACA1, CARCACA2, ID_ESPECIE_GADO, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO) VALUES (201, 5, 110, 111, 1, 2, 2, 3, 24, 54)"
    "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, PESO1, PESO2, CARCACA1, CARCACA2, ID_ESPECIE_GADO, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO) VALUES (202, 5, 110, 111, 3, 4, 2, 3, 24, 54)"
    "INSERT INTO VORTA_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, ID_ITEM_RECEBIMENTO_GADO, NUMERO_CURRAL, QUANTIDADE, QUANTIDADE_MORTO) VALUES (5, 5, 2, 'C07', 2, 0)"
    "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ENCERRADO, CANCELADO, ID_ORDEM_COMPRA_GADO) VALUES (2, 0, 0, 4)"
    "INSERT INTO VORTA_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE, ID_ACERTO_LOTE) VALUES (2, 1, 21)"
    "INSERT INTO VORTA_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE, ID_ACERTO_LOTE) VALUES (2, 5, 22)")
  sql(--db "${DB}" -e "${comando}")
endforeach()
file(GLOB antes "${spool}/vorta/spool/*.txt")
host_flow_run(ON_SAME_DB EXPORT executa_ordem_compra
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/enviar_acerto_recibo_unico.script")
if(console MATCHES "<< error")
  message(FATAL_ERROR "The clerk was shown an error:\n${console}")
endif()
host_flow_expect_rows("The statement and each batch's romaneio are queued once" "${anexos}"
"NOME_ARQUIVO
--------------------------------------
ACERTO_OC4.PDF
ROMANEIO_DE_ABATE_ACERTO_OC4LOTE_1.txt
ROMANEIO_DE_ABATE_ACERTO_OC4LOTE_5.txt
(3 rows)
")
file(GLOB depois "${spool}/vorta/spool/*.txt")
list(REMOVE_ITEM depois ${antes})
set(romaneios)
foreach(trabalho IN LISTS depois)
  file(READ "${trabalho}" texto)
  string(REGEX MATCH "LOTE: *[0-9]+" lote "${texto}")
  if(lote)
    list(APPEND romaneios "${lote}")
  endif()
endforeach()
list(SORT romaneios)
if(NOT romaneios STREQUAL "LOTE:1;LOTE:2")
  message(FATAL_ERROR "Each batch's romaneio was to be written once: ${romaneios}")
endif()

file(REMOVE "${DB}" "ACERTO_OC4.PDF")
file(REMOVE_RECURSE "${DB}.files" "${spool}")
