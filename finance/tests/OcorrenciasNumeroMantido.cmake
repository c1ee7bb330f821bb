# The number a title had before its first new-number occurrence is kept
# nowhere: deleting the last occurrence of a new number (or of a new bank
# number) leaves the number it gave, and the clerk is told so before he
# confirms the delete.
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

host_flow_after(banco "> click B_ExcluiOcorrencia" 1)
host_flow_expect_seen("The bank number's delete tells the number stays"
  "^<< information: Atenção! A exclusão desta ocorrência não restaura o número banco anterior do título: o título continuará com o número banco \"BCO123\".\n[^\n]*\n> answer ok\n<< confirmation: " "${banco}")
host_flow_after(numero "> click B_ExcluiOcorrencia" 2)
host_flow_expect_seen("The number's delete tells the number stays"
  "^<< information: Atenção! A exclusão desta ocorrência não restaura o número anterior do título: o título continuará com o número \"501-9/9\".\n[^\n]*\n> answer ok\n<< confirmation: " "${numero}")
host_flow_last_show(documento)
host_flow_expect_seen("The detail shows the numbers the title keeps"
  "\n  Número: \"501-9/9\"\n([^\n]*\n)*      Número Banco: \"BCO123\"\n" "${documento}")

host_flow_expect_rows("The title keeps the numbers, with no occurrence left"
  "SELECT T.NUMERO_TITULO, T.NUMERO_TITULO_BANCO, (SELECT COUNT(*) FROM VORTA_FIN.HISTORICO_OCORRENCIA H WHERE H.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) OCORRENCIAS FROM VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_NOTA_ENTRADA = 501" [=[
NUMERO_TITULO | NUMERO_TITULO_BANCO | OCORRENCIAS
--------------+---------------------+------------
501-9/9       | BCO123              |           0
(1 row)
]=])
