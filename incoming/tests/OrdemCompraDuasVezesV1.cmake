# An order the first mapping form lists twice, registered by the head office
# and the branch under one year and number, is delivered once by the
# saved note. The branch registered an order of its own as 2026/3.
include(${CMAKE_CURRENT_LIST_DIR}/OrdemCompraDuasVezesComum.cmake)

ordem_duas_vezes_demo(2.00
  "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, NUMERO_ORDEM, CODIGO_INDICE, VALOR_TOTAL, ENVIADA, APROVADO) VALUES (3, 2026, 2, 903, TRUNC(SYSDATE) - 5, '2026/3', 1, 1504, 1, 'S')")
host_flow_run(ON_SAME_DB EXPORT executa_dados_xml)
host_flow_expect_seen("The first mapping form did not open"
                      "== Importação de XML \\(TF_Nota_Entrada_DE_PARA_Produtos\\) ==")
host_flow_expect_seen("The order list does not name the order twice"
                      "Ordem Compra \\(disabled\\): \"2026/3 / 2026/3\" \\(2 lines\\)\n")
host_flow_expect_seen("The import was not reported saved"
  "<< box \"Informação\": Dados Importados com sucesso\\.")
ordem_duas_vezes_uma_entrega()
