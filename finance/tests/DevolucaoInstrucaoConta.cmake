# The account of a return's species change: a refused number stays in its
# field, and the account picked among those of one number is asked for
# once and is the one stored.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DevolucaoInstrucaoDemo.cmake)

devolucao_instrucao_demo(
  "INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO, TIPO_COMPLEMENTO, COMPLEMENTO, GERA_REMESSA, VISIVEL_TITULO_RECEBER) VALUES (13, 'ALTERAR ESPECIE', 'I', NULL, 0, 0, 1)"
  # A second account of the same number at the bank of species 1.
  "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, NUMERO_CONTA, NOME, CODIGO_BANCO, CODIGO_EMPRESA, SEQUENCIAL_AGENCIA) VALUES (3, 45678, 'Cobrança 2', 237, 1, 1)")

host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
host_flow_after(recusada "> show" 1)
string(FIND "${recusada}" "\n> " fim)
string(SUBSTRING "${recusada}" 0 ${fim} recusada)
host_flow_expect_seen("A refused account number stays in its field"
  "\n  Conta Corrente: \"99999\"\n" "${recusada}")
host_flow_after(adiciona "> click Adiciona" 1)
host_flow_expect_seen("Adding asks for the account no more"
  "^> show\n" "${adiciona}")
string(FIND "${adiciona}" "\n> click Confirmar" fim)
string(SUBSTRING "${adiciona}" 0 ${fim} adiciona)
host_flow_expect_seen("and shows the account picked"
  "\n  Conta Corrente: \"45678\"\n[^>]*\n  Cobrança 2\n" "${adiciona}")

string(CONCAT query
  "SELECT CODIGO_INSTRUCAO_COBRANCA CODIGO, SEQUENCIAL_TITULO_RECEBER TITULO, COMPLEMENTO, "
  "SEQ_CONTA_CORRENTE CONTA FROM VORTA_FIN.INSTRUCAO_TITULO")
host_flow_expect_rows("The species change is stored with the account picked" "${query}" [=[
CODIGO | TITULO | COMPLEMENTO | CONTA
-------+--------+-------------+------
    13 |      2 | 1           |     3
(1 row)
]=])
