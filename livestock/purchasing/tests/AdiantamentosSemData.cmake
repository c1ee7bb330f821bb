# Order 1's advances are listed by payment date, the one not paid yet (no
# date) last, as the database sorts them. The demo's order 1 has none: a
# first run builds the flow's database, where the buyer's two advances are
# written before the person's run.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_ordem_compra SCRIPT "${abre}")
file(REMOVE "${abre}")
string(CONCAT colunas "INSERT INTO VORTA_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, "
  "ID_ORDEM_COMPRA_GADO, DATA_PAGAMENTO, VALOR, TIPO, FAVORECIDO, CODIGO_BANCO, "
  "DEDUZ_ACERTO_FINAL) VALUES ")
foreach(linha
    "(91, 1, NULL, 2500, 'FRETE', 'Transportes Rio Verde', 237, 0)"
    "(92, 1, TRUNC(SYSDATE) - 1, 1500, 'COMPRA', 'Antônio Carlos da Silva', 237, 1)")
  execute_process(COMMAND "${SQL}" --db "${DB}" -e "${colunas}${linha}"
    RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The advances could not be written:\n${erros}${saida}")
  endif()
endforeach()

host_flow_run(EXPORT executa_ordem_compra ON_SAME_DB)
host_flow_last_show(tela)
host_flow_expect_seen("The advance without a payment date is not listed last"
  "\\| [0-9/]+ \\| COMPRA \\| Antônio Carlos da Silva \\|[^\n]*\\| 1.500,00 \\|[^\n]*\n[^\n]*\\|  \\| FRETE \\| Transportes Rio Verde \\|[^\n]*\\| 2.500,00 \\|"
  "${tela}")
