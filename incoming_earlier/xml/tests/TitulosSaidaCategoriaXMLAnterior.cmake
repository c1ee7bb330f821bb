# The carrier's CT-e 4471 (404,50, one invoice due 02/12/2026) on the
# earlier import forms (2.00 on the first, 3.00 on the second), category 1
# left and two titles typed over the invoice's: leaving the category field
# again, even with the same category, makes the invoice's title anew (the
# clerk's way back after a wrong "Exclui Titulo"), while Grava or Ctrl+S
# pressed with the focus resting in that field keeps the typed ones.
include(${CMAKE_CURRENT_LIST_DIR}/CTe4471Anterior.cmake)

set(titulos
  "SELECT N.SEQUENCIAL_CATEGORIA_ENTRADA CATEGORIA, T.NUMERO_TITULO, T.VALOR, T.DATA_VENCIMENTO FROM VORTA_FIN.TITULO_PAGAR T JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA WHERE N.NOTA_ENTRADA = 4471 ORDER BY T.NUMERO_TITULO")
set(titulos_da_fatura [=[
CATEGORIA | NUMERO_TITULO | VALOR | DATA_VENCIMENTO
----------+---------------+-------+----------------
        1 | 4471-1        | 404.5 | 02/12/2026
(1 row)
]=])
set(titulos_digitados [=[
CATEGORIA | NUMERO_TITULO | VALOR | DATA_VENCIMENTO
----------+---------------+-------+----------------
        1 | 4471-1        |   200 | 02/12/2026
        1 | 4471-2        | 204.5 | 15/01/2027
(2 rows)
]=])

# layout | what the clerk does after typing the titles, steps split by ","
# | the titles stored
set(casos
  "2.00|focus \"Categoria de Entrada\",key Tab,click Grava|da_fatura"
  "2.00|click Exclui Titulo,focus \"Categoria de Entrada\",leave,click Grava|da_fatura"
  "2.00|focus \"Categoria de Entrada\",key Ctrl+S|digitados"
  "3.00|focus \"Categoria de Entrada\",key Tab,click Grava|da_fatura"
  "3.00|click Exclui Titulo,focus \"Categoria de Entrada\",leave,key Ctrl+S|da_fatura"
  "3.00|focus \"Categoria de Entrada\",click Grava|digitados"
  "3.00|focus \"Categoria de Entrada\",key Ctrl+S|digitados")
foreach(caso IN LISTS casos)
  string(REPLACE "|" ";" campos "${caso}")
  list(GET campos 0 versao)
  list(GET campos 1 passos)
  list(GET campos 2 esperados)
  string(REPLACE "," "\n" passos "${passos}")
  cte_4471_nova_base(${versao})
  cte_4471_importado(importado)
  file(WRITE "${DB}.caso.script" "${importado}click Inclui Titulo
cell cxGrid2 1 Valor 200
post cxGrid2
cell cxGrid2 2 Valor 204,50
cell cxGrid2 2 \"Data Vencimento\" 15/01/2027
post cxGrid2
${passos}
answer ok
close
close
")
  host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${DB}.caso.script")
  host_flow_expect_rows("CT-e ${versao}, ${caso}: the titles" "${titulos}"
    "${titulos_${esperados}}")
endforeach()
