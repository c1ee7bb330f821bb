# The invoiced note of romaneio 8 for a client and a carrier whose name,
# address, district and town are as long as the register keeps them,
# printed from "Notas Faturadas" on the forms that lay out their own
# recipient block or carrier lines: each text ends a blank before the next
# field of its line (the document, the district, the CEP, the phone, the
# freight type, the carrier's town), so that nothing of it stands under
# that field or after it.
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PalavrasPdf.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

host_flow_run()

set(nome "Sal e Cia Insumos Ltda Comercio Atacadista de Sal Grosso Refinado e Temperos para Frigorificos SA ME")
set(endereco "Rodovia BR-050 Km 183 Distrito Industrial Norte Galpao 7 Acesso pela Marginal Leste Sul Quadra 120 B")
set(bairro "Distrito Industrial II Setor de Armazens e Logistica Norte I")
set(cidade "Sao Jose dos Campos de Piratininga do Alto Paranaiba Mineiro")
set(transportadora "Transportadora Rodoviaria de Cargas Frigorificadas e Congelados do Triangulo Mineiro e Alto Paranaib")
set(motorista "Marcos Vinicius Rocha de Albuquerque Cavalcanti Figueiredo Nogueira Bittencourt e Vasconcelos")
# A nature of operation described at length, its letters running on past
# the CFOP where a form does not cut them.
set(natureza "Venda de mercadoria adquirida ou recebida de terceiros")
# Note 202 is client 13's and goes by carrier 1, romaneio 8's driver is
# employee 33; the forms that take their printer's port from the billing
# type find it.
host_flow_sql_row(
  "UPDATE VORTA_RH.FUNCIONARIO SET NOME = '${motorista}' WHERE CODIGO_FUNCIONARIO = (SELECT CODIGO_MOTORISTA FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 8)"
  "UPDATE VORTA_FIN.CLIENTE SET RAZAO_SOCIAL = '${nome}', ENDERECO = '${endereco}', BAIRRO = '${bairro}', CIDADE = '${cidade}' WHERE CODIGO_CLIENTE = 13"
  "UPDATE VORTA_VEN.ENTIDADE SET NOME = '${nome}', ENDERECO = '${endereco}', BAIRRO = '${bairro}', CIDADE = '${cidade}' WHERE CODIGO_ENTIDADE = 13"
  "UPDATE VORTA_VEN.TRANSPORTADORA SET RAZAO_SOCIAL = '${transportadora}', ENDERECO = '${endereco}' WHERE SEQUENCIAL_TRANSPORTADORA = 1"
  "UPDATE VORTA_MAT.NATUREZA_OPERACAO SET DESCRICAO = '${natureza}' WHERE CODIGO_NATUREZA_OPERACAO = (SELECT CODIGO_NATUREZA_OPERACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 8)"
  "INSERT INTO VORTA_VEN.TIPO_FATURAMENTO (ID_TIPO_FATURAMENTO, PORTA_IMPRESSORA) VALUES (3, 'LPT1')")
host_flow_expect_rows("note 202 is client 13's, by carrier 1"
  "SELECT NOTA_SAIDA, CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 8" [=[
NOTA_SAIDA | CODIGO_CLIENTE | SEQUENCIAL_TRANSPORTADORA
-----------+----------------+--------------------------
       202 |             13 |                         1
(1 row)
]=])
file(REMOVE_RECURSE "${DB}.inicial" "${DB}.inicial.files")
file(COPY_FILE "${DB}" "${DB}.inicial")
file(COPY "${DB}.files/" DESTINATION "${DB}.inicial.files")

# The texts as the forms take them: the list's client name comes after the
# client's code, the entity's alone.
set(texto_N "13 - ${nome}")
set(texto_NE "${nome}")
set(texto_E "${endereco}")
set(texto_BA "${bairro}")
set(texto_C "${cidade}")
set(texto_T "${transportadora}")
set(texto_M "${motorista}")

