# A bank typed in the boleto dialog and not yet left is the bank its print
# buttons act on: pressing "Imprimir" or "Impressão a Laser" (buttons that
# take no focus) leaves the bank first, so its name shows beside it before
# the print refuses.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)

function(banco_mostrado caso)
  host_flow_last_show(tela)
  host_flow_expect_seen("${caso}: the bank's name did not follow the typed bank"
    "Banco: \"341\"\n  \\[Pesquisa Bancos\\]\n  Itaú Unibanco\n" "${tela}")
endfunction()

host_flow_run(SCRIPT "${CMAKE_CURRENT_LIST_DIR}/boleto_banco_digitado.script")
host_flow_expect_seen("The missing boleto number was not refused"
  "> click Imprimir\n<< error: Digite o número do primeiro boleto!\n")
banco_mostrado("Imprimir")

host_flow_run(SCRIPT "${CMAKE_CURRENT_LIST_DIR}/sair_faturamento.script")
host_flow_sql("UPDATE VORTA_FIN.PARAMETROS SET IMPRIME_BOLETO_LASER = 1 WHERE CODIGO_EMPRESA = 1")
host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/boleto_laser_banco_digitado.script")
host_flow_expect_seen("The bank without titles was not refused"
  "> click Impressão a Laser\n<< error: Não há boletos a serem impressos para este banco!\n")
banco_mostrado("Impressão a Laser")
