# The 3.10 mapping form checks the codes its mapping gives as it checks the
# typed ones, stops the mapping at a refused one, refuses a CFOP of the
# wrong direction with a warning and locks the rate columns the mapped
# situations do not open.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# The demo is built by a first run that only opens "Dados XML" and leaves.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_dados_xml SCRIPT "${abre}")

file(GLOB nfe "${DB}.files/nfe/*.xml")
file(READ "${nfe}" xml)
string(REPLACE "versao=\"4.00\"" "versao=\"3.10\"" xml "${xml}")
file(WRITE "${nfe}" "${xml}")
function(sql comando)
  execute_process(COMMAND "${SQL}" --db "${DB}" -e "${comando}"
                  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}")
  endif()
endfunction()

# Category 1 learned to translate the document's IPI 053 to 53, an exit
# situation: the mapping refuses it at the first line and stops there.
sql("UPDATE VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI SET CODIGO_SITUACAO_IPI_PARA = '53' WHERE ID_DEPARA_ST_IPI = 901")
set(aprendido "${DB}.aprendido.script")
file(WRITE "${aprendido}" [=[
type "Chave de Acesso" 31261245678123000114550010000123901000123908
click Importa
type "Data Entrada" 03/12/2026
leave
type "Categoria de Entrada" 1
leave
answer ok
show
click Sair
click Sair
]=])
host_flow_run(ON_SAME_DB EXPORT executa_dados_xml SCRIPT "${aprendido}")
host_flow_expect_seen("The mapped exit IPI situation was not refused"
  "<< box \"IPI\":  - IPI inválido\\.")
host_flow_last_show(parado)
host_flow_expect_seen("The mapping did not stop at the refused line, its IPI left empty"
  "\n[ >]*new\\| HC-ALC20 \\|[^\n]*\\| 901 \\| 5101 \\| 1101 \\| 000 \\| 000 \\| 00,00 \\| 53 \\|  \\|" "${parado}")
if(parado MATCHES "HC-PER05")
  message(FATAL_ERROR "The mapping went on after the refused line:\n${parado}")
endif()

sql("UPDATE VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI SET CODIGO_SITUACAO_IPI_PARA = '003' WHERE ID_DEPARA_ST_IPI = 901")
file(READ "${SCRIPT}" roteiro)
string(REPLACE "@PASTA@" "${DB}.files/cte" roteiro "${roteiro}")
file(WRITE "${DB}.roteiro.script" "${roteiro}")
host_flow_run(ON_SAME_DB EXPORT executa_dados_xml SCRIPT "${DB}.roteiro.script")
host_flow_expect_seen("The CFOP of the other direction was not refused with the warning"
  "<< warning: O CFOP informado 2101 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização Dentro do Estado! Por favor, verifique!\n")
host_flow_expect_seen("The refused CFOP did not leave the line's own"
  "\n[ >*]+1\\| HC-ALC20 \\|[^\n]*\\| 5101 \\| 1101 \\| 000 \\|")
host_flow_last_show(cte)
host_flow_expect_seen("The CT-e's mapped situations did not set the rate columns"
  "\\| PEDAGIO \\|[^\n]*\n *editable: [^\n]*\"PARA \\[IcmsPara\\]\", \"Alíq\\. \\[AliquotaIcms\\]\", \"PARA \\[IpiPara\\]\", \"PARA \\[CofinsPara\\]\"\n" "${cte}")
