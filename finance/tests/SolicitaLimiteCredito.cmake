# The branch's credit-limit requests as a list: refused while the credit
# analysis is off and to a clerk who may not ask for credit; then two
# requests entered, filtered by client, one raised, one withdrawn, the list
# printed; an approved request opens read-only, and a person client shows
# its CPF through the mask. Refused, the list closes
# before it is shown.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "answer ok\n")
host_flow_run(EXPORT executa_solicita_alteracao_limite_credito SCRIPT "${DB}.abre.script")
host_flow_expect_seen("The list opens while the credit analysis is off"
  "<< error: Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de Análise de Crédito\" estiver marcado\\. Por favor, verifique!\n   answers: ok\n> answer ok\n$")
host_flow_sql("UPDATE VORTA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 1 WHERE CODIGO_EMPRESA = 2")
host_flow_sql("INSERT INTO VORTA_VEN.PERMISSAO_ANALISE_CREDITO (USUARIO, CODIGO_EMPRESA, SOLICITAR_CREDITO) VALUES ('DEMO', 2, 0)")
host_flow_run(ON_SAME_DB EXPORT executa_solicita_alteracao_limite_credito SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_expect_seen("The list opens to a clerk who may not ask for credit"
  "<< error: Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique em Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito\\.\n   answers: ok\n> answer ok\n$")

host_flow_sql("UPDATE VORTA_VEN.PERMISSAO_ANALISE_CREDITO SET SOLICITAR_CREDITO = 1 WHERE USUARIO = 'DEMO'")
host_flow_run(ON_SAME_DB EXPORT executa_solicita_alteracao_limite_credito)
host_flow_after(filtrada "> click Localiza" 1)
host_flow_expect_seen("The client filter"
  "^> show\n[^>]*  Cliente: \"13\"\n  \\[Pesquisa Cliente\\]\n  Açougue Boi Gordo ME\n  cxGrid1 [^\n]*\n[^\n]*\n   >   1\\| 1 \\| Manual \\| 13 \\| [^\n]*\\| 90\\.000,00 \\|[^\n]*\\| Pendente \\|\nhidden"
  "${filtrada}")
host_flow_expect_seen("A client the plant does not have"
  "> leave\n<< warning: Cliente não Cadastrado no Sistema!\n")
host_flow_after(todos "> click Localiza" 2)
host_flow_expect_seen("Every client's requests"
  "^> show\n[^>]*  Cliente: \"0\"\n  \\[Pesquisa Cliente\\]\n  < Todos >\n  cxGrid1 [^\n]*\n[^\n]*\n[^\n]*\\| 13 \\|[^\n]*\n[^\n]*\\| 11 \\| Casa de Carnes Central Ltda \\|"
  "${todos}")
host_flow_after(listagem "> click Imprime" 1)
host_flow_expect_seen("The printed list"
  "^== Visualização - Listagem Solicitação de Limite de Crédito [^\n]*\n(  [^\n]*\n)*  Página: \"Listagem Solicitação de Limite de Crédito / [^\n]*/ 1 \\| Manual \\| 13 \\| Açougue Boi Gordo ME \\|[^\n]*\\| 95\\.000,50 \\| Pendente / "
  "${listagem}")
host_flow_expect_rows("The requests"
  "SELECT ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, VALOR_SOLICITADO, MOTIVO, ORIGEM, SITUACAO, USUARIO FROM VORTA_FIN.LIMITE_SOLICITACAO ORDER BY 1" [=[
ID_LIMITE_SOLICITACAO | CODIGO_CLIENTE | VALOR_SOLICITADO | MOTIVO                | ORIGEM | SITUACAO | USUARIO
----------------------+----------------+------------------+-----------------------+--------+----------+--------
                    1 |             13 |          95000.5 | Compras de fim de ano | MA     | P        | DEMO
(1 row)
]=])

host_flow_sql("UPDATE VORTA_FIN.LIMITE_SOLICITACAO SET SITUACAO = 'A', VALOR_APROVADO = 95000 WHERE ID_LIMITE_SOLICITACAO = 1")
host_flow_run(ON_SAME_DB EXPORT executa_solicita_alteracao_limite_credito
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/solicita_limite_credito_aprovada.script")
host_flow_after(aprovada "> click Altera" 1)
host_flow_expect_seen("The approved request can be changed"
  "^== Detalhes Solicitação de Limite de Crédito [^\n]*\n(  [^\n]*\n)*  \\[Grava\\] \\(disabled\\)\n(  [^\n]*\n)*  Limite Solicitado \\(disabled\\): \"95\\.000,50\"\n  Motivo \\(disabled\\): \"Compras de fim de ano\"\n(  [^\n]*\n)*    Situação: \"Aprovada\""
  "${aprovada}")

host_flow_sql("UPDATE VORTA_FIN.CLIENTE SET TIPO_PESSOA = 'F', CGC = '12345678909' WHERE CODIGO_CLIENTE = 13")
host_flow_run(ON_SAME_DB EXPORT executa_solicita_alteracao_limite_credito
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/solicita_limite_credito_cpf.script")
host_flow_after(pessoa "> show" 1)
host_flow_expect_seen("A person client's CPF shows without its mask"
  "^== Detalhes Solicitação de Limite de Crédito [^\n]*\n(  [^\n]*\n)*  CPF: \"123\\.456\\.789-09\" \\(read-only\\)\n  Nome: \"Açougue Boi Gordo ME\""
  "${pessoa}")
