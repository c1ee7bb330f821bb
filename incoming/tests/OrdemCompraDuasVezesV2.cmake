# An order the NF-e 3.10 mapping form lists twice is delivered once by the
# saved note.
include(${CMAKE_CURRENT_LIST_DIR}/OrdemCompraDuasVezesComum.cmake)

ordem_duas_vezes_demo(3.10)
host_flow_run(ON_SAME_DB EXPORT executa_dados_xml)
host_flow_expect_seen("The 3.10 mapping form did not open"
                      "Importação de XML CTe 2.00 e NFe 3.10 \\(TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo\\)")
host_flow_expect_seen("The order list does not name the order twice"
                      "Memo_OrdemCompra: \"2026/3 / 2026/3\" \\(2 lines\\) \\(read-only\\)\n")
host_flow_expect_seen("The import was not reported saved"
  "<< box \"Informação\": Documento 12390 - Dados Importados com sucesso\\.")
ordem_duas_vezes_uma_entrega()
