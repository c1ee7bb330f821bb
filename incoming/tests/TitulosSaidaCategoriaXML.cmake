# The carrier's CT-e on the mapping forms of "Dados XML" that make its
# titles anew at each category exit: 3990 (layout 1.04, the first form,
# 350,00 due 10/11/2026) and 4471 (layout 2.00, 404,50 due 02/12/2026).
# Category 1 left, the lines mapped and two titles typed over the
# document's: leaving the category field again, with the same category,
# brings the document's title back, while the save pressed with the focus
# resting in that field keeps the typed ones.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(chave_3990 "31261108471190000155570010000039901000039905")
set(chave_4471 "31261208471190000155570010000044711000044718")
# What each form asks of the lines before the save takes them.
set(linhas_3990 "cell cxGrid1 1 ProdutoPara 906
cell cxGrid1 1 Fator 1
cell cxGrid1 1 CfopPara 1352
cell cxGrid1 1 IcmsPara 000
cell cxGrid1 1 CofinsPara 70
cell cxGrid1 1 IpiPara 003
post cxGrid1
cell cxGrid1 2 ProdutoPara 907
cell cxGrid1 2 Fator 1
cell cxGrid1 2 CfopPara 1352
cell cxGrid1 2 IcmsPara 000
cell cxGrid1 2 CofinsPara 70
post cxGrid1
")
set(linhas_4471 "cell cxGrid1 1 ProdutoPara 906
cell cxGrid1 1 CfopPara 1352
cell cxGrid1 1 IcmsPara 000
cell cxGrid1 1 CofinsPara 70
cell cxGrid1 1 IpiPara 003
post cxGrid1
cell cxGrid1 2 ProdutoPara 907
cell cxGrid1 2 CfopPara 1352
cell cxGrid1 2 IcmsPara 000
cell cxGrid1 2 CofinsPara 70
post cxGrid1
")
set(titulos_3990 "cxGrid2|150|200")
set(titulos_4471 "cxGridTitulos|200|204,50")

set(documento_3990 [=[
NUMERO_TITULO | VALOR | DATA_VENCIMENTO
--------------+-------+----------------
3990-1        |   350 | 10/11/2026
(1 row)
]=])
set(digitados_3990 [=[
NUMERO_TITULO | VALOR | DATA_VENCIMENTO
--------------+-------+----------------
3990-1        |   150 | 10/11/2026
3990-2        |   200 | 15/01/2027
(2 rows)
]=])
set(documento_4471 [=[
NUMERO_TITULO | VALOR | DATA_VENCIMENTO
--------------+-------+----------------
4471-1        | 404.5 | 02/12/2026
(1 row)
]=])
set(digitados_4471 [=[
NUMERO_TITULO | VALOR | DATA_VENCIMENTO
--------------+-------+----------------
4471-1        |   200 | 02/12/2026
4471-2        | 204.5 | 15/01/2027
(2 rows)
]=])

# CT-e | what the clerk does after typing the titles, steps split by ","
# | the titles stored
set(casos
  "3990|focus \"Categoria de Entrada\",key Tab,click Grava|documento"
  "3990|focus \"Categoria de Entrada\",click Grava|digitados"
  "3990|focus \"Categoria de Entrada\",key Ctrl+S|digitados"
  "4471|focus \"Categoria de Entrada\",key Tab,click Importar|documento"
  "4471|focus \"Categoria de Entrada\",click Importar|digitados"
  "4471|focus \"Categoria de Entrada\",key Ctrl+S|digitados")
foreach(caso IN LISTS casos)
  string(REPLACE "|" ";" campos "${caso}")
  list(GET campos 0 nota)
  list(GET campos 1 passos)
  list(GET campos 2 esperados)
  string(REPLACE "," "\n" passos "${passos}")
  string(REPLACE "|" ";" titulos "${titulos_${nota}}")
  list(GET titulos 0 grade)
  list(GET titulos 1 primeiro)
  list(GET titulos 2 segundo)
  set(abre "${DB}.abre.script")
  file(WRITE "${abre}" "click Sair\n")
  host_flow_run(EXPORT executa_dados_xml SCRIPT "${abre}")
  set(pasta "${DB}.files/cte")
  file(WRITE "${DB}.caso.script" "select \"Tipo Documento\" CTe
select \"Tipo Importação\" Pasta
type Caminho ${pasta}/entrada
leave
type \"Mover para\" ${pasta}/backup
leave
type \"Chave de Acesso\" ${chave_${nota}}
click Importa
type \"Data Entrada\" 02/12/2026
leave
type \"Categoria de Entrada\" 1
leave
${linhas_${nota}}click Inclui Titulo
cell ${grade} 1 Valor ${primeiro}
post ${grade}
cell ${grade} 2 Valor ${segundo}
cell ${grade} 2 \"Data Vencimento\" 15/01/2027
post ${grade}
${passos}
answer ok
click Sair
")
  host_flow_run(ON_SAME_DB EXPORT executa_dados_xml SCRIPT "${DB}.caso.script")
  host_flow_expect_rows("CT-e ${caso}: the titles"
    "SELECT NUMERO_TITULO, VALOR, DATA_VENCIMENTO FROM VORTA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO LIKE '${nota}-%' ORDER BY NUMERO_TITULO"
    "${${esperados}_${nota}}")
endforeach()
