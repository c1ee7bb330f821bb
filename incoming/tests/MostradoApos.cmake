# The incoming item flows read what the console showed at one step.
# What the console showed after the last of the commands given, each found
# after the one before it, up to the next command: out is the first argument.
function(mostrado_apos out)
  set(resto "${console}")
  foreach(comando IN LISTS ARGN)
    string(FIND "${resto}" "> ${comando}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "The script never ran ${ARGN}:\n${console}")
    endif()
    string(LENGTH "> ${comando}\n" n)
    math(EXPR at "${at} + ${n}")
    string(SUBSTRING "${resto}" ${at} -1 resto)
  endforeach()
  string(FIND "${resto}" "\n> " fim)
  string(SUBSTRING "${resto}" 0 ${fim} tela)
  set(${out} "${tela}" PARENT_SCOPE)
endfunction()
