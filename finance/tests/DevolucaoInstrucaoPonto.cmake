# A rebate typed with a point that is no thousands mark is refused as a
# text that is no number, in the dialog, and nothing of it is stored; the
# rebate with its thousands mark and decimal comma is stored as its amount.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DevolucaoInstrucaoDemo.cmake)

devolucao_instrucao_demo(SEGUNDO_TITULO
  "INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO, TIPO_COMPLEMENTO, COMPLEMENTO, GERA_REMESSA, VISIVEL_TITULO_RECEBER) VALUES (20, 'ABATIMENTO', 'A', 'N', 1, 1, 1)"
  "UPDATE VORTA_FIN.PARAMETROS SET CODIGO_INSTRUCAO_PARCIAL = 20, INSTRUCAO_PARCIAL_DEPOSITO = 20 WHERE CODIGO_EMPRESA = 1")

host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)

foreach(texto "12.50" "1.2.3")
  host_flow_after(recusa "> type Complemento \"${texto}\"" 1)
  string(REPLACE "." "\\." padrao "${texto}")
  host_flow_expect_seen("'${texto}' is refused as no number"
    "^> click OK\n<< error: '${padrao}' não é um número válido\n" "${recusa}")
endforeach()
host_flow_after(fica "> show" 1)
string(FIND "${fica}" "\n> " fim)
string(SUBSTRING "${fica}" 0 ${fim} fica)
host_flow_expect_seen("and the clerk stays in the field"
  "== Detalhes Instrução[^\n]*\n.*\nfocus: Complemento$" "${fica}")

# The instruction names the clerk by the session's user id (DEMO's is 1).
string(CONCAT query
  "SELECT SEQUENCIAL_TITULO_RECEBER TITULO, COMPLEMENTO, USUARIO FROM VORTA_FIN.INSTRUCAO_TITULO "
  "ORDER BY SEQUENCIAL_TITULO_RECEBER")
host_flow_expect_rows("Only the rebate that is a number is stored, as its amount, by its clerk" "${query}" [=[
TITULO | COMPLEMENTO | USUARIO
-------+-------------+--------
 80007 | 1295,40     |       1
(1 row)
]=])
