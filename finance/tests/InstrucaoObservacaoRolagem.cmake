# An instruction's observation of up to 500 characters shows in its viewer
# without scroll bars, a longer one with a vertical bar; characters are
# counted, not the bytes of the accented ones.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql("INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, TIPO_COMPLEMENTO, COMPLEMENTO, VISIVEL_TITULO_RECEBER) VALUES (33, 'TEXTO LIVRE', 'C', 1, 1)")

# 20 sentences of 25 characters, three of them accented: 500 characters.
string(REPEAT "Cobrança às 8h, ligar já." 20 cabe)
set(passa "${cabe}!")
file(READ "${SCRIPT}" roteiro)
string(REPLACE "OBSERVACAO_CABE" "\"${cabe}\"" passos "${roteiro}")
string(REPLACE "OBSERVACAO_PASSA" "\"${passa}\"" passos "${passos}")
file(WRITE "${DB}.script" "${passos}")
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa SCRIPT "${DB}.script")
file(REMOVE "${DB}.script")
if(console MATCHES "<< error")
  message(FATAL_ERROR "An instruction was refused:\n${console}")
endif()

host_flow_expect_rows("Both observations are stored whole"
  "SELECT COMPLEMENTO, LENGTH(OBSERVACAO) TAMANHO FROM VORTA_FIN.INSTRUCAO_TITULO ORDER BY SEQUENCIAL_INSTRUCAO_RECEBER" [=[
COMPLEMENTO | TAMANHO
------------+--------
Cabe        |     500
Passa       |     501
(2 rows)
]=])

foreach(caso "1;1;${cabe};\n" "2;1;${passa}; \\(scroll bars: vertical\\)\n"
             "1;2;${cabe};\n")
  list(GET caso 0 linha)
  list(GET caso 1 vez)
  list(GET caso 2 texto)
  list(GET caso 3 barras)
  # The viewer as the double click prints it, up to the next command.
  host_flow_after(visor "> dblclick GridInstrucao ${linha}" ${vez})
  string(FIND "${visor}" "\n> " fim)
  string(SUBSTRING "${visor}" 0 ${fim} visor)
  host_flow_expect_seen("The observation of row ${linha} shows with the bars its length asks"
    "^== Observação Instrução.*\n  DBMemo1: \"${texto}\" \\(read-only\\)${barras}"
    "${visor}")
endforeach()
