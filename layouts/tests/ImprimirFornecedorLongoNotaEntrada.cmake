# A supplier with a name, an address and a district as long as the register
# holds them: on the incoming-note forms each text ends a blank before the
# next field of its line, which prints whole at its column, on every sheet.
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
    else()
      set(primeira_ultima "${coluna}")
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

# export|the note's company|the clerk's last steps|sheets|the supplier's
# lines: name line, its name and CNPJ columns; address line, its address,
# district and CEP columns
foreach(caso "imprime_nota_entrada_yorvela|1|click Imprime\nclick Sair\nclick Sair\n|1|14|2|63|16|2|49|73"
             "ImpressaoNotaEntradaZolvita|1|click OK\nclick Sair\n|1|12|1|96|14|1|83|111"
             "ImprimeNotaEntradaEkron|1|click OK\nclick Sair\n|1|15|12|114|17|12|89|121")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 forma)
  list(GET caso 1 empresa)
  list(GET caso 2 fim)
  list(GET caso 3 folhas)
  list(SUBLIST caso 4 -1 c)
  list(GET c 0 lnome)
  list(GET c 1 cnome)
  list(GET c 2 cdoc)
  list(GET c 3 lend)
  list(GET c 4 cend)
  list(GET c 5 cbairro)
  list(GET c 6 ccep)
  file(REMOVE_RECURSE "${dados}")
  host_flow_run(EXPORT executa_nota_entrada
                SCRIPT "${CMAKE_CURRENT_LIST_DIR}/../../incoming_earlier/tests/nota_entrada_recusada.script")
  host_flow_sql(
    "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0, IMPRIME_NOTA_ENTRADA = 'ex_${forma}'"
    "UPDATE VORTA_MAT.NOTA_ENTRADA SET CODIGO_EMPRESA = ${empresa} WHERE SEQUENCIAL_NOTA_ENTRADA = 501"
    "UPDATE VORTA_VEN.ENTIDADE SET NOME = '${nome}', ENDERECO = '${endereco}', NUMERO = '1234', BAIRRO = '${bairro}', CPF_CNPJ = '${cnpj}', CEP = '${cep}' WHERE CODIGO_ENTIDADE = 901")
  file(READ "${SCRIPT}" imprime)
  string(REPLACE "\\n" "\n" fim "${fim}")
  file(WRITE "${DB}.imprime.script" "${imprime}${fim}")
  host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${DB}.imprime.script")
  host_print_expect_jobs("${spool}" 1)
  expect_campos(${forma} ${folhas} ${lnome} "${cnome}: 00000901 - ${nome}" "${cdoc}:${cnpj}")
  expect_campos(${forma} ${folhas} ${lend} "${cend}:${endereco} 1234" "${cbairro}:${bairro}"
                "${ccep}:${cep}")
endforeach()
file(REMOVE "${DB}" "${DB}.imprime.script")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
