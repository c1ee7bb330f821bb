# The customers' certificates and permits with as many products as a page
# holds, and one more: the clerk emits the stand-alone NF-e of
# emitir_nota_avulsa.script up to its send, the flow gives the note the
# products of each case (in boxes, "CAIXAS") and configures the form, and
# the clerk prints the document from the e-Doc console. Read back from the
# spool, line by line and column by column: the last product of a page
# stands whole above the page's totals, "CONTINUA..." is on the last
# product's line or, where that product reaches its column, on a line of
# its own below the products, no text runs into another, and a page's footer
# stands where the last page's does.
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")

file(READ ${CMAKE_CURRENT_LIST_DIR}/../../standalone/tests/emitir_nota_avulsa.script emitir)
string(FIND "${emitir}" "\nclick Cancela\n" fim)
string(SUBSTRING "${emitir}" 0 ${fim} emite)
file(WRITE "${DB}.emite.script" "${emite}\nclick Sair\nclick Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.emite.script")
file(REMOVE "${DB}.emite.script")
host_flow_expect_seen("The console did not authorise the note" "NFe: 3 : Autorizado o uso da NF-e")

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
sql("UPDATE VORTA_NFE.NOTA_FISCAL SET ORIGEM = 'A' WHERE SITUACAO = 'A' AND ID_NOTA_FISCAL IN (SELECT ID_NOTA_FISCAL FROM VORTA_MAT.NOTA_SAIDA WHERE ORIGEM = 'M' AND NOTA_SAIDA = 3)"
    "UPDATE VORTA_VEN.PRODUTO SET ESPECIE_VOLUME = 'CAIXAS' WHERE CODIGO_PRODUTO = 101"
    "UPDATE VORTA_FIS.EMPRESA SET SIF = '1234' WHERE CODIGO_EMPRESA = 1")

file(READ ${SCRIPT} passos)
set(observacao "")
foreach(i RANGE 29)
  string(APPEND observacao "abcdefghij")
endforeach()

