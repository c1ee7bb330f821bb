# A client's name, address and district as long as the register keeps them
# print on the outgoing forms (invoiced, stand-alone, returns) cut to end a
# blank before the next field of their line: the document, the district,
# the CEP and the dates print whole at their columns, with nothing of the
# client's texts after them. The nature of operation's description ends a
# blank before its code, and the carrier's long name and address end a
# blank before the freight type and the city.
include(${CMAKE_CURRENT_LIST_DIR}/NotasMistasRomaneio.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)

set(nome "Sal e Cia Insumos Ltda Comercio Atacadista de Sal Grosso Refinado e Temperos para Frigorificos SA")
set(endereco "Rodovia BR-050 Km 183 Distrito Industrial Norte Galpao 7 Acesso pela Marginal Leste Sul")
set(bairro "Distrito Industrial III Setor de Armazens e Logistica Norte")
function(cliente_longo cliente)
  host_flow_sql(
    "UPDATE VORTA_FIN.CLIENTE SET RAZAO_SOCIAL = '${nome}', ENDERECO = '${endereco}', NUMERO = '1234', BAIRRO = '${bairro}' WHERE CODIGO_CLIENTE = ${cliente}"
    "UPDATE VORTA_VEN.ENTIDADE SET NOME = '${nome}', ENDERECO = '${endereco}', NUMERO = '1234', BAIRRO = '${bairro}' WHERE CODIGO_ENTIDADE = ${cliente}")
endfunction()

# Fails unless every page of job 1 prints the client's lines of `forma`
# (a list: the name's line, column and prefix, the document's column and
# text, the address's line and column, the district's and the CEP's
# columns, the CEP, the nature's line, the description as printed ("-":
# none) and the code's column) each text cut to its room, and each line ending with its
# date, where nothing of the client's texts may stand after it.
function(cliente_longo_confere rotulo spool forma)
  list(GET forma 0 l_nome)
  list(GET forma 1 c_nome)
  list(GET forma 2 prefixo)
  list(GET forma 3 c_doc)
  list(GET forma 4 documento)
  list(GET forma 5 l_end)
  list(GET forma 6 c_end)
  list(GET forma 7 c_bairro)
  list(GET forma 8 c_cep)
  list(GET forma 9 cep)
  list(GET forma 10 l_nat)
  list(GET forma 11 natureza)
  list(GET forma 12 c_cod)
  string(REPLACE "_" " " prefixo "${prefixo}")
  if(prefixo STREQUAL "-")
    set(prefixo "")
  endif()
  string(REPLACE "_" " " natureza "${natureza}")
  math(EXPR sala_nome "${c_doc} - ${c_nome} - 1")
  math(EXPR sala_end "${c_bairro} - ${c_end} - 1")
  math(EXPR sala_bairro "${c_cep} - ${c_bairro} - 1")
  string(SUBSTRING "${prefixo}${nome}" 0 ${sala_nome} nome_cortado)
  string(SUBSTRING "${endereco}" 0 ${sala_end} endereco_cortado)
  string(SUBSTRING "${bairro}" 0 ${sala_bairro} bairro_cortado)
  host_print_text("${spool}" 1 texto)
  string(ASCII 12 ff)
  string(REGEX MATCHALL "${ff}" folhas "${texto}")
  list(LENGTH folhas paginas)
  math(EXPR paginas "${paginas} + 1")
  foreach(pagina RANGE 1 ${paginas})
    host_print_expect_at("${spool}" 1 ${pagina}
      ${l_nome} ${c_nome} "${nome_cortado} " ${l_nome} ${c_doc} "${documento} "
      ${l_end} ${c_end} "${endereco_cortado} " ${l_end} ${c_bairro} "${bairro_cortado} "
      ${l_end} ${c_cep} "${cep} ")
    if(NOT natureza STREQUAL "-")
      host_print_expect_line("${spool}" 1 ${pagina} ${l_nat} "${natureza}" "${c_cod}:6101")
    endif()
    foreach(linha ${l_nome} ${l_end})
      host_print_line("${spool}" 1 ${pagina} ${linha} impressa)
      if(NOT impressa MATCHES "[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9] *$")
        message(FATAL_ERROR "${rotulo}, page ${pagina}: line ${linha} runs on after its date:\n${impressa}")
      endif()
    endforeach()
  endforeach()
endfunction()

# The invoiced notes of romaneio 8: 402 and 602 of company 2, of another
# branch, numbered from its sequence; 202 stays out (its warning answered).
host_flow_sql(
  "INSERT INTO VORTA_VEN.ITEM_ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, TIPO_ITEM, SEQUENCIAL_PEDIDO) SELECT 8, SEQUENCIAL_NOTA_SAIDA, 1, 1, 1, 'GE', SEQUENCIAL_PEDIDO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 8"
  "UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'COME' WHERE CODIGO_EMPRESA = 2"
  "INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SERIE, SEQUENCIA_NOTA) VALUES (2, '1', 700)"
  "UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 2 WHERE NOTA_SAIDA IN (402, 602)")
