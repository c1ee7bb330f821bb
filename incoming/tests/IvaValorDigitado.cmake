# An IVA tax typed by hand stays as typed when its item is opened and saved
# again: the opening recomputes the item's codes, and leaves a typed value
# as it leaves a typed base.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# Company 1 in country 5860 (the IPI code the detail proposes there, 003, is
# the demo's own) and the salt's IVA parameters without their rate, which
# leaves the IVA tab open to the clerk.
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}"
          -e "UPDATE VORTA.CONFIG_VORTA SET CODIGO_PAIS_EMPRESA = 5860"
          -e "INSERT INTO VORTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME) VALUES (2, 5860, 'Paraguai')"
          -e "UPDATE VORTA_FIS.EMPRESA SET ID_PAIS = 2 WHERE CODIGO_EMPRESA = 1"
          -e "UPDATE VORTA_MAT.MATERIAL SET IVA_CODIGO_CFOP = 1101, IVA_RUBRO = '000', IVA_INCISO = '1', IVA_CAIXA = 1, IVA_ALIQUOTA = NULL WHERE CODIGO_MATERIAL = 901"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_last_show(tela)
host_flow_expect_seen("The item opened again does not show the tax as typed"
  "\n *Base Cálculo: \"500,00\"\n *Valor Imposto: \"48,00\"\n" "${tela}")
host_flow_expect_rows("The item saved again does not keep the tax as typed"
  "SELECT ICMS, BASE_CALCULO_ICMS, VALOR_ICMS_NFE, TRIBUTACAO_ALTERADA_MANUAL FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501" [=[
ICMS | BASE_CALCULO_ICMS | VALOR_ICMS_NFE | TRIBUTACAO_ALTERADA_MANUAL
-----+-------------------+----------------+---------------------------
  10 |               500 |             48 |                          1
(1 row)
]=])