# One print: the note's products ITEM 01 .. ITEM n (n pieces of 10 n kg
# each), the billing method, the layout of the certificate or the permit,
# whether the company prints its own data, whether the products are edible,
# the observation typed; then the pages it must make and, per line, what
# the line must hold: "page:line" and its texts, nothing else on it.
set(caso_n 0)
function(caso)
  cmake_parse_arguments(C "DADOS;COMESTIVEL;OBSERVACAO" "ITENS;METODO;CERTIFICADO;GUIA;PAGINAS"
                        "LINHAS;MESMAS" ${ARGN})
  math(EXPR n "${caso_n} + 1")
  set(caso_n ${n} PARENT_SCOPE)
  set(nome "${C_CERTIFICADO}${C_GUIA} ${C_METODO}, ${C_ITENS} products")
  set(dados 0)
  if(C_DADOS)
    set(dados 1)
  endif()
  set(comestivel NULL)
  if(C_COMESTIVEL)
    set(comestivel 1)
  endif()
  set(itens "DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 3")
  foreach(i RANGE 1 ${C_ITENS})
    math(EXPR peso "${i} * 10")
    math(EXPR chave "900 + ${i}")
    string(LENGTH "${i}" digitos)
    set(numero "${i}")
    if(digitos EQUAL 1)
      set(numero "0${i}")
    endif()
    list(APPEND itens "INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO, DESCRICAO, QUANTIDADE, PESO, CODIGO_UNIDADE_MEDIDA) VALUES (${chave}, 3, 101, 'ITEM ${numero}', ${i}, ${peso}, 'KG')")
  endforeach()
  sql(${itens}
      "UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = '${C_METODO}', IMPRIME_CERTIFICADO_INSPECAO = '${C_CERTIFICADO}', IMPRIME_GUIA_TRANSITO = '${C_GUIA}'"
      "UPDATE VORTA_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = ${dados}"
      "UPDATE VORTA_VEN.PRODUTO SET COMESTIVEL = ${comestivel} WHERE CODIGO_PRODUTO IN (101, 102)")
  set(tipo "Certificado Sanitário")
  if(C_GUIA)
    set(tipo "Guia Trânsito")
  endif()
  set(digitado "")
  if(C_OBSERVACAO)
    set(digitado "type Observações ${observacao}\n")
  endif()
  file(REMOVE_RECURSE "${spool}/vorta/spool")
  file(WRITE "${DB}.caso.script"
    "${passos}${digitado}select \"Tipo Documento\" ${tipo}\nclick Imprime\nclick Sair\nclick Sair\nclick Sair\n")
  host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa SCRIPT "${DB}.caso.script")
  file(GLOB impresso "${spool}/vorta/spool/*-Gerado_por_RDprint.txt")
  list(LENGTH impresso quantos)
  if(NOT quantos EQUAL 1)
    message(FATAL_ERROR "${nome}: one print was expected in the spool: ${impresso}")
  endif()
  file(READ "${impresso}" texto)
  string(ASCII 12 quebra)
  string(REGEX REPLACE "${quebra}\n?$" "" texto "${texto}")
  string(REPLACE "${quebra}" ";" paginas "${texto}")
  list(LENGTH paginas quantas)
  if(NOT quantas EQUAL C_PAGINAS)
    message(FATAL_ERROR "${nome}: ${C_PAGINAS} pages were expected, not ${quantas}:\n${texto}")
  endif()
  foreach(esperado IN LISTS C_LINHAS)
    string(REGEX MATCH "^([0-9]+):([0-9]+)=(.*)$" _ "${esperado}")
    set(p ${CMAKE_MATCH_1})
    set(l ${CMAKE_MATCH_2})
    string(REPLACE "|" ";" textos "${CMAKE_MATCH_3}")
    host_print_line_of(deve ${textos})
    math(EXPR ip "${p} - 1")
    math(EXPR il "${l} - 1")
    list(GET paginas ${ip} pagina)
    string(REPLACE "\n" ";" linhas "${pagina}")
    list(LENGTH linhas tantas)
    set(lida "")
    if(il LESS tantas)
      list(GET linhas ${il} lida)
    endif()
    string(REGEX REPLACE " +$" "" lida "${lida}")
    if(NOT lida STREQUAL deve)
      message(FATAL_ERROR "${nome}: line ${l} of page ${p} holds\n[${lida}]\nnot\n[${deve}]\n${texto}")
    endif()
  endforeach()
  # Lines the first page's footer and the last page's hold alike.
  list(GET paginas 0 primeira)
  list(GET paginas -1 ultima)
  string(REPLACE "\n" ";" primeira "${primeira}")
  string(REPLACE "\n" ";" ultima "${ultima}")
  foreach(l IN LISTS C_MESMAS)
    math(EXPR il "${l} - 1")
    list(GET primeira ${il} a)
    list(GET ultima ${il} b)
    if(NOT a STREQUAL b)
      message(FATAL_ERROR "${nome}: line ${l} differs between the pages:\n[${a}]\n[${b}]\n${texto}")
    endif()
  endforeach()
  set(impresso "${impresso}" PARENT_SCOPE)
  set(texto "${texto}" PARENT_SCOPE)
endfunction()

string(REPEAT "*" 70 asteriscos70)
string(REPEAT "*" 74 asteriscos74)
string(SUBSTRING "${observacao}" 0 119 teskaro1)
string(SUBSTRING "${observacao}" 119 119 teskaro2)
string(SUBSTRING "${observacao}" 238 -1 teskaro3)

# Fenwald, billing method A: the products from line 12 up to line 22, the
# totals' line 23 under them holding the totals alone.
caso(ITENS 12 METODO METODO_A GUIA ex_impressaoGuiaTransitoFenwald PAGINAS 2 LINHAS
  "1:22=15:ITEM 11|84:110,000|102:11,00|113:CAIXAS|125:CONTINUA..."
  "1:23=32:3|60:1|84:660,000|102:66,00|113:0 GRAUS"
  "1:24="
  "2:12=15:ITEM 12|84:120,000|102:12,00|113:CAIXAS"
  "2:13=15:${asteriscos70}")
# Fenwald, METODO_C, a company that prints its own data: twelve products
# from line 11, and the seal's number a blank before the company's name.
caso(ITENS 12 METODO METODO_C GUIA ex_impressaoGuiaTransitoFenwald DADOS PAGINAS 1 LINHAS
  "1:22=10:ITEM 12|79:120,000|97:12,00|108:CAIXAS"
  "1:23=25:3|55:1|79:780,000|97:78,00|107:0 GRAUS"
  "1:28=40:00:00:00|49:S.I.F. 1234|96:1234567|104:Frigorífico Modelo Ltda")
# Velmora, both methods: a full page without an observation has no
# asterisk line; one product more goes to the next page.
caso(ITENS 10 METODO METODO_A CERTIFICADO ex_impressao_certificado_sanitario_velmora PAGINAS 1
  LINHAS
  "1:21=15:ITEM 10|84:100,000|102:10,00|113:CAIXAS"
  "1:22="
  "1:23=32:3|60:1|84:550,000|102:55,00|113:0 GRAUS")
