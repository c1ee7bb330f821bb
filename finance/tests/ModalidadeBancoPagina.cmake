# The payment's bank pages follow its bank: none before a bank is given or
# once it is 0, only the bank's own page in between, never a page left on
# show whose tab has gone.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_nota_entrada SCRIPT "${abre}")
host_flow_sql_row(
  "UPDATE VORTA_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240', REMESSA_PAGAMENTO_ELETRONICO = 1 WHERE CODIGO_BANCO = 237"
  "UPDATE VORTA_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240', REMESSA_PAGAMENTO_ELETRONICO = 1 WHERE CODIGO_BANCO = 341")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

foreach(caso
    "> click B_AdicionaModalidade|1|none"
    "> type DBEdit2 237|1|  <Bradesco>"
    "> type DBEdit2 341|1|  <Itaú>"
    "> type DBEdit2 0|1|none")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 comando)
  list(GET caso 1 vez)
  list(GET caso 2 paginas)
  if(paginas STREQUAL "none")
    set(paginas "")
  endif()
  host_flow_after(depois "${comando}" ${vez})
  string(FIND "${depois}" "\n> show\n" inicio)
  string(SUBSTRING "${depois}" ${inicio} -1 depois)
  string(FIND "${depois}" "\nfocus: " fim)
  math(EXPR fim "${fim} + 1")
  string(SUBSTRING "${depois}" 0 ${fim} tela)
  host_flow_expect_seen("After \"${comando}\" the bank pages show other than ${paginas}"
    "\n  PageControl1:${paginas}\n" "${tela}")
endforeach()
