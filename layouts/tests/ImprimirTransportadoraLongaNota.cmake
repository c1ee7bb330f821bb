# A carrier's name and address as long as the register keeps them print on
# the transport lines of the stand-alone Ulvenor forms, the Dalverine and
# Ulvenor return forms and Amastel's invoiced form cut to end a blank before
# the next field of their line: the freight type, the plate, the UF, the
# document and the city print whole at their columns, nothing of the
# carrier's texts after them. Amastel's carrier and driver, condensed, end a
# blank before the freight type on the paper, and its order's note
# observation prints after the condensed packaging clause, not over it.
include(${CMAKE_CURRENT_LIST_DIR}/NotasMistasRomaneio.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PalavrasPdf.cmake)

set(transportadora "Transportadora Rodoviaria de Cargas Frigorificadas e Congelados do Triangulo Mineiro e Alto Paranaib")
set(endereco "Rodovia BR-050 Km 183 Distrito Industrial Norte Galpao 7 Acesso pela Marginal Leste Sul")
set(transportadora_longa
  "UPDATE VORTA_VEN.TRANSPORTADORA SET RAZAO_SOCIAL = '${transportadora}', ENDERECO = '${endereco}', NUMERO = '1234' WHERE SEQUENCIAL_TRANSPORTADORA = 1")

# Fails unless line `linha` of page `pagina` of job 1 holds exactly the
# fields given as "COLUMN:TEXT" (a blank written "_"), each but the last
# cut to end a blank before the next one's column.
function(transporte_confere spool pagina linha)
  set(campos ${ARGN})
  list(LENGTH campos n)
  math(EXPR ultimo "${n} - 1")
  set(esperados)
  foreach(i RANGE 0 ${ultimo})
    list(GET campos ${i} campo)
    string(FIND "${campo}" ":" dois)
    string(SUBSTRING "${campo}" 0 ${dois} coluna)
    math(EXPR dois "${dois} + 1")
    string(SUBSTRING "${campo}" ${dois} -1 texto)
    string(REPLACE "_" " " texto "${texto}")
    if(i LESS ultimo)
      math(EXPR j "${i} + 1")
      list(GET campos ${j} proximo)
      string(REGEX REPLACE ":.*" "" proxima "${proximo}")
      math(EXPR sala "${proxima} - ${coluna} - 1")
      string(SUBSTRING "${texto}" 0 ${sala} texto)
    endif()
    string(REGEX REPLACE " +$" "" texto "${texto}")
    list(APPEND esperados "${coluna}:${texto}")
  endforeach()
  host_print_expect_line("${spool}" 1 ${pagina} ${linha} ${esperados})
endfunction()

# Fails unless page `pagina` of the PDF's words prints `texto` from the
# carrier's column 4 up to the freight type `frete` at 58, ending a column
# short of it, on the line of the plate `placa` at 60.
function(condensado_confere palavras pagina texto frete placa)
  pdf_texto_ate("Amastel" "${palavras}" ${pagina} "${texto}" 4 58 ${placa} 60 ${frete} 58)
endfunction()

# Amastel's invoiced form, on the notes 402 and 602 of romaneio 8 (company
# 2, another branch), a sheet each, with the carrier and driver condensed
# at column 4 before the freight type at 58: 53 columns of 12 a inch hold
# 75 letters of 17.
host_flow_sql(
  "INSERT INTO VORTA_VEN.ITEM_ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, TIPO_ITEM, SEQUENCIAL_PEDIDO) SELECT 8, SEQUENCIAL_NOTA_SAIDA, 1, 1, 1, 'GE', SEQUENCIAL_PEDIDO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 8"
  "UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'COME' WHERE CODIGO_EMPRESA = 2"
  "INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SERIE, SEQUENCIA_NOTA) VALUES (2, '1', 700)"
  "UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 2 WHERE NOTA_SAIDA IN (402, 602)"
  "UPDATE VORTA_VEN.ROMANEIO SET NOME_MOTORISTA = 'Joao Batista Ferreira' WHERE SEQUENCIAL_ROMANEIO = 8"
  "UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = 'ex_impressao_nota_saida_amastel'")
file(COPY_FILE "${DB}" "${DB}.distribuido")
string(SUBSTRING "${transportadora}" 0 75 cortado)
# Each case: the carrier's name, the text printed before the freight type.
set(casos
  "${transportadora}|${cortado}"
  "Transportadora Rodoviaria Frigorificada Ltda|Transportadora Rodoviaria Frigorificada Ltda - Joao Batista Ferreira")
