# Reading a job of the spool (its text file) page by page, line by line and
# column by column, as the form is read.

# Page `n` (from 0) of the job's text `impresso`: pages part at form feeds.
function(pagina_impressa saida impresso n)
  string(ASCII 12 salto)
  set(resto "${impresso}")
  foreach(i RANGE ${n})
    string(FIND "${resto}" "${salto}" fim)
    if(i EQUAL n)
      break()
    endif()
    if(fim EQUAL -1)
      message(FATAL_ERROR "The job has no page ${n}:\n${impresso}")
    endif()
    math(EXPR fim "${fim} + 1")
    string(SUBSTRING "${resto}" ${fim} -1 resto)
  endforeach()
  if(NOT fim EQUAL -1)
    string(SUBSTRING "${resto}" 0 ${fim} resto)
  endif()
  set(${saida} "${resto}" PARENT_SCOPE)
endfunction()

# The text at `coluna` of line `linha` of the page, `tamanho` characters,
# blanks past the line's end.
function(no_papel saida pagina linha coluna tamanho)
  math(EXPR antes "${linha} - 1")
  string(REPEAT "[^\n]*\n" ${antes} acima)
  string(REGEX MATCH "^${acima}([^\n]*)" achou "${pagina}")
  set(texto "${CMAKE_MATCH_1}")
  # Columns, not bytes: an accented letter is one column of the form.
  foreach(letra á é í ó ú â ê ô ã õ ç Á É Í Ó Ú Ç)
    string(REPLACE "${letra}" "x" texto "${texto}")
  endforeach()
  math(EXPR largura "${coluna} + ${tamanho}")
  string(REPEAT " " ${largura} brancos)
  math(EXPR de "${coluna} - 1")
  string(SUBSTRING "${texto}${brancos}" ${de} ${tamanho} pedaco)
  set(${saida} "${pedaco}" PARENT_SCOPE)
endfunction()