# The nature of operation as the Nestavo forms take it: the code, "-" and
# the description's first 25 letters; the northern plant's, the first 28
# of the description alone.
string(SUBSTRING "${natureza}" 0 25 texto_O)
set(texto_O "6101-${texto_O}")
string(SUBSTRING "${natureza}" 0 28 texto_D)

# The forms whose texts are in letters narrower or wider than their
# columns, read on the paper of page 1: Tavessa's client name, district
# and stub name at 17 letters an inch on a form of 10, Nestavo's nature of
# operation at 10 on a form of 12. First "WORD@COLUMN|WORD@COLUMN", two
# words of one line that give the sheet's columns, then the fields, each
# "TEXT:LETTERS@COLUMN,NEXT,WORD": the text (as in the table below, O the
# nature) cut to LETTERS from its column, ending a blank
# before the next field's column NEXT, and the next field's first WORD whole
# after it with nothing of the text between or under it.
set(pdf_ex_impressao_nota_saida_tavessa "60.701.190/0001-04@53|13@2"
  "N:85@2,53,60.701.190/0001-04" "BA:20@49,62,74015-010" "N:54@24,57,24586,00")
set(pdf_ex_impressao_nota_saida_nestavo "60.701.190/0001-04@62|Sal@2" "O:22@2,30,6101")

# Each case: the form, how the clerk answers its printer ("setup": the
# set-up window; "dialogo": the print dialog; "previa": the set-up and then
# Imprime from the preview), then the fields, each "line:column:next
# field's column:text[:letters that room holds, when they are wider than a
# column]" (O, D: the nature of operation; N, NE: the client's name; E:
# the address, the client's or the carrier's; BA: the district; C: the
# town; T: the carrier's name; M: the driver's, which Quilbra prints in its place); the
# receipt stub's client name ends before the note's amount.
set(casos
  "ex_ImpressaoNotaSaidaEkron|setup|65:12:102:T|67:12:87:E"
  "ex_ImpressaoNotaSaidaZolvita|setup|46:2:73:T|48:2:70:E"
  "ex_impressao_nota_saida_lumbrel|setup|68:12:99:T|71:12:87:E"
  "ex_impressao_nota_saida_gorvane|setup|63:2:95:T|65:2:90:E"
  "ex_impressao_nota_saida_gorvane_belquino|setup|45:5:89:T"
  "ex_impressao_nota_saida_gorvane_carvessi|setup|48:5:89:T|50:5:74:E"
  "ex_impressao_nota_saida_gorvane_continuo|setup|63:3:99:T|65:3:96:E"
  "ex_impressao_nota_saida_gorvane_hostrava|setup|58:3:99:T|60:3:96:E"
  "ex_impressao_nota_saida_plimvar|setup|60:3:92:T|62:3:80:E"
  "ex_impressao_nota_saida_brantel|-|44:2:99:T|46:2:82:E"
  "ex_impressao_nota_saida_brantelcp|setup|47:2:99:T|49:2:82:E"
  "ex_impressao_nota_saida_morvalia|dialogo|11:1:104:N|13:1:80:E|13:80:124:BA|15:1:66:C|47:1:94:T|49:1:82:E"
  "ex_impressao_nota_saida_nestavo|dialogo|8:2:30:O:22|11:2:62:NE:49|13:2:53:E:41|13:53:73:BA:15|15:2:38:C:29|46:2:56:T:44|48:2:48:E:37|64:20:75:N"
  "ex_impressao_nota_saida_nestavonorte|setup|7:2:30:D|10:2:62:NE|12:2:52:E|12:52:73:BA|14:2:37:C|45:2:55:T|47:2:48:E|63:20:75:N"
  "ex_impressao_nota_saida_ostravel|dialogo|10:2:62:NE|12:2:53:E|12:53:73:BA|14:2:37:C|45:2:57:T|47:2:48:E|63:20:75:N"
  "ex_impressao_nota_saida_velmora|dialogo|17:5:115:N|19:5:85:E|19:85:128:BA|21:5:70:C|50:9:94:T|52:9:79:E"
  "ex_impressao_nota_saida_tavessa|previa|18:2:38:C|52:2:50:T|54:2:44:E"
  "ex_impressao_nota_saida_pirulan|previa|15:2:110:N|17:2:90:E|17:90:130:BA|20:2:75:C|67:2:89:T|69:2:75:E"
  "ex_impressao_nota_saida_quilbra|setup|67:12:99:M")
