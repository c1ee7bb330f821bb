# The invoiced note of romaneio 8 for a client, an item and a nature of
# operation written with accents, printed from "Notas Faturadas": each text
# is cut by its letters, never splitting one, to as many as its form gives
# it; a nature in condensed letters ends a blank before the CFOP.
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

set(nome "Açougue São João Comércio de Carnes e Derívados Ltda Frigorífico Ônibus Último Paraná Ltda ME")
set(descricao "CARNE BOVINA TRASEIRO ÉSPECIAL RESFRIADO ÀÉÍÓÚÂÊÔÃÕÇ")
set(natureza "Venda de produção do estabelecimento Xàé")
host_flow_sql_row(
  "UPDATE VORTA_FIN.CLIENTE SET RAZAO_SOCIAL = '${nome}' WHERE CODIGO_CLIENTE = 13"
  "UPDATE VORTA_VEN.ENTIDADE SET NOME = '${nome}' WHERE CODIGO_ENTIDADE = 13"
  "UPDATE VORTA_VEN.PRODUTO SET DESCRICAO_FATURAMENTO = '${descricao}' WHERE SEQUENCIAL_PRODUTO = 1"
  "UPDATE VORTA_MAT.NATUREZA_OPERACAO SET DESCRICAO = '${natureza}' WHERE CODIGO_NATUREZA_OPERACAO = 6101"
  "INSERT INTO VORTA_VEN.TIPO_FATURAMENTO (ID_TIPO_FATURAMENTO, PORTA_IMPRESSORA) VALUES (3, 'LPT1')")
file(REMOVE_RECURSE "${DB}.inicial" "${DB}.inicial.files")
file(COPY_FILE "${DB}" "${DB}.inicial")
file(COPY "${DB}.files/" DESTINATION "${DB}.inicial.files")

# Fails when a word on the line of `texto` (page 1 of the PDF) ends closer
# to it than one of its letters: the nature, whatever its letters, stands a
# blank clear of the CFOP on the paper.
function(branco_antes rotulo pdf texto)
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
      math(EXPR limite "${esquerda} - (${direita} - ${esquerda}) / ${letras}")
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
      message(FATAL_ERROR "${rotulo}: \"${palavra}\" ends less than a blank before \"${texto}\"")
    endif()
  endforeach()
endfunction()

# Each case: the form, the clerk's answer to its printer, the word the
# nature must end a blank before on the PDF ("-": none read), then
# "line@column@text" as the spool shows it, the text to the blank after it.
set(casos
  "ex_impressao_nota_saida_lumbrel|setup|-|14@12@Venda de produção do estabelecimento Xàé |35@20@CARNE BOVINA TRASEIRO ÉSPECIAL RESFRIADO ÀÉÍÓ "
  "ex_impressao_nota_saida_quilbra|setup|-|34@20@CARNE BOVINA TRASEIRO ÉSPECIAL RESFRIADO ÀÉÍÓ "
  "ex_impressao_nota_saida_brantel|-|6.101|9@2@Venda de produção do estabelecimento Xà |61@30@Cliente: 13 - Açougue São João Comércio de Carnes e Derívado "
  "ex_impressao_nota_saida_brantelcp|setup|6.101|14@2@Venda de produção do estabelecimento Xà |63@63@Cliente: 13 - Açougue São João Comércio de Carnes "
  "ex_impressao_nota_saida_morvalia|dialogo|-|8@1@Venda de produção do estabelecimento Xàé |63@40@Cliente: 13 - Açougue São João Comércio de Carnes e Derívado "
  "ex_impressao_nota_saida_velmora|dialogo|6101|14@5@Venda de produção do estabeleciment ")
set(resposta_setup "click OK\n")
set(resposta_dialogo "answer ok\n")
set(resposta_- "")
foreach(caso IN LISTS casos)
  string(REPLACE "|" ";" campos "${caso}")
  list(POP_FRONT campos forma resposta cfop)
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
  host_print_text("${spool}" 1 impresso)
  if(impresso MATCHES "[?]")
    message(FATAL_ERROR "${forma}: a letter split in two prints \"?\":\n${impresso}")
  endif()
  set(esperado)
  foreach(campo IN LISTS campos)
    string(REPLACE "@" ";" campo "${campo}")
    list(APPEND esperado ${campo})
  endforeach()
  host_print_expect_at("${spool}" 1 1 ${esperado})
  if(NOT cfop STREQUAL "-")
    file(GLOB pdf "${spool}/1-*.pdf")
    branco_antes("${forma}" "${pdf}" "${cfop}")
  endif()
endforeach()

# The service note 80002 of company 2 under a nature longer than its
# room: it ends a blank before its code, nothing of it after the code.
set(COMPANY 2)
host_flow_sql_row(
  "UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_NATUREZA_OPERACAO = '6101' WHERE SEQUENCIAL_NOTA_SAIDA = 80002"
  "UPDATE VORTA_MAT.NATUREZA_OPERACAO SET DESCRICAO = 'Prestacao de servico de abate e desossa para terceiros' WHERE CODIGO_NATUREZA_OPERACAO = '6101'")
file(REMOVE_RECURSE "${dados}")
file(WRITE "${DB}.imprime.script" "click OK\n")
host_print(SAME ex_impressao_nota_saida_avulsa_servico_Kantremo 80002 "${DB}.imprime.script")
host_print_expect_jobs("${spool}" 1)
host_print_expect_at("${spool}" 1 1
  13 2 "Prestacao de servico de abate e desossa "
  13 42 "6101 ")
host_print_line("${spool}" 1 1 13 linha)
if(linha MATCHES "terceiros")
  message(FATAL_ERROR "The service note's nature runs on past its code:\n${linha}")
endif()

file(REMOVE "${DB}.imprime.script" "${DB}.inicial")
file(REMOVE_RECURSE "${DB}.inicial.files" "${dados}")
