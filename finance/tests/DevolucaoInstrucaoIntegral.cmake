# An integral return's rebate corrected in a second opening of the
# instructions: No at the closing question takes back what the return gave,
# and the rebate proposed with its thousands marks is accepted as proposed.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DevolucaoInstrucaoDemo.cmake)

devolucao_instrucao_demo(
  "UPDATE VORTA_FIN.PARAMETROS SET CODIGO_INSTRUCAO_INTEGRAL = 6, INSTRUCAO_INTEGRAL_DEPOSITO = 6 WHERE CODIGO_EMPRESA = 1")

host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
host_flow_after(segunda "> click Instrução" 2)
host_flow_expect_seen("The second opening asks for the rebate the first gave"
  "\n> click Sair\n<< confirmation: Valor da Instrução \\(R\\$ 100,00\\) não confere com o Valor Total da Devolução \\(R\\$ 1\\.295,40\\)"
  "${segunda}")
host_flow_after(nao "> answer no" 1)
host_flow_expect_seen("No gives the title back to the list"
  "DBGrid1 \\(grid\\) \\(read-only\\)\n[^\n]*\n   >   1\\| [^\n]*\\| 2-1 \\|" "${nao}")
host_flow_after(proposta "> click Adiciona" 2)
host_flow_expect_seen("The rebate is proposed with its thousands marks"
  "\n  Complemento: \"1\\.295,40\"\n" "${proposta}")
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
     2 | 1.295,40    |       1
(1 row)
]=])
host_flow_expect_rows("No link is left to the rebate taken back"
  "SELECT COUNT(*) N FROM VORTA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO" [=[
N
-
1
(1 row)
]=])