caso(ITENS 11 METODO METODO_C CERTIFICADO ex_impressao_certificado_sanitario_velmora PAGINAS 2
  LINHAS
  "1:22=5:ITEM 10|74:100,000|92:10,00|103:CAIXAS|115:CONTINUA..."
  "1:23=24:3|44:1|74:550,000|92:55,00|103:0 GRAUS"
  "1:24="
  "2:13=5:ITEM 11|74:110,000|92:11,00|103:CAIXAS"
  "2:14=5:${asteriscos70}")
caso(ITENS 11 METODO METODO_A CERTIFICADO ex_impressao_certificado_sanitario_velmora PAGINAS 2
  LINHAS
  "1:21=15:ITEM 10|84:100,000|102:10,00|113:CAIXAS|125:CONTINUA..."
  "1:22="
  "1:23=32:3|60:1|84:550,000|102:55,00|113:0 GRAUS"
  "2:12=15:ITEM 11|84:110,000|102:11,00|113:CAIXAS")
caso(ITENS 10 METODO METODO_C CERTIFICADO ex_impressao_certificado_sanitario_velmora PAGINAS 1
  LINHAS
  "1:22=5:ITEM 10|74:100,000|92:10,00|103:CAIXAS"
  "1:23=24:3|44:1|74:550,000|92:55,00|103:0 GRAUS"
  "1:24=")
# Fenwald, METODO_C, one product more than the page holds: the mark on the
# last product's line, clear of its volume.
caso(ITENS 13 METODO METODO_C GUIA ex_impressaoGuiaTransitoFenwald PAGINAS 2 LINHAS
  "1:22=10:ITEM 12|79:120,000|97:12,00|108:CAIXAS|120:CONTINUA..."
  "1:23=25:3|55:1|79:780,000|97:78,00|107:0 GRAUS"
  "1:30="
  "2:11=10:ITEM 13|79:130,000|97:13,00|108:CAIXAS"
  "2:12=10:${asteriscos70}")
# FenwaldUrbenta, a full page and one product more.
caso(ITENS 12 METODO METODO_A GUIA ex_impressao_guia_transito_fenwald_urbenta PAGINAS 1 LINHAS
  "1:22=2:ITEM 12|76:120,000|97:12,00|108:CAIXAS"
  "1:23="
  "1:24=20:3|50:1|76:780,000|96:78,00|107:0 GRAUS")
caso(ITENS 13 METODO METODO_A GUIA ex_impressao_guia_transito_fenwald_urbenta PAGINAS 2 LINHAS
  "1:22=2:ITEM 12|76:120,000|97:12,00|108:CAIXAS|120:CONTINUA..."
  "1:23="
  "1:24=20:3|50:1|76:780,000|96:78,00|107:0 GRAUS"
  "2:11=2:ITEM 13|76:130,000|97:13,00|108:CAIXAS"
  "2:12=3:${asteriscos70}")
# Teskaro with an observation of three lines: each of its four marks, on
# the line under the totals, wherever the products, the asterisks or the
# observation fill the page.
caso(ITENS 8 METODO METODO_A GUIA ex_impressao_guia_transito_teskaro OBSERVACAO PAGINAS 2 LINHAS
  "1:21=5:ITEM 08|79:80,000|92:8,00|110:CAIXAS"
  "1:22=5:${asteriscos74}"
  "1:23=12:${teskaro1}"
  "1:24=25:3|55:1|79:360,000|94:36,00|107:0 GRAUS"
  "1:25=87:CONTINUA..."
  "2:14=12:${teskaro2}"
  "2:15=12:${teskaro3}")
caso(ITENS 9 METODO METODO_A GUIA ex_impressao_guia_transito_teskaro OBSERVACAO PAGINAS 2 LINHAS
  "1:22=5:ITEM 09|79:90,000|92:9,00|110:CAIXAS"
  "1:23=5:${asteriscos74}"
  "1:25=97:CONTINUA..."
  "2:14=12:${teskaro1}")
caso(ITENS 10 METODO METODO_A GUIA ex_impressao_guia_transito_teskaro OBSERVACAO PAGINAS 2 LINHAS
  "1:23=5:ITEM 10|78:100,000|91:10,00|110:CAIXAS"
  "1:24=25:3|55:1|79:550,000|94:55,00|107:0 GRAUS"
  "1:25=60:CONTINUA..."
  "2:14=12:${teskaro1}")
