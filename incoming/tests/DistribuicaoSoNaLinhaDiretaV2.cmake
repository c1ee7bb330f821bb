# The 3.10 mapping form shows the cost shares only on a line of direct
# application: on a stock line another material's shares are neither seen
# nor typed into.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_dados_xml SCRIPT "${abre}")
file(REMOVE "${abre}")
file(GLOB nfe "${DB}.files/nfe/*.xml")
file(READ "${nfe}" xml)
string(REPLACE "versao=\"4.00\"" "versao=\"3.10\"" xml "${xml}")
file(WRITE "${nfe}" "${xml}")
host_flow_sql(
  "UPDATE VORTA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 907"
  "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO) VALUES (3, 1, 4200, 'Fretes e carretos', 1)")
host_flow_run(ON_SAME_DB EXPORT executa_dados_xml)

host_flow_after(estoque "> show" 1)
string(FIND "${estoque}" "> row cxGrid1 2" fim)
string(SUBSTRING "${estoque}" 0 ${fim} estoque)
string(FIND "${estoque}" "cxGridDistribuicao (grid)" grade)
if(NOT grade EQUAL -1 OR NOT estoque MATCHES "\nhidden: [^\n]*cxGridDistribuicao")
  message(FATAL_ERROR "The shares of the direct line show on the stock line:\n${estoque}")
endif()
host_flow_after(direta "> show" 2)
host_flow_expect_seen("The direct line does not show its share"
  "\n +cxGridDistribuicao \\(grid\\)\n[^\n]*\n[ >]+1\\| 4200 \\| Fretes e carretos \\|[^\n]*\\| 5,00 \\|" "${direta}")
