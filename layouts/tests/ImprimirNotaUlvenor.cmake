# The Ulvenor note forms with a full page: the clerk distributes the
# wholesaler's romaneio 8 into its customer's note (as in
# imprimir_nota_faturada.script) and leaves; the flow hands the note to a
# branch outside the meat-packing ones, whose notes the forms take from the
# list's text of keys and number from the branch's sequence, and gives it
# eighteen products, an ICMS observation, the order's and the note's
# observations and a title; the clerk prints the note from the invoiced
# notes on the newer form, then again on the older one. Read back from the
# spool, line by line and column by column: every amount of a product line
# stands whole beside its neighbours, the number and the title on their
# lines, and the order's observation and the note's observations whole on
# the line under the full item area.
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")
unset(ENV{VORTA_PRINT_COMMAND})

file(READ ${CMAKE_CURRENT_LIST_DIR}/../../invoicing/tests/imprimir_nota_faturada.script distribuir)
string(FIND "${distribuir}" "\nclick Detalhes\n" fim)
string(SUBSTRING "${distribuir}" 0 ${fim} distribui)
file(WRITE "${DB}.distribui.script" "${distribui}\nclick Sair\nanswer yes\nclick Sair\n")
host_flow_run(SCRIPT "${DB}.distribui.script")
file(REMOVE "${DB}.distribui.script")

function(sql)
  set(comandos)
  foreach(comando IN LISTS ARGN)
    list(APPEND comandos -e "${comando}")
  endforeach()
  execute_process(COMMAND "${SQL}" --db "${DB}" ${comandos}
                  RESULT_VARIABLE status OUTPUT_VARIABLE linhas ERROR_VARIABLE erros)
  if(NOT status EQUAL 0 OR linhas MATCHES "(^|\n)0 row")
    message(FATAL_ERROR "${ARGN}: ${linhas}${erros}")
  endif()
endfunction()
set(nota "(SELECT SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 8)")
set(itens
  "UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'COME' WHERE CODIGO_EMPRESA = 2"
  "INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SERIE, SEQUENCIA_NOTA) VALUES (2, '1', 500)"
  "UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 2, OBSERVACOES = 'ENTREGAR NA DOCA 3' WHERE SEQUENCIAL_ROMANEIO = 8"
  "UPDATE VORTA_VEN.PEDIDO SET OBSERVACAO_NOTA = 'PEDIDO DO COMPRADOR CONFIRMADO POR TELEFONE' WHERE SEQUENCIAL_PEDIDO IN (SELECT SEQUENCIAL_PEDIDO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 8)"
  "UPDATE VORTA_VEN.PRODUTO SET DESCRICAO_FATURAMENTO = 'CORAÇÃO BOVINO CONGELADO EMBALADO' WHERE CODIGO_PRODUTO = 102"
  "UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET SEQUENCIAL_ITEM_PEDIDO = SEQUENCIAL_PRODUTO, ALIQUOTA_ICMS = 12, ALIQUOTA_IPI = 10, VALOR_IPI = 1234.5, VALOR_UNITARIO = 1234.56 WHERE SEQUENCIAL_NOTA_SAIDA = ${nota}"
  "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, OBSERVACAO) SELECT 9001, PR.SEQUENCIAL_GRUPO_ICMS, NS.SEQUENCIAL_CATEGORIA_PEDIDO, 'CO', 'ICMS DIFERIDO CONFORME O REGULAMENTO' FROM VORTA_VEN.PRODUTO PR, VORTA_MAT.NOTA_SAIDA NS WHERE PR.CODIGO_PRODUTO = 101 AND NS.SEQUENCIAL_ROMANEIO = 8"
  "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, DATA_VENCIMENTO) VALUES (9001, '202-1', 24586, DATE '2027-01-30')"
  "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) SELECT 9001, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 8")
foreach(i RANGE 3 18)
  list(APPEND itens "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, CODIGO_SITUACAO_TRIBUTARIA, TIPO_UNIDADE_MEDIDA, ALIQUOTA_ICMS, CODIGO_UNIDADE_MEDIDA) SELECT 9000 + ${i}, SEQUENCIAL_NOTA_SAIDA, ${i}, SEQUENCIAL_PRODUTO, 1, 10, 21.9, CODIGO_SITUACAO_TRIBUTARIA, TIPO_UNIDADE_MEDIDA, 12, CODIGO_UNIDADE_MEDIDA FROM VORTA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = ${nota} AND SEQUENCIAL_ITEM_PEDIDO = 1")
