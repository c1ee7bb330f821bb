# A supplier, and a butcher, with a name, an address and a district as long
# as the registers hold them: on the incoming-note forms each text ends a
# blank before the next field of its line, which prints whole at its column,
# on every sheet.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)
set(dados "${DB}.dados")
set(spool "${dados}/vorta/spool")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})

set(nome "Sal e Cia Insumos Ltda Comercio Atacadista de Sal Grosso Refinado e Temperos para Frigorificos SA")
set(endereco "Rodovia BR-050 Km 183 Distrito Industrial Norte Galpao 7 Acesso pela Marginal Leste Sul")
set(bairro "Distrito Industrial III Setor de Armazens e Logistica Norte")
set(cnpj "44.555.666/0001-81")
set(cep "38010000")

# Line `linha` of every sheet of the job holds, from the first field's
# column, the fields given as "COLUMN:TEXT", each cut to end a blank before
# the next one's column.
function(expect_campos forma folhas linha)
  set(campos ${ARGN})
  list(LENGTH campos n)
  math(EXPR ultimo "${n} - 1")
  set(cortados)
  foreach(i RANGE ${ultimo})
    list(GET campos ${i} campo)
    string(FIND "${campo}" ":" dois)
    string(SUBSTRING "${campo}" 0 ${dois} coluna)
    math(EXPR dois "${dois} + 1")
    string(SUBSTRING "${campo}" ${dois} -1 texto)
    if(i LESS ultimo)
      math(EXPR j "${i} + 1")
      list(GET campos ${j} proximo)
      string(REGEX REPLACE ":.*" "" proxima "${proximo}")
      math(EXPR espaco "${proxima} - ${coluna} - 1")
      string(SUBSTRING "${texto}" 0 ${espaco} texto)
    endif()
    if(i EQUAL 0)
      set(primeira "${coluna}")
    endif()
    list(APPEND cortados "${coluna}:${texto}")
  endforeach()
  host_print_line_of(esperada ${cortados})
  math(EXPR de "${primeira} - 1")
  string(SUBSTRING "${esperada}" ${de} -1 esperada)
  foreach(folha RANGE 1 ${folhas})
    host_print_text("${spool}" 1 impresso)
    host_print_page_line("${impresso}" ${folha} ${linha} lida)
    host_print_cut("${lida}" ${primeira} 200 lida)
    string(FIND "${lida}" "${esperada}" em)
    if(NOT em EQUAL 0)
      message(FATAL_ERROR "${forma}, sheet ${folha}, line ${linha} from column ${primeira} reads\n[${lida}]\nnot starting\n[${esperada}]")
    endif()
  endforeach()
endfunction()

# The texts the fields of the lines below stand for.
set(NOME " 00000901 - ${nome}")
set(NOME_CLIENTE " 00000011 - ${nome}")
set(CLIENTE "${nome}")
set(CODIGO_CLIENTE "11- ${nome}")
set(ENDERECO "${endereco} 1234")
set(BAIRRO "${bairro}")
set(CNPJ "${cnpj}")
set(CNPJ_CLIENTE "04.252.011/0001-10")
set(CEP "${cep}")
set(CEP_CLIENTE "38010-000")

