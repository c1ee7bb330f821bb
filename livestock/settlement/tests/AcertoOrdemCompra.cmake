# The settlements of a purchase order, opened from the order: the values and
# the payment forms in the formats of the screens, and a new payment form's
# due date dated and locked by the form found, and unlocked by form 99 only
# as far as its read-only mark.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

function(sql statement)
  execute_process(COMMAND "${SQL}" --db "${DB}" -e "${statement}"
                  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vorta-sql ended with ${status} on ${statement}:\n${errors}")
  endif()
endfunction()

# The demo is built by a first run that only opens the order list. The plant
# then invoices from its orders; the calculated order 5 has its batch priced
# and its fiscal settlement of 12 345,67 net, paid 40 % at 30 days; the plant
# also has a payment form 99, whose due date is typed.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_ordem_compra SCRIPT "${abre}")
sql("UPDATE VORTA.CONFIG_VORTA SET GERA_FATURAMENTO_ORDEM_COMPRA = 1")
sql("INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_TIPIFICACAO_GADO, TIPO_PESO, QUANTIDADE, PESO, DESCONTO, PESO_LIQUIDO, VALOR_UNITARIO, ID_ESPECIE_GADO_NOTA, ESPECIE_PAUTA) SELECT 95, L.ID_LOTE_ABATE, 54, 'M', 30, 8000, 0, 8000, 300, 1, 1 FROM VORTA_PEC.LOTE_ABATE L WHERE L.ID_ORDEM_COMPRA_GADO = 5")
sql("UPDATE VORTA_PEC.ACERTO SET SITUACAO_ACERTO = 'C', ID_PROPRIEDADE_RURAL = 602, VALOR_BRUTO = 12678.9, VALOR_LIQUIDO = 12345.67, VALOR_FUNRURAL = 285.23, ALIQUOTA_FUNRURAL = 2.25, VALOR_ADIANTAMENTO = 48, ICMS_ORIGEM = 0, VALOR_DESPESAS = 0, DATA = TRUNC(SYSDATE) WHERE ID_ORDEM_COMPRA_GADO = 5")
sql("INSERT INTO VORTA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO, DATA, PERCENTAGEM, VALOR, CODIGO_EMPENHO, SITUACAO_PAGAMENTO) SELECT 91, A.ID_ACERTO, 2, 1, TRUNC(SYSDATE) + 30, 40, 4938.27, 32, 'C' FROM VORTA_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = 5")
sql("INSERT INTO VORTA_MAT.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS) VALUES (899, 99, 'Data informada', 0)")

host_flow_run(ON_SAME_DB EXPORT executa_ordem_compra)

# Each screen as the clerk reads it, from the "show" after its step on.
function(tela depois out)
  string(FIND "${console}" "${depois}" inicio)
  if(inicio EQUAL -1)
    message(FATAL_ERROR "The run never reached \"${depois}\":\n${console}")
  endif()
  string(SUBSTRING "${console}" ${inicio} -1 resto)
  string(FIND "${resto}" "\n> show\n" mostra)
  string(SUBSTRING "${resto}" ${mostra} -1 resto)
  string(FIND "${resto}" "\nfocus: " fim)
  string(SUBSTRING "${resto}" 0 ${fim} resto)
  set(${out} "${resto}" PARENT_SCOPE)
endfunction()

tela("> click Altera\n== Detalhe Acerto" detalhe)
foreach(valor "Valor Bruto: \"12\\.678,90\"" "%: \"285,23\"" "Adiantamentos: \"48,00\""
              "Líquido: \"12\\.345,67\"")
  host_flow_expect_seen("The settlement's value ${valor} is not in its format" "${valor}" "${detalhe}")
endforeach()
host_flow_expect_seen("The payment form's percentage and value are not in their format"
  "\\| 30 dias \\| Duplicata \\| 40,00 \\| [0-9/]+ \\| 4\\.938,27 \\|" "${detalhe}")

tela("> type \"Forma Pagamento\" 55" desconhecida)
host_flow_expect_seen("A form the plant does not have locked the due date"
  "\n  Vencimento: \"\"\n" "${desconhecida}")
tela("> type \"Forma Pagamento\" 2" trinta)
host_flow_expect_seen("Form 2 did not date and lock the due date"
  "\n  Vencimento \\(disabled\\): \"[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9]\" \\(read-only\\)\n" "${trinta}")
tela("> type \"Forma Pagamento\" 99" outra)
host_flow_expect_seen("Form 99 did not clear only the due date's read-only mark"
  "\n  Vencimento \\(disabled\\): \"[0-9/]+\"\n" "${outra}")
