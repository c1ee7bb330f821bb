# A company that approves its manual titles: the title sent for approval
# keeps its collection species, the field and its search locked together,
# as it was sent and when opened again; taken back from its approval, it
# keeps its company where the installation does not replicate its data.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT executa_titulo_receber SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row(
  "UPDATE VORTA_FIN.PARAMETROS SET OBRIG_APROV_RECEBER_MANUAIS = 1 WHERE CODIGO_EMPRESA = 1")

host_flow_run(ON_SAME_DB EXPORT executa_titulo_receber)
host_flow_after(enviado "> show" 1)
string(FIND "${enviado}" "\n> " fim)
string(SUBSTRING "${enviado}" 0 ${fim} enviado)
host_flow_after(reaberto "> show" 2)
string(FIND "${reaberto}" "\n> " fim)
string(SUBSTRING "${reaberto}" 0 ${fim} reaberto)
foreach(vez enviado reaberto)
  host_flow_expect_seen("The species of the title awaiting approval is locked with its search (${vez})"
    "\n  Espécie Cobrança: \"2\" \\(read-only\\)\n  \\[Pesquisa\\] \\(disabled\\)\n" "${${vez}}")
endforeach()
string(CONCAT query
  "SELECT NUMERO_TITULO, ID_ESPECIE_COBRANCA ESPECIE, SITUACAO_APROVACAO SITUACAO "
  "FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3")
host_flow_expect_rows("The title awaits approval with the species it was sent with" "${query}" [=[
NUMERO_TITULO | ESPECIE | SITUACAO
--------------+---------+---------
AUD-1         |       2 | N
(1 row)
]=])

host_flow_sql_row(
  "UPDATE VORTA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_RECEBER = 3")
host_flow_run(ON_SAME_DB EXPORT executa_titulo_receber
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/titulo_receber_aprovacao_retorno.script")
host_flow_last_show(retornado)
host_flow_expect_seen("Taken back, the title's company and its search stay locked"
  "\n  Empresa: \"1\" \\(read-only\\)\n  \\[Pesquisa\\] \\(disabled\\)\n" "${retornado}")
host_flow_expect_seen("Taken back, the species has its search again"
  "\n  Espécie Cobrança: \"2\"\n  \\[Pesquisa\\] \\[b_Especie_Cobranca\\]\n" "${retornado}")
host_flow_expect_rows("The title is pending again"
  "SELECT SITUACAO_APROVACAO SITUACAO, CODIGO_EMPRESA EMPRESA FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3" [=[
SITUACAO | EMPRESA
---------+--------
P        |       1
(1 row)
]=])
