# The 3.10 mapping form sums the cost shares of the line in their grid's
# footer, to be held against the line's value before the save compares them.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

get_filename_component(trabalho "${DB}" DIRECTORY)
set(trabalho "${trabalho}/distribuicao_rodape_v2")
file(REMOVE_RECURSE "${trabalho}")
file(MAKE_DIRECTORY "${trabalho}")
set(ENV{VORTA_KEYSTORE} "${trabalho}/registro.ini")
file(WRITE "${trabalho}/abre.script" "click Sair\n")
host_flow_run(EXPORT executa_dados_xml SCRIPT "${trabalho}/abre.script")
host_flow_sql_row(
  "UPDATE VORTA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 907"
  "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO) VALUES (2, 1, 4100, 'Insumos de produção', 1)"
  "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO) VALUES (3, 1, 4200, 'Fretes e carretos', 1)")
file(READ "${SCRIPT}" roteiro)
string(REPLACE "@PASTA@" "${DB}.files/cte" roteiro "${roteiro}")
file(WRITE "${trabalho}/roteiro.script" "${roteiro}")
host_flow_run(ON_SAME_DB EXPORT executa_dados_xml SCRIPT "${trabalho}/roteiro.script")

host_flow_last_show(tela)
host_flow_expect_seen("The shares' grid does not sum them in its footer"
  "cxGridDistribuicao \\(grid\\)\n[^\n]*\n[^\n]*\\| 4200 \\|[^\n]*\\| 24,00 \\|[^\n]*\n[^\n]*\\| 4100 \\|[^\n]*\\| 3,00 \\|[^\n]*\n(      [a-z]+:[^\n]*\n)*      footer: Valor 27,00\n"
  "${tela}")
