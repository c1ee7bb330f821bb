# A client's name, address, district and city, and a carrier's name and
# address, as long as the register keeps them, print on the stand-alone
# and return forms cut to end a blank before the next field of their line:
# nothing of them stands under the document, the district, the CEP, the
# phone, the freight type or the carrier's city, nor after them. Texts in
# letters narrower or wider than the form's columns are read on the paper.
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/NotaAvulsaCheia.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PalavrasPdf.cmake)

set(nome "Sal e Cia Insumos Ltda Comercio Atacadista de Sal Grosso Refinado e Temperos para Frigorificos SA MG")
set(endereco "Rodovia BR-050 Km 183 Distrito Industrial Norte Galpao 7 Acesso pela Marginal Leste Sul Quadra 12 Lo")
set(bairro "Distrito Industrial III Setor de Armazens e Logistica Norte")
set(cidade "Sao Sebastiao do Paraiso das Aguas Claras do Alto Paranaiba")
set(transportadora "Transportadora Rodoviaria de Cargas Frigorificadas e Congelados do Triangulo Mineiro e Alto Paranaib")
set(longos
  "UPDATE VORTA_FIN.CLIENTE SET RAZAO_SOCIAL = '${nome}', ENDERECO = '${endereco}', NUMERO = '1234', BAIRRO = '${bairro}', CIDADE = '${cidade}' WHERE CODIGO_CLIENTE = 11"
  "UPDATE VORTA_VEN.ENTIDADE SET NOME = '${nome}', ENDERECO = '${endereco}', NUMERO = '1234', BAIRRO = '${bairro}', CIDADE = '${cidade}' WHERE CODIGO_ENTIDADE = 11"
  "UPDATE VORTA_VEN.TRANSPORTADORA SET RAZAO_SOCIAL = '${transportadora}', ENDERECO = '${endereco}', NUMERO = '77' WHERE SEQUENCIAL_TRANSPORTADORA = 1")

# The clerk's answers the forms wait for.
set(respostas
  "nada|"
  "configura|click OK\n"
  "dialogo|answer ok\n"
  "ambos|answer ok\nclick OK\n"
  "imprime|answer ok\nclick Imprime\n"
  "visualiza|click Visualizar\nclick OK\n"
  "dialogo_visualiza|answer ok\nclick Visualizar\nclick OK\n")
foreach(r IN LISTS respostas)
  string(REPLACE "|" ";" r "${r}")
  list(GET r 0 chave)
  list(LENGTH r n)
  set(texto "")
  if(n GREATER 1)
    list(GET r 1 texto)
  endif()
  string(REPLACE "\\n" "\n" texto "${texto}")
  file(WRITE "${DB}.${chave}.script" "${texto}")
endforeach()

# Fails unless job 1 of the spool prints each of `campos` cut to its room.
# A field is "TEXT@LINE,COLUMN,NEXT": the text (N the client's name, P the
# same after the client's code, A the address and number, B the district, C
# the city, T the carrier's name, E its address and number) at its line and
# column, ending a blank before the next field's column NEXT ("=K": a form
# whose letters are wider than its columns, K letters). The client's lines
# are read on the first page, the carrier's on the last; a text longer than
# its room leaves nothing of its end after it on the line.
function(longos_confere rotulo spool campos)
  set(textos_N "${nome}")
  set(textos_P "11 - ${nome}")
  set(textos_A "${endereco} 1234")
  set(textos_B "${bairro}")
  set(textos_C "${cidade}")
  set(textos_T "${transportadora}")
  set(textos_E "${endereco} 77")
  host_print_text("${spool}" 1 impresso)
  string(ASCII 12 ff)
  string(REGEX MATCHALL "${ff}" folhas "${impresso}")
  list(LENGTH folhas ultima)
  math(EXPR ultima "${ultima} + 1")
  string(REPLACE "|" ";" campos "${campos}")
  foreach(campo IN LISTS campos)
    string(REGEX MATCH "^([A-Z])@([0-9]+),([0-9]+),(=?)([0-9]+)$" ok "${campo}")
    if(NOT ok)
      message(FATAL_ERROR "${rotulo}: bad field ${campo}")
    endif()
    set(texto "${textos_${CMAKE_MATCH_1}}")
    set(linha ${CMAKE_MATCH_2})
    set(coluna ${CMAKE_MATCH_3})
    if(CMAKE_MATCH_4)
      set(sala ${CMAKE_MATCH_5})
    else()
      math(EXPR sala "${CMAKE_MATCH_5} - ${coluna} - 1")
    endif()
    set(pagina 1)
    if(CMAKE_MATCH_1 MATCHES "[TE]")
      set(pagina ${ultima})
    endif()
    string(SUBSTRING "${texto}" 0 ${sala} cortado)
    host_print_expect_at("${spool}" 1 ${pagina} ${linha} ${coluna} "${cortado} ")
    string(LENGTH "${texto}" tamanho)
    if(tamanho GREATER sala)
      math(EXPR inicio "${tamanho} - 6")
      string(SUBSTRING "${texto}" ${inicio} 6 fim)
      host_print_line("${spool}" 1 ${pagina} ${linha} impressa)
      math(EXPR depois "${coluna} + ${sala}")
      string(LENGTH "${impressa}" largura)
      set(resto "")
      if(largura GREATER depois)
        string(SUBSTRING "${impressa}" ${depois} -1 resto)
      endif()
      string(FIND "${resto}" "${fim}" achado)
      if(achado GREATER -1)
        message(FATAL_ERROR "${rotulo}, page ${pagina}, line ${linha}: the end of \"${texto}\" "
                            "runs on past its room:\n${impressa}")
      endif()
    endif()
  endforeach()
