# A note delivers an order once: the order linked through the search and
# typed again is refused at once, the link table keeps one row of it, and
# removing it leaves the note's other order alone.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# Supplier 901's approved, sent order OC-77, nothing of it received yet;
# the plant takes several orders on one note.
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

host_flow_expect_seen("The order typed again was refused as it was left"
  "> type \"Ordem Compra\" OC-77\n> leave\n<< warning: A Ordem de Compra OC-77 já está vinculada a esta Nota de Entrada!\n")
host_flow_expect_seen("The note delivered each order once"
  "> answer no\n[^\n]*\n> show\n== Detalhes Nota Entrada [^\n]*(\n[^>][^\n]*)*\n    grd_OC \\(grid\\)\n[^\n]*\n     >   1\\| 2026 \\| 2 \\|[^\n]*\n         2\\| 2026 \\| 1 \\|[^\n]*\n      menu: ")
host_flow_expect_seen("The grid's menu removed the link it shows"
  "> menu grd_OC Exclui\n<< confirmation: Deseja excluir registro\\?\n")
host_flow_expect_rows("The note's orders"
  "SELECT SEQUENCIAL_NOTA_ENTRADA NOTA, ANO_ORDEM_COMPRA ANO, NUMERO_ORDEM_COMPRA NUMERO FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE ORDER BY NUMERO_ORDEM_COMPRA" [=[
NOTA | ANO  | NUMERO
-----+------+-------
 501 | 2026 |      1
(1 row)
]=])
