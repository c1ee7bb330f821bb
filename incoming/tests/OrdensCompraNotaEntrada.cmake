# The purchase orders an incoming note receives, linked on its detail
# screen: the supplier's approved order OC-77, typed with blanks around its
# number, is found and linked; an empty number is refused. The link table
# holds the note's two orders, the demo's and the new one.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# Supplier 901 has an approved, sent order OC-77 of 500 kg of coarse salt,
# nothing of it received yet; the plant takes several orders on one note.
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}"
          -e "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, NUMERO_ORDEM, CODIGO_INDICE, VALOR_TOTAL, ENVIADA, APROVADO) VALUES (2, 2026, 1, 901, TRUNC(SYSDATE) - 5, 'OC-77', 1, 425, 1, 'S')"
          -e "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO, CODIGO_ALMOXARIFADO, ID_ITEM_COMPRA) VALUES (2, 2026, 901, 500, 0, 0.85, 425, 1, 901, 2)"
          -e "INSERT INTO VORTA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, PERMITE_VARIAS_ORDENS_COMPRA, UTILIZA_CONSOLE_DIVERGENCIA) VALUES (1, 1, 0)"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_expect_seen("The order dialog found OC-77 by its number typed with blanks: its date and value under their captions, no purchase process"
  "> type \"Ordem Compra\" \"  OC-77  \"\n> leave\n> show\n== Detalhes Ordem Compra[^\n]*\n[^>]*  Ordem Compra: \"OC-77\"\n  \\[Pesquisa\\]\n  Data\n  [0-9/]+\n  Processo Compra\n  Valor\n  425,00\n")
host_flow_expect_seen("The item's history lists the note that received it"
  "== Histórico OC \\(TF_Nota_Entrada_Detalhe_OC_Novo\\) ==\n[^=]*\\| 55 \\| NFE \\| 1 \\| 501 \\|[^\n]*\\| ABERTA \\| 901 \\|")
host_flow_expect_seen("An empty number is refused" "<< information: Ordem de Compra inválida!\n")
host_flow_expect_rows("The note's orders"
  "SELECT SEQUENCIAL_NOTA_ENTRADA NOTA, ANO_ORDEM_COMPRA ANO, NUMERO_ORDEM_COMPRA NUMERO FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE ORDER BY NUMERO_ORDEM_COMPRA" [=[
NOTA | ANO  | NUMERO
-----+------+-------
 501 | 2026 |      1
 501 | 2026 |      2
(2 rows)
]=])
