# An instruction's observation as long as its dialog takes, 1024 characters,
# is stored whole; a longer text pasted in is taken up to that length. The
# instruction just saved can be changed at once: "Modifica" and "Exclui"
# work on it without reopening the title.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql("INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, TIPO_COMPLEMENTO, COMPLEMENTO, VISIVEL_TITULO_RECEBER) VALUES (33, 'TEXTO LIVRE', 'C', 1, 1)")

file(READ "${SCRIPT}" roteiro)
# 32 sentences of 32 characters, then more than the dialog takes.
string(REPEAT "Cobrar na loja, falar c/ a Ana. " 32 cabe)
string(LENGTH "${cabe}" tamanho)
if(NOT tamanho EQUAL 1024)
  message(FATAL_ERROR "The observation has ${tamanho} characters")
endif()
string(REPLACE "OBSERVACAO" "\"${cabe}Texto a mais.\"" passos "${roteiro}")
file(WRITE "${DB}.script" "${passos}")
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa SCRIPT "${DB}.script")
file(REMOVE "${DB}.script")
if(console MATCHES "<< error")
  message(FATAL_ERROR "The instruction was not saved:\n${console}")
endif()

host_flow_after(salvo "> click Grava" 1)
host_flow_expect_seen("The instruction just saved can be changed and deleted"
  "^-- TF_Titulo_Receber_Novo_Detalhe_Instrucao closed\n> show\n.*\n *\\[Modifica\\]\n *\\[Exclui\\]\n.*\\| TEXTO LIVRE \\| Ligar antes \\| Cobrar na loja" "${salvo}")
host_flow_after(aberto "> click Modifica" 2)
host_flow_expect_seen("The instruction just saved opens for its observation"
  "^== Detalhes Instrução.*Observação: \"Cobrar na loja" "${aberto}")

host_flow_expect_rows("The observation is stored as the dialog took it"
  "SELECT LENGTH(OBSERVACAO) TAMANHO, CASE WHEN OBSERVACAO = '${cabe}' THEN 'inteira' END OBSERVACAO FROM VORTA_FIN.INSTRUCAO_TITULO WHERE CODIGO_INSTRUCAO_COBRANCA = 33" [=[
TAMANHO | OBSERVACAO
--------+-----------
   1024 | inteira
(1 row)
]=])
