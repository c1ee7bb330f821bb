# The earlier detail screen's financial distribution: the note's value is
# shown in the form of the totals beside it, and a cost object typed into
# a row is named in the row editor and in the note's grid once saved.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
# A value with thousands and a single decimal shows the form it is given.
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0, \
DATA_SISTEMA_CUSTO_NE = DATE '2026-01-01'"
              "UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 1234.5, TOTAL_PRODUTOS = 1234.5 \
WHERE SEQUENCIAL_NOTA_ENTRADA = 501")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_after(tela "> show" 1)
host_flow_expect_seen("The totals as the tab opens" "\
      Valor Nota: \"1.234,50\" \\(read-only\\)
      Distribuído: \"0,00\" \\(read-only\\)
      A Distribuir: \"1.234,50\" \\(read-only\\)
" "${tela}")
host_flow_after(editor "> show" 2)
host_flow_expect_seen("The typed cost object named in the row editor"
                      "\n  DBText_ObjetoCusto: \"Produção\" \\(read-only\\)\n" "${editor}")
host_flow_last_show(tela)
host_flow_expect_seen("The saved row and the totals" "\
       >   1\\| 4200 \\| Fretes e carretos \\| 20 \\| Produção \\|  \\|  \\| 600,00 \\|
.*
      Valor Nota: \"1.234,50\" \\(read-only\\)
      Distribuído: \"600,00\" \\(read-only\\)
      A Distribuir: \"634,50\" \\(read-only\\)
" "${tela}")
host_flow_expect_rows("The stored row"
  "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ORIGEM FROM VORTA_MAT.NOTA_ENTRADA_CUSTO \
WHERE SEQUENCIAL_NOTA_ENTRADA = 501" "\
CODIGO_EMPENHO | CODIGO_OBJETO_CUSTO | VALOR | ORIGEM
---------------+---------------------+-------+-------
          4200 |                  20 |   600 | M
(1 row)
")
