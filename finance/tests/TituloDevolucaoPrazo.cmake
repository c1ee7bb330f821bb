# A return's payable is kept in the return only with the plant's minimum
# term: each leave or save asks and checks again, a refused one keeps
# nothing, and a save that passes closes without asking again.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_devolucao_mercadoria SCRIPT "${abre}")
# The return's client is a supplier too; the company keeps its currency and
# a minimum term of 30 days.
host_flow_sql(
  "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, UF, SITUACAO, TIPO_PESSOA) VALUES (11, 'Cliente Onze Fornecedor', 'MG', 'A', 'J')"
  "UPDATE VORTA_FIS.EMPRESA SET CODIGO_INDICE = 1"
  "UPDATE VORTA_FIN.PARAMETROS SET DIAS_MINIMO_VENCIMENTO = 30 WHERE CODIGO_EMPRESA = 1")
host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)

# Each leave with Yes is refused, the second as the first.
host_flow_after(segunda "> show" 1)
host_flow_expect_seen("The second leave asks and checks again"
  "^[^\n]*\n([^\n]*\n)*> click B_Sair\n<< confirmation: Dados alterados. Deseja gravar o registro\\?\n[^\n]*\n> answer yes\n<< information: O prazo de vencimento deve ser maior que 30 dias!"
  "${segunda}")
# The save that passes closes the title without a question.
host_flow_after(gravou "> type DBEdit_Vencimento 10/02/2027" 1)
host_flow_expect_seen("The save closes the title"
  "^> leave\n> click B_Grava\n-- TF_Titulo_Pagar_Detalhe closed\n" "${gravou}")

host_flow_expect_rows("Only the title saved with its term, linked to the return"
  "SELECT T.NUMERO_TITULO, TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') VENCIMENTO, COUNT(P.ID_DEVOLUCAO_PEDIDO) DEVOLUCOES FROM VORTA_FIN.TITULO_PAGAR T, VORTA_VEN.DEVOLUCAO_PEDIDO_PAGAR P WHERE P.SEQUENCIAL_TITULO_PAGAR(+) = T.SEQUENCIAL_TITULO_PAGAR AND T.NUMERO_TITULO LIKE 'DEV-%' GROUP BY T.NUMERO_TITULO, T.DATA_VENCIMENTO" [=[
NUMERO_TITULO | VENCIMENTO | DEVOLUCOES
--------------+------------+-----------
DEV-3         | 10/02/2027 |          1
(1 row)
]=])
