# The report of the day's XML import divergences, printed from the mapping
# form: every field whole on the A4 sheet, nothing drawn over anything else,
# a long user name and a long description wrapped inside their columns; the
# header's title, company and column titles, the lines and the footer each
# in its font and at its place, three rules across the header that strike
# no text, and the footer's page count read as "1 de 1".
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../livestock/purchasing/tests/TextosSobrepostos.cmake)
set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
set(chave 31261245678123000114550010000123901000123908)

set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_dados_xml SCRIPT "${abre}")
host_flow_sql("INSERT INTO VORTA_MAT.DIVERGENCIAS_SEFAZ (CODIGO_RETORNO_SEFAZ, DESCRICAO_SEFAZ) VALUES (539, 'Duplicidade de NF-e com diferenca na Chave de Acesso')")
host_flow_sql("INSERT INTO VORTA_MAT.DIVERGENCIA_XML (ID_DIVERGENCIA_XML, DATA_IMPORTACAO, USUARIO_IMPORTACAO, CHAVE_NFE, CODIGO_EMPRESA, CODIGO_RETORNO_SEFAZ) VALUES (1, SYSDATE, 'DEMO', '${chave}', 1, 539)")
host_flow_sql("INSERT INTO VORTA_MAT.DIVERGENCIA_XML (ID_DIVERGENCIA_XML, DATA_IMPORTACAO, USUARIO_IMPORTACAO, CHAVE_NFE, CODIGO_EMPRESA, CODIGO_RETORNO_SEFAZ) VALUES (2, SYSDATE, 'ALMOXARIFADO_CENTRAL_UBERABA1', '35261277888999000100550010000077021000077025', 1, 539)")
host_flow_run(ON_SAME_DB EXPORT executa_dados_xml)

file(GLOB pdf "${dados}/vorta/spool/*DIVERGENCIAS*.pdf")
list(LENGTH pdf impressos)
if(NOT impressos EQUAL 1)
  message(FATAL_ERROR "The report is not in the spool once: ${pdf}\n${console}")
endif()

