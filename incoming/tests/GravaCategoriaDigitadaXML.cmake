# Supplier 903's NF-e 12390 saved from the mapping forms of its layout
# (2.00 the first form, 3.10 and 4.00 the newer ones) with the category
# still being typed, and with a category typed over another: the note is
# stored with its items under the category the field shows, by that
# category's rules, or not at all when the category is refused.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# A new demo database whose document manager keeps the NF-e in `versao`;
# category 4 is a return category and the issuer 903 also customer 77.
function(nova_base versao)
  set(abre "${DB}.abre.script")
  file(WRITE "${abre}" "click Sair\n")
  host_flow_run(EXPORT executa_dados_xml SCRIPT "${abre}")
  host_flow_sql(
    "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET DEVOLUCAO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 4"
    "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC) VALUES (77, 903, 'Higiclean Química Industrial Ltda', '45.678.123/0001-14')")
  file(GLOB nfe "${DB}.files/nfe/*.xml")
  file(READ "${nfe}" original)
  string(REPLACE "versao=\"4.00\"" "versao=\"${versao}\"" documento "${original}")
  file(WRITE "${nfe}" "${documento}")
endfunction()

# The NF-e fetched by its key, the entry date typed, then `digitacao`
# (the category's typing) and the save by `grava`.
function(importa nome digitacao grava)
  file(WRITE "${DB}.${nome}.script" "type \"Chave de Acesso\" 31261245678123000114550010000123901000123908
click Importa
type \"Data Entrada\" 03/12/2026
leave
${digitacao}${grava}
answer ok
click Sair
click Sair
click Sair
")
  host_flow_run(ON_SAME_DB EXPORT executa_dados_xml SCRIPT "${DB}.${nome}.script")
  set(console "${console}" PARENT_SCOPE)
endfunction()

set(nota
  "SELECT N.SEQUENCIAL_CATEGORIA_ENTRADA CATEGORIA, NVL(N.CODIGO_FORNECEDOR, 0) FORNECEDOR, NVL(N.CODIGO_CLIENTE, 0) CLIENTE, I.CODIGO_MATERIAL, I.VALOR_TOTAL FROM VORTA_MAT.NOTA_ENTRADA N LEFT JOIN VORTA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA WHERE N.NOTA_ENTRADA = 12390 ORDER BY I.CODIGO_MATERIAL")
set(nota_compra [=[
CATEGORIA | FORNECEDOR | CLIENTE | CODIGO_MATERIAL | VALOR_TOTAL
----------+------------+---------+-----------------+------------
        1 |        903 |       0 |             903 |         925
        1 |        903 |       0 |             904 |         579
(2 rows)
]=])
set(nota_devolucao [=[
CATEGORIA | FORNECEDOR | CLIENTE | CODIGO_MATERIAL | VALOR_TOTAL
----------+------------+---------+-----------------+------------
        4 |          0 |      77 |             903 |         925
        4 |          0 |      77 |             904 |         579
(2 rows)
]=])
set(nota_nenhuma [=[
CATEGORIA | FORNECEDOR | CLIENTE | CODIGO_MATERIAL | VALOR_TOTAL
----------+------------+---------+-----------------+------------
(0 rows)
]=])

# layout | how the clerk saves | categories typed, the last not left | note stored
set(casos
  "2.00|click Grava|1|compra"
  "2.00|key Ctrl+S|1|compra"
  "3.10|click Importar|1|compra"
  "3.10|key Ctrl+S|1|compra"
  "4.00|click Importar|1|compra"
  "4.00|key Ctrl+S|1|compra"
  "2.00|click Grava|1,4|devolucao"
  "2.00|click Grava|1,77|nenhuma"
  "2.00|click Grava|1,4,1|compra"
  "2.00|click Grava|77|nenhuma"
  "3.10|click Importar|77|nenhuma"
  "4.00|key Ctrl+S|77|nenhuma")
foreach(caso IN LISTS casos)
  string(REPLACE "|" ";" campos "${caso}")
  list(GET campos 0 versao)
  list(GET campos 1 grava)
  list(GET campos 2 categorias)
  list(GET campos 3 esperada)
  string(REPLACE "," ";" categorias "${categorias}")
  set(digitacao)
  foreach(categoria IN LISTS categorias)
    if(digitacao)
      string(APPEND digitacao "leave\n")
    endif()
    string(APPEND digitacao "type \"Categoria de Entrada\" ${categoria}\n")
  endforeach()
  nova_base(${versao})
  importa(caso "${digitacao}" "${grava}")
  host_flow_expect_rows("${versao}, ${grava} after category ${categorias}: the note" "${nota}"
    "${nota_${esperada}}")
  if(esperada STREQUAL "nenhuma")
    host_flow_expect_seen("${versao}, ${grava} after category ${categorias}: the refusal"
      "\n<< (box \"[^\"]*\": [0-9 -]*|error: )Categoria de entrada não cadastrada\n")
  endif()
endforeach()