caso(ITENS 11 METODO METODO_A GUIA ex_impressao_guia_transito_teskaro OBSERVACAO PAGINAS 2 LINHAS
  "1:23=5:ITEM 10|78:100,000|91:10,00|110:CAIXAS|122:CONTINUA..."
  "1:25="
  "2:14=5:ITEM 11|78:110,000|91:11,00|110:CAIXAS"
  "2:15=5:${asteriscos74}"
  "2:16=12:${teskaro1}")
# Driscan and Lorcavi: the last product's quantity or volume reaches the
# mark's column, so the mark goes below it.
caso(ITENS 23 METODO METODO_A CERTIFICADO ex_impressao_certificado_sanitario_driscan PAGINAS 2
  LINHAS
  "1:36=7:ITEM 22|101:220,000|118:22,00|130:CAIXAS"
  "1:37=120:CONTINUA..."
  "2:15=7:ITEM 23|101:230,000|118:23,00|130:CAIXAS")
caso(ITENS 12 METODO METODO_A CERTIFICADO ex_impressao_certificado_sanitario_lorcavi_alimentos
  PAGINAS 2 LINHAS
  "1:22=7:ITEM 11|83:110,000|100:11,00|120:CAIXAS"
  "1:23=125:CONTINUA..."
  "1:24=25:3|55:1|83:660,000|98:66,000|120:0 GRAUS"
  "2:12=7:ITEM 12|83:120,000|100:12,00|120:CAIXAS")
# Cortalvo and SabrekBeef: nothing of the last product reaches column 125,
# so the mark is on its line.
caso(ITENS 17 METODO METODO_A CERTIFICADO ex_impressao_certificado_sanitario_cortalvo PAGINAS 2
  LINHAS
  "1:29=5:ITEM 16|84:160,000|102:16,00|110:CAIXAS|125:CONTINUA..."
  "1:30="
  "2:14=5:ITEM 17|84:170,000|102:17,00|110:CAIXAS")
caso(ITENS 11 METODO METODO_A CERTIFICADO ex_impressao_certificado_sanitario_avulso_sabrekbeef
  PAGINAS 2
  LINHAS
  "1:23=5:ITEM 10|86:100,000|100:10,00|111:CAIXAS|125:CONTINUA..."
  "1:25="
  "2:14=5:ITEM 11|86:110,000|100:11,00|111:CAIXAS")
# The Gorvane variants of two plans: a page that ends because the next
# product does not fit has its footer at the same places as the last page,
# the page totals ending where their boxes end.
caso(ITENS 19 METODO METODO_A GUIA ex_ImpressaoGuiaTransitoGorvaneAldrevo PAGINAS 2 LINHAS
  "1:33=8:ITEM 18|91:180,000|108:18,00|122:CAIXAS"
  "1:35=30:3|60:1|86:1.710,000|107:171,00"
  "2:16=8:ITEM 19|91:190,000|108:19,00|122:CAIXAS"
  "2:35=30:3|60:1|88:190,000|108:19,00"
  MESMAS 37 39 41 43 45 47 50)
caso(ITENS 12 METODO METODO_A GUIA ex_impressao_guia_transito_aldrevo COMESTIVEL PAGINAS 2
  LINHAS
  "1:27=26:3|53:3|88:660,000|106:66,00"
  "2:27=26:3|53:3|88:120,000|106:12,00"
  "1:34=89:03"
  MESMAS 29 30 31 32 33 34 40)
# Wistral, an edible note: the town of issue ends where its field ends,
# the date beside it, and the printer prints the town in the block's
# condensed letters (no DC2 to leave them before it), the date in the
# normal ones.
caso(ITENS 3 METODO METODO_A CERTIFICADO ex_impressao_certificado_sanitario_wistral COMESTIVEL
  PAGINAS 1)
string(REPEAT " " 83 antes)
if(NOT texto MATCHES "\n${antes}Uberaba,  [0-9][0-9] ")
  message(FATAL_ERROR "The Wistral certificate's town does not end at column 91:\n${texto}")
endif()
string(REPLACE ".txt" ".prn" prn "${impresso}")
file(READ "${prn}" bytes HEX)
string(HEX "Uberaba," cidade)
string(FIND "${bytes}" "${cidade}" onde)
string(FIND "${bytes}" "12${cidade}" normal)
if(onde EQUAL -1 OR NOT normal EQUAL -1)
  message(FATAL_ERROR "The Wistral certificate prints its town out of the condensed letters: ${bytes}")
endif()

file(REMOVE "${DB}" "${DB}.caso.script")
file(REMOVE_RECURSE "${DB}.files" "${spool}")