endfunction()

# Fails unless page 1 of job 1's PDF prints each of `campos` cut to the
# letters its room holds on the paper. `colunas` is "WORD@COLUMN|WORD@COLUMN",
# two words of one line that give the sheet's columns; a field is
# "TEXT@COLUMN,NEXT,LETTERS" (the texts of longos_confere, and O the nature
# of operation after its code), the text from its column, cut to LETTERS,
# ending a blank before the next field's column NEXT.
function(longos_pdf rotulo spool colunas campos)
  set(textos_N "${nome}")
  set(textos_P "11 - ${nome}")
  set(textos_A "${endereco} 1234")
  set(textos_B "${bairro}")
  set(textos_O "1101-Compra para industrialização")
  file(GLOB pdf "${spool}/1-*.pdf")
  pdf_palavras("${pdf}" palavras)
  string(REGEX MATCH "^(.+)@([0-9]+)\\|(.+)@([0-9]+)$" ok "${colunas}")
  set(ancora "${CMAKE_MATCH_1}")
  set(coluna ${CMAKE_MATCH_2})
  set(outra "${CMAKE_MATCH_3}")
  set(outra_coluna ${CMAKE_MATCH_4})
  string(REPLACE "|" ";" campos "${campos}")
  foreach(campo IN LISTS campos)
    string(REGEX MATCH "^([A-Z])@([0-9]+),([0-9]+),([0-9]+)$" ok "${campo}")
    if(NOT ok)
      message(FATAL_ERROR "${rotulo}: bad field ${campo}")
    endif()
    set(de ${CMAKE_MATCH_2})
    set(ate ${CMAKE_MATCH_3})
    string(SUBSTRING "${textos_${CMAKE_MATCH_1}}" 0 ${CMAKE_MATCH_4} cortado)
    string(REGEX REPLACE " +$" "" cortado "${cortado}")
    pdf_texto_ate("${rotulo}" "${palavras}" 1 "${cortado}" ${de} ${ate} "${ancora}" ${coluna}
                  "${outra}" ${outra_coluna})
  endforeach()
endfunction()

# The forms whose client texts are condensed or wider than their columns,
# read on the paper: Tavessa's name, address and district at 17 letters an
# inch on a form of 10 (and the stub's name before the value), Nestavo's
# name and nature of operation at 10 letters an inch on a form of 12.
set(pdf_ex_impressao_nota_avulsa_tavessa
    "04.252.011/0001-10@53|11@2" "P@2,53,85|A@2,49,77|B@49,62,20|P@24,57,54")
set(pdf_ex_impressao_nota_devolucao_tavessa ${pdf_ex_impressao_nota_avulsa_tavessa})
set(pdf_ex_impressao_nota_avulsa_nestavo "04.252.011/0001-10@62|Sal@2" "N@2,62,49|O@2,30,22")

