# A complement typed under one instruction type does not outlive a change to
# the date instruction when the date's mask cannot hold it: free text and the
# "." of a type without a value or without a complement are emptied as the
# date instruction is picked, typed or through the search, so that saving it
# as it stands asks for the date; a date typed as free text is kept.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql(
  "INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, TIPO_COMPLEMENTO, COMPLEMENTO, VISIVEL_TITULO_RECEBER) VALUES (31, 'SEM COMPLEMENTO', 'C', 0, 1)"
  "INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, TIPO_COMPLEMENTO, COMPLEMENTO, VISIVEL_TITULO_RECEBER) VALUES (32, 'SEM VALOR', 'V', 1, 1)"
  "INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, TIPO_COMPLEMENTO, COMPLEMENTO, VISIVEL_TITULO_RECEBER) VALUES (33, 'TEXTO LIVRE', 'C', 1, 1)")
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)

foreach(caso "texto livre;> type Complemento \"Ligar antes\";\"\""
             "sem valor, pela pesquisa;> type Instrução 32;\"\""
             "sem complemento;> type Instrução 31;\"\""
             "data só de algarismos;> type Complemento \"10032027\";\"10/03/2027\"")
  list(GET caso 0 nome)
  list(GET caso 1 antes)
  list(GET caso 2 mostrado)
  # The dialog as the next "show" prints it, up to the next command.
  host_flow_after(depois "${antes}" 1)
  string(FIND "${depois}" "> show\n" at)
  string(SUBSTRING "${depois}" ${at} -1 depois)
  string(FIND "${depois}" "\n> " fim)
  string(SUBSTRING "${depois}" 0 ${fim} mostra)
  host_flow_expect_seen("The date instruction after ${nome} shows its complement as ${mostrado}"
    "\n  Instrução: \"9\"\n.*\n  DBText3: \"PRORROGAR VENCIMENTO\" \\(read-only\\)\n  Complemento: ${mostrado}\n"
    "${mostra}")
endforeach()

foreach(vez 1 3)
  host_flow_after(salva "> click Novo" ${vez})
  host_flow_expect_seen("The emptied complement is asked for on saving (${vez})"
    "^<< error: É necessário preencher o complemento para esta instrução! Por Favor verifique! \\.\n"
    "${salva}")
endforeach()

host_flow_expect_rows("No complement but a date is stored under the date instruction"
  "SELECT SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO FROM VORTA_FIN.INSTRUCAO_TITULO ORDER BY SEQUENCIAL_INSTRUCAO_RECEBER" [=[
SEQUENCIAL_INSTRUCAO_RECEBER | CODIGO_INSTRUCAO_COBRANCA | COMPLEMENTO
-----------------------------+---------------------------+------------
                           1 |                         9 | 15/02/2027
                           2 |                         9 | 16/02/2027
                           3 |                         9 | 17/02/2027
                           4 |                         9 | 10/03/2027
(4 rows)
]=])
