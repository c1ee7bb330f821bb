# A stored export item whose references no longer come to its weight is not
# left: leaving it shows the error and keeps it open; once they add up
# again it closes.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row(
  "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = 'EXP', VENDA_EXPORTACAO_INDIRETA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 40"
  "UPDATE VORTA_MAT.MATERIAL SET CODIGO_ALMOXARIFADO = 901 WHERE CODIGO_MATERIAL = 1"
  "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_NATUREZA_OPERACAO) VALUES (9100, 501, 1, 1000, 1501)"
  "INSERT INTO VORTA_VEN.PORTO (SEQUENCIAL_PORTO, DESCRICAO, UF) VALUES (1, 'Porto de Santos', 'SP')"
  "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (1, 901, 1)")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_after(saida "> click Sair" 1)
host_flow_expect_seen("Leaving the item whose references exceed its weight"
  "^<< error: Atenção! Na aba exportação, a quantidade informada que será exportada está maior que a quantidade do item da Nota! Quantidade exportada:11, Quantidade do item:10\\.  Por Favor verifique!\n"
  "${saida}")
host_flow_after(tela "> show" 1)
host_flow_expect_seen("The item form closed on references that do not add up"
  "^== Detalhes Serviços \\(TF_Nota_Avulsa_Detalhe_Item\\) ==" "${tela}")
host_flow_after(saida "> click Sair" 2)
host_flow_expect_seen("The item form did not close once its references add up"
  "^-- TF_Nota_Avulsa_Detalhe_Item closed\n> show\n== Detalhes da Nota Fiscal" "${saida}")
host_flow_expect_rows("The item's export references"
  "SELECT NUMERO_RE, QUANTIDADE_EXPORTADA FROM VORTA_MAT.ITEM_NOTA_EXPORTACAO ORDER BY NUMERO_RE" [=[
NUMERO_RE  | QUANTIDADE_EXPORTADA
-----------+---------------------
2612345678 |                    4
2612345679 |                    6
(2 rows)
]=])
