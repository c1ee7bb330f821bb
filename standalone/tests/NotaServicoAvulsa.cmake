# A category of electronic service notes is left like any other: the note
# takes the species and the series the company keeps for service notes and
# shows its service activity.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row(
  "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET NOTA_SERVICO_ELETRONICA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 40")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_last_show(nota)
host_flow_expect_seen("The service note shows no service activity"
  "\n  Atividade Serviço: \"\"\n" "${nota}")

host_flow_expect_rows("The service note takes the service notes' species and series"
  "SELECT ESPECIE, SERIE, CODIGO_CLIENTE FROM VORTA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 1 AND ORIGEM = 'M'" [=[
ESPECIE | SERIE | CODIGO_CLIENTE
--------+-------+---------------
NFSe    | S     |             11
(1 row)
]=])
