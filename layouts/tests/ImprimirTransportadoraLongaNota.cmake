# A carrier's name and address as long as the register keeps them print on
# the transport lines of the stand-alone Ulvenor forms, the Dalverine and
# Ulvenor return forms and Amastel's invoiced form cut to end a blank before
# the next field of their line: the freight type, the plate, the UF, the
# document and the city print whole at their columns, nothing of the
# carrier's texts after them. Amastel's carrier and driver, condensed, end a
# blank before the freight type on the paper.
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