# export|the clerk's last steps|the party's lines, each "LINE@COLUMN:FIELD,..."
# (parted by "#")
foreach(caso
    "imprime_nota_entrada_yorvela|click Imprime\nclick Sair\nclick Sair\n|14@2:NOME,63:CNPJ#16@2:ENDERECO,49:BAIRRO,73:CEP"
    "ImpressaoNotaEntradaZolvita|click OK\nclick Sair\n|12@1:NOME,96:CNPJ#14@1:ENDERECO,83:BAIRRO,111:CEP"
    "ImprimeNotaEntradaEkron|click OK\nclick Sair\n|15@12:NOME,114:CNPJ#17@12:ENDERECO,89:BAIRRO,121:CEP"
    "imprime_nota_entrada_gorvane_continuo|click OK\nclick Sair\n|13@2:NOME_CLIENTE,104:CNPJ_CLIENTE"
    "ImpressaoNotaEntradaKantremoIlvaro|click OK\nclick Sair\n|12@1:NOME_CLIENTE,108:CNPJ_CLIENTE#14@1:ENDERECO,84:BAIRRO,120:CEP"
    "imprime_nota_entrada_pirulan|click OK\nclick Imprime\nclick Sair\nclick Sair\n|15@2:CLIENTE,110:CNPJ_CLIENTE#17@2:ENDERECO,90:BAIRRO,130:CEP_CLIENTE"
    "imprime_nota_entrada_ulvenor|click Sair\n|11@24:CODIGO_CLIENTE,101:CNPJ_CLIENTE#13@24:ENDERECO,81:BAIRRO,109:CEP_CLIENTE"
    "imprime_nota_entrada_amastel|click OK\nclick Sair\n|10@2:CLIENTE,63:CNPJ_CLIENTE#12@2:ENDERECO,48:BAIRRO,73:CEP_CLIENTE")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 forma)
  list(GET caso 1 fim)
  list(GET caso 2 linhas)
  file(REMOVE_RECURSE "${dados}")
  host_flow_run(EXPORT executa_nota_entrada
                SCRIPT "${CMAKE_CURRENT_LIST_DIR}/../../incoming_earlier/tests/nota_entrada_recusada.script")
  host_flow_sql(
    "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0, IMPRIME_NOTA_ENTRADA = 'ex_${forma}'"
    "UPDATE VORTA_MAT.NOTA_ENTRADA SET SEQUENCIAL_TRANSPORTADORA = 1 WHERE NOTA_ENTRADA = 501"
    "UPDATE VORTA_VEN.ENTIDADE SET NOME = '${nome}', ENDERECO = '${endereco}', NUMERO = '1234', BAIRRO = '${bairro}', CPF_CNPJ = '${cnpj}', CEP = '${cep}' WHERE CODIGO_ENTIDADE = 901"
    "UPDATE VORTA_VEN.ENTIDADE SET NOME = '${nome}', ENDERECO = '${endereco}', NUMERO = '1234', BAIRRO = '${bairro}', CEP = '${cep}' WHERE CODIGO_ENTIDADE = 11"
    "UPDATE VORTA_FIN.CLIENTE SET RAZAO_SOCIAL = '${nome}', ENDERECO = '${endereco}', NUMERO = '1234', BAIRRO = '${bairro}' WHERE CODIGO_CLIENTE = 11")
  file(READ "${SCRIPT}" imprime)
  file(WRITE "${DB}.imprime.script" "${imprime}${fim}")
  host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${DB}.imprime.script")
  host_print_expect_jobs("${spool}" 1)
  host_print_text("${spool}" 1 impresso)
  string(ASCII 12 ff)
  string(REGEX MATCHALL "${ff}" quebras "${impresso}")
  list(LENGTH quebras folhas)
  math(EXPR folhas "${folhas} + 1")
  string(REPLACE "#" ";" linhas "${linhas}")
  foreach(l IN LISTS linhas)
    string(REGEX MATCH "^([0-9]+)@(.*)$" _ "${l}")
    set(linha "${CMAKE_MATCH_1}")
    string(REPLACE "," ";" campos "${CMAKE_MATCH_2}")
    set(textos)
    foreach(c IN LISTS campos)
      string(REGEX MATCH "^([0-9]+):(.*)$" _ "${c}")
      list(APPEND textos "${CMAKE_MATCH_1}:${${CMAKE_MATCH_2}}")
    endforeach()
    expect_campos(${forma} ${folhas} ${linha} ${textos})
  endforeach()
endforeach()
file(REMOVE "${DB}" "${DB}.imprime.script")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