# Prints stand-alone note 80001 with the export and the clerk's answers
# ("answers/company" hands it to a plant's company, 2 otherwise), the note
# numbered from its company's sequence and carried by carrier 1: `nota`
# adds its SET clauses to the note's row, the rest are statements run
# first. Sets `spool` to the one job's spool.
function(avulsa_imprime exportacao resposta nota)
  set(empresa 2)
  if(resposta MATCHES "^(.*)/([0-9]+)$")
    set(resposta "${CMAKE_MATCH_1}")
    set(empresa ${CMAKE_MATCH_2})
  endif()
  file(COPY_FILE "${DB}.demo.db" "${DB}")
  host_flow_sql(
    "INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SERIE, SEQUENCIA_NOTA) VALUES (${empresa}, '1', 40)"
    "UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = NULL, SEQUENCIAL_TRANSPORTADORA = 1, PLACA_VEICULO = 'ABC1D23', CODIGO_EMPRESA = ${empresa}${nota} WHERE SEQUENCIAL_NOTA_SAIDA = 80001"
    ${ARGN})
  set(ENV{XDG_DATA_HOME} "${DB}.dados")
  file(REMOVE_RECURSE "${DB}.dados")
  host_print(SAME ${exportacao} 80001 "${DB}.${resposta}.script")
  set(spool "${DB}.dados/vorta/spool" PARENT_SCOPE)
  host_print_expect_jobs("${DB}.dados/vorta/spool" 1)
endfunction()

# The stand-alone forms, on the demo's note 80001 of company 2 for client
# 11, carried by carrier 1. Each case: the export, the clerk's answers
# (after a "/", the company of a plant that has its own form), the fields. Tavessa's client name, address and district are printed
# condensed in its own cuts; its city and carrier are read.
file(WRITE "${DB}.cancela.script" "answer cancel\n")
nota_avulsa_demo(ex_impressao_nota_avulsa_nestavo "${DB}.cancela.script")
set(avulsas
  "ex_impressao_nota_avulsa_nestavo|dialogo|N@11,2,=49|A@13,2,=41|B@13,53,=15|C@15,2,=29|T@46,2,56|E@48,2,48"
  "ex_impressao_nota_avulsa_nestavonorte|dialogo|N@10,2,62|A@12,2,53|B@12,53,73|C@14,2,37|T@45,4,57|E@47,4,48"
  "ex_impressao_nota_avulsa_rusmelo|dialogo|N@12,2,62|A@14,2,52|B@14,52,73|C@16,2,37|T@47,4,55|E@49,4,48"
  "ex_impressao_nota_avulsa_brantel|ambos|P@12,2,104|A@14,4,90|B@14,90,124|C@16,4,66|T@44,2,98|E@46,2,82"
  "ex_impressao_nota_avulsa_brantelcp|dialogo|P@17,2,104|A@19,4,79|B@19,79,124|C@21,4,66|T@47,2,98|E@49,2,82"
  "ex_impressao_nota_avulsa_lumbrel|configura|P@18,12,110|A@21,12,86|B@21,86,120|C@23,12,66|T@68,12,99|E@71,12,87"
  "ex_ImpressaoNotaAvulsaEkron|configura|P@15,12,110|A@18,12,86|B@18,86,120|C@20,12,66|T@65,12,102|E@67,12,87"
  "ex_impressao_nota_avulsa_quilbra|configura|P@17,12,110|A@20,12,86|B@20,86,120|C@22,12,66|T@67,12,99|E@70,12,87"
  "ex_impressao_nota_avulsa_tavessa|visualiza|C@18,2,38|T@52,2,50|E@54,2,44"
  "ex_impressao_nota_avulsa_pirulan|dialogo_visualiza|P@15,2,110|A@17,2,90|B@17,90,130|C@20,2,75|T@67,2,89|E@69,2,75"
  "ex_impressao_nota_avulsa_dalverin|nada|N@10,2,90|A@12,2,65|B@12,65,104|C@14,2,84|T@47,2,81|E@49,2,64"
  "ex_impressao_nota_avulsa_jolvent|imprime|N@14,2,63|A@16,2,49|B@16,49,73|C@18,2,45|T@63,4,56|E@65,4,48"
  "ex_impressao_nota_avulsa_amastel|configura|N@10,2,63|A@12,2,48|B@12,48,73|C@14,2,45|T@47,4,58|E@49,4,48"
  "ex_impressao_nota_avulsa_velmora|imprime|P@17,5,115|A@19,5,85|B@19,85,128|C@21,5,70|T@50,9,94|E@52,9,79"
  "ex_impressao_nota_avulsa_morvalia|ambos|P@11,1,104|A@13,1,80|B@13,80,124|C@15,1,66|T@47,1,94|E@49,1,82"
  "ex_impressao_nota_avulsa_pexaron|imprime|P@15,12,110|A@17,12,86|B@17,86,120|C@19,12,80|T@71,12,93|E@73,12,87"
  "ex_ImpressaoNotaAvulsaZolvita|configura|P@12,1,96|A@14,1,83|B@14,83,111|C@16,1,68|T@46,2,73|E@48,2,70"
  "ex_ImpressaoNotaAvulsaKantremoIlvaro|configura|P@12,1,112|A@14,1,83|B@14,83,120|C@16,1,72|T@64,3,101|E@66,3,76"
  "ex_impressao_nota_avulsa_gorvane|configura|P@16,1,96|A@19,1,83|B@19,83,112|C@21,1,61|T@63,2,95|E@65,2,90"
  "ex_impressao_nota_avulsa_gorvane_carvessi|configura|P@11,5,92|A@13,5,81|B@13,81,104|C@15,5,61|T@48,5,89|E@50,5,74"
  "ex_impressao_nota_avulsa_gorvane_belquino|configura|B@13,81,103"
  "ex_impressao_nota_avulsa_gorvane_continuo|configura|P@13,3,104|A@15,3,90|B@15,90,119|C@17,3,66|T@63,3,99|E@65,3,96"
  "ex_impressao_nota_avulsa_gorvane_plimvar|configura|P@13,3,104|A@16,3,90|B@16,90,119|C@19,3,66|T@60,3,92|E@62,3,80"
  "ex_impressao_nota_avulsa_gorvane_hostrava|configura|P@12,3,104|A@14,3,90|B@14,90,119|C@16,3,66|T@58,3,99|E@60,3,96"
  "ex_impressao_nota_avulsa_brantel|dialogo/6|P@12,5,105|A@14,5,90|B@14,90,124|C@16,5,66|T@44,4,100|E@46,4,84"
  "ex_impressao_nota_avulsa_amastel|configura/3|N@9,2,63|A@11,2,48|B@11,48,73|C@13,2,45|T@46,4,58|E@48,4,48"
  "ex_impressao_nota_avulsa_amastel|configura/7|N@11,2,62|A@13,2,53|B@13,53,71|C@15,2,39|T@46,2,56|E@48,2,50")
