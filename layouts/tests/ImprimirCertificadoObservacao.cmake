# The sanitary certificate of the Wistral form, for an edible note with a
# long observation: the clerk emits the stand-alone NF-e of
# emitir_nota_avulsa.script up to its send, the flow gives that NF-e origin
# 'A', marks the products edible and configures the layout, and the clerk
# prints the certificate from the e-Doc console. Read back from the spool,
# the observation runs on over its lines, the asterisks fill the item area,
# and the town of issue stands whole on its own line after them, the date
# beside it and nothing printed over it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")

file(READ ${CMAKE_CURRENT_LIST_DIR}/../../standalone/tests/emitir_nota_avulsa.script emitir)
string(FIND "${emitir}" "\nclick Cancela\n" fim)
string(SUBSTRING "${emitir}" 0 ${fim} emite)
file(WRITE "${DB}.emite.script" "${emite}\nclick Sair\nclick Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.emite.script")
file(REMOVE "${DB}.emite.script")
host_flow_expect_seen("The console did not authorise the note" "NFe: 3 : Autorizado o uso da NF-e")
foreach(sql
    "UPDATE VORTA_NFE.NOTA_FISCAL SET ORIGEM = 'A' WHERE SITUACAO = 'A' AND ID_NOTA_FISCAL IN (SELECT ID_NOTA_FISCAL FROM VORTA_MAT.NOTA_SAIDA WHERE ORIGEM = 'M' AND NOTA_SAIDA = 3)"
    "UPDATE VORTA_VEN.PRODUTO SET COMESTIVEL = 1 WHERE CODIGO_PRODUTO IN (101, 102)"
    "UPDATE VORTA.CONFIG_VORTA SET IMPRIME_CERTIFICADO_INSPECAO = 'ex_impressao_certificado_sanitario_wistral'")
  execute_process(COMMAND "${SQL}" --db "${DB}" -e "${sql}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE linhas ERROR_VARIABLE erros)
  if(NOT status EQUAL 0 OR linhas MATCHES "^0 row")
    message(FATAL_ERROR "${sql}: ${linhas}${erros}")
  endif()
endforeach()
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_expect_seen("Certificados did not open the certificate form"
  "> click Certificados\n== Parâmetros de Impressão do Certificado / Guia ")

file(GLOB certificado "${spool}/vorta/spool/*-Gerado_por_RDprint.txt")
list(LENGTH certificado quantos)
if(NOT quantos EQUAL 1)
  file(GLOB havia "${spool}/vorta/spool/*")
  message(FATAL_ERROR "One certificate was expected in the spool: ${havia}")
endif()
file(READ "${certificado}" texto)
string(REPLACE ".txt" ".pdf" pdf "${certificado}")
execute_process(COMMAND pdftotext -layout "${pdf}" - OUTPUT_VARIABLE pdf RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pdftotext could not read the certificate's PDF")
endif()

# The observation's three lines, then the asterisk lines to the foot of the
# item area, the page block, and the town with the day, month and year.
set(estrelas "\\*\\*\\*\\*\\*\\*\\*\\*\\*\\*")
string(CONCAT esperado
  "\n *OBS: Carga transportada em caminhao frigorifico lacrado, temperatura mantida entre zero "
  "e quatro graus durante todo o percurso, prod *\n"
  " *uto inspecionado na origem e liberado para o consumo humano conforme a legislacao vigente, "
  "destino final o entreposto do comprador n *\n"
  " *a capital${estrelas}[*]* *\n"
  " *${estrelas}[*]* *\n"
  ".*\n *Uberaba, +[0-9][0-9] +[A-Za-zç]+ +[0-9][0-9] *(\n|$)")
foreach(lido texto pdf)
  if(NOT ${lido} MATCHES "${esperado}")
    message(FATAL_ERROR
      "The certificate (${lido}) does not hold the observation and then the town on a line "
      "of its own:\n${${lido}}")
  endif()
endforeach()

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${spool}")
