# The register of return reasons, worked from the return's assistant: a new
# reason takes a free code, a text typed and left by Sair or Esc is asked
# about before the detail closes, and the list prints its grid as a listing
# through its preview to the printer, keeping the clerk's row.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

host_flow_run(EXPORT executa_devolucao_mercadoria)
host_flow_expect_seen("Sair asks about the typed text"
  "> type Descrição Avaria na descarga\n> click Sair\n<< confirmation: Dados alterados\\. Deseja gravar o registro\\?\n")
host_flow_expect_seen("Esc asks about the typed text"
  "> type Descrição Quebra de peso no frio\n> key Esc\n<< confirmation: Dados alterados\\. Deseja gravar o registro\\?\n")
host_flow_expect_rows("The reasons"
  "SELECT CODIGO_MOTIVO_DEVOLUCAO_VENDA CODIGO, DESCRICAO FROM VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA ORDER BY 1" [=[
CODIGO | DESCRICAO
-------+-------------------
     1 | Avaria na descarga
     2 | Quebra de peso
     3 | Embalagem violada
(3 rows)
]=])
host_flow_expect_seen("The listing's preview shows the register's rows"
  "> show\n== Visualização - Listagem Motivo Devolução \\(TF_Visualiza_Impressao\\) ==\n[^=]*Página: \"Listagem Motivo Devolução / Código \\| Descrição \\| Quebra de Peso \\| Confirmar Motivo / 1 \\| Avaria na descarga \\| Não \\| Não / 2 \\| Quebra de peso \\| Sim \\| Sim / 3 \\| Embalagem violada \\| Não \\| Sim /")
host_flow_expect_seen("Its print goes through the print dialog"
  "> click Imprime\n-- TF_Visualiza_Impressao closed\n<< TPrintDialog \"Listagem Motivo Devolução\"\n")
host_flow_last_show(lista)
host_flow_expect_seen("The clerk's row is still the current one"
  "DBGrid1 \\(grid\\) \\(read-only\\)\n[^\n]*\n   >   1\\| 1 \\| Avaria na descarga \\|" "${lista}")
file(GLOB impressos "${spool}/*Listagem*.txt")
list(LENGTH impressos quantos)
if(NOT quantos EQUAL 1)
  message(FATAL_ERROR "The spool holds ${quantos} listings: ${impressos}")
endif()
file(READ "${impressos}" impresso)
if(NOT impresso MATCHES "Listagem Motivo Devolução.*3 \\| Embalagem violada")
  message(FATAL_ERROR "The printed listing:\n${impresso}")
endif()
# Printed, every text keeps to its place: no two words of a line overlap,
# the titles wider than their columns ("Quebra de Peso", "Confirmar
# Motivo") included.
string(REPLACE ".txt" ".pdf" pdf "${impressos}")
execute_process(COMMAND pdftotext -bbox "${pdf}" - OUTPUT_VARIABLE caixas RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pdftotext could not read the listing's PDF ${pdf}")
endif()
string(REGEX MATCHALL "<word xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">[^<]*</word>"
       palavras "${caixas}")
set(vistas)
foreach(palavra IN LISTS palavras)
  string(REGEX MATCH "xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\".*>([^<]*)</word>"
         _ "${palavra}")
  set(esquerda ${CMAKE_MATCH_1})
  set(linha ${CMAKE_MATCH_2})
  set(direita ${CMAKE_MATCH_3})
  set(texto "${CMAKE_MATCH_4}")
  foreach(vista IN LISTS vistas)
    string(REPLACE "|" ";" v "${vista}")
    list(GET v 0 outraEsquerda)
    list(GET v 1 outraLinha)
    list(GET v 2 outraDireita)
    list(GET v 3 outroTexto)
    if(linha EQUAL outraLinha AND esquerda LESS outraDireita AND outraEsquerda LESS direita)
      message(FATAL_ERROR "The listing prints \"${texto}\" over \"${outroTexto}\":\n${caixas}")
    endif()
  endforeach()
  list(APPEND vistas "${esquerda}|${linha}|${direita}|${texto}")
endforeach()
if(NOT caixas MATCHES ">Confirmar</word>")
  message(FATAL_ERROR "The listing's titles are not in its PDF:\n${caixas}")
endif()
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