foreach(caso IN LISTS avulsas)
  string(REPLACE "|" ";" caso "${caso}")
  list(POP_FRONT caso exportacao resposta)
  string(REPLACE ";" "|" caso "${caso}")
  avulsa_imprime(${exportacao} ${resposta} ", CODIGO_NATUREZA_OPERACAO = 1101" ${longos})
  longos_confere("${exportacao}" "${spool}" "${caso}")
  if(DEFINED pdf_${exportacao})
    longos_pdf("${exportacao}" "${spool}" ${pdf_${exportacao}})
  endif()
endforeach()

# A client's state registration of the register's 20 digits, laid out in
# its state's mask past its box, ends a blank before the hour of its line;
# a volume species and a brand of the 60 letters the note keeps end a blank
# before the next field of their line, the weights printed whole. Each
# case: the export, the answers (and plant), the line, the column and what
# stands from there.
set(especie "CAIXAS DE PAPELAO ONDULADO COM CARNE BOVINA CONGELADA EM PEC")
set(marca "MARCA FRIGORIFICO BOVINO DO TRIANGULO MINEIRO E ALTO PARANAI")
set(inscricao_volumes
  "ex_impressao_nota_avulsa_amastel|configura/3|13|63|062.307.904.008.123.4 "
  "ex_impressao_nota_avulsa_amastel|configura/7|15|63|062.307.904.008.123.45 "
  "ex_impressao_nota_avulsa_jolvent|imprime|67|10|12345     CAIXAS DE PAPELAO ONDULADO COM CARNE BOVINA CONGELA 1234,500     1100,250"
  "ex_impressao_nota_avulsa_amastel|configura|51|10|12345     CAIXAS DE PAPELAO ONDULADO COM CARNE BOVINA CONGELA 1234,500     1100,250"
  "ex_impressao_nota_avulsa_nestavo|dialogo|50|10|12345     CAIXAS DE PAPELAO ONDULADO COM CARNE BOVINA CO 1234,500         1100,250"
  "ex_impressao_nota_avulsa_ulvenor|dialogo|50|30|12345           CAIXAS DE PAPELAO DIVERSAS                              1.234,500        1.100,250"
  "ex_impressao_nota_avulsa_tavessa|visualiza|56|6|12345        CAIXAS DE PAP MARCA FRIGORIFICO BOVI    1234,50       1100,25"
  "ex_impressao_nota_avulsa_pirulan|dialogo_visualiza|72|6|12345                   CAIXAS DE PAPELAO O MARCA FRIGORIFICO BOVINO DO TRIANGULO M    1234,50 ")
