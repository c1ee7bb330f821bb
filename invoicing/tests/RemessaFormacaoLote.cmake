# Order 5008 of romaneio 7 sells an export lot; the plant sent its beef to
# the trading company's warehouse under the lot-formation note 6001. The
# demo's indirect export already holds export links of its own, keyed from
# the same table's sequence.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}"
    -e "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET VENDA_EXPORTACAO_LOTE = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 3"
    -e "UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 3 WHERE SEQUENCIAL_PEDIDO = 8"
    -e "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, TIPO_NATUREZA, OPERACAO, NOME, REMESSA_FORMACAO_LOTE) VALUES ('5504', 'Remessa para formação de lote', 'DS', 'S', 'Remessa para formação de lote', 1)"
    -e "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, MODELO, SERIE, NUMERO, NUMERO_DOCUMENTO, NOME_DEST) VALUES (600, 1, 'A', 1, '55', '1', 6001, 6001, 'TRADING EXPORTADORA')"
    -e "INSERT INTO VORTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_MATERIAL, QUANTIDADE, CFOP) VALUES (601, 600, 1, 2000, 5504)"
    -e "INSERT INTO VORTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_MATERIAL, QUANTIDADE, CFOP) VALUES (602, 600, 3, 500, 5504)"
    -e "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SERIE, ID_NOTA_FISCAL) VALUES (610, 6001, 1, '1', 600)"
  RESULT_VARIABLE status OUTPUT_VARIABLE changed ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The demo was not set up: ${changed}${errors}")
endif()
host_flow_run(ON_SAME_DB)
host_flow_expect_seen("The confirmation was refused"
  "> click Ok\n-- TF_FaturamentoRemessaFormacaoLote closed\n> show\n")
# The order's two items are tied to the note exit, each under a key of its
# own beside the indirect export's.
host_flow_expect_rows("The export links"
  "SELECT ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPORTADA, NUMERO_RE, SEQUENCIAL_NOTA_SAIDA FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO ORDER BY 1" [=[
ID_ITEM_PEDIDO_EXPORTACAO | SEQUENCIAL_ITEM_PEDIDO | QUANTIDADE_EXPORTADA | NUMERO_RE    | SEQUENCIAL_NOTA_SAIDA
--------------------------+------------------------+----------------------+--------------+----------------------
                        1 |                     11 |                  980 | 260012345001 |
                        2 |                     12 |               455.35 | 260012345001 |
                        3 |                     15 |               1320.5 | RE-2026-001  |                   610
                        4 |                     16 |                415.2 | RE-2026-001  |                   610
(4 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
