# An advance not yet paid is refused on "Titulo Adiantamento" and no longer
# chosen afterwards: the next click asks for a choice instead of refusing it
# again, and the paid advance is then taken as the note's advance.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
string(CONCAT pago
  "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
  "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_BAIXA, VALOR, VALOR_PAGO, ORIGEM, "
  "SITUACAO_APROVACAO) VALUES (9102, 1, 903, 'AD-B', TO_DATE('01/12/2026', 'DD/MM/YYYY'), "
  "TO_DATE('31/12/2026', 'DD/MM/YYYY'), TO_DATE('07/12/2026', 'DD/MM/YYYY'), 700, 700, 'A', 'A')")
string(CONCAT aberto
  "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
  "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, VALOR_PAGO, ORIGEM, SITUACAO_APROVACAO) "
  "VALUES (9103, 1, 903, 'AD-C', TO_DATE('01/12/2026', 'DD/MM/YYYY'), "
  "TO_DATE('31/12/2026', 'DD/MM/YYYY'), 300, 300, 'A', 'A')")
execute_process(COMMAND "${SQL}" --demo "${DB}" -e "${pago}" -e "${aberto}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_dados_xml)

host_flow_expect_seen("The unpaid advance was not refused"
  "> row DBGrid1 2\n> click Adiciona no Vencimento\n<< error: O adiantamento não está liquidado! Efetue a liquidação deste título \\(AD-C\\) para poder inclui-lo nos Vencimentos desta Nota!\n")
# After the refusal no row is chosen (no "*" before a row's number).
string(REGEX MATCH "> answer ok\n> show\n[^\n]*\n(([^\n]*\n)*)> click Adiciona no Vencimento\n"
       _ "${console}")
set(depois "${CMAKE_MATCH_1}")
if(NOT depois MATCHES "\\| AD-C \\|" OR depois MATCHES "\n *>?\\* *[0-9]+\\|")
  message(FATAL_ERROR "The refused advance stays chosen:\n${depois}")
endif()
host_flow_expect_seen("A second click offered the refusal again"
  "> click Adiciona no Vencimento\n<< error: ATENÇÃO: É necessário selecionar o\\(s\\) Titulo\\(s\\) !\n")
host_flow_expect_seen("The paid advance did not become the note's first payable, less the rest"
  "\n +1\\| 903 \\| Higiclean Química Industrial Ltda \\| 31/12/2026 \\| 700,00 \\| Adiantamento \\|\n[^\n]*\\| 804,00 \\|")