foreach(caso IN LISTS casos)
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 nome)
  list(GET caso 1 esperado)
  file(COPY_FILE "${DB}.distribuido" "${DB}")
  file(REMOVE_RECURSE "${dados}")
  host_flow_sql(
    "UPDATE VORTA_VEN.TRANSPORTADORA SET RAZAO_SOCIAL = '${nome}' WHERE SEQUENCIAL_TRANSPORTADORA = 1")
  host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/imprimir_nota_propria_mista.script")
  notas_mistas_expect_jobs("amastel, ${nome}" 1)
  file(GLOB pdf "${dados}/vorta/spool/1-*.pdf")
  pdf_palavras("${pdf}" palavras)
  foreach(pagina 1 2)
    condensado_confere("${palavras}" ${pagina} "${esperado}" 1 GHJ3K45)
  endforeach()
endforeach()

# Fails unless page `pagina` of the PDF's words prints, on the packaging
# clause's second line (the words at the clause's left edge, a line below
# "Declaramos"), the clause's text `clausula` whole and then `observacao`
# (nothing when empty), the observation starting a blank column of its own
# letters after the clause's last one.
function(observacao_confere palavras pagina clausula observacao)
  set(margem)
  foreach(p IN LISTS palavras)
    string(REPLACE "|" ";" c "${p}")
    list(GET c 0 pg)
    list(GET c 4 t)
    if(pg EQUAL pagina AND t STREQUAL "Declaramos")
      list(GET c 1 margem)
      list(GET c 2 topo53)
    endif()
  endforeach()
  if(NOT margem)
    message(FATAL_ERROR "Page ${pagina} does not print the packaging clause")
  endif()
  set(topo)
  foreach(p IN LISTS palavras)
    string(REPLACE "|" ";" c "${p}")
    list(GET c 0 pg)
    list(GET c 1 e)
    list(GET c 2 t)
    math(EXPR de "${e} - ${margem}")
    if(pg EQUAL pagina AND t GREATER topo53 AND de GREATER -31 AND de LESS 31
       AND (NOT topo OR t LESS topo))
      set(topo ${t})
    endif()
  endforeach()
  set(linha)
  foreach(p IN LISTS palavras)
    string(REPLACE "|" ";" c "${p}")
    list(GET c 0 pg)
    list(GET c 2 t)
    math(EXPR dy "${t} - ${topo}")
    if(pg EQUAL pagina AND dy GREATER -31 AND dy LESS 31)
      list(APPEND linha "${p}")
    endif()
  endforeach()
  string(REPLACE " " ";" primeiras "${observacao}")
  list(LENGTH primeiras n)
  set(lida_clausula "")
  set(lida_observacao "")
  set(fim_clausula 0)
  set(inicio_observacao)
  foreach(p IN LISTS linha)
    string(REPLACE "|" ";" c "${p}")
    list(GET c 1 e)
    list(GET c 3 d)
    list(GET c 4 t)
    if(NOT inicio_observacao AND n GREATER 0)
      list(GET primeiras 0 primeira)
      if(t STREQUAL primeira)
        set(inicio_observacao ${e})
        string(LENGTH "${t}" letras)
        math(EXPR coluna "(${d} - ${e}) / ${letras}")
      endif()
    endif()
    if(inicio_observacao)
      string(APPEND lida_observacao " ${t}")
    else()
      string(APPEND lida_clausula " ${t}")
      set(fim_clausula ${d})
    endif()
  endforeach()
  string(STRIP "${lida_clausula}" lida_clausula)
  string(STRIP "${lida_observacao}" lida_observacao)
  if(NOT lida_clausula STREQUAL clausula OR NOT lida_observacao STREQUAL observacao)
    message(FATAL_ERROR "Page ${pagina} prints on the clause's second line\n[${lida_clausula}] [${lida_observacao}]\nnot\n[${clausula}] [${observacao}]")
  endif()
  if(inicio_observacao)
    math(EXPR folga "${inicio_observacao} - ${fim_clausula} - ${coluna} + 30")
    if(folga LESS 0)
      message(FATAL_ERROR "Page ${pagina}: the observation starts at ${inicio_observacao}, less than a column (${coluna}) after the clause's end at ${fim_clausula}, hundredths of a mm")
    endif()
  endif()
endfunction()

# The order's note observation shares the line of the clause's second
# slice: it prints after the condensed slice, which reads whole, and a long
# one is cut, by its letters, where the form ends (column 96). Each case:
# the observation, then what the line prints of it.
set(clausula "do(s) e acondicionado(s) para suportar os riscos de carregam")
set(casos
  "Entregar na doca 3 ate as 10h|Entregar na doca 3 ate as 10h"
  "Entregar na doca 3 até às 10h, com agendamento prévio pela portaria e a nota em mãos do motorista|Entregar na doca 3 até às 10h, com agendamento prév"
  "|")
