# The payable's detail closed with Sair or Esc while a value is still in
# its edit asks to save it and saves it, and a text its exit refuses keeps
# it open on Yes, a text that is no value is said and then asked about;
# in a return the due date typed is the title's, not refused as missing.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)
foreach(saida "> click B_Sair;2" "> key Esc;1")
  list(GET saida 0 comando)
  list(GET saida 1 vez)
  host_flow_after(fechou "${comando}" ${vez})
  host_flow_expect_seen("${comando} with the value still in its edit asks"
    "^<< confirmation: Dados alterados. Deseja gravar o registro\\?\n" "${fechou}")
endforeach()
host_flow_after(recusada "> type DBEdit3 999" 1)
host_flow_expect_seen("A refused species is told, asked, and Yes keeps the title open on it"
  "^> click B_Sair\n<< information: Espécie de título não permitida para o usuário! Por favor, verifique!\n[^\n]*\n> answer ok\n<< confirmation: Dados alterados. Deseja gravar o registro\\?\n[^\n]*\n> answer yes\n> show\n== [^\n]*\\(TF_Titulo_Pagar_Detalhe\\) ==\n([^\n]*\n)*focus: Espécie\n> click B_Sair\n" "${recusada}")
host_flow_after(invalido "> type Valor abc" 1)
host_flow_expect_seen("A value that is no number is said, then the close asks, and No leaves"
  "^> click B_Sair\n<< error: 'abc' não é um número válido para o campo Valor[^\n]*\n([^\n]*\n)*> answer ok\n<< confirmation: Dados alterados. Deseja gravar o registro\\?\n[^\n]*\n> answer no\n-- TF_Titulo_Pagar_Detalhe closed\n" "${invalido}")
host_flow_expect_rows("The value typed last is stored"
  "SELECT T.NUMERO_TITULO, T.VALOR FROM VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_NOTA_ENTRADA = 501" [=[
NUMERO_TITULO | VALOR
--------------+------
501-1/1       |   901
(1 row)
]=])

# The return: its client is a supplier too, and the company keeps its
# currency.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_devolucao_mercadoria SCRIPT "${abre}")
host_flow_sql(
  "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, UF, SITUACAO, TIPO_PESSOA) VALUES (11, 'Cliente Onze Fornecedor', 'MG', 'A', 'J')"
  "UPDATE VORTA_FIS.EMPRESA SET CODIGO_INDICE = 1")
host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/titulo_devolucao_fecha_digitando.script")
host_flow_after(fechou "> answer yes" 2)
host_flow_expect_seen("Yes keeps the title and closes it"
  "^-- TF_Titulo_Pagar_Detalhe closed\n" "${fechou}")
host_flow_expect_rows("The return's title has the due date typed"
  "SELECT T.NUMERO_TITULO, TO_CHAR(T.DATA_VENCIMENTO_ORIGINAL, 'DD/MM/YYYY') VENCIMENTO, COUNT(P.ID_DEVOLUCAO_PEDIDO) DEVOLUCOES FROM VORTA_FIN.TITULO_PAGAR T, VORTA_VEN.DEVOLUCAO_PEDIDO_PAGAR P WHERE P.SEQUENCIAL_TITULO_PAGAR(+) = T.SEQUENCIAL_TITULO_PAGAR AND T.NUMERO_TITULO LIKE 'DEV-%' GROUP BY T.NUMERO_TITULO, T.DATA_VENCIMENTO_ORIGINAL" [=[
NUMERO_TITULO | VENCIMENTO | DEVOLUCOES
--------------+------------+-----------
DEV-5         | 15/03/2027 |          1
(1 row)
]=])
