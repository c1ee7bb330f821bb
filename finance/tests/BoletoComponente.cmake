# A boleto printed through the component is not stored: the print dialog
# says nothing of "no boleto" after it, and printing again or viewing hands
# the same boleto over (the same bank number, no new one drawn).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
set(ENV{VORTA_OPENER} "${DB}.sem-visualizador")

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row(
    "UPDATE VORTA_FIN.CONTA_CORRENTE SET UTILIZA_COBREBEMX = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 2"
    "INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, CAMINHO_IMAGENS_COBREBEMX) VALUES (2, '/opt/boletos/imagens')")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
if(console MATCHES "Nenhum Boleto a Ser Impresso")
  message(FATAL_ERROR "The dialog says there was no boleto after printing one:\n${console}")
endif()
host_flow_expect_seen("The view hands the same boleto to the screen"
  "> click Visualiza\n<< warning: Não foi possível abrir o arquivo: [^\n]*\n   O arquivo está em [^\n]*/vorta/spool/3-Tit5011[^\n]*\\.pdf\n")

host_flow_expect_rows("The title keeps the one bank number; nothing is stored"
  "SELECT T.NUMERO_TITULO_BANCO, C.NUMERO_BOLETO, (SELECT COUNT(*) FROM VORTA_FIN.TITULO_RECEBER_BOLETO) BOLETOS FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.CONTA_CORRENTE C WHERE T.SEQUENCIAL_TITULO_RECEBER = 80001 AND C.SEQUENCIAL_CONTA_CORRENTE = 2" [=[
NUMERO_TITULO_BANCO | NUMERO_BOLETO | BOLETOS
--------------------+---------------+--------
501                 |           501 |       0
(1 row)
]=])

# The print, the print again and the viewed copy: the same boleto each time.
file(GLOB impressos "${dados}/vorta/spool/*-Tit5011*.pdf")
list(LENGTH impressos quantos)
if(NOT quantos EQUAL 3)
  message(FATAL_ERROR "Three hand-overs of the boleto were expected, got: ${impressos}")
endif()
foreach(pdf IN LISTS impressos)
  execute_process(COMMAND pdftotext -layout "${pdf}" - OUTPUT_VARIABLE texto)
  host_flow_expect_seen("${pdf} is the title's boleto" "09/00000000501-3" "${texto}")
endforeach()
file(REMOVE_RECURSE "${dados}")
