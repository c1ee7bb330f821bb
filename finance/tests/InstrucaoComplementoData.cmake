# The complement of an instruction that takes a date is a text column under
# a date's mask: letters or a date with places left empty are refused as the
# clerk leaves the complement, and again when the instruction is saved with
# the focus still in it; the focus stays there and nothing is stored. The
# whole date is stored as typed.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT ex_nota_avulsa)

host_flow_after(letras "> type Complemento \"ab/cd/2027\"" 1)
host_flow_expect_seen("Letters in the date are refused as the complement is left"
  "^> leave\n<< error: 'ab/cd/2027' não é uma data válida para o campo Complemento\n   answers: ok\n> answer ok\n> show\n== Detalhes Instrução.*\n  Complemento: \"ab/cd/2027\"\n.*focus: Complemento\n"
  "${letras}")
host_flow_after(metade "> type Complemento \"1/2\"" 1)
host_flow_expect_seen("Half a date is refused by the save, the dialog kept open"
  "^> click Grava\n<< error: '1/2' não é uma data válida para o campo Complemento\n   answers: ok\n> answer ok\n> show\n== Detalhes Instrução.*focus: Complemento\n"
  "${metade}")
host_flow_after(inteira "> type Complemento \"15/02/2027\"" 1)
if(inteira MATCHES "<< error")
  message(FATAL_ERROR "The whole date was refused:\n${inteira}")
endif()

host_flow_expect_rows("Only the whole date is stored"
  "SELECT CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO FROM VORTA_FIN.INSTRUCAO_TITULO WHERE CODIGO_INSTRUCAO_COBRANCA = 9" [=[
CODIGO_INSTRUCAO_COBRANCA | COMPLEMENTO
--------------------------+------------
                        9 | 15/02/2027
(1 row)
]=])
