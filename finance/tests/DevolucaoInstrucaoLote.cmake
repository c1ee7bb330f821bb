# A partial return's rebate given to the returned order's two titles
# through one dialog: what is typed reaches both titles however the clerk
# leaves the dialog's fields before pressing OK.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DevolucaoInstrucaoDemo.cmake)

devolucao_instrucao_demo(SEGUNDO_TITULO
  "UPDATE VORTA_FIN.PARAMETROS SET CODIGO_INSTRUCAO_PARCIAL = 6, INSTRUCAO_PARCIAL_DEPOSITO = 6 WHERE CODIGO_EMPRESA = 1")

host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)

# The pending rows each batch left, as the clerk saw them after OK (the
# first OK is the note's choice) or its Ins.
foreach(lote "0;> key Esc;1" "1;> click OK;2" "2;> click OK;3" "3;> key Ins;1")
  list(GET lote 0 n)
  list(GET lote 1 tecla)
  list(GET lote 2 vez)
  host_flow_after(depois "${tecla}" ${vez})
  string(FIND "${depois}" "\nhidden:" fim)
  string(SUBSTRING "${depois}" 0 ${fim} depois)
  set(${n}_grade "${depois}")
endforeach()
host_flow_expect_seen("Esc in the dialog leaves nothing pending"
  "GridInstrucoes \\(grid\\) \\(read-only\\)\n[^\n]*Observação \\|$" "${0_grade}")
set(linhas "\\| 2 \\| 2-1 \\|[^\n]*\\| PROTESTAR \\| %C \\| %O \\|\n[^\n]*\\| 80007 \\| 2-2 \\|[^\n]*\\| PROTESTAR \\| %C \\| %O \\|$")
foreach(caso "1;50;primeiro lote;both fields left"
             "2;60;segundo lote;the complement still being typed"
             "3;70;lote do retorno;the observation still being typed")
  list(GET caso 0 lote)
  list(GET caso 1 complemento)
  list(GET caso 2 observacao)
  list(GET caso 3 como)
  string(REPLACE "%C" "${complemento}" esperado "${linhas}")
  string(REPLACE "%O" "${observacao}" esperado "${esperado}")
  host_flow_expect_seen("OK with ${como} gives both titles what was typed"
    "${esperado}" "${${lote}_grade}")
endforeach()

string(CONCAT query
  "SELECT SEQUENCIAL_TITULO_RECEBER TITULO, COMPLEMENTO, OBSERVACAO "
  "FROM VORTA_FIN.INSTRUCAO_TITULO ORDER BY SEQUENCIAL_INSTRUCAO_RECEBER")
host_flow_expect_rows("Both titles are given the one rebate and observation" "${query}" [=[
TITULO | COMPLEMENTO | OBSERVACAO
-------+-------------+----------------
     2 | 70          | lote do retorno
 80007 | 70          | lote do retorno
(2 rows)
]=])
