# A CT-e 1.04 on the first mapping form: the titles of the carrier's
# instalment rule name the carrier, as the current form's do.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# The demo is built by a first run that only opens "Dados XML" and leaves.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_dados_xml SCRIPT "${abre}")

# The carrier's CT-e of 99,99; the carrier registered under its own legal
# name with a rule of 30 % and 70 %, which freight categories follow once
# the plant closes freight financially.
set(pasta "${DB}.files/cte")
set(cte "${pasta}/entrada/31261108471190000155570010000039901000039905-procCTe.xml")
file(READ "${cte}" xml)
string(REPLACE "350.00" "99.99" xml "${xml}")
string(REPLACE "330.00" "79.99" xml "${xml}")
file(WRITE "${cte}" "${xml}")
host_flow_sql("INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, CODIGO_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL, ID_TRANSP_PARAMETROS_REGRAS) VALUES (2, 904, 904, 'Triangulo Transportes Regra', 7)")
host_flow_sql("INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES (1, 7, 1, 30, 30)")
host_flow_sql("INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES (2, 7, 2, 70, 60)")
host_flow_sql("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 2")
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1")

get_filename_component(trabalho "${DB}" DIRECTORY)
set(trabalho "${trabalho}/cte_regra_transportadora_v1")
file(REMOVE_RECURSE "${trabalho}")
file(MAKE_DIRECTORY "${trabalho}")
file(READ "${SCRIPT}" roteiro)
string(REPLACE "@PASTA@" "${pasta}" roteiro "${roteiro}")
file(WRITE "${trabalho}/roteiro.script" "${roteiro}")
set(ENV{VORTA_KEYSTORE} "${trabalho}/registro.ini")

host_flow_run(ON_SAME_DB EXPORT executa_dados_xml SCRIPT "${trabalho}/roteiro.script")
host_flow_last_show(regra)
host_flow_expect_seen("The rule's titles do not name the carrier"
  "\n +1\\| 904 \\| Triangulo Transportes Regra \\| 10/12/2026 \\| 30,00 \\|[^\n]*\n +>? +2\\| 904 \\| Triangulo Transportes Regra \\| 09/01/2027 \\| 69,99 \\|"
  "${regra}")
file(REMOVE "${abre}")
file(REMOVE_RECURSE "${trabalho}")
