# A change of collection species given from the return with the typed
# field still focused: the species' exit runs before the add, so its
# account is required and stored with the instruction.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DevolucaoInstrucaoDemo.cmake)

devolucao_instrucao_demo(
  "UPDATE VORTA_FIN.INSTRUCAO_COBRANCA SET CAMPO_MODIFICACAO = 'I' WHERE CODIGO_INSTRUCAO_COBRANCA = 9")

host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
host_flow_after(adiciona "> click Adiciona" 1)
host_flow_expect_seen("A species typed asks for the local company of its account"
  "^<< information: Informe a Empresa Local!\n" "${adiciona}")
host_flow_after(adiciona "> click Adiciona" 2)
host_flow_expect_seen("An account of another bank is refused once"
  "^<< box \"\\.:: Atenção ::\\.\": Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!\n   answers: ok\n> answer ok\n> type"
  "${adiciona}")
string(CONCAT query
  "SELECT CODIGO_INSTRUCAO_COBRANCA CODIGO, SEQUENCIAL_TITULO_RECEBER TITULO, COMPLEMENTO, "
  "OBSERVACAO, SEQ_CONTA_CORRENTE CONTA FROM VORTA_FIN.INSTRUCAO_TITULO")
host_flow_expect_rows("The species change is stored with the species' account" "${query}" [=[
CODIGO | TITULO | COMPLEMENTO | OBSERVACAO | CONTA
-------+--------+-------------+------------+------
     9 |      2 | 1           | .          |     1
(1 row)
]=])
