# The notes of a distributed load: distributed by weight, what is left to
# distribute is only read; a second note for another customer
# starts with its first item like the first note does; with the fiscal seal
# the invoiced notes list lets the person type the seal and nothing else;
# and the document without fiscal validity prints each item's ICMS rate and
# line total.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})

faturamento_prepara("UPDATE VORTA_VEN.PARAMETROS SET DISTRIBUICAO_VAZODAZO = 'M' WHERE CODIGO_EMPRESA = 1")
host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/distribuicao_peso.script")
host_flow_expect_seen("The list of what is left to distribute by weight can be typed in"
  "-- A Distribuir --\n    grdProdutoPeso \\(grid\\) \\(read-only\\)\n[^\n]*\n +> +1\\| 101 \\| Traseiro Bovino \\| KG \\| 28 \\| 21,90 \\| 716,80 \\|  \\| 25,60 \\| 25,60 \\|\n")
faturamento_sql("UPDATE VORTA_VEN.PARAMETROS SET DISTRIBUICAO_VAZODAZO = 'N' WHERE CODIGO_EMPRESA = 1")

host_flow_run(ON_SAME_DB)
if(console MATCHES "<< error")
  message(FATAL_ERROR "The second note ended in an error:\n${console}")
endif()
host_flow_last_show(listing)
host_flow_expect_seen("The screen does not show the second note with its item"
  "Número: \"402\" \\(read-only\\)[^=]*grdItens[^\n]*\n[^\n]*\n   >   1\\| 102 \\| Dianteiro Bovino \\| Peso \\| 5 \\| 123,50 \\| 17,80 \\| 0,000 \\| 2\\.198,30 \\|\n"
  "${listing}")
string(CONCAT query
  "SELECT NS.NOTA_SAIDA, NS.CODIGO_CLIENTE CLIENTE, NS.VALOR_TOTAL, "
  "(SELECT COUNT(*) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I "
  "WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) ITENS "
  "FROM VORTA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_ROMANEIO = 8 ORDER BY 1")
host_flow_expect_rows("The notes of romaneio 8" "${query}" [=[
NOTA_SAIDA | CLIENTE | VALOR_TOTAL | ITENS
-----------+---------+-------------+------
       202 |      13 |        5475 |     1
       402 |      12 |      2198.3 |     1
(2 rows)
]=])

faturamento_sql("UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_SELO_FISCAL = 1")
host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/selo_fiscal_notas.script")
host_flow_expect_seen("The invoiced notes list lets more than the seal be typed"
  "cxGrid1 \\(grid\\)\n[^\n]*\n[^\n]*\n[^\n]*\n    editable: \"Selo Fiscal\"\n")
host_flow_expect_rows("The first note with its seal"
  "SELECT NOTA_SAIDA, VALOR_TOTAL, SELO_FISCAL_NUMERO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 8 ORDER BY 1" [=[
NOTA_SAIDA | VALOR_TOTAL | SELO_FISCAL_NUMERO
-----------+-------------+-------------------
       202 |        5475 | 1234567 8
       402 |      2198.3 |
(2 rows)
]=])

faturamento_sql("UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_SELO_FISCAL = 0"
    "UPDATE VORTA_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 1"
    "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET GERA_DOC_SEM_VALIDADE_FISCAL = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1")
host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/documento_sem_validade.script")
file(GLOB textos "${dados}/vorta/spool/*Documento_sem_valor_fiscal.txt")
if(NOT textos)
  message(FATAL_ERROR "The document without fiscal validity was not printed:\n${console}")
endif()
file(READ "${textos}" impresso)
# Each client's region gives its rate: Goiás 12 %, São Paulo 18 %.
foreach(linha
    "101 | Traseiro Bovino | 10,00 | KG | 250,000 | 21,9000 | 000 | 12 | 5.475,00\n"
    "102 | Dianteiro Bovino | 5,00 | KG | 123,500 | 17,8000 | 000 | 18 | 2.198,30\n")
  string(FIND "${impresso}" "${linha}" onde)
  if(onde EQUAL -1)
    message(FATAL_ERROR "The document lacks the item line ${linha}:\n${impresso}")
  endif()
endforeach()
file(REMOVE_RECURSE "${dados}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
