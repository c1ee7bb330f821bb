# With the purchase reference left empty the rural promissory note reads
# "de" and "conforme Nota(s) Fiscal(is)" two blanks apart: the reference's
# place stays on the line, in the text of the print and on the PDF page.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

host_flow_run(EXPORT Ex_F_Faturamento
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/nota_exclui_acerto_acerta.script)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")
host_flow_run(ON_SAME_DB EXPORT Ex_F_NotaEntrada)

file(GLOB textos "${spool}/vorta/spool/*-Nota_Promissória_Rural.txt")
file(GLOB pdfs "${spool}/vorta/spool/*-Nota_Promissória_Rural.pdf")
list(LENGTH textos n)
list(LENGTH pdfs m)
if(NOT n EQUAL 1 OR NOT m EQUAL 1)
  message(FATAL_ERROR "Expected one rural promissory note, got: ${textos} ${pdfs}")
endif()
file(READ "${textos}" texto)
string(REGEX MATCHALL "de  conforme Nota\\(s\\) Fiscal\\(is\\)" vias "${texto}")
list(LENGTH vias n)
if(NOT n EQUAL 2)
  message(FATAL_ERROR "The two copies do not read \"de  conforme Nota(s) Fiscal(is)\":\n${texto}")
endif()

# On the page: "conforme" starts two blanks (of 2,78 points at 10 points)
# after "de" ends, on both copies.
execute_process(COMMAND pdftotext -bbox "${pdfs}" - OUTPUT_VARIABLE caixas RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pdftotext could not read ${pdfs}")
endif()
string(REGEX MATCHALL
       "xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">de</word>[ \n]*<word xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">conforme</word>"
       pares "${caixas}")
list(LENGTH pares n)
if(NOT n EQUAL 2)
  message(FATAL_ERROR "\"de\" is not followed by \"conforme\" twice:\n${caixas}")
endif()
function(milesimos texto saida)
  string(REGEX MATCH "^([0-9]+)\\.?([0-9]*)$" _ "${texto}")
  set(inteiro "${CMAKE_MATCH_1}")
  set(f "${CMAKE_MATCH_2}000")
  string(SUBSTRING "${f}" 0 3 f)
  string(REGEX REPLACE "^0+([0-9])" "\\1" f "${f}")
  math(EXPR v "${inteiro} * 1000 + ${f}")
  set(${saida} ${v} PARENT_SCOPE)
endfunction()
foreach(par IN LISTS pares)
  string(REGEX MATCH "^xMax=\"([0-9.]+)\".*<word xMin=\"([0-9.]+)\"" _ "${par}")
  set(inicio "${CMAKE_MATCH_2}")
  set(fim "${CMAKE_MATCH_1}")
  milesimos("${fim}" fim_de)
  milesimos("${inicio}" inicio_conforme)
  math(EXPR espaco "${inicio_conforme} - ${fim_de}")
  if(espaco LESS 5000 OR espaco GREATER 6200)
    message(FATAL_ERROR "\"de\" and \"conforme\" stand ${espaco} thousandths of a point apart, not two blanks: ${par}")
  endif()
endforeach()

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${spool}")