set(resposta_setup "click OK\n")
set(resposta_dialogo "answer ok\n")
set(resposta_previa "click OK\nclick Imprime\n")
set(resposta_- "")
foreach(caso IN LISTS casos)
  string(REPLACE "|" ";" campos "${caso}")
  list(POP_FRONT campos forma resposta)
  message(STATUS "${forma}")
  file(COPY_FILE "${DB}.inicial" "${DB}")
  file(REMOVE_RECURSE "${DB}.files" "${dados}")
  file(COPY "${DB}.inicial.files/" DESTINATION "${DB}.files")
  host_flow_sql_row("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = '${forma}'")
  file(WRITE "${DB}.imprime.script" "tick grdRomaneio 3\nclick Distribuir\nclick Detalhes\n"
    "click Selecionar Todos\nclick Nota Fiscal\n${resposta_${resposta}}show\nclick Sair\n"
    "click Sair\nanswer yes\nclick Sair\n")
  host_flow_run(ON_SAME_DB SCRIPT "${DB}.imprime.script")
  host_print_expect_jobs("${spool}" 1)
  # Each text as far as its room goes, then the blank before the next field;
  # nothing of a longer one's end anywhere on its line.
  set(esperado)
  foreach(campo IN LISTS campos)
    string(REPLACE ":" ";" campo "${campo}")
    list(GET campo 0 linha)
    list(GET campo 1 coluna)
    list(GET campo 2 proxima)
    list(GET campo 3 qual)
    math(EXPR sala "${proxima} - ${coluna} - 1")
    # Letters wider than a column: as many as the room holds.
    set(letras ${sala})
    list(LENGTH campo partes)
    if(partes GREATER 4)
      list(GET campo 4 letras)
    endif()
    string(REPEAT " " ${sala} brancos)
    string(SUBSTRING "${texto_${qual}}" 0 ${letras} cortado)
    string(SUBSTRING "${cortado}${brancos}" 0 ${sala} cortado)
    list(APPEND esperado ${linha} ${coluna} "${cortado} ")
    string(LENGTH "${texto_${qual}}" tamanho)
    if(tamanho GREATER letras)
      math(EXPR de "${tamanho} - 8")
      string(SUBSTRING "${texto_${qual}}" ${de} 8 fim)
      host_print_line("${spool}" 1 1 ${linha} impressa)
      string(FIND "${impressa}" "${fim}" achado)
      if(NOT achado EQUAL -1)
        message(FATAL_ERROR "${forma}: line ${linha} runs on to the end of \"${fim}\":\n${impressa}")
      endif()
    endif()
  endforeach()
  host_print_expect_at("${spool}" 1 1 ${esperado})
  if(DEFINED pdf_${forma})
    file(GLOB pdf "${spool}/1-*.pdf")
    pdf_palavras("${pdf}" palavras)
    set(pdf_campos ${pdf_${forma}})
    list(POP_FRONT pdf_campos colunas)
    string(REGEX MATCH "^(.+)@([0-9]+)\\|(.+)@([0-9]+)$" ok "${colunas}")
    set(ancora "${CMAKE_MATCH_1}")
    set(coluna_ancora ${CMAKE_MATCH_2})
    set(outra "${CMAKE_MATCH_3}")
    set(coluna_outra ${CMAKE_MATCH_4})
    foreach(campo IN LISTS pdf_campos)
      if(NOT campo MATCHES "^([A-Z]+):([0-9]+)@([0-9]+),([0-9]+),(.+)$")
        message(FATAL_ERROR "${forma}: bad field ${campo}")
      endif()
      string(SUBSTRING "${texto_${CMAKE_MATCH_1}}" 0 ${CMAKE_MATCH_2} cortado)
      set(de ${CMAKE_MATCH_3})
      set(ate ${CMAKE_MATCH_4})
      set(seguinte "${CMAKE_MATCH_5}")
      string(REGEX REPLACE " +$" "" cortado "${cortado}")
      pdf_texto_ate("${forma}" "${palavras}" 1 "${cortado}" ${de} ${ate} "${ancora}"
                    ${coluna_ancora} "${outra}" ${coluna_outra} SEGUINTE "${seguinte}")
    endforeach()
  endif()
