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
# Note 202 is client 13's and goes by carrier 1, romaneio 8's driver is
# employee 33; the forms that take their printer's port from the billing
# type find it.
host_flow_sql_row(
  "UPDATE VORTA_RH.FUNCIONARIO SET NOME = '${motorista}' WHERE CODIGO_FUNCIONARIO = (SELECT CODIGO_MOTORISTA FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 8)"
  "UPDATE VORTA_FIN.CLIENTE SET RAZAO_SOCIAL = '${nome}', ENDERECO = '${endereco}', BAIRRO = '${bairro}', CIDADE = '${cidade}' WHERE CODIGO_CLIENTE = 13"
  "UPDATE VORTA_VEN.ENTIDADE SET NOME = '${nome}', ENDERECO = '${endereco}', BAIRRO = '${bairro}', CIDADE = '${cidade}' WHERE CODIGO_ENTIDADE = 13"
  "UPDATE VORTA_VEN.TRANSPORTADORA SET RAZAO_SOCIAL = '${transportadora}', ENDERECO = '${endereco}' WHERE SEQUENCIAL_TRANSPORTADORA = 1"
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

# Fails unless page 1 of the job's PDF prints the word `texto` with no
# word before it on its line reaching under it or closer to it than half
# of one of its letters: a text in small letters is read where the paper
# shows it, not by its columns.
function(nada_sob rotulo pdf texto)
  pdf_palavras("${pdf}" palavras)
  set(achou)
  foreach(p IN LISTS palavras)
    string(REPLACE "|" ";" c "${p}")
    list(GET c 0 pagina)
    list(GET c 4 t)
    if(pagina EQUAL 1 AND t STREQUAL texto)
      list(GET c 1 esquerda)
      list(GET c 2 topo)
      list(GET c 3 direita)
      string(LENGTH "${texto}" letras)
      math(EXPR limite "${esquerda} - (${direita} - ${esquerda}) / ${letras} / 2")
      set(achou 1)
      break()
    endif()
  endforeach()
  if(NOT achou)
    message(FATAL_ERROR "${rotulo}: \"${texto}\" is not whole on page 1")
  endif()
  foreach(p IN LISTS palavras)
    string(REPLACE "|" ";" c "${p}")
    list(GET c 0 pagina)
    list(GET c 1 e)
    list(GET c 2 t)
    list(GET c 3 d)
    list(GET c 4 palavra)
    math(EXPR dy "${t} - ${topo}")
    if(pagina EQUAL 1 AND dy GREATER -31 AND dy LESS 31 AND e LESS esquerda AND d GREATER limite)
      message(FATAL_ERROR "${rotulo}: \"${palavra}\" reaches under \"${texto}\"")
    endif()
  endforeach()
endfunction()

# Each case: the form, how the clerk answers its printer ("setup": the
# set-up window; "dialogo": the print dialog; "previa": the set-up and then
# Imprime from the preview), then the fields, each "line:column:next
# field's column:text[:letters that room holds, when they are wider than a
# column]" (N, NE: the client's name; E: the address, the
# client's or the carrier's; BA: the district; C: the town; T: the
# carrier's name; M: the driver's, which Quilbra prints in its place); the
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
  "ex_impressao_nota_saida_nestavo|dialogo|11:2:62:NE:49|13:2:53:E:41|13:53:73:BA:15|15:2:38:C:29|46:2:56:T:44|48:2:48:E:37|64:20:75:N"
  "ex_impressao_nota_saida_nestavonorte|setup|10:2:62:NE|12:2:52:E|12:52:73:BA|14:2:37:C|45:2:55:T|47:2:48:E|63:20:75:N"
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
  # Tavessa's name, district and stub name in small letters end before the
  # document, the CEP and the amount on the paper.
  if(forma STREQUAL "ex_impressao_nota_saida_tavessa")
    file(GLOB pdf "${spool}/1-*.pdf")
    foreach(palavra 60.701.190/0001-04 74015-010 24586,00)
      nada_sob("${forma}" "${pdf}" ${palavra})
    endforeach()
  endif()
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
