# Closing a note of a category whose NF-e is transmitted outside the system
# issues the note and marks its NF-e authorised: the NF-e the database
# prepares names the note it belongs to.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row(
  "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET NFE_TRANSMITIDA_FORA_SISTEMA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 40")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
string(CONCAT query
  "SELECT N.SITUACAO NOTA, F.SITUACAO NFE, F.TIPO_DOCUMENTO, "
  "CASE WHEN F.SEQUENCIAL_NOTA = N.SEQUENCIAL_NOTA_SAIDA THEN 'S' ELSE 'N' END DA_NOTA, "
  "CASE WHEN F.NUMERO_DOCUMENTO = N.NOTA_SAIDA THEN 'S' ELSE 'N' END NUMERO "
  "FROM VORTA_MAT.NOTA_SAIDA N, VORTA_NFE.NOTA_FISCAL F "
  "WHERE F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND N.CODIGO_EMPRESA = 1 AND N.ORIGEM = 'M' "
  "AND N.SEQUENCIAL_NOTA_SAIDA < 80000")
host_flow_expect_rows("The issued note's NF-e" "${query}" [=[
NOTA | NFE | TIPO_DOCUMENTO | DA_NOTA | NUMERO
-----+-----+----------------+---------+-------
I    | A   |              1 | S       | S
(1 row)
]=])
