# The rate difference of an item from another state: "Calcular" with every
# share to the destination state leaves 0 to the state of origin, and 0 is
# what the item keeps.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}"
          -e "UPDATE VORTA_MAT.PARAMETRO_MATERIAIS SET MARCAR_AUTO_NOTA_ENTRADA_DIFAL = 1"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_expect_rows("The item's DIFAL figures"
  "SELECT I.CODIGO_MATERIAL, I.DIFAL_BASE_ICMS_DESTINO BASE, I.DIFAL_PERCENTUAL_PARTILHA PARTILHA, I.DIFAL_VALOR_ICMS_DESTINO DESTINO, I.DIFAL_VALOR_ICMS_INICIO INICIO, I.DIFAL_VALOR_COMBATE_POBREZA POBREZA FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 3311" [=[
CODIGO_MATERIAL | BASE | PARTILHA | DESTINO | INICIO | POBREZA
----------------+------+----------+---------+--------+--------
            902 |  200 |      100 |      12 |      0 |       0
(1 row)
]=])
