# The promissory note of order 8's real settlement as the printer gets it:
# one page holding the note and, under a line across the page, its copy,
# crossed by a large grey "Cópia"; the amount in bold and the issuer's
# address as its street and number.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")
host_flow_run(EXPORT Ex_F_Faturamento)

file(GLOB pdf "${spool}/vorta/spool/*Nota_Promiss*.pdf")
list(LENGTH pdf n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "Expected one promissory-note job, got: ${pdf}")
endif()

# The texts with their font and their box, in points from the page's top.
execute_process(COMMAND pdftohtml -xml -i -zoom 1 -stdout "${pdf}"
                OUTPUT_VARIABLE xml RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pdftohtml could not read ${pdf}")
endif()
string(REGEX MATCHALL "<page " paginas "${xml}")
list(LENGTH paginas n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "The note and its copy are not one page:\n${xml}")
endif()

# The top of each text that reads `texto`, in order down the page.
function(topos out texto)
  string(REGEX MATCHALL "<text top=\"[0-9]+\"[^>]*>${texto}</text>" achados "${xml}")
  set(lista)
  foreach(a IN LISTS achados)
    string(REGEX MATCH "top=\"([0-9]+)\"" _ "${a}")
    list(APPEND lista ${CMAKE_MATCH_1})
  endforeach()
  set(${out} ${lista} PARENT_SCOPE)
endfunction()

topos(titulos "Nota Promissória ")
topos(primeira "1ª Via")
topos(segunda "2ª Via")
topos(valores "<b>24\\.360,00</b>")
topos(enderecos "Rua da Indústria 100")
foreach(par IN ITEMS titulos:2 primeira:1 segunda:1 valores:2 enderecos:2)
  string(REPLACE ":" ";" par "${par}")
  list(GET par 0 lista)
  list(GET par 1 esperado)
  list(LENGTH ${lista} n)
  if(NOT n EQUAL esperado)
    message(FATAL_ERROR "Expected ${esperado} of ${lista} on the page, found ${n}:\n${xml}")
  endif()
endforeach()
if(xml MATCHES "Indústria, 100")
  message(FATAL_ERROR "The issuer's address is printed with a comma:\n${xml}")
endif()
list(GET titulos 1 copia_inicio)

# "Cópia" in 72 points and grey, inside the copy.
string(REGEX MATCH "<fontspec id=\"([0-9]+)\" size=\"72\" family=\"[^\"]*\" color=\"#c0c0c0\"/>"
       _ "${xml}")
set(fonte "${CMAKE_MATCH_1}")
if(fonte STREQUAL "")
  message(FATAL_ERROR "No grey text of 72 points on the page:\n${xml}")
endif()
string(REGEX MATCH "<text top=\"([0-9]+)\"[^>]*font=\"${fonte}\">Cópia</text>" _ "${xml}")
set(marca "${CMAKE_MATCH_1}")
if(marca STREQUAL "" OR marca LESS copia_inicio OR NOT marca LESS segunda)
  message(FATAL_ERROR "The large grey \"Cópia\" does not cross the copy:\n${xml}")
endif()

# The line across the page between the note and its copy: a stroke from
# one margin to the other (page coordinates from the bottom, 842 high).
execute_process(COMMAND pdftocairo -svg "${pdf}" - OUTPUT_VARIABLE svg RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pdftocairo could not read ${pdf}")
endif()
string(REGEX MATCH "stroke:rgb\\(0%,0%,0%\\)[^\"]*\" d=\"M 1[0-9]\\.[0-9]+ ([0-9]+)\\.[0-9]+ L 5[6-9][0-9]\\.[0-9]+ ([0-9]+)\\.[0-9]+ \""
       linha "${svg}")
if(NOT linha OR NOT CMAKE_MATCH_1 EQUAL CMAKE_MATCH_2)
  message(FATAL_ERROR "No line across the page:\n${svg}")
endif()
math(EXPR altura "842 - ${CMAKE_MATCH_1}")
if(NOT altura GREATER primeira OR NOT altura LESS copia_inicio)
  message(FATAL_ERROR "The line at ${altura} does not part the note (to ${primeira}) from its copy (from ${copia_inicio})")
endif()

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${spool}")
