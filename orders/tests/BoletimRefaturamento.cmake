# The re-invoicing order of an occurrence bulletin on the branch, entered as
# the bulletin's screen enters it (executa_refaturamento_boletim): bulletin 1
# holds 50 kg of hindquarter (2 boxes) and 25,5 kg of forequarter (1 box)
# of order 5011 that the butcher's shop sent back. Its box brings each
# product in once, taken as shipped, and puts the order on a new shipment
# of the bulletin; a kit item gives way to its components; leaving with
# unpriced items takes the order, its items and its link away.
include(${CMAKE_CURRENT_LIST_DIR}/DetalhePedido.cmake)

set(boletim
  "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, OPERACAO, REFATURAMENTO, PENDENTE_REFATURAMENTO, DATA) VALUES (1, 11, 2, 13, 'D', 1, 1, TRUNC(SYSDATE))"
  "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO, SEQUENCIAL_ITEM_PEDIDO, CODIGO_MOTIVO_DEVOLUCAO_VENDA, QUANTIDADE, PESO, CODIGO_UNIDADE_MEDIDA) VALUES (1, 1, 1, 21, 1, 2, 50, 'KG')"
  "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO, SEQUENCIAL_ITEM_PEDIDO, CODIGO_MOTIVO_DEVOLUCAO_VENDA, QUANTIDADE, PESO, CODIGO_UNIDADE_MEDIDA) VALUES (2, 1, 2, 22, 1, 1, 25.5, 'KG')")

# Runs `script` (beside this file) on the bulletin's export, on a copy of
# the demo with the bulletin and the statements that follow.
function(caso_boletim script)
  file(REMOVE "${DB}")
  file(COPY_FILE "${demo}" "${DB}")
  foreach(comando IN LISTS boletim ARGN)
    execute_process(COMMAND "${SQL}" --db "${DB}" -e "${comando}"
      RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
    if(NOT status EQUAL 0 OR NOT saida MATCHES "row")
      message(FATAL_ERROR "The demo was not prepared: ${comando}\n${saida}${erros}")
    endif()
  endforeach()
  host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${script}"
                EXPORT executa_refaturamento_boletim)
  set(console "${console}" PARENT_SCOPE)
endfunction()

set(itens "SELECT PR.CODIGO_PRODUTO, I.QUANTIDADE, I.VALOR_UNITARIO, I.TIPO_UNIDADE_MEDIDA TIPO, I.MODO_EMBARQUE MODO, I.EXPEDIDO, I.QUANTIDADE_EXPEDIDO CAIXAS, I.QUANTIDADE_PESO PESO, I.TRAVA_QTDE_ITEM_REFATURADO TRAVA FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR WHERE I.SEQUENCIAL_PEDIDO = 15 AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO ORDER BY 1")

caso_boletim(boletim_refaturamento.script)
host_flow_expect_seen("The new order is the bulletin's, for its client, with the bulletin's box"
  "== Detalhe Pedido \\(TF_DigitacaoPedidoDetalhe\\) ==\n[^=]*  Cliente: \"13\"\n[^=]*\\[Inclui Produto do Boletim de Ocorrência\\]\n +\\[Inclui Produto Composição\\]\n")
vezes_no_console("\n +>   1\\| 101 \\| Traseiro Bovino \\|  \\| 2 \\| 50,000 \\| KG \\| 21,9000 \\| 1\\.095,00 \\|[^\n]*\n +2\\| 102 \\| Dianteiro Bovino \\|  \\| 1 \\| 25,500 \\| KG \\| 17,5000 \\| 446,25 \\|[^\n]*\n +footer: Peso 75,500," vistos)
if(NOT vistos EQUAL 2)
  message(FATAL_ERROR "The bulletin's two products are shown after each pass (${vistos} times):\n${console}")
