# Manual apportionment of note 501 over a related incoming note: the shares
# column follows "Rateio Manual" as the clerk clicks it, the dialog starts on
# the partner's CNPJ, the grid's footer adds shares and values, and a note
# that relates documents keeps its type and its mode when the tab is entered
# again.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(COMMAND "${SQL}" --demo "${DB}" -e
  "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1, PERMITIR_DIGITACAO_MANUAL = '1' WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "^1 row")
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

# What the console printed from the n-th occurrence of a command on, with
# the shows that follow it, up to the next other command.
function(trecho out de vez)
  host_flow_after(resto "${de}" ${vez})
  # From the end of its line, so a show right after it is one of its shows.
  set(resto "\n${resto}")
  set(trecho "")
  set(segue ON)
  while(segue)
    string(FIND "${resto}" "\n> " fim)
    if(fim EQUAL -1)
      string(APPEND trecho "${resto}")
      break()
    endif()
    math(EXPR depois "${fim} + 1")
    string(SUBSTRING "${resto}" 0 ${depois} parte)
    string(APPEND trecho "${parte}")
    string(SUBSTRING "${resto}" ${depois} -1 resto)
    if(NOT resto MATCHES "^> show\n")
      break()
    endif()
    string(SUBSTRING "${resto}" 7 -1 resto)
  endwhile()
  set(${out} "${trecho}" PARENT_SCOPE)
endfunction()

trecho(marcado "> click Rateio Manual" 1)
host_flow_expect_seen("Ticked, the grid shows the shares column"
  "\\[x\\] Rateio Manual\n.*grd_DocRelacionados \\(grid\\)\n +\\| Rateio \\| Espécie \\|" "${marcado}")
trecho(desmarcado "> click Rateio Manual" 2)
host_flow_expect_seen("Unticked, the shares column goes"
  "\\[ \\] Rateio Manual\n.*grd_DocRelacionados \\(grid\\)\n +\\| Espécie \\|" "${desmarcado}")
trecho(dialogo "> click b_addDocumentosRelacionados" 1)
host_flow_expect_seen("The dialog starts on the partner's CNPJ" "\nfocus: Fornecedor/Cliente\n"
                      "${dialogo}")
trecho(gravado "> click Grava" 1)
host_flow_expect_seen("The related note with its share, and the footer's sums"
  "\\| Rateio \\| Espécie \\|[^\n]*\n +> +1\\| 850,00 \\| NFE \\| 1 \\| 7702 \\|[^\n]*\n +footer: Rateio  850,00, Valor Documento  240,00, Valor Frete  0,00\n"
  "${gravado}")
host_flow_last_show(volta)
host_flow_expect_seen("Back on the tab, the type and the mode stay as the rows need them"
  "\n +Tipo \\(disabled\\): \"Nota Entrada\"[^\n]*\n +\\[x\\] Rateio Manual \\(disabled\\)\n" "${volta}")

host_flow_expect_rows("The note apportioned by hand, its related note's share stored"
  "SELECT N.RATEIO_MANUAL, N.TIPO_DOCUMENTOS_RELACIONADOS TIPO, D.NOTA_ENTRADA_RELACIONADA, D.VALOR_RATEIO FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D WHERE D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.SEQUENCIAL_NOTA_ENTRADA = 501"
  [=[
RATEIO_MANUAL | TIPO | NOTA_ENTRADA_RELACIONADA | VALOR_RATEIO
--------------+------+--------------------------+-------------
            1 | NE   |                      502 |          850
(1 row)
]=])
