# The related-documents dialog of note 501. On the incoming-note tab the
# chosen note's species, series and key are shown, not typed, beside its
# entry date and the note's company, and the share's label goes with its
# edit; the note is found by its number in a search by column. On the
# producer's-note tab a code that is no rancher keeps the clerk on it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(COMMAND "${SQL}" --demo "${DB}" -e
  "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1, PERMITIR_DIGITACAO_MANUAL = '1' WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "^1 row")
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()

# The console's listing after the n-th command `de`, up to its focus line.
function(listagem out de vez)
  host_flow_after(resto "${de}" ${vez})
  string(FIND "${resto}" "\nfocus:" fim)
  string(SUBSTRING "${resto}" 0 ${fim} lista)
  string(SUBSTRING "${resto}" ${fim} -1 foco)
  string(REGEX MATCH "^\nfocus: [^\n]*" foco "${foco}")
  set(${out} "${lista}${foco}" PARENT_SCOPE)
endfunction()

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/documentos_referenciados_nota.script)
listagem(novo "> click b_addDocumentosRelacionados" 1)
host_flow_expect_seen("The dialog names the note's company" "\n  Empresa \\(disabled\\): \"[^\"]+\"\n"
                      "${novo}")
# Without manual apportionment no share is asked, nor named.
if(novo MATCHES "\n *Valor Rateio\n")
  message(FATAL_ERROR "The share's label stands without its edit:\n${novo}")
endif()
listagem(pesquisa "> key F3" 1)
host_flow_expect_seen("The search offers its columns, the number first"
                      "Número Documento" "${pesquisa}")
listagem(achado "> click Pesquisar" 1)
host_flow_expect_seen("The supplier's note is found by its number"
                      "\n +>? +1\\| 7702 \\| 1 \\| NFE \\| Embalagens Cerrado Ltda \\| 502 \\|" "${achado}")
listagem(escolhido "> click OK" 1)
foreach(campo "Espécie;NFE" "Série;1" "Chave de Acesso;35261277888999000100550010000077021000077025")
  list(GET campo 0 rotulo)
  list(GET campo 1 valor)
  host_flow_expect_seen("The chosen note's ${rotulo} is shown, not typed"
                        "\n    ${rotulo} \\(disabled\\): \"${valor}\"\n" "${escolhido}")
endforeach()
# The note is entered on the demo's day.
string(TIMESTAMP hoje "%d/%m/%Y")
host_flow_expect_seen("The chosen note's entry date"
                      "\n    Data Entrada: \"${hoje}\" \\(read-only\\)\n" "${escolhido}")

execute_process(COMMAND "${SQL}" --db "${DB}" -e
  "UPDATE VORTA_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = 'NP' WHERE SEQUENCIAL_NOTA_ENTRADA = 501"
  RESULT_VARIABLE status ERROR_VARIABLE erros OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${erros}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/documentos_referenciados_pecuarista.script)
host_flow_expect_seen("Both refusals of the rancher, in order" "\
<< information: O Código selecionado não é um pecuarista válido! *
   answers: ok
> answer ok
<< information: Não existe Propriedade Rural cadastrada para o Pecuarista! *
")
listagem(recusado "> show" 1)
host_flow_expect_seen("The clerk stays on the rancher to correct it" "\nfocus: Pecuarista$"
                      "${recusado}")
listagem(corrigido "> show" 2)
host_flow_expect_seen("A rancher corrected takes his property"
                      "\n    Propriedade Rural: \"601\"\n" "${corrigido}")
