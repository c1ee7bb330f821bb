# Supplier 903's NF-e saved from the earlier import forms (3.10 on the
# first, 4.00 on the second) with Grava or Ctrl+S while the focus is still
# in the category just typed: the category's exit runs first, so the note
# is stored with its two items, or not at all when the category is
# refused (one the register lacks, a negative number too).
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

set(itens
  "SELECT N.SEQUENCIAL_CATEGORIA_ENTRADA CATEGORIA, I.CODIGO_MATERIAL, I.QUANTIDADE_CONVERSAO, I.VALOR_TOTAL FROM VORTA_MAT.ITEM_ENTRADA I JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA WHERE N.NOTA_ENTRADA = 12390 ORDER BY I.CODIGO_MATERIAL")
set(com_itens [=[
CATEGORIA | CODIGO_MATERIAL | QUANTIDADE_CONVERSAO | VALOR_TOTAL
----------+-----------------+----------------------+------------
        1 |             903 |                    5 |         925
        1 |             904 |                    6 |         579
(2 rows)
]=])

# layout | how the clerk saves | category typed | what he is told
set(casos
  "3.10|click Grava|1|Informação\": Dados Importados com sucesso\\."
  "3.10|key Ctrl+S|1|Informação\": Dados Importados com sucesso\\."
  "4.00|click Grava|1|Informação\": Dados Importados com sucesso\\."
  "4.00|key Ctrl+S|1|Informação\": Dados Importados com sucesso\\."
  "3.10|click Grava|77|\\.:: Informação ::\\.\": Categoria de entrada não cadastrada"
  "4.00|click Grava|-1|\\.:: Informação ::\\.\": Categoria de entrada não cadastrada")
foreach(caso IN LISTS casos)
  string(REPLACE "|" ";" campos "${caso}")
  list(GET campos 0 versao)
  list(GET campos 1 grava)
  list(GET campos 2 categoria)
  list(GET campos 3 aviso)
  host_flow_run(EXPORT executa_nota_entrada)
  host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0")
  set(nfe "${DB}.files/nfe/31261245678123000114550010000123901000123908-procNFe.xml")
  file(READ "${nfe}" original)
  string(REPLACE "versao=\"4.00\"" "versao=\"${versao}\"" documento "${original}")
  file(WRITE "${nfe}" "${documento}")
  file(WRITE "${DB}.grava.script" "click Importa XML
type \"Chave de Acesso\" 31261245678123000114550010000123901000123908
click Importa
answer ok
type \"Data Entrada\" 03/12/2026
leave
type \"Categoria de Entrada\" ${categoria}
${grava}
answer ok
close
close
close
")
  host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${DB}.grava.script")
  host_flow_after(depois "> ${grava}" 1)
  host_flow_expect_seen("${versao}, ${grava} on category ${categoria}: the clerk's answer"
    "^<< box \"${aviso}\n" "${depois}")
  if(categoria STREQUAL "1")
    host_flow_expect_rows("${versao}, ${grava} on category 1: the note's items" "${itens}"
      "${com_itens}")
  else()
    host_flow_expect_rows("${versao}, ${grava} on category ${categoria}: a note"
      "SELECT COUNT(*) NOTAS FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 12390" [=[
NOTAS
-----
    0
(1 row)
]=])
  endif()
endforeach()