foreach(caso IN LISTS inscricao_volumes)
  string(REPLACE "|" ";" caso "${caso}")
  list(POP_FRONT caso exportacao resposta linha coluna esperado)
  avulsa_imprime(${exportacao} ${resposta}
    ", QUANTIDADE_VOLUMES = 12345, ESPECIE_VOLUMES = '${especie}', MARCA = '${marca}', PESO_BRUTO = 1234.5, PESO_LIQUIDO = 1100.25"
    "UPDATE VORTA_VEN.ENTIDADE SET RG_INSCRICAO = '06230790400812345678' WHERE CODIGO_ENTIDADE = 11"
    ${longos})
  host_print_expect_at("${spool}" 1 1 ${linha} ${coluna} "${esperado}")
endforeach()

# Pirulan's stub, signed on delivery, cuts a trade name of the register's
# length before the plate, the note's number after it; an item total of a
# million or more on the stand-alone forms ends a blank before the ICMS
# rate, and a unit value wider than its box makes room the same way, every
# amount whole. Each case: the export, the answers, the SQL, the
# line, the column and what stands from there.
set(fantasia "Frigorifico e Distribuidora de Carnes Sal e Cia do Triangulo Mineiro e Alto Paranaiba Unidade Norte")
set(cliente_fantasia "UPDATE VORTA_FIN.CLIENTE SET NOME_FANTAZIA = '${fantasia}' WHERE CODIGO_CLIENTE = 11")
set(milhao "UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET VALOR_TOTAL = 1234567.89, VALOR_UNITARIO = 25, ICMS = 12 WHERE SEQUENCIAL_NOTA_SAIDA = 80001")
set(unitario "UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET VALOR_TOTAL = 1234567.89, VALOR_UNITARIO = 123456.78, ICMS = 12 WHERE SEQUENCIAL_NOTA_SAIDA = 80001")
set(canhoto_valores
  "ex_impressao_nota_avulsa_pirulan|dialogo_visualiza|${cliente_fantasia}|90|80|Frigorifico e Distribuidora de Carnes Sal e Cia do  ABC1D23            000001"
  "ex_impressao_nota_avulsa_nestavo|dialogo|${milhao}|19|72|   25,00 1.234.567,89 12"
  "ex_impressao_nota_avulsa_nestavonorte|dialogo|${milhao}|22|72|   25,00 1.234.567,89 12"
  "ex_impressao_nota_avulsa_rusmelo|dialogo|${milhao}|20|72|   25,00 1.234.567,89 12"
  "ex_impressao_nota_avulsa_nestavo|dialogo|${unitario}|19|60|001 10,00 123.456,78 1.234.567,89 12"
  "ex_impressao_nota_avulsa_brantelcp|dialogo|${milhao}|24|122|25,0000              1.234.567,89 12,0"
  "ex_impressao_nota_avulsa_jolvent|imprime|${milhao}|26|74|25,0000 1.234.567,89 12"
  "ex_impressao_nota_avulsa_velmora|imprime|${milhao}|28|126|25,00               1.234.567,89 12,00"
  "ex_impressao_nota_avulsa_gorvane_carvessi|configura|${milhao}|22|109|25,0000     1.234.567,89 12,0"
  "ex_impressao_nota_avulsa_lumbrel|configura|${milhao}|35|127|25,0000          1.234.567,89 12,0"
  "ex_impressao_nota_avulsa_quilbra|configura|${milhao}|34|127|25,0000          1.234.567,89 12,0"
  "ex_impressao_nota_avulsa_tavessa|visualiza|${milhao}|25|50|001    25,00 1.234.567,89 12")