endforeach()


# A carrier on file without a document ("ISENTO"), of a company's kind or
# a person's, prints its document as stored on the forms that mask it by
# the carrier's kind, and the run prints. Each case: the form, the
# answers, the carrier's kind, the line and column of its document.
set(isentos
  "ex_impressao_nota_saida_morvalia|dialogo|J|47|128"
  "ex_impressao_nota_saida_morvalia|dialogo|F|47|128"
  "ex_impressao_nota_saida_tavessa|previa|J|52|65"
  "ex_impressao_nota_saida_pirulan|previa|F|67|135")
foreach(caso IN LISTS isentos)
  string(REPLACE "|" ";" caso "${caso}")
  list(POP_FRONT caso forma resposta tipo linha coluna)
  message(STATUS "${forma} ISENTO ${tipo}")
  file(COPY_FILE "${DB}.inicial" "${DB}")
  file(REMOVE_RECURSE "${DB}.files" "${dados}")
  file(COPY "${DB}.inicial.files/" DESTINATION "${DB}.files")
  host_flow_sql_row("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = '${forma}'"
    "UPDATE VORTA_VEN.TRANSPORTADORA SET CGC = 'ISENTO', TIPO_PESSOA = '${tipo}' WHERE SEQUENCIAL_TRANSPORTADORA = 1")
  file(WRITE "${DB}.imprime.script" "tick grdRomaneio 3\nclick Distribuir\nclick Detalhes\n"
    "click Selecionar Todos\nclick Nota Fiscal\n${resposta_${resposta}}show\nclick Sair\n"
    "click Sair\nanswer yes\nclick Sair\n")
  host_flow_run(ON_SAME_DB SCRIPT "${DB}.imprime.script")
  host_print_expect_jobs("${spool}" 1)
  host_print_text("${spool}" 1 folhas)
  string(ASCII 12 ff)
  string(REGEX MATCHALL "${ff}" folhas "${folhas}")
  list(LENGTH folhas ultima)
  math(EXPR ultima "${ultima} + 1")
  host_print_expect_at("${spool}" 1 ${ultima} ${linha} ${coluna} "ISENTO ")
endforeach()

# The service-note form, on the stand-alone note 80002 of company 2 for
# client 11: the address ends before the town, the town before the state.
set(COMPANY 2)
host_flow_sql_row(
  "UPDATE VORTA_FIN.CLIENTE SET ENDERECO = '${endereco}', CIDADE = '${cidade}' WHERE CODIGO_CLIENTE = 11"
  "UPDATE VORTA_VEN.ENTIDADE SET ENDERECO = '${endereco}', CIDADE = '${cidade}' WHERE CODIGO_ENTIDADE = 11")
file(REMOVE_RECURSE "${dados}")
file(WRITE "${DB}.imprime.script" "click OK\n")
host_print(SAME ex_impressao_nota_saida_avulsa_servico_Kantremo 80002 "${DB}.imprime.script")
host_print_expect_jobs("${spool}" 1)
string(SUBSTRING "${endereco}" 0 86 endereco_cortado)
string(SUBSTRING "${cidade}" 0 49 cidade_cortada)
host_print_expect_at("${spool}" 1 1
  17 13 "${endereco_cortado} "
  17 100 "${cidade_cortada} ")

file(REMOVE "${DB}.imprime.script" "${DB}.inicial")
file(REMOVE_RECURSE "${DB}.inicial.files" "${dados}")
