# A distributed note changed by hand once its boxes are free again: every
# field of the note detail and of its item detail is named; the taxes are
# figured on the items' line totals; the titles tab takes the agent from the
# note's first title, so that a second title can be added although the
# wholesaler's order carries no agent; and a discount or a deleted item
# leaves the stored note adding up, whatever the person answers on leaving.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)

host_flow_run()
faturamento_sql("UPDATE VORTA.CONFIG_VORTA SET FATURAMENTO_MANUAL = 1"
    "UPDATE VORTA_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL")

host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/titulos_nota_manual.script")
host_flow_expect_seen("The note detail's header fields are not named"
  "== Detalhes Nota Fiscal [^\n]*\n[^=]*  Número: \"202\"\n  Espécie \\(disabled\\): \"NF\"\n  Série \\(disabled\\): \"U\"\n  Pedido: \"5010\"\n  Cliente: \"13\"\n[^\n]*\n  Categoria: \"1\"\n[^\n]*\n  Emissão: \"[0-9/]+\"\n  Saída: \"[0-9/]+\"\n")
# The ICMS of Goiás, 12 %, over both products' 24 586,00.
host_flow_expect_seen("The taxes are not figured on the items' line totals"
  "\\| Natureza \\| Imposto \\| Tributação \\| Base Cálculo \\| Alíquota \\| Valor Imposto \\|\n +> +1\\| 6101 \\| ICMS \\| Tributado \\| 24586,00 \\| 12,0000 \\| 2950,32 \\|\n")
host_flow_expect_seen("The titles tab does not take the first title's agent"
  "\\| 202-1 \\| [0-9/]+ \\| [0-9/]+ \\| 24586 \\| Duplicata \\|  \\|\n    Espécie Cobrança \\(disabled\\): \"2\"\n    Agente de Vendas \\(disabled\\): \"1\"\n    Condição de Pagamento \\(disabled\\): \"28\"\n    Duplicata\n    Representações Centro-Oeste Ltda\n")
host_flow_expect_seen("The second title is not offered for the note's value under the next number"
  "> click Adicionar Títulos\n== Detalhes do Título a Receber[^\n]*\n[^=]*  Número: \"202-2\"\n[^=]*  Agente: \"1\"\n[^=]*    Valor: \"24\\.586,00\"\n")
string(CONCAT query
  "SELECT T.NUMERO_TITULO, T.CODIGO_REPRESENTANTE AGENTE, T.VALOR FROM VORTA_FIN.TITULO_RECEBER T, "
  "VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER "
  "AND R.SEQUENCIAL_NOTA_SAIDA = 3")
host_flow_expect_rows("The note's title" "${query}" [=[
NUMERO_TITULO | AGENTE | VALOR
--------------+--------+------
202-1         |      1 | 24586
(1 row)
]=])

host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/totais_nota_manual.script")
host_flow_expect_seen("The item detail's fields are not named"
  "== Detalhes Item [^\n]*\n[^=]*  Produto \\(disabled\\): \"101\"\n[^=]*  Quantidade: \"28,000\"\n  Peso: \"700\"\n  Valor Unitário: \"21,900\"\n[^\n]*\n  Valor Total: \"15\\.330,00\" \\(read-only\\)\n")
host_flow_last_show(listing)
host_flow_expect_seen("The notes list does not show the note's new total"
  "\\| 202 \\| U \\| 5010 \\| Boi Gordo \\| [0-9/]+ \\| 15\\.229,50 \\| Gerada \\|" "${listing}")
# 15 330,00 of the hindquarter less the 100,50 discount; its 28 boxes; the
# mark typed twice and dropped twice.
host_flow_expect_rows("The stored note does not add up"
  "SELECT VALOR_TOTAL, TOTAL_PRODUTOS, QUANTIDADE_VOLUMES, MARCA FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 8" [=[
VALOR_TOTAL | TOTAL_PRODUTOS | QUANTIDADE_VOLUMES | MARCA
------------+----------------+--------------------+------
    15229.5 |          15330 |                 28 |
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
