# Which searches of the receivable title's detail may be used: every one on
# a new title, also after a stored title locked some and on the detail's
# own next title; the company's on a stored title only where the
# installation replicates its data, so the branch's title keeps its company.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_titulo_receber)
host_flow_after(novo "> click Novo" 1)
string(FIND "${novo}" "> focus Cliente" fim)
string(SUBSTRING "${novo}" 0 ${fim} novo)
foreach(campo "Empresa" "Cliente" "Agente" "Empenho" "Espécie Cobrança" "Banco" "Moeda")
  host_flow_expect_seen("On a new title the search of ${campo} works"
    "\n +${campo}: \"[^\n]*\n +\\[Pesquisa\\] \\[b_[A-Za-z_]+\\]\n" "${novo}")
endforeach()
host_flow_expect_seen("F3 in the client opens its search"
  "> key F3\n== Pesquisa  \\(TF_PesquisaGlobal\\) ==")
host_flow_after(outro "> click Novo" 2)
host_flow_expect_seen("The detail's next title has its bank search again"
  "\n  Banco: \"\"\n  \\[Pesquisa\\] \\[b_banco\\]\n" "${outro}")

host_flow_run(ON_SAME_DB EXPORT executa_titulo_receber
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/titulo_receber_empresa.script")
host_flow_after(titulo "> show" 1)
host_flow_expect_seen("The stored title's company and its search are locked"
  "\n  Empresa: \"2\" \\(read-only\\)\n  \\[Pesquisa\\] \\(disabled\\)\n" "${titulo}")
host_flow_expect_rows("The branch's title keeps its company"
  "SELECT CODIGO_EMPRESA EMPRESA, CODIGO_EMPRESA_LOCAL LOCAL, OBSERVACAO FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 80002" [=[
EMPRESA | LOCAL | OBSERVACAO
--------+-------+------------------------
      2 |     2 | Conferido com o cliente
(1 row)
]=])
