# An advance that pays a settlement to the cent is taken, though the
# settlement's value is a sum of its species' values as floats that falls a
# trace below it, and the order still has a lot to settle.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

function(sql statement)
  execute_process(COMMAND "${SQL}" --db "${DB}" -e "${statement}"
                  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vorta-sql ended with ${status} on ${statement}:\n${errors}")
  endif()
endfunction()

host_flow_run(EXPORT Ex_F_Faturamento
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/adiantamento_acerto_abre.script)
# The lot of order 7 gets a heifer of 4 201,00 besides its ten steers of
# 58 200,00: 60 996,98 net of the funrural (56 890,50 + 4 106,48). The
# order's advance is that much, and a second slaughtered lot of the order
# waits for its settlement.
sql("INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_TIPIFICACAO_GADO, TIPO_PESO, QUANTIDADE, QUANTIDADE_ACERTO, PESO, DESCONTO_PESO, DESCONTO, PERCENTUAL_APROVEITAMENTO, PESO_LIQUIDO, VALOR_UNITARIO, ID_ESPECIE_GADO_NOTA, ESPECIE_PAUTA, ID_CLASSIFICACAO_PESAGEM, VALOR_UNITARIO_ORIGINAL) VALUES (96, 3, 54, 'M', 1, 1, 4201, 0, 0, 100, 4201, 15, 2, 1, 2, 15)")
sql("INSERT INTO VORTA_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, SITUACAO_LOTE) VALUES (9, 7, 'C')")
sql("UPDATE VORTA_PEC.ADIANTAMENTO_COMPRA_GADO SET VALOR = 60996.98 WHERE ID_ORDEM_COMPRA_GADO = 7")
sql("UPDATE VORTA_FIN.TITULO_PAGAR SET VALOR = 60996.98 WHERE NUMERO_TITULO = 'ADT-OC7'")

host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento)
if(console MATCHES "Operação não permitida")
  message(FATAL_ERROR "The advance that pays the settlement was refused:\n${console}")
endif()
host_flow_last_show(acerto)
host_flow_expect_seen("The settlement does not show the advance deducted"
  "Total Líquido: \"R\\$ 60\\.996,98\"[^\n]*\n *Adiantamento \\(-\\): \"R\\$ 60\\.996,98\"[^\n]*\n *Total Pagar: \"R\\$ 0,00\""
  "${acerto}")
host_flow_expect_rows("The settlement"
  "SELECT VALOR_BRUTO, VALOR_FUNRURAL, VALOR_ADIANTAMENTO, VALOR_LIQUIDO FROM VORTA_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 7" [=[
VALOR_BRUTO | VALOR_FUNRURAL | VALOR_ADIANTAMENTO | VALOR_LIQUIDO
------------+----------------+--------------------+--------------
   60996.98 |        1404.02 |           60996.98 |             0
(1 row)
]=])