foreach(caso IN LISTS canhoto_valores)
  string(REPLACE "|" ";" caso "${caso}")
  list(POP_FRONT caso exportacao resposta sql linha coluna esperado)
  avulsa_imprime(${exportacao} ${resposta} "" "${sql}")
  host_print_expect_at("${spool}" 1 1 ${linha} ${coluna} "${esperado}")
endforeach()

# Prints each return of `devolucoes` ("export|answer|places...") from the
# database kept as DB.devolucoes, on a spool of its own, and reads its
# places.
function(devolucoes_confere)
  foreach(caso IN LISTS devolucoes)
    string(REPLACE "|" ";" caso "${caso}")
    list(POP_FRONT caso exportacao resposta)
    string(REPLACE ";" "|" caso "${caso}")
    file(COPY_FILE "${DB}.devolucoes" "${DB}")
    set(ENV{XDG_DATA_HOME} "${DB}.dados")
    file(REMOVE_RECURSE "${DB}.dados")
    host_print(SAME ${exportacao} 1 "${DB}.${resposta}.script")
    set(spool "${DB}.dados/vorta/spool")
    host_print_expect_jobs("${spool}" 1)
    longos_confere("${exportacao}" "${spool}" "${caso}")
    if(DEFINED pdf_${exportacao})
      longos_pdf("${exportacao}" "${spool}" ${pdf_${exportacao}})
    endif()
  endforeach()
endfunction()

# The return forms, on return 1 of client 11, of two sheets.
unset(COMPANY)
unset(COMPANY CACHE)
set(devolucoes
  "ex_impressao_nota_devolucao_amastel|configura|N@10,2,64|A@12,2,48|B@12,48,73|C@14,2,60|T@47,4,58|E@49,4,48"
  "ex_impressao_nota_devolucao_brantel|dialogo|P@12,2,104|A@14,4,90|B@14,90,124|C@16,4,66|T@44,2,98|E@46,2,82"
  "ex_impressao_nota_devolucao_brantelcp|dialogo|P@17,2,104|A@19,4,79|B@19,79,124|C@21,4,66|T@47,2,98|E@49,2,82"
  "ex_impressao_nota_devolucao_gorvane|configura|P@16,1,96|A@19,1,83|B@19,83,112|C@21,1,61|T@63,2,95|E@65,2,90"
  "ex_impressao_nota_devolucao_gorvane_hostrava|configura|P@12,3,104|A@14,3,90|B@14,90,119|C@16,3,64|T@58,3,99|E@60,3,96"
  "ex_impressao_nota_devolucao_gorvane_plimvar|configura|P@13,3,104|A@16,3,90|B@16,90,119|C@19,3,66|T@60,3,92|E@62,3,80"
  "ex_impressao_nota_devolucao_morvalia|dialogo|P@11,1,104|A@13,1,80|B@13,80,124|C@15,1,66|T@47,1,94|E@49,1,82"
  "ex_impressao_nota_devolucao_nestavonorte|dialogo|P@10,2,110|A@12,2,90|B@12,90,123|C@14,2,64|T@45,4,94|E@47,4,82"
  "ex_impressao_nota_devolucao_pirulan|visualiza|P@15,2,110|A@17,2,90|B@17,90,130|C@20,2,75|T@67,2,89|E@69,2,75"
  "ex_impressao_nota_devolucao_tavessa|ambos|C@18,2,38|T@52,2,50|E@54,2,44")
host_print_database(${CMAKE_CURRENT_LIST_DIR}/notas_devolucao_cheias.sql)
host_flow_sql(${longos})
file(COPY_FILE "${DB}" "${DB}.devolucoes")
devolucoes_confere()

