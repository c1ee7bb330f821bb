# The demo's settlement statement: order 4's batch previews on the
# company's statement layout, with the reception's rancher and farm and the
# batch's price rows, which add up to its weighed carcasses.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_ordem_compra)
host_flow_expect_seen("The statement did not preview with the batch's rancher and farm"
  "Página: \"Acerto / Ordem Compra: \\| 4 \\| Lote: \\| 1 / [^\n]*/ Pecuarista: \\| Antônio Carlos da Silva / Propriedade: \\| Fazenda Santa Rita \\|")
host_flow_expect_seen("The statement's totals are not the weighed carcasses'"
  "/ Totais \\| 4,0 \\| 908,00 \\| 908,00 \\| [0-9,]+ \\| 18\\.288,00 /")

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
