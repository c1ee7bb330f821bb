# An NF-e 3.10 whose item names a purchase order by year and number (xPed):
# the mapping form lists that order by its document number (NUMERO_ORDEM),
# which the plant registered here otherwise than as its year and number.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# The demo is built by a first run that only opens "Dados XML" and leaves.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_dados_xml SCRIPT "${abre}")

# The document manager keeps the supplier's NF-e in layout 3.10, its first
# item naming order 2026/1; the order's document number is OC-2026-77.
file(GLOB nfe "${DB}.files/nfe/*.xml")
file(READ "${nfe}" xml)
string(REPLACE "versao=\"4.00\"" "versao=\"3.10\"" xml "${xml}")
string(REPLACE "<vProd>925.00</vProd>" "<vProd>925.00</vProd><xPed>2026/1</xPed>" xml "${xml}")
file(WRITE "${nfe}" "${xml}")
execute_process(
  COMMAND "${SQL}" --db "${DB}" -e
          "UPDATE VORTA_MAT.ORDEM_COMPRA SET NUMERO_ORDEM = 'OC-2026-77' WHERE ANO_ORDEM_COMPRA = 2026 AND NUMERO_ORDEM_COMPRA = 1"
  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}")
endif()

host_flow_run(ON_SAME_DB EXPORT executa_dados_xml)
host_flow_expect_seen("The 3.10 mapping form did not open"
                      "Importação de XML CTe 2.00 e NFe 3.10 \\(TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo\\)")
host_flow_last_show(mapeado)
host_flow_expect_seen("The order list does not name the order by its document number"
                      "Memo_OrdemCompra: \"OC-2026-77\" \\(read-only\\)\n" "${mapeado}")
