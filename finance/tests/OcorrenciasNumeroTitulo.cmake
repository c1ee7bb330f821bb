# Occurrences that give the title a new number or a new bank number change
# it as they are written; deleting the newest new number puts back the one
# before it, and the detail shows what the database holds.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_nota_entrada SCRIPT "${abre}")
# A new-number type and a new-bank-number type that update the title; the
# clerk may delete occurrences.
host_flow_sql(
  "INSERT INTO VORTA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, TIPO_COMPLEMENTO, CAMPO_MODIFICACAO, TIPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (4, 'Novo numero', 1, 'C', 'U', 'A', 1)"
  "INSERT INTO VORTA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, TIPO_COMPLEMENTO, CAMPO_MODIFICACAO, TIPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (5, 'Novo numero banco', 1, 'C', 'R', 'A', 1)"
  "UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_OCORRENCIA = 1 WHERE USERNAME = 'DEMO'")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_after(terceira "> show" 1)
host_flow_expect_seen("A second new number starts from the number the first gave"
  "\n  Complemento: \"501-9/9\"\n" "${terceira}")
host_flow_after(escritas "> select PageControl1 Documento" 1)
host_flow_expect_seen("The detail after the occurrences are written"
  "^> show\n[^\n]*\n([^\n]*\n)*  Número: \"501-7/7\"\n([^\n]*\n)*      Número Banco: \"BCO123\"\n" "${escritas}")
host_flow_after(excluida "> select PageControl1 Documento" 2)
host_flow_expect_seen("The detail after the newest new number is deleted"
  "^> show\n[^\n]*\n([^\n]*\n)*  Número: \"501-9/9\"\n" "${excluida}")

host_flow_expect_rows("The title as its occurrences leave it"
  "SELECT T.NUMERO_TITULO, T.NUMERO_TITULO_BANCO FROM VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_NOTA_ENTRADA = 501" [=[
NUMERO_TITULO | NUMERO_TITULO_BANCO
--------------+--------------------
501-9/9       | BCO123
(1 row)
]=])
host_flow_expect_rows("The occurrences left"
  "SELECT H.ID_OCORRENCIA_PAGAR, H.COMPLEMENTO FROM VORTA_FIN.HISTORICO_OCORRENCIA H, VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = H.SEQUENCIAL_TITULO_PAGAR AND T.SEQUENCIAL_NOTA_ENTRADA = 501 ORDER BY H.ID_HISTORICO_OCORRENCIA" [=[
ID_OCORRENCIA_PAGAR | COMPLEMENTO
--------------------+------------
                  4 | 501-9/9
                  5 | BCO123
(2 rows)
]=])