cliente_longo(13)
# The notes' carrier with a name and an address as long as the register
# keeps them.
set(transportadora "Transportadora Rodoviaria de Cargas Frigorificadas e Congelados do Triangulo Mineiro e Alto Paranaib")
host_flow_sql(
  "UPDATE VORTA_VEN.TRANSPORTADORA SET RAZAO_SOCIAL = '${transportadora}', ENDERECO = '${endereco}' WHERE SEQUENCIAL_TRANSPORTADORA = 1")
file(COPY_FILE "${DB}" "${DB}.distribuido")

# Fails unless page 1 of job 1 prints `texto` at `linha`/`coluna` cut to
# end a blank before the next field's column `proxima`.
function(transportadora_confere rotulo spool linha coluna proxima texto)
  math(EXPR sala "${proxima} - ${coluna} - 1")
  string(SUBSTRING "${texto}" 0 ${sala} cortado)
  host_print_expect_at("${spool}" 1 1 ${linha} ${coluna} "${cortado} ")
  # A cut may fall on a blank of the text itself: nothing of what follows
  # the cut may show after it, between or under the line's next fields.
  string(LENGTH "${texto}" tamanho)
  host_print_line("${spool}" 1 1 ${linha} impressa)
  math(EXPR depois "${proxima} - 1")
  string(SUBSTRING "${impressa}" ${depois} -1 resto)
  math(EXPR ultimo "${tamanho} - 4")
  if(ultimo GREATER_EQUAL sala)
    foreach(inicio RANGE ${sala} ${ultimo})
      string(SUBSTRING "${texto}" ${inicio} 4 pedaco)
      if(pedaco MATCHES " ")
        continue()
      endif()
      string(FIND "${resto}" "${pedaco}" achado)
      if(NOT achado EQUAL -1)
        message(FATAL_ERROR "${rotulo}: line ${linha} prints \"${pedaco}\" of the carrier's text after its room: ${impressa}")
      endif()
    endforeach()
  endif()
endfunction()

# The forms of the common engine print every note, each after its own
# printer's set-up and in a job of its own (the first one is read).
set(motor "${DB}.motor.script")
file(WRITE "${motor}" "tick grdRomaneio 3\nclick Distribuir\nclick Detalhes\nclick Selecionar Todos\nclick Nota Fiscal\nclick OK\nclick OK\nclick OK\nshow\nclick Sair\nclick Sair\nanswer yes\nclick Sair\n")
# Each case: the form, the clerk's script, the jobs it spools; the forms'
# places (a blank written "_", no prefix "-"): the Ulvenor forms
# print the client's code before the name and cut the nature to 25 of their
# own.
set(ulvenor "11|24|13-_|101|60.701.190/0001-04|13|24|81|109|74015-010|8|24:Venda_de_produção_do_esta|50")
set(casos
  "ex_impressao_nota_saida_ulvenor|imprimir_nota_ulvenor_mista.script|1|${ulvenor}"
  "ex_ImpressaoNotaSaidaUlvenorNovo|imprimir_nota_ulvenor_mista.script|1|${ulvenor}"
  "ex_impressao_nota_saida_dalverin|imprimir_nota_propria_mista.script|1|10|2|-|90|60.701.190/0001-04|12|2|65|104|74015-010|7|2:Venda_de_produção_do_estabelecimento|47"
  "ex_impressao_nota_saida_amastel|imprimir_nota_propria_mista.script|1|10|2|-|64|60.701.190/0001-04|12|2|48|73|74015-010|7|2:Venda_de_produção_do_estabeleci|34"
  "ex_ImpressaoNotaSaidaEkron|${motor}|3|15|12|13_-_|110|60.701.190/0001-04|18|12|86|120|74015-010|11|-|58"
  "ex_ImpressaoNotaSaidaZolvita|${motor}|3|12|1|13_-_|96|60.701.190/0001-04|14|1|83|111|74015-010|9|-|52"
  "ex_impressao_nota_saida_gorvane|${motor}|3|16|1|13_-_|96|60.701.190/0001-04|19|1|83|112|74015-010|12|-|51")
