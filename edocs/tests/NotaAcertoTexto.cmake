# The NF-e text of a cattle settlement's incoming note: the settlement's
# payments, half at sight and half at 30 days, are listed with the due dates
# the settlement gave them and make the note a term purchase; the producer's
# note the settlement took is named and totalled, and as it has no date the
# text names no day for it instead of the calendar's day zero.
include(${CMAKE_CURRENT_LIST_DIR}/../../invoicing/tests/HostFlow.cmake)

set(pasta "${DB}.nfe")
file(REMOVE_RECURSE "${pasta}")
file(MAKE_DIRECTORY "${pasta}")
set(ENV{XDG_DATA_HOME} "${DB}.dados")

host_flow_run(EXPORT Ex_F_Faturamento
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/../../livestock/settlement/tests/acerto_pecuarista.script")
# Company 1 writes the text itself; the producer's note of order 7, which
# the settlement took, carries no issue date.
faturamento_sql(
  "UPDATE VORTA_VEN.PARAMETROS SET TIPO_EMISSOR = 2, PASTA_DESTINO_NFE = '${pasta}' WHERE CODIGO_EMPRESA = 1"
  "UPDATE VORTA_PEC.NOTA_FISCAL_PRODUTOR SET DATA_EMISSAO = NULL WHERE NUMERO_NOTA_FISCAL_PRODUTOR = 4521")
host_flow_run(ON_SAME_DB EXPORT Ex_F_NotaEntrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_acerto_texto.script")
host_flow_expect_seen("The text was written" "Arquivo NFe_1-1_DEMO_[0-9]+\\.txt gerado com sucesso!")
file(GLOB escritos "${pasta}/NFe_1-1_DEMO_*.txt")
list(LENGTH escritos quantos)
if(NOT quantos EQUAL 1)
  message(FATAL_ERROR "One text was to be written, got: ${escritos}")
endif()
file(READ "${escritos}" texto)
string(REPLACE "\r" "\n" texto "${texto}")
if(texto MATCHES "1899")
  message(FATAL_ERROR "A missing date printed as day zero:\n${texto}")
endif()
# The due dates the settlement stored, earliest first.
execute_process(
  COMMAND "${SQL}" --db "${DB}" -e "SELECT TO_CHAR(AFP.DATA, 'DD/MM/YYYY') VENCIMENTO FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO AFP WHERE AFP.ID_ACERTO = (SELECT A.ID_ACERTO FROM VORTA_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = 7) ORDER BY AFP.DATA"
  RESULT_VARIABLE status OUTPUT_VARIABLE vencimentos ERROR_VARIABLE errors)
string(REGEX MATCHALL "[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9]" vencimentos "${vencimentos}")
list(LENGTH vencimentos quantos)
if(NOT status EQUAL 0 OR NOT quantos EQUAL 2)
  message(FATAL_ERROR "The settlement was to hold two payments with their dates:\n${errors}${vencimentos}")
endif()
list(GET vencimentos 0 primeiro)
list(GET vencimentos 1 segundo)
host_flow_expect_seen("The note's additional information"
  "NFP n\\. 4521; [^\n]*Total NFP\\.: 58\\.200,00; Desdobramento da\\(s\\) NPR\\(s\\)\\.: Vlr\\.: 23\\.445,25 Venc\\.: ${primeiro}; Vlr\\.: 23\\.445,25 Venc\\.: ${segundo};\\|"
  "${texto}")
# A settlement paid partly at 30 days is a term purchase (indPag 1).
host_flow_expect_seen("The note's payment indicator"
  "\nB\\|[0-9]+\\|[0-9]+\\|[^|\n]*\\|1\\|55\\|" "\n${texto}")
