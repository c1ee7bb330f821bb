# The ICMS row generated from an item typed without its CFOP is booked under
# the nature its category gives the note's region, and shows in the tax
# grid; an item's own CFOP is the one its row takes.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql("DELETE FROM VORTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 80001")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_last_show(tela)
host_flow_expect_seen("The generated row is not in the tax grid"
  "DBGrid3 \\(grid\\)[^\n]*\n[^\n]*\n *> *1\\| 5101 - Venda de produção do estabelecimento \\| ICMS \\|"
  "${tela}")
host_flow_expect_rows("The generated row names no nature"
  "SELECT NVL(CODIGO_NATUREZA_OPERACAO, '-') NATUREZA FROM VORTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 80001"
  "NATUREZA\n--------\n5101\n(1 row)\n")

host_flow_sql(
  "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, TIPO_NATUREZA, OPERACAO, NOME) VALUES ('5102', 'Venda de mercadoria adquirida', 'DE', 'S', 'Venda de mercadoria adquirida')")
host_flow_sql_row(
  "UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET CODIGO_NATUREZA_OPERACAO = '5102' WHERE SEQUENCIAL_NOTA_SAIDA = 80001")
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_last_show(tela)
host_flow_expect_seen("The item's own CFOP is not its row's alone"
  "DBGrid3 \\(grid\\)[^\n]*\n[^\n]*\n *> *1\\| 5102 - Venda de mercadoria adquirida \\| ICMS \\|[^\n]*\n *menu: "
  "${tela}")