endif()
host_flow_expect_rows("Each product of the bulletin once, taken as shipped" "${itens}" [=[
CODIGO_PRODUTO | QUANTIDADE | VALOR_UNITARIO | TIPO | MODO | EXPEDIDO | CAIXAS | PESO | TRAVA
---------------+------------+----------------+------+------+----------+--------+------+------
           101 |         50 |           21.9 | P    | B    |        1 |      2 |   50 |     0
           102 |       25.5 |           17.5 | P    | B    |        1 |      1 | 25.5 |     0
(2 rows)
]=])
host_flow_expect_rows("The order, marked re-invoiced and shipped, on the bulletin's new shipment"
  "SELECT P.CODIGO_CLIENTE, P.ORIGEM, P.FECHADO, P.EXPEDIDO, BR.ID_BOLETIM_OCORRENCIA_DEV BOLETIM, R.LIBERADO, R.EXPEDIDO ROMANEIO_EXPEDIDO FROM VORTA_VEN.PEDIDO P, VORTA_VEN.BOLETIM_PEDIDO_REFATURADO BR, VORTA_VEN.ROMANEIO R WHERE P.SEQUENCIAL_PEDIDO = 15 AND BR.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO AND BR.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO" [=[
CODIGO_CLIENTE | ORIGEM | FECHADO | EXPEDIDO | BOLETIM | LIBERADO | ROMANEIO_EXPEDIDO
---------------+--------+---------+----------+---------+----------+------------------
            13 | R      |       1 |        1 |       1 |        1 |                 1
(1 row)
]=])

caso_boletim(boletim_refaturamento_composicao.script
  "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (1, 40, 1)"
  "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (1, 41, 1)")
host_flow_expect_seen("The forequarter is made of nothing"
  "> click \"Inclui Produto Composição\"\n<< information: Este produto não possui composição!\n")
host_flow_expect_seen("The hindquarter gave way to its units, unpriced"
  "\n +>   1\\| 102 \\| Dianteiro Bovino \\|[^\n]*\n +2\\| 140 \\| Traseiro Bovino \\(unidade\\) \\|[^\n]*\\| 0,0000 \\| 0,00 \\|[^\n]*\n +3\\| 141 \\| Dianteiro Bovino \\(unidade\\) \\|[^\n]*\\| 0,0000 \\| 0,00 \\|")
host_flow_expect_seen("No keeps the order open, Yes leaves it"
  "> answer no\n> show\n== Detalhe Pedido \\(TF_DigitacaoPedidoDetalhe\\) ==\n.*> answer yes\n-- TF_DigitacaoPedidoDetalhe closed\n")
host_flow_expect_rows("The order left with unpriced items is gone with its items and its link"
  "SELECT (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 15) PEDIDOS, (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 15) ITENS, (SELECT COUNT(*) FROM VORTA_VEN.BOLETIM_PEDIDO_REFATURADO) VINCULOS FROM DUAL" [=[
PEDIDOS | ITENS | VINCULOS
--------+-------+---------
      0 |     0 |        0
(1 row)
]=])
# The bulletin's new shipment cannot be made (its number is taken): the
# order is undone and the screen closes with the error, offering no save of
# an order that no longer exists.
caso_boletim(boletim_refaturamento_falha.script
  "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA) VALUES (9, 2, SYSDATE)")
host_flow_expect_seen("The failed shipment did not close the undone order"
  "<< error: Não foi possível incluir o pedido. \n   Problemas ao Gerar o Romaneio! \n[^\n]*\n   answers: ok\n> answer ok\n-- TF_DigitacaoPedidoDetalhe closed\n")
host_flow_expect_rows("The undone order is gone with its items and its link"
  "SELECT (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 15) PEDIDOS, (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 15) ITENS, (SELECT COUNT(*) FROM VORTA_VEN.BOLETIM_PEDIDO_REFATURADO) VINCULOS FROM DUAL" [=[
PEDIDOS | ITENS | VINCULOS
--------+-------+---------
      0 |     0 |        0
(1 row)
]=])
file(REMOVE "${DB}")
file(COPY_FILE "${demo}" "${DB}")
host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/boletim_refaturamento_nenhum.script"
              EXPORT executa_refaturamento_boletim)
host_flow_expect_seen("Without a bulletin waiting the clerk is told so"
  "^<< information: Nenhum Boletim de Ocorrência aguardando refaturamento!\n")
fim_dos_casos()
