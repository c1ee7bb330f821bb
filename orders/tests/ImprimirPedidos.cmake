# The order print as the branch's clerk sends it: the sale layout printed
# from its preview, then model "B" sent to the printer, the jobs read back
# from the spool. The CNPJs are stored with their punctuation and print
# masked all the same; a print from the preview marks its orders printed.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

# The spool's text of job `n`, in `out`.
function(impresso n out)
  file(GLOB texto "${spool}/${n}-*.txt")
  if(NOT texto)
    message(FATAL_ERROR "The spool has no job ${n}:\n${console}")
  endif()
  file(READ "${texto}" lido)
  set(${out} "${lido}" PARENT_SCOPE)
endfunction()

host_flow_run(EXPORT executa_digitacao_pedido)
impresso(1 venda)
host_flow_expect_seen("The company's CNPJ masked over its digits"
  "Empresa: \\| 2 - [^\n]* \\| CNPJ: \\| 11\\.222\\.333/0002-62\n" "${venda}")
host_flow_expect_seen("The clients' CNPJs masked over their digits"
  "Cliente: \\| Bom Preço \\| CNPJ: \\| 33\\.000\\.167/0001-01\n.*Cliente: \\| Boi Gordo \\| CNPJ: \\| 60\\.701\\.190/0001-04\n"
  "${venda}")
host_flow_expect_rows("The orders printed from the preview"
  "SELECT NUMERO_PEDIDO, NVL(IMPRESSO, 0) IMPRESSO FROM VORTA_VEN.PEDIDO WHERE NUMERO_PEDIDO IN (5013, 5014) ORDER BY 1" [=[
NUMERO_PEDIDO | IMPRESSO
--------------+---------
         5013 |        1
         5014 |        1
(2 rows)
]=])

execute_process(COMMAND "${SQL}" --db "${DB}" -e
  "UPDATE VORTA_VEN.PARAMETROS SET MODELO_IMPRESSAO_PEDIDO = 'B' WHERE CODIGO_EMPRESA = 2"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "row")
  message(FATAL_ERROR "Model B was not set:\n${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_digitacao_pedido
  SCRIPT "${CMAKE_CURRENT_LIST_DIR}/imprimir_pedidos_modelo_b.script")
impresso(2 modelo)
host_flow_expect_seen("Model B's CNPJs masked over their digits"
  "CNPJ: \\| 11\\.222\\.333/0002-62\n.*CNPJ: \\| 33\\.000\\.167/0001-01\n" "${modelo}")
host_flow_expect_seen("Model B's titles and its totals of value, IPI, item total and weights"
  "Item \\| Produto \\| Quantidade \\| Valor Un\\. \\| Total Produto \\| ICMS \\(%\\) \\| IPI \\(%\\) \\| Valor IPI \\| Total Item \\| Peso Bruto \\| Peso Líquido \\| Div\n.*\nTOTAL \\| [0-9.]+,[0-9][0-9] \\| [0-9.]+,[0-9][0-9] \\| [0-9.]+,[0-9][0-9] \\| [0-9.]+,[0-9][0-9][0-9] \\| [0-9.]+,[0-9][0-9][0-9]\n"
  "${modelo}")
host_flow_expect_seen("Model B's footer: the print date and time, then the user"
  "[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9] [0-9:]+ \\| Usuário: +\\|" "${modelo}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
