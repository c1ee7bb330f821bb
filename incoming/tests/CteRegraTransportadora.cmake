# A CT-e 3.00 on its mapping form: the warning of a referenced document the
# plant has not registered shows as the form opens, and the titles of the
# carrier's instalment rule name the carrier.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# The demo is built by a first run that only opens "Dados XML" and leaves.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_dados_xml SCRIPT "${abre}")

# The carrier's CT-e in layout 3.00; the carrier registered under its own
# legal name with a rule of 30 %, 30 % and 40 %, which freight categories
# follow once the plant closes freight financially.
set(pasta "${DB}.files/cte")
set(cte "${pasta}/entrada/31261208471190000155570010000044711000044718-procCTe.xml")
file(READ "${cte}" xml)
string(REPLACE "versao=\"2.00\"" "versao=\"3.00\"" xml "${xml}")
file(WRITE "${cte}" "${xml}")
execute_process(
  COMMAND "${SQL}" --db "${DB}"
          -e "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, CODIGO_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL, ID_TRANSP_PARAMETROS_REGRAS) VALUES (2, 904, 904, 'Triangulo Transportes Regra', 7)"
          -e "INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES (1, 7, 1, 30, 30)"
          -e "INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES (2, 7, 2, 30, 60)"
          -e "INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES (3, 7, 3, 40, 90)"
          -e "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 2"
          -e "UPDATE VORTA.CONFIG_VORTA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1"
  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}")
endif()

get_filename_component(trabalho "${DB}" DIRECTORY)
set(trabalho "${trabalho}/cte_regra_transportadora")
file(REMOVE_RECURSE "${trabalho}")
file(MAKE_DIRECTORY "${trabalho}")
file(READ "${SCRIPT}" roteiro)
string(REPLACE "@PASTA@" "${pasta}" roteiro "${roteiro}")
file(WRITE "${trabalho}/cte_regra_transportadora.script" "${roteiro}")
set(ENV{VORTA_KEYSTORE} "${trabalho}/registro.ini")

host_flow_run(ON_SAME_DB EXPORT executa_dados_xml
              SCRIPT "${trabalho}/cte_regra_transportadora.script")

# As the form opens, before anything is typed.
string(FIND "${console}" "> type \"Data Entrada\"" fim)
string(SUBSTRING "${console}" 0 ${fim} aberto)
host_flow_expect_seen("The opened form did not warn of the unregistered referenced NF-e"
  "\n  -- Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está fechada --\n"
  "${aberto}")
host_flow_last_show(regra)
host_flow_expect_seen("The rule's titles do not name the carrier"
  "\n       1\\| 904 \\| Triangulo Transportes Regra \\| 01/01/2027 \\| 121,35 \\|[^\n]*\n       2\\| 904 \\| Triangulo Transportes Regra \\| 31/01/2027 \\| 121,35 \\|[^\n]*\n   >   3\\| 904 \\| Triangulo Transportes Regra \\| 02/03/2027 \\| 161,80 \\|"
  "${regra}")
