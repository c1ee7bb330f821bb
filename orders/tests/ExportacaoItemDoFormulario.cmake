# Leaving the item form of an indirect-export order checks the notes of the
# item the form was opened on, in its own unit: a kilos item whose notes
# add up leaves whatever its average weight, a new item never saved leaves
# whatever the item beside it holds, and an item whose notes do not add up
# keeps the clerk on it, ready to be corrected.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(preparo
  "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = 'EXP', VENDA_EXPORTACAO_INDIRETA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1"
  "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_FISCAL_OPERACAO) VALUES (88001, 501, 2, 1000, 1501), (88002, 502, 1, 300, 2501)"
  "UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE = 1000, PESO_MEDIO_ESTOQUE = 20 WHERE SEQUENCIAL_ITEM_PEDIDO = 22"
  "UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE = 280 WHERE SEQUENCIAL_ITEM_PEDIDO = 21"
  "INSERT INTO VORTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPORTADA, CODIGO_MATERIAL, NUMERO_RE, SEQUENCIAL_NOTA_ENTRADA) VALUES (50, 22, 1000, 2, 'RE-X', 501), (51, 21, 300, 1, 'RE-Y', 502)")
include(${CMAKE_CURRENT_LIST_DIR}/PreparaDemo.cmake)
host_flow_run(ON_SAME_DB)
# The export tab names its fields and sums the notes.
host_flow_expect_seen("The export tab of the forequarter"
  "> select PageControl1 Exportação\n> show\n==[^\n]*\n(  [^\n]*\n)*    Drawnback: \"\"\n    Produto: \"Dianteiro Bovino\" \\(read-only\\)\n")
host_flow_expect_seen("The notes' footer"
  "footer: Qtd\\. Exportada  ?1\\.000,000\n")
string(FIND "${console}" "> answer ok" respondeu)
string(SUBSTRING "${console}" 0 ${respondeu} antes)
# The first two ways out pass; only the hindquarter's own notes are told.
string(REGEX MATCHALL "<< error:[^\n]*" erros "${console}")
list(LENGTH erros quantos)
if(NOT quantos EQUAL 1)
  message(FATAL_ERROR "Leaving was refused where the item's notes add up or it has none:\n${antes}")
endif()
host_flow_expect_seen("The hindquarter's notes were not told"
  "> click Sair\n<< error: Atenção! Na aba exportação, a quantidade informada que será exportada está maior que a quantidade do item do Pedido! Quantidade exportada:300, Quantidade do pedido:280\\.  Por Favor verifique!\n")
host_flow_last_show(listing)
if(NOT listing MATCHES "^> show\n== Detalhe Itens" OR NOT listing MATCHES "Produto[^\n]*: \"101\""
   OR NOT listing MATCHES "\\(o\\) Quilos")
  message(FATAL_ERROR "The clerk was not kept on the hindquarter:\n${listing}")
endif()
host_flow_expect_rows("The items after the correction"
  "SELECT SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 11 ORDER BY 1" [=[
SEQUENCIAL_ITEM_PEDIDO | QUANTIDADE
-----------------------+-----------
                    21 |        300
                    22 |       1000
(2 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
