# The CT-e of the demo's folder on the NF-e 3.10 mapping form, with the toll
# (907) of direct application and account 4200 (and the further statements
# given) for its cost shares: the flow's script, its @PASTA@ the CT-e
# folder, run on that demo in a working folder named `nome`.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

macro(distribuicao_cte_v2 nome)
  get_filename_component(trabalho "${DB}" DIRECTORY)
  set(trabalho "${trabalho}/${nome}")
  file(REMOVE_RECURSE "${trabalho}")
  file(MAKE_DIRECTORY "${trabalho}")
  set(ENV{VORTA_KEYSTORE} "${trabalho}/registro.ini")
  file(WRITE "${trabalho}/abre.script" "click Sair\n")
  host_flow_run(EXPORT executa_dados_xml SCRIPT "${trabalho}/abre.script")
  host_flow_sql_row(
    "UPDATE VORTA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 907"
    ${ARGN}
    "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO) VALUES (3, 1, 4200, 'Fretes e carretos', 1)")
  file(READ "${SCRIPT}" roteiro)
  string(REPLACE "@PASTA@" "${DB}.files/cte" roteiro "${roteiro}")
  file(WRITE "${trabalho}/roteiro.script" "${roteiro}")
  host_flow_run(ON_SAME_DB EXPORT executa_dados_xml SCRIPT "${trabalho}/roteiro.script")
endmacro()
