# A partial return's rebate given to the returned order's two titles
# through one dialog: what is typed reaches both titles however the clerk
# leaves the dialog's fields before pressing OK.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT executa_devolucao_mercadoria SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
# The returned order's second instalment, open beside the first.
string(CONCAT segundo
  "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPENHO, "
  "CODIGO_ESPECIE, ORIGEM, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, PARCELA, DATA_EMISSAO, "
  "DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, VALOR_ICMSST_ANTECIPADO, ID_ESPECIE_COBRANCA, "
  "TITULO_ADIANTAMENTO, SITUACAO, CODIGO_EMPRESA_LOCAL, CODIGO_INDICE, NUMERO_TITULO_BANCO, "
  "SEQUENCIAL_ESPECIE_TITULO, MANUAL, DATA_CRIACAO, USUARIO_CRIACAO) "
  "SELECT 80007, CODIGO_EMPENHO, CODIGO_ESPECIE, ORIGEM, CODIGO_EMPRESA, CODIGO_CLIENTE, '2-2', 2, "
  "DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, 1500, VALOR_ICMSST_ANTECIPADO, "
  "ID_ESPECIE_COBRANCA, TITULO_ADIANTAMENTO, SITUACAO, CODIGO_EMPRESA_LOCAL, CODIGO_INDICE, "
  "NUMERO_TITULO_BANCO, SEQUENCIAL_ESPECIE_TITULO, MANUAL, DATA_CRIACAO, USUARIO_CRIACAO "
  "FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 2")
host_flow_sql_row(
  "${segundo}"
  "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (80007, 7, 2)"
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
