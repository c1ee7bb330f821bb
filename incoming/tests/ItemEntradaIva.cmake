# A company of country 5860: the salt's IVA parameters fill and lock the IVA
# tab of a new item, and the rate they bring stays to compute the tax the
# price holds.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/MostradoApos.cmake)

# The salt's IVA parameters (the IPI code the detail proposes for 5860, 003,
# is the demo's own).
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}"
          -e "UPDATE VORTA.CONFIG_VORTA SET CODIGO_PAIS_EMPRESA = 5860"
          -e "UPDATE VORTA_MAT.MATERIAL SET IVA_CODIGO_CFOP = 1101, IVA_RUBRO = '000', IVA_INCISO = '1', IVA_CAIXA = 1, IVA_ALIQUOTA = 10 WHERE CODIGO_MATERIAL = 901"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

mostrado_apos(tela "type \"Código Produto\" 901" "show")
host_flow_expect_seen("The material's IVA rate did not reach the item"
                      "  Alíquota \\(disabled\\): \"10\"\n" "${tela}")
# 1000,00 holds 90,91 of tax, rounded to units in the national currency.
mostrado_apos(tela "type \"Valor Unitário\" 1" "show")
host_flow_expect_seen("The tax inside the price"
                      "  Base Cálculo \\(disabled\\): \"909,00\"\n *Valor Imposto \\(disabled\\): \"91,00\"\n"
                      "${tela}")
