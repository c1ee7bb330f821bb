# An integral return's rebate, on a title that already holds an older
# instruction of the same code: the closing check weighs only what the
# return gave, so the correct rebate closes with no question, and the older
# instruction is kept.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DevolucaoInstrucaoDemo.cmake)

devolucao_instrucao_demo(
  "UPDATE VORTA_FIN.PARAMETROS SET CODIGO_INSTRUCAO_INTEGRAL = 6, INSTRUCAO_INTEGRAL_DEPOSITO = 6 WHERE CODIGO_EMPRESA = 1"
  "INSERT INTO VORTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO, COMPLEMENTO, OBSERVACAO) VALUES (900, 6, 2, TRUNC(SYSDATE) - 30, 0, '100,00', 'devolucao anterior')")

host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
host_flow_after(proposta "> click Adiciona" 1)
host_flow_expect_seen("The return's own rebate is proposed"
  "\n  Complemento: \"8.970,33\"\n" "${proposta}")
host_flow_after(sair "> click Confirmar" 1)
host_flow_expect_seen("The correct rebate closes with no question"
  "^<< information: Operação confirmada !\n[^<>]*> answer ok\n> click Sair\n-- TF_Instrucao_Titulo closed\n> click Concluir"
  "${sair}")

host_flow_expect_rows("The older instruction stays beside the return's rebate"
  "SELECT I.SEQUENCIAL_TITULO_RECEBER TITULO, I.COMPLEMENTO, (SELECT COUNT(*) FROM VORTA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO D WHERE D.SEQUENCIAL_INSTRUCAO_RECEBER = I.SEQUENCIAL_INSTRUCAO_RECEBER) LIGADAS FROM VORTA_FIN.INSTRUCAO_TITULO I ORDER BY I.COMPLEMENTO" [=[
TITULO | COMPLEMENTO | LIGADAS
-------+-------------+--------
     2 | 100,00      |       0
     2 | 8970,33     |       1
(2 rows)
]=])
