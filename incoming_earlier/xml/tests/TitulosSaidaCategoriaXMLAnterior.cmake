# The carrier's CT-e 4471 (404,50, one invoice due 02/12/2026) on the
# earlier import forms (2.00 on the first, 3.00 on the second), category 1
# left and two titles typed over the invoice's: leaving the category field
# again, even with the same category, makes the invoice's title anew (the
# clerk's way back after a wrong "Exclui Titulo"), while Grava or Ctrl+S
# pressed with the focus resting in that field keeps the typed ones.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

set(cte "31261208471190000155570010000044711000044718")

# A new demo database on the earlier screens; the CT-e in `versao`.
function(nova_base versao)
  host_flow_run(EXPORT executa_nota_entrada)
  host_flow_sql(
    "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0"
    "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (3106200, 'Belo Horizonte', 'MG', 3106200)")
  set(arquivo "${DB}.files/cte/entrada/${cte}-procCTe.xml")
  file(READ "${arquivo}" original)
  string(REPLACE "versao=\"2.00\"" "versao=\"${versao}\"" documento "${original}")
  file(WRITE "${arquivo}" "${documento}")
endfunction()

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
  nova_base(${versao})
  set(pasta "${DB}.files/cte")
  file(WRITE "${DB}.caso.script" "click Importa XML
select \"Tipo Documento\" CTe
select \"Tipo Importação\" Pasta
type Caminho ${pasta}/entrada
leave
type \"Mover para\" ${pasta}/backup
leave
type \"Chave de Acesso\" ${cte}
click Importa
answer ok
type \"Data Entrada\" 31/12/2026
leave
type \"Categoria de Entrada\" 1
leave
cell cxGrid1 1 ProdutoPara 906
cell cxGrid1 1 CfopPara 1352
cell cxGrid1 1 IcmsPara 000
cell cxGrid1 1 CofinsPara 70
cell cxGrid1 1 IpiPara 003
post cxGrid1
cell cxGrid1 2 ProdutoPara 907
cell cxGrid1 2 CfopPara 1352
cell cxGrid1 2 IcmsPara 000
cell cxGrid1 2 CofinsPara 70
cell cxGrid1 2 IpiPara 003
post cxGrid1
click Inclui Titulo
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