foreach(caso IN LISTS casos)
  string(REPLACE "|" ";" caso "${caso}")
  list(POP_FRONT caso exportacao script trabalhos)
  file(COPY_FILE "${DB}.distribuido" "${DB}")
  file(REMOVE_RECURSE "${dados}")
  host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = '${exportacao}'")
  if(NOT IS_ABSOLUTE "${script}")
    set(script "${CMAKE_CURRENT_LIST_DIR}/${script}")
  endif()
  host_flow_run(ON_SAME_DB SCRIPT "${script}")
  notas_mistas_expect_jobs("${exportacao}" ${trabalhos})
  cliente_longo_confere("${exportacao}" "${dados}/vorta/spool" "${caso}")
  # The carrier's lines: its name before the freight type, its address
  # before the city.
  set(spool "${dados}/vorta/spool")
  if(exportacao MATCHES "ulvenor|Ulvenor")
    transportadora_confere("${exportacao}" "${spool}" 46 24 91 "${transportadora}")
    transportadora_confere("${exportacao}" "${spool}" 48 24 81 "${endereco}")
    # Nothing of the address after the carrier's city.
    host_print_expect_at("${spool}" 1 1 48 81 "Uberaba ")
  elseif(exportacao MATCHES "dalverin")
    transportadora_confere("${exportacao}" "${spool}" 47 2 81 "${transportadora}")
    transportadora_confere("${exportacao}" "${spool}" 49 2 64 "${endereco}")
  elseif(exportacao MATCHES "amastel")
    transportadora_confere("${exportacao}" "${spool}" 49 4 48 "${endereco}")
  endif()
endforeach()
file(REMOVE "${DB}.distribuido" "${motor}")

# The stand-alone Ulvenor forms, on the full note 80001 of company 2 for
# client 11, every sheet.
set(COMPANY 2)
include(${CMAKE_CURRENT_LIST_DIR}/NotaAvulsaCheia.cmake)
file(WRITE "${DB}.cancela.script" "answer cancel\n")
file(WRITE "${DB}.nada.script" "")
nota_avulsa_demo(ex_impressao_nota_avulsa_nestavo "${DB}.cancela.script")
# The full note gives no nature of operation.
set(ulvenor "11|24|11-_|101|04.252.011/0001-10|13|24|81|109|38010-000|8|-|50")
string(REPLACE "|" ";" ulvenor "${ulvenor}")
foreach(exportacao ex_impressao_nota_avulsa_ulvenor ex_ImpressaoNotaAvulsaUlvenorNovo)
  nota_avulsa_imprime(${exportacao} ${exportacao} "${DB}.nada.script"
    "INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SERIE, SEQUENCIA_NOTA) VALUES (2, '1', 40)"
    "UPDATE VORTA_FIN.CLIENTE SET RAZAO_SOCIAL = '${nome}', ENDERECO = '${endereco}', NUMERO = '1234', BAIRRO = '${bairro}' WHERE CODIGO_CLIENTE = 11"
    "UPDATE VORTA_VEN.ENTIDADE SET NOME = '${nome}', ENDERECO = '${endereco}', NUMERO = '1234', BAIRRO = '${bairro}' WHERE CODIGO_ENTIDADE = 11")
  host_print_expect_jobs("${spool}" 1)
  cliente_longo_confere("${exportacao}" "${spool}" "${ulvenor}")
endforeach()

# The Dalverine and Ulvenor return forms, on return 1 of client 11, of two
# sheets.
set(casos
  "ex_impressao_nota_devolucao_dalverine|10|2|-|90|04.252.011/0001-10|12|2|65|104|38010-000|7|-|47"
  "ex_impressao_nota_devolucao_ulvenor|11|24|11-_|101|04252011000110|13|24|81|109|38010-000|8|-|50"
  "ex_ImpressaoNotaDevolucaoUlvenorNovo|11|24|11-_|101|04252011000110|13|24|81|109|38010-000|8|-|50")
foreach(caso IN LISTS casos)
  string(REPLACE "|" ";" caso "${caso}")
  list(POP_FRONT caso exportacao)
  set(ENV{XDG_DATA_HOME} "${dados}")
  file(REMOVE_RECURSE "${dados}")
  host_print_database(${CMAKE_CURRENT_LIST_DIR}/notas_devolucao_cheias.sql)
  host_flow_sql(
    "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE, ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO) SELECT ID_DEVOLUCAO_CLIENTE_ITEM + 5000, ID_DEVOLUCAO_CLIENTE, ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE + 100, PESO, VALOR_UNITARIO FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE = 1 AND ID_DEVOLUCAO_CLIENTE_ITEM <= 6")
  cliente_longo(11)
  host_print(SAME ${exportacao} 1 "${DB}.nada.script")
  host_print_expect_pages("${dados}/vorta/spool" 1 2)
  cliente_longo_confere("${exportacao}" "${dados}/vorta/spool" "${caso}")
endforeach()
file(REMOVE "${DB}" "${DB}.demo.db" "${DB}.cancela.script" "${DB}.nada.script" "${DB}.dialogo.script"
     "${DB}.ambos.script")
file(REMOVE_RECURSE "${DB}.files" "${DB}.demo" "${dados}" "${DB}.ex_impressao_nota_avulsa_ulvenor"
     "${DB}.ex_ImpressaoNotaAvulsaUlvenorNovo")
