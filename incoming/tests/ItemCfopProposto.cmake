# A note's second item takes the CFOP of the item before it, and with it the
# PIS/COFINS credit base and type that CFOP brings: the item is kept as
# proposed, without the CFOP being typed again.
include(${CMAKE_CURRENT_LIST_DIR}/NotaEntradaReaberta.cmake)

# Note 3310 typed, closed and reopened as the incoming flows leave it.
nota_entrada_reaberta()

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_expect_seen("The proposed CFOP did not bring its credit base and type"
  "Base Crédito: \"2\"\n[^\n]*\n *Tipo Crédito: \"101\"")
host_flow_expect_seen("The item with the proposed CFOP was not kept"
  "> click Grava\n-- TF_Nota_Entrada_Detalhe_Item_Novo closed\n")
string(CONCAT itens
  "SELECT I.QUANTIDADE_UND, I.CODIGO_NATUREZA_OPERACAO, I.CODIGO_BASE_CREDITO, I.CODIGO_TIPO_CREDITO "
  "FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N "
  "WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 3310 "
  "ORDER BY I.SEQUENCIAL_ITEM_ENTRADA")
host_flow_expect_rows("The note's items" "${itens}" "\
QUANTIDADE_UND | CODIGO_NATUREZA_OPERACAO | CODIGO_BASE_CREDITO | CODIGO_TIPO_CREDITO
---------------+--------------------------+---------------------+--------------------
           500 |                     1101 |                   2 |                 101
           100 |                     1101 |                   2 |                 101
(2 rows)
")
