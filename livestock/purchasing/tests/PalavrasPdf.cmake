# Reads the words of one page of a PDF with their boxes (pdftotext -bbox),
# in thousandths of a point from the page's top left corner: for each word
# i from 0 to `ultima`, x0_i, y0_i, x1_i, y1_i and its text t_i, set in the
# caller's scope. The page's words in `html`, for a failure's message.
macro(ler_palavras_pdf pdf pagina)
  execute_process(COMMAND pdftotext -f ${pagina} -l ${pagina} -bbox "${pdf}" -
                  OUTPUT_VARIABLE html RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pdftotext could not read ${pdf}")
  endif()
  # No list separator nor bracket of a word's text may split or join the
  # list of words.
  string(REPLACE ";" "," html "${html}")
  string(REPLACE "[" "(" html "${html}")
  string(REPLACE "]" ")" html "${html}")
  set(numero "([0-9]+)\\.([0-9][0-9][0-9])[0-9]*")
  string(REGEX MATCHALL "<word [^>]*>[^<]*</word>" palavras "${html}")
  set(n 0)
  foreach(p IN LISTS palavras)
    if(NOT p MATCHES
       "xMin=\"${numero}\" yMin=\"${numero}\" xMax=\"${numero}\" yMax=\"${numero}\">([^<]*)<")
      message(FATAL_ERROR "A word box unlike the others: ${p}")
    endif()
    math(EXPR x0_${n} "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
    math(EXPR y0_${n} "${CMAKE_MATCH_3}${CMAKE_MATCH_4}")
    math(EXPR x1_${n} "${CMAKE_MATCH_5}${CMAKE_MATCH_6}")
    math(EXPR y1_${n} "${CMAKE_MATCH_7}${CMAKE_MATCH_8}")
    set(t_${n} "${CMAKE_MATCH_9}")
    math(EXPR n "${n} + 1")
  endforeach()
  math(EXPR ultima "${n} - 1")
endmacro()