endforeach()
sql(${itens})

# Prints the note on the form of the export and holds each expected line
# ("line=column:text|..."), nothing else on it, against the note's page.
function(imprime exportacao)
  sql("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = '${exportacao}'")
  file(REMOVE_RECURSE "${spool}/vorta/spool")
  host_flow_run(ON_SAME_DB)
  file(GLOB impresso "${spool}/vorta/spool/*-Gerado_por_RDprint.txt")
  list(LENGTH impresso quantos)
  if(NOT quantos EQUAL 1)
    message(FATAL_ERROR "${exportacao}: one note was expected in the spool: ${impresso}\n${console}")
  endif()
  file(READ "${impresso}" texto)
  string(ASCII 12 quebra)
  if(texto MATCHES "${quebra}.*[^\n${quebra}]")
    message(FATAL_ERROR "${exportacao}: the note was expected on one page:\n${texto}")
  endif()
  string(REPLACE "\n" ";" linhas "${texto}")
  foreach(esperado IN LISTS ARGN)
    string(REGEX MATCH "^([0-9]+)=(.*)$" _ "${esperado}")
    set(l ${CMAKE_MATCH_1})
    string(REPLACE "|" ";" textos "${CMAKE_MATCH_2}")
    host_print_line_of(deve ${textos})
    math(EXPR il "${l} - 1")
    list(GET linhas ${il} lida)
    string(REGEX REPLACE " +$" "" lida "${lida}")
    if(NOT lida STREQUAL deve)
      message(FATAL_ERROR
        "${exportacao}: line ${l} of the note holds\n[${lida}]\nnot\n[${deve}]\n${texto}")
    endif()
  endforeach()
endfunction()

# Line by line: the title; the products, each amount at its box's right
# edge or a blank after its neighbour when the box's room is too short for
# it (on the newer form the price of 1.234,56 after the weight, the IPI
# amount after its rate's sign), the description's first 25 characters;
# the ICMS observation with its blank line; the order's observation and the
# note's observations after it on the line under the full item area; the
# totals; the tax-post caption, there even with no code configured.
set(produto "20:10|28:101|33:CARNE BOVINA TRASEIRO")
set(comuns
  "3=104:X|130:501"
  "16=45:Titulo : 501-1  VENC : 30/01/2027 Valor : 24586"
  "37=24:ICMS DIFERIDO CONFORME O REGULAMENTO"
  "38="
  "39=24:PEDIDO DO COMPRADOR CONFIRMADO POR TELEFONE|68:ENTREGAR NA DOCA 3"
  "41=30:24.586,00|48:2.950,32|83:0,00|105:0,00|117:24.586,00"
  "53=78:CODIGO DO POSTO FISCAL:"
  "64=124:501")
imprime(ex_ImpressaoNotaSaidaUlvenorNovo ${comuns}
  "19=${produto}|61:28|65:PC|80:000|88:KG|92:700,000|100:1.234,56|112:864.192,00|123:12%|127:10%|131:1.234,50"
  "20=20:10|28:102|33:CORAÇÃO BOVINO CONGELADO|61:21|65:PC|80:000|88:KG|92:520,000|100:1.234,56|112:641.971,20|123:12%|127:10%|131:1.234,50"
  "21=${produto}|62:1|65:PC|80:000|88:KG|93:10,000|101:21,90|116:219,00|123:12%|129:%|134:0,00"
  "36=${produto}|62:1|65:PC|80:000|88:KG|93:10,000|101:21,90|116:219,00|123:12%|129:%|134:0,00")
# The older form, the note printed again under its number.
imprime(ex_impressao_nota_saida_ulvenor ${comuns}
  "19=${produto}|61:28|65:PC|89:000|93:KG|98:700,000|109:1.234,56|123:864.192,00|135:12%"
  "21=${produto}|62:1|65:PC|89:000|93:KG|99:10,000|112:21,90|127:219,00|135:12%")

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${spool}")
