# Occurrences whose type updates the title change it as they are written
# and deleted: the due date moves to the new one, the rebate is the sum of
# the rebates left, and the detail shows what the database holds.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_nota_entrada SCRIPT "${abre}")
# A rebate type and a due-date type that update the title; the clerk may
# delete occurrences.
host_flow_sql(
  "INSERT INTO VORTA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, TIPO_COMPLEMENTO, CAMPO_MODIFICACAO, TIPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (2, 'Abatimento', 1, 'N', 'A', 'A', 1)"
  "INSERT INTO VORTA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, TIPO_COMPLEMENTO, CAMPO_MODIFICACAO, TIPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (3, 'Novo vencimento', 1, 'D', 'V', 'A', 1)"
  "UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_OCORRENCIA = 1 WHERE USERNAME = 'DEMO'")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_after(escritas "> select PageControl1 Documento" 1)
host_flow_expect_seen("The detail after the occurrences are written"
  "^> show\n[^\n]*\n([^\n]*\n)*  Vencimento: \"20/01/2027\"\n([^\n]*\n)*    Valor Líquido: \"780,00\"" "${escritas}")
host_flow_after(excluida "> select PageControl1 Documento" 2)
host_flow_expect_seen("The detail after the newest rebate is deleted"
  "^> show\n[^\n]*\n([^\n]*\n)*    Valor Líquido: \"800,00\"" "${excluida}")

host_flow_expect_rows("The title as its occurrences leave it"
  "SELECT T.NUMERO_TITULO, TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') VENCIMENTO, TO_CHAR(T.DATA_VENCIMENTO_ORIGINAL, 'DD/MM/YYYY') ORIGINAL, T.ABATIMENTO FROM VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_NOTA_ENTRADA = 501" [=[
NUMERO_TITULO | VENCIMENTO | ORIGINAL   | ABATIMENTO
--------------+------------+------------+-----------
501-1/1       | 20/01/2027 | 15/01/2027 |         50
(1 row)
]=])