foreach(caso IN LISTS casos)
  string(REGEX MATCH "^([^|]*)[|](.*)$" _ "${caso}")
  set(observacao "${CMAKE_MATCH_1}")
  set(esperado "${CMAKE_MATCH_2}")
  file(COPY_FILE "${DB}.distribuido" "${DB}")
  file(REMOVE_RECURSE "${dados}")
  host_flow_sql(
    "UPDATE VORTA_VEN.PEDIDO SET OBSERVACAO_NOTA = '${observacao}' WHERE SEQUENCIAL_PEDIDO IN (SELECT SEQUENCIAL_PEDIDO FROM VORTA_MAT.NOTA_SAIDA WHERE NOTA_SAIDA IN (402, 602))")
  host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/imprimir_nota_propria_mista.script")
  notas_mistas_expect_jobs("amastel, observation [${observacao}]" 1)
  file(GLOB pdf "${dados}/vorta/spool/1-*.pdf")
  pdf_palavras("${pdf}" palavras)
  foreach(pagina 1 2)
    observacao_confere("${palavras}" ${pagina} "${clausula}" "${esperado}")
  endforeach()
endforeach()
file(REMOVE "${DB}.distribuido")

# The forms of the default pitch: each case the form, then its transport
# lines, each a list "LINE,COLUMN:TEXT,..." of the fields as the register
# gives them (a blank written "_").
set(avulsa
  "46,24:${transportadora},91:2,95:ABC1D23,109:MG,114:07.526.557/0001-00"
  "48,24:${endereco}_1234,81:Uberaba")
set(devolucao_ulvenor
  "46,24:${transportadora},91:1,109:MG,114:07.526.557/0001-00"
  "48,24:${endereco}_1234,81:Uberaba")
set(devolucao_dalverine
  "47,2:${transportadora},81:1,85:GHT4B21,107:07.526.557/0001-00"
  "49,2:${endereco}_1234,64:Uberaba,101:MG")
function(transporte_confere_linhas spool pagina)
  foreach(linha IN LISTS ARGN)
    string(REPLACE "," ";" linha "${linha}")
    list(POP_FRONT linha numero)
    transporte_confere("${spool}" ${pagina} ${numero} ${linha})
  endforeach()
endfunction()

# The stand-alone Ulvenor forms, on the full note 80001 of company 2: the
# transport lines on its last sheet.
set(COMPANY 2)
include(${CMAKE_CURRENT_LIST_DIR}/NotaAvulsaCheia.cmake)
file(WRITE "${DB}.cancela.script" "answer cancel\n")
file(WRITE "${DB}.nada.script" "")
nota_avulsa_demo(ex_impressao_nota_avulsa_nestavo "${DB}.cancela.script")
foreach(exportacao ex_impressao_nota_avulsa_ulvenor ex_ImpressaoNotaAvulsaUlvenorNovo)
  nota_avulsa_imprime(${exportacao} ${exportacao} "${DB}.nada.script"
    "INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SERIE, SEQUENCIA_NOTA) VALUES (2, '1', 40)"
    "${transportadora_longa}")
  host_print_expect_pages("${spool}" 1 4)
  transporte_confere_linhas("${spool}" 4 ${avulsa})
endforeach()

# The Dalverine and Ulvenor return forms, on return 1 of client 11, of one
# sheet.
set(casos
  "ex_impressao_nota_devolucao_dalverine|devolucao_dalverine"
  "ex_impressao_nota_devolucao_ulvenor|devolucao_ulvenor"
  "ex_ImpressaoNotaDevolucaoUlvenorNovo|devolucao_ulvenor")
foreach(caso IN LISTS casos)
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 exportacao)
  list(GET caso 1 linhas)
  set(ENV{XDG_DATA_HOME} "${dados}")
  file(REMOVE_RECURSE "${dados}")
  host_print_database(${CMAKE_CURRENT_LIST_DIR}/notas_devolucao_cheias.sql)
  host_flow_sql("${transportadora_longa}")
  host_print(SAME ${exportacao} 1 "${DB}.nada.script")
  host_print_expect_pages("${dados}/vorta/spool" 1 1)
  transporte_confere_linhas("${dados}/vorta/spool" 1 ${${linhas}})
endforeach()
file(REMOVE "${DB}" "${DB}.demo.db" "${DB}.cancela.script" "${DB}.nada.script" "${DB}.dialogo.script"
     "${DB}.ambos.script")
file(REMOVE_RECURSE "${DB}.files" "${DB}.demo" "${dados}" "${DB}.ex_impressao_nota_avulsa_ulvenor"
     "${DB}.ex_ImpressaoNotaAvulsaUlvenorNovo")