# Every word with its box (points): the key's 44 digits as one word inside
# the sheet, the import's time with its seconds on the key's line.
execute_process(COMMAND pdftotext -bbox "${pdf}" - OUTPUT_VARIABLE caixas RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pdftotext could not read ${pdf}")
endif()
string(REGEX MATCH "width=\"([0-9.]+)\"" _ "${caixas}")
set(largura "${CMAKE_MATCH_1}")
foreach(k ${chave} 35261277888999000100550010000077021000077025)
  if(NOT caixas MATCHES "yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">${k}</word>")
    message(FATAL_ERROR "The key ${k} is not printed whole:\n${caixas}")
  endif()
  set(topo "${CMAKE_MATCH_1}")
  if(CMAKE_MATCH_2 GREATER largura)
    message(FATAL_ERROR "The key ${k} runs off the sheet (${CMAKE_MATCH_2} of ${largura})")
  endif()
  string(REPLACE "." "\\." topo "${topo}")
  if(NOT caixas MATCHES "yMin=\"${topo}\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">[0-2][0-9]:[0-5][0-9]:[0-5][0-9]</word>")
    message(FATAL_ERROR "The import's time is not whole on the line of ${k}:\n${caixas}")
  endif()
endforeach()
# The words of a column (its left and right edges in points, the sheet's
# margin of 18 included), one after another as the lines read: a wrapped
# description and user name come back whole.
string(REGEX MATCHALL "<word xMin=\"[0-9.]+\"[^>]*>[^<]*</word>" palavras "${caixas}")
foreach(caso "98|159|ALMOXARIFADO_CENTRAL_UBERABA1" "232|376|Duplicidade de NF-e com diferenca na Chave de Acesso")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 esquerda)
  list(GET caso 1 direita)
  list(GET caso 2 texto)
  set(coluna "")
  foreach(p IN LISTS palavras)
    string(REGEX MATCH "xMin=\"([0-9]+)[^>]*>([^<]*)<" _ "${p}")
    if(NOT CMAKE_MATCH_1 LESS esquerda AND CMAKE_MATCH_1 LESS direita)
      string(APPEND coluna "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  string(REPLACE " " "" junto "${texto}")
  string(FIND "${coluna}" "${junto}" em)
  if(em EQUAL -1)
    message(FATAL_ERROR "\"${texto}\" is cut on the print: ${coluna}")
  endif()
endforeach()
pdf_sem_textos_sobrepostos("The divergence report" "${pdf}")

# Where the texts stand (points from the sheet's left edge, the margin of
# 18 included): the title ends on the header's right, "Empresa:" and the
# company start on its left, the key's column at 127 mm from the margin
# and the footer's texts in their boxes, right-aligned where they are.
foreach(caso "ENTRADA|xMax|575" "Empresa:|xMin|20" "Frigorífico|xMin|67" "Chave|xMin|378"
             "${chave}|xMin|378" "VORTA|xMax|158" "Usuário:|xMin|168" "Emissão:|xMax|437")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 texto)
  list(GET caso 1 borda)
  list(GET caso 2 esperado)
  if(NOT caixas MATCHES "<word xMin=\"([0-9]+)[.0-9]*\" yMin=\"[0-9.]+\" xMax=\"([0-9]+)[.0-9]*\" yMax=\"[0-9.]+\">${texto}</word>")
    message(FATAL_ERROR "\"${texto}\" is not on the print:\n${caixas}")
  endif()
  set(achado ${CMAKE_MATCH_1})
  if(borda STREQUAL "xMax")
    set(achado ${CMAKE_MATCH_2})
  endif()
  math(EXPR desvio "${achado} - ${esperado}")
  if(desvio GREATER 1 OR desvio LESS -1)
    message(FATAL_ERROR "\"${texto}\" has its ${borda} at ${achado} points, not at ${esperado}")
  endif()
endforeach()
if(NOT caixas MATCHES "<word xMin=\"53[56]\\.[0-9]+\"[^>]*>1</word>")
  message(FATAL_ERROR "The page count does not start at 182.5 mm from the margin:\n${caixas}")
endif()

# The header's three rules across the printable width (strokes from one
# margin to the other, their height from the sheet's top of 842 points):
# under the title, under the company and under the column titles, each
# above the text that follows.
execute_process(COMMAND pdftocairo -svg "${pdf}" - OUTPUT_VARIABLE svg RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pdftocairo could not read ${pdf}")
endif()
string(REGEX MATCHALL "d=\"M 1[78]\\.[0-9]+ [0-9.]+ L 57[0-9]\\.[0-9]+ [0-9.]+ \""
       reguas "${svg}")
list(LENGTH reguas n)
if(NOT n EQUAL 3)
  message(FATAL_ERROR "The header has ${n} rules across the page, not 3:\n${svg}")
endif()
set(alturas)
foreach(r IN LISTS reguas)
  string(REGEX MATCH "L 57[0-9]\\.[0-9]+ ([0-9]+)" _ "${r}")
  math(EXPR altura "842 - ${CMAKE_MATCH_1}")
  list(APPEND alturas ${altura})
endforeach()
list(SORT alturas COMPARE NATURAL)
# rule|the word above it|the word under it
foreach(caso "0|RELATÓRIO|Empresa:" "1|Empresa:|Data" "2|Data|${chave}")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 i)
  list(GET caso 1 acima)
  list(GET caso 2 abaixo)
  list(GET alturas ${i} altura)
  string(REGEX MATCH "yMax=\"([0-9]+)[.0-9]*\">${acima}</word>" _ "${caixas}")
  set(fim_acima ${CMAKE_MATCH_1})
  string(REGEX MATCH "yMin=\"([0-9]+)[.0-9]*\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">${abaixo}</word>" _ "${caixas}")
  set(inicio_abaixo ${CMAKE_MATCH_1})
  if(NOT altura GREATER fim_acima OR NOT altura LESS inicio_abaixo)
    message(FATAL_ERROR "The rule at ${altura} points does not run between \"${acima}\" (to ${fim_acima}) and \"${abaixo}\" (from ${inicio_abaixo})")
  endif()
endforeach()

# The footer as the spool's text reads it: the print date and the page of
# the pages, then the system and the user.
host_print_expect_at("${dados}/vorta/spool" 1 1 9 34 "1 de 1" 10 1
                     "Sistemas Corporativos - VORTA | Usuário: DEMO")

# The fonts: the title, "Empresa:" and the company bold at 10 points, the
# column titles and the lines bold at 8, the footer at 10 and not bold.
execute_process(COMMAND pdftohtml -xml -stdout -i -q -zoom 1 "${pdf}" OUTPUT_VARIABLE xml
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pdftohtml could not read ${pdf}")
endif()
string(REGEX MATCHALL "<fontspec id=\"[0-9]+\" size=\"[0-9]+\"" especificacoes "${xml}")
foreach(e IN LISTS especificacoes)
  string(REGEX MATCH "id=\"([0-9]+)\" size=\"([0-9]+)\"" _ "${e}")
  set(tamanho_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()
foreach(caso "RELATÓRIO DE DIVERGENCIAS|10|<b>" "Data Importação|8|<b>" "Cód\\. Divergencia|8|<b>"
        "Descrição Divergencia|8|<b>" "Chave NFe|8|<b>" "${chave}|8|<b>" "Empresa:|10|<b>"
        "Frigorífico Modelo Ltda|10|<b>" "Sistemas Corporativos - VORTA|10|"
        "Usuário: DEMO|10|" "1 de 1|10|")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 texto)
  list(GET caso 1 esperado)
  list(LENGTH caso n)
  set(negrito "")
  if(n GREATER 2)
    list(GET caso 2 negrito)
  endif()
  if(NOT xml MATCHES "font=\"([0-9]+)\">(<b>)?[^<]*${texto}")
    message(FATAL_ERROR "\"${texto}\" is not on the print:\n${xml}")
  endif()
  set(fonte ${CMAKE_MATCH_1})
  if(NOT "${CMAKE_MATCH_2}" STREQUAL "${negrito}" OR NOT tamanho_${fonte} EQUAL esperado)
    message(FATAL_ERROR "\"${texto}\" is printed at ${tamanho_${fonte}} points \"${CMAKE_MATCH_2}\", not at ${esperado} \"${negrito}\":\n${xml}")
  endif()
endforeach()

# A day of more divergences than a page holds: each page's footer counts
# its page of the two.
set(linhas)
foreach(id RANGE 3 42)
  list(APPEND linhas "INSERT INTO VORTA_MAT.DIVERGENCIA_XML (ID_DIVERGENCIA_XML, DATA_IMPORTACAO, USUARIO_IMPORTACAO, CHAVE_NFE, CODIGO_EMPRESA, CODIGO_RETORNO_SEFAZ) VALUES (${id}, SYSDATE, 'DEMO', '${chave}', 1, 539)")
endforeach()
host_flow_sql(${linhas})
host_flow_run(ON_SAME_DB EXPORT executa_dados_xml)
host_print_expect_pages("${dados}/vorta/spool" 2 2)
host_print_text("${dados}/vorta/spool" 2 impresso)
string(ASCII 12 quebra)
if(NOT impresso MATCHES "\\| 1 de 2\n[^${quebra}]*${quebra}.*\\| 2 de 2\n")
  message(FATAL_ERROR "The footers do not count the pages \"1 de 2\" and \"2 de 2\":\n${impresso}")
endif()
file(REMOVE "${DB}" "${abre}")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
