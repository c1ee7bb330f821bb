# The payment protocol of a closed note hands the treasury the payee's bank,
# agency and account: supplier 901's account 002345 at Itaú agency 0457
# prints beside the bank on the preview and on the printed page.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}"
          -e "UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_ENTRADA = 501"
          -e "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, ORIGEM, VALOR, VALOR_PAGO, NUMERO_TITULO, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, NUMERO_TITULO_BANCO) VALUES (950, 901, 'M', 850, 0, '501/1', 1, 1, TRUNC(SYSDATE), TRUNC(SYSDATE) + 30, TRUNC(SYSDATE) + 30, 501, 1, 1, '.')"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_expect_seen("The preview shows the payee's account"
  "Página: \"Protocolo de Pagamento /[^\"]*Banco: \\| 341 - [^|]*\\| Agência: \\| 0457 \\| Dígito: \\| 1 \\| Conta: \\| 002345 \\| Dígito: \\| X ")
file(GLOB impressos "${dados}/vorta/spool/*Protocolo*.pdf")
list(LENGTH impressos quantos)
if(NOT quantos EQUAL 1)
  file(GLOB_RECURSE tudo "${dados}/*")
  message(FATAL_ERROR "The spool holds ${quantos} protocols: ${tudo}")
endif()
execute_process(COMMAND pdftotext -layout "${impressos}" - OUTPUT_VARIABLE pagina RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pdftotext could not read the protocol's PDF ${impressos}")
endif()
host_flow_expect_seen("The printed protocol names the payee's account"
  "Agência:[ ]+0457[ ]+Dígito:[ ]+1[ ]+Conta:[ ]+002345[ ]+Dígito:[ ]+X" "${pagina}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
