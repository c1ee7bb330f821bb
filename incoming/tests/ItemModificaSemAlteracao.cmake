# A stored item opened and left untouched asks nothing on the way out,
# though its show works its rates out again; one whose quantity the clerk
# typed asks, and No leaves it as stored; a unit value typed and not left
# asks too, on Esc as on Sair, and Yes stores it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(sai "${DB}.sai.script")
file(WRITE "${sai}" "click Sair\n")
host_flow_run(EXPORT executa_nota_entrada SCRIPT "${sai}")
# The new item takes the CFOP and ICMS situation of item 9001.
host_flow_sql_row(
  "UPDATE VORTA_MAT.ITEM_ENTRADA SET CODIGO_NATUREZA_OPERACAO = 1101, CODIGO_SITUACAO_TRIBUTARIA = '000' WHERE SEQUENCIAL_ITEM_ENTRADA = 9001")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_after(olhado "> select PageControl4 IPI" 2)
host_flow_expect_seen("Leaving the item only looked at"
  "^> click Sair\n-- TF_Nota_Entrada_Detalhe_Item_Novo closed\n" "${olhado}")
host_flow_after(digitado "> type \"Quantidade Compra\" 90" 1)
host_flow_expect_seen("Leaving the item whose quantity was typed"
  "^> leave\n> click Sair\n<< confirmation: Dados alterados. Deseja gravar o registro\\?\n[^\n]*\n> answer no\n-- TF_Nota_Entrada_Detalhe_Item_Novo closed\n"
  "${digitado}")
foreach(tecla "key Esc" "click Sair")
  host_flow_after(pendente "> type \"Valor Unitário\" 0,95\n> ${tecla}" 1)
  host_flow_expect_seen("${tecla} with a unit value typed and not left"
    "^<< confirmation: Dados alterados. Deseja gravar o registro\\?\n" "${pendente}")
endforeach()
host_flow_expect_rows("The item as stored"
  "SELECT QUANTIDADE_UND, VALOR_MERCADORIA FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501 AND SEQUENCIAL_ITEM_ENTRADA <> 9001" [=[
QUANTIDADE_UND | VALOR_MERCADORIA
---------------+-----------------
           100 |               95
(1 row)
]=])
