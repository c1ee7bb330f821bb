# A title numbered with its instalment ("1/1") prints its boleto on plain
# paper: the boleto's file takes no part of the number as a folder, and the
# nosso número is spent on a boleto that is printed.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")
file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row(
  "INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, IMPRIME_BOLETO_LASER) VALUES (2, 1)")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
if(console MATCHES "Não foi possível gravar o arquivo")
  message(FATAL_ERROR "The boleto's file was not written:\n${console}")
endif()
file(GLOB_RECURSE impressos "${spool}/*Tit*.pdf")
list(LENGTH impressos n)
if(n EQUAL 0)
  message(FATAL_ERROR "No boleto reached the spool:\n${console}")
endif()
string(CONCAT query "SELECT NUMERO_TITULO, NUMERO_TITULO_BANCO FROM VORTA_FIN.TITULO_RECEBER "
  "WHERE SEQUENCIAL_TITULO_RECEBER = 80001")
host_flow_expect_rows("The title took its nosso número" "${query}" [=[
NUMERO_TITULO | NUMERO_TITULO_BANCO
--------------+--------------------
1/1           | 501
(1 row)
]=])

# An account that prints through the boleto component, with no folder for
# its images: refused before a number is spent.
host_flow_sql_row(
  "UPDATE VORTA_FIN.CONTA_CORRENTE SET UTILIZA_COBREBEMX = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 2")
file(WRITE "${DB}.componente.script"
  "row DBGrid1 2\nclick Boleto\nclick Impressão a Laser\nanswer ok\nclick Sair\nclick Sair\n")
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa SCRIPT "${DB}.componente.script")
file(REMOVE "${DB}.componente.script")
host_flow_expect_seen("The missing folder is said"
  "<< error: É necessário informar o caminho das imagens nos Parâmetros Financeiro")
string(CONCAT contas "SELECT T.NUMERO_TITULO_BANCO, C.NUMERO_BOLETO FROM VORTA_FIN.TITULO_RECEBER T, "
  "VORTA_FIN.CONTA_CORRENTE C WHERE T.SEQUENCIAL_TITULO_RECEBER = 80002 "
  "AND C.SEQUENCIAL_CONTA_CORRENTE = 2")
host_flow_expect_rows("No number was spent on the refused boleto" "${contas}" [=[
NUMERO_TITULO_BANCO | NUMERO_BOLETO
--------------------+--------------
.                   |           501
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${spool}")
