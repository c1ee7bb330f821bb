# The payee of the carrier's CT-e 4471 title (404,50 to supplier 904)
# typed over on the earlier import forms (2.00 on the first, 3.00 on the
# second): a code that is no supplier's is refused in "Títulos" and the
# title keeps its payee, shown and saved; a supplier's code is taken.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

set(cte "31261208471190000155570010000044711000044718")

set(titulos
  "SELECT T.NUMERO_TITULO, T.VALOR, T.CODIGO_FORNECEDOR FROM VORTA_FIN.TITULO_PAGAR T JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA WHERE N.NOTA_ENTRADA = 4471 ORDER BY T.NUMERO_TITULO")

# layout | code typed | the title's payee after it | the row shown then
set(casos
  "2.00|99999|904|Rodoviário Triângulo Ltda"
  "3.00|99999|904|[^|]*"
  "2.00|abc|904|Rodoviário Triângulo Ltda"
  "2.00|901|901|Sal e Cia Insumos Ltda"
  "3.00|901|901|Sal e Cia Insumos Ltda")
foreach(caso IN LISTS casos)
  string(REPLACE "|" ";" campos "${caso}")
  list(GET campos 0 versao)
  list(GET campos 1 codigo)
  list(GET campos 2 pagador)
  list(GET campos 3 nome)
  host_flow_run(EXPORT executa_nota_entrada)
  host_flow_sql(
    "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0"
    "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (3106200, 'Belo Horizonte', 'MG', 3106200)")
  set(pasta "${DB}.files/cte")
  set(arquivo "${pasta}/entrada/${cte}-procCTe.xml")
  file(READ "${arquivo}" original)
  string(REPLACE "versao=\"2.00\"" "versao=\"${versao}\"" documento "${original}")
  file(WRITE "${arquivo}" "${documento}")
  if(pagador STREQUAL codigo)
    set(resposta "post cxGrid2\n")
  else()
    set(resposta "answer ok\n")
  endif()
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
cell cxGrid2 1 Fornecedor ${codigo}
${resposta}show
click Grava
answer ok
close
close
")
  host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${DB}.caso.script")
  host_flow_after(digitado "> cell cxGrid2 1 Fornecedor ${codigo}" 1)
  if(pagador STREQUAL codigo)
    host_flow_expect_seen("CT-e ${versao}, supplier ${codigo} refused" "^> post cxGrid2\n"
      "${digitado}")
  else()
    host_flow_expect_seen("CT-e ${versao}, ${codigo} not refused"
      "^<< box \"Títulos\": Fornecedor não existe!\n" "${digitado}")
  endif()
  host_flow_last_show(grade)
  host_flow_expect_seen("CT-e ${versao}, the title after ${codigo}"
    "\n     >[* ]  1\\| ${pagador} \\| ${nome} \\| 02/12/2026 \\| [0-9,]+ \\|\n" "${grade}")
  host_flow_expect_rows("CT-e ${versao}, the title saved after ${codigo}" "${titulos}" "\
NUMERO_TITULO | VALOR | CODIGO_FORNECEDOR
--------------+-------+------------------
4471-1        | 404.5 |               ${pagador}
(1 row)
")
endforeach()
