# An integral return's rebate corrected in a second opening of the
# instructions: No at the closing question takes back what the return gave,
# and the rebate proposed with its thousands marks is accepted as proposed
# and stored without them, as the title's boleto reads it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DevolucaoInstrucaoDemo.cmake)

devolucao_instrucao_demo(
  "UPDATE VORTA_FIN.PARAMETROS SET CODIGO_INSTRUCAO_INTEGRAL = 6, INSTRUCAO_INTEGRAL_DEPOSITO = 6 WHERE CODIGO_EMPRESA = 1")

host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
host_flow_after(segunda "> click Instrução" 2)
host_flow_expect_seen("The second opening asks for the rebate the first gave"
  "\n> click Sair\n<< confirmation: Valor da Instrução \\(R\\$ 100,00\\) não confere com o Valor Total da Devolução \\(R\\$ 5\\.392,00\\)"
  "${segunda}")
host_flow_after(nao "> answer no" 1)
host_flow_expect_seen("No gives the title back to the list"
  "DBGrid1 \\(grid\\) \\(read-only\\)\n[^\n]*\n   >   1\\| [^\n]*\\| 2-1 \\|" "${nao}")
host_flow_after(proposta "> click Adiciona" 2)
host_flow_expect_seen("The rebate is proposed with its thousands marks"
  "\n  Complemento: \"5\\.392,00\"\n" "${proposta}")
host_flow_after(ok "> click OK" 3)
host_flow_expect_seen("The proposed rebate is accepted and the closing asks nothing"
  "^-- TF_Instrucao_Titulo_Detalhe closed\n> show\n.*\n> click Confirmar\n<< information: Operação confirmada !\n[^<>]*> answer ok\n> click Sair\n-- TF_Instrucao_Titulo closed\n> click Concluir"
  "${ok}")

string(CONCAT query
  "SELECT I.SEQUENCIAL_TITULO_RECEBER TITULO, I.COMPLEMENTO, "
  "(SELECT COUNT(*) FROM VORTA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO D "
  "WHERE D.SEQUENCIAL_INSTRUCAO_RECEBER = I.SEQUENCIAL_INSTRUCAO_RECEBER) LIGADAS "
  "FROM VORTA_FIN.INSTRUCAO_TITULO I")
host_flow_expect_rows("Only the proposed rebate is kept, tied to the return" "${query}" [=[
TITULO | COMPLEMENTO | LIGADAS
-------+-------------+--------
     2 | 5392,00     |       1
(1 row)
]=])
host_flow_expect_rows("No link is left to the rebate taken back"
  "SELECT COUNT(*) N FROM VORTA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO" [=[
N
-
1
(1 row)
]=])

# The stored rebate as the bank's abatement reads it: the same complement,
# under an abatement instruction, on a title that has a boleto account
# (the return's own title has none), and its boleto is made.
host_flow_sql_row(
  "INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO, TIPO_COMPLEMENTO, COMPLEMENTO, GERA_REMESSA, VISIVEL_TITULO_RECEBER) VALUES (20, 'ABATIMENTO', 'A', 'N', 1, 1, 1)"
  "INSERT INTO VORTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO, COMPLEMENTO, OBSERVACAO) SELECT 90, 20, 80001, TRUNC(SYSDATE), 0, I.COMPLEMENTO, '.' FROM VORTA_FIN.INSTRUCAO_TITULO I WHERE I.SEQUENCIAL_TITULO_RECEBER = 2"
  "UPDATE VORTA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = NULL WHERE ID_HOMOLOGACAO_BOLETO = 2")
devolucao_instrucao_boleto()
host_flow_after(boleto "> click Visualiza" 1)
host_flow_expect_seen("The boleto with the rebate is made and printed"
  "^<< box [^\n]*: ATENÇÃO! Conta Corrente em Homologação!\n   answers: ok\n> answer ok\n<< warning: [^\n]*\n   O arquivo está em [^\n]*[.]pdf\n"
  "${boleto}")
host_flow_after(lista "> show" 1)
host_flow_expect_seen("The title's boleto reads as made"
  "\\| 80001 \\|[^\n]*\\| Sim \\|\n" "${lista}")
if(console MATCHES "ORA-")
  message(FATAL_ERROR "The boleto could not read the rebate:\n${console}")
endif()
file(REMOVE_RECURSE "${spool}")