# The Brantel returns' volume species of the 30 letters the return keeps
# ends a blank before the form's brand, on the return's last sheet.
file(COPY_FILE "${DB}.devolucoes" "${DB}")
host_flow_sql("UPDATE VORTA_MAT.NOTA_ENTRADA SET ESPECIE_VOLUMES = 'CAIXAS PAPELAO CARNE CONGELADA' WHERE SEQUENCIAL_NOTA_ENTRADA = (SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = 1)")
file(COPY_FILE "${DB}" "${DB}.especie")
foreach(caso "ex_impressao_nota_devolucao_brantel|48" "ex_impressao_nota_devolucao_brantelcp|51")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 exportacao)
  list(GET caso 1 linha)
  file(COPY_FILE "${DB}.especie" "${DB}")
  set(ENV{XDG_DATA_HOME} "${DB}.dados")
  file(REMOVE_RECURSE "${DB}.dados")
  host_print(SAME ${exportacao} 1 "${DB}.dialogo.script")
  set(spool "${DB}.dados/vorta/spool")
  host_print_expect_jobs("${spool}" 1)
  host_print_expect_at("${spool}" 1 2 ${linha} 12 "120     CAIXAS PAPELAO CARNE CONGELAD BRANTEL ")
endforeach()

# The Morvalia return prints its carrier's document in the mask of the
# carrier's kind however the register keeps it, and a "." or a document
# without digits as it stands, on the transport line of its last sheet.
# Each case: the carrier's kind, its stored document, the document printed.
set(documentos
  "J|07526557000100|07.526.557/0001-00"
  "F|12345678901|123.456.789-01"
  "J|.|."
  "J|ISENTO|ISENTO"
  "F|ISENTO|ISENTO")
foreach(caso IN LISTS documentos)
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 tipo)
  list(GET caso 1 guardado)
  list(GET caso 2 impresso)
  file(COPY_FILE "${DB}.devolucoes" "${DB}")
  host_flow_sql(
    "UPDATE VORTA_VEN.TRANSPORTADORA SET CGC = '${guardado}' WHERE SEQUENCIAL_TRANSPORTADORA = 1"
    "UPDATE VORTA_VEN.ENTIDADE SET TIPO_ENTIDADE = '${tipo}' WHERE ID_ENTIDADE = (SELECT ID_ENTIDADE FROM VORTA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = 1)")
  set(ENV{XDG_DATA_HOME} "${DB}.dados")
  file(REMOVE_RECURSE "${DB}.dados")
  host_print(SAME ex_impressao_nota_devolucao_morvalia 1 "${DB}.dialogo.script")
  set(spool "${DB}.dados/vorta/spool")
  host_print_expect_jobs("${spool}" 1)
  host_print_text("${spool}" 1 folhas)
  string(ASCII 12 ff)
  string(REGEX MATCHALL "${ff}" folhas "${folhas}")
  list(LENGTH folhas ultima)
  math(EXPR ultima "${ultima} + 1")
  host_print_expect_at("${spool}" 1 ${ultima} 47 128 "${impresso} ")
endforeach()

# The forms that hold fewer rows, on the same return of three of them.
set(devolucoes
  "ex_ImpressaoNotaDevolucaoZolvita|configura|P@12,1,96|A@14,1,83|B@14,83,111|C@16,1,68|T@46,2,73|E@48,2,70"
  "ex_impressao_nota_devolucao_lumbrel|configura|P@18,12,101|A@20,12,83|B@20,83,112|C@23,12,65|T@63,12,93|E@65,12,85"
  "ex_ImpressaoNotaDevolucaoEkron|configura|P@15,12,114|A@17,12,89|B@17,89,121|C@20,12,66|T@65,12,102|E@67,12,87"
  "ex_impressao_nota_devolucao_gorvane_carvessi|configura|P@11,5,92|A@13,5,81|B@13,81,104|C@15,5,61|T@48,5,89|E@50,5,74"
  "ex_impressao_nota_devolucao_gorvane_belquina|configura|B@13,81,103"
  "ex_impressao_nota_devolucao_velmora|imprime|P@17,9,115|A@19,9,89|B@19,89,128|C@21,9,70|T@50,9,92|E@52,9,79")
file(COPY_FILE "${DB}.devolucoes" "${DB}")
host_flow_sql("DELETE FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE = 1 AND ID_DEVOLUCAO_CLIENTE_ITEM > 3")
file(COPY_FILE "${DB}" "${DB}.devolucoes")
devolucoes_confere()

foreach(r IN LISTS respostas)
  string(REGEX REPLACE "\\|.*" "" chave "${r}")
  file(REMOVE "${DB}.${chave}.script")
endforeach()
file(REMOVE "${DB}" "${DB}.demo.db" "${DB}.devolucoes" "${DB}.especie" "${DB}.cancela.script")
file(REMOVE_RECURSE "${DB}.files" "${DB}.demo" "${DB}.dados")
