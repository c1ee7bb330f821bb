# The warehouse page lists the romaneio's items under their orders with the
# romaneio's weight and value, and names its return note's fields.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
faturamento_prepara(
  "INSERT INTO VORTA_VEN.ARMAZEM_EXPORTACAO VALUES (1, 901, 'Armazém Porto Seco', 1)"
  "UPDATE VORTA_VEN.ROMANEIO SET LOCAL_EXPEDICAO = 'A', ID_ARMAZEM_EXPORTACAO = 1 WHERE SEQUENCIAL_ROMANEIO = 7")
host_flow_run(ON_SAME_DB)
host_flow_last_show(tela)
string(CONCAT itens
  "grdArmazemPedidos \\(grid\\) \\(read-only\\)\n"
  " +\\| Produto \\| Descrição \\| Nr\\. Lote \\| Quantidade \\| Peso \\| Und \\| Peso Bruto \\|\n"
  " +1\\| \\[5008\\] [^\n]*\n"
  " +> +2\\| 101 \\| Traseiro Bovino \\|  \\| 53,00 \\| 1\\.320,500 \\| KG \\| 1\\.352,300 \\|\n"
  " +3\\| 103 \\| Costela Bovina \\|  \\| 17,00 \\| 415,200 \\| KG \\| 422,000 \\|\n"
  " +4\\| \\[5009\\] [^\n]*\n"
  " +5\\| 101 \\| Traseiro Bovino \\|  \\| 26,00 \\| 640,000 \\| KG \\| 655,600 \\|\n"
  " +6\\| 102 \\| Dianteiro Bovino \\|  \\| 39,00 \\| 980,750 \\| KG \\| 1\\.004,150 \\|\n"
  " +Peso Total: \"3\\.356,450\" \\(read-only\\)\n"
  " +Valor Total: \"66\\.827,76\" \\(read-only\\)\n")
host_flow_expect_seen("The warehouse page does not list the items with their totals" "${itens}"
  "${tela}")
host_flow_expect_seen("The return note's fields are not named"
  "\n +Número: \"\" \\(read-only\\)\n +Data Emissão: \"\" \\(read-only\\)\n +Armazém: \"Armazém Porto Seco\" \\(read-only\\)\n"
  "${tela}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
