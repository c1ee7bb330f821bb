# "Atualizar Fornecedor" writes to the supplier what the clerk typed, the
# text still in its edit included: the account's check digit, and on a
# PIX transfer the new key (not an empty one in place of the old).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_nota_entrada SCRIPT "${abre}")
# Bradesco pays by CNAB 240 remittances here.
host_flow_sql_row(
  "UPDATE VORTA_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240', REMESSA_PAGAMENTO_ELETRONICO = 1 WHERE CODIGO_BANCO = 237")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_after(conta "> click Atualizar Fornecedor" 1)
host_flow_expect_seen("The account update is told done"
  "^<< information: Confirma a atualização[^>]*> answer yes\n<< warning: Dados atualizados!\n" "${conta}")

host_flow_expect_rows("The supplier has the account and the key as typed"
  "SELECT CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE, TIPO_CHAVE, CHAVE_PIX FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 901" [=[
CODIGO_BANCO | CODIGO_AGENCIA | DIGITO_AGENCIA | CONTA_CORRENTE_FORNECEDOR | DIGITO_CONTA_CORRENTE | TIPO_CHAVE | CHAVE_PIX
-------------+----------------+----------------+---------------------------+-----------------------+------------+--------------------
           1 | 1234           | 5              | 99887                     | 0                     | 02         | novo@salecia.com.br
(1 row)
]=])
