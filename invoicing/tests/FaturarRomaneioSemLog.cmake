# The reclassification service takes romaneio 2's invoice, but the
# integration log has lost its sequence: the invoice stands as the service
# booked it, the clerk is told it is done and warned that the exchange is
# not logged, and the invoice's last steps run (the romaneio's unsent export
# rows cleared, the list read again).
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)

faturamento_prepara(
  "INSERT INTO VORTA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, DESCRICAO) VALUES (1, 'Mercadoria')"
  "UPDATE VORTA_MAT.MATERIAL SET ID_TIPO_ITEM_EFD = 1 WHERE CODIGO_MATERIAL = 1"
  "INSERT INTO VORTA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_PRODUTO, CODIGO_CLIENTE) VALUES (901, 1, 12)"
  "UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQ_CONTA_CORRENTE_ENTRADA = 901 WHERE SEQUENCIAL_ITEM_PEDIDO = 3"
  "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, DISTRIBUIDO) VALUES (9001, 3, 2, 5, 12.5, 0)"
  "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) VALUES (15, 'CorvellaWebhooks', 'http://127.0.0.1:1/webhooks', 'vorta', 'demo-webhooks')"
  "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) VALUES (1501, 15, 'Reclassificacao')"
  "INSERT INTO VORTA_VEN.ENVIO_ARQUIVO_FATURAMENTO (ID_ENVIO_ARQUIVO_FATURAMENTO, SEQUENCIAL_PEDIDO, SITUACAO_ENVIO) VALUES (77, 2, 0)"
  "DELETE FROM \"vorta.sequences\" WHERE NAME = 'VORTA_MAT.SQ_INTEGRACAO_LOG'")
set(diario "${DB}.pares")
file(REMOVE "${diario}")
set(ENV{VORTA_PARES_DIARIO} "${diario}")
set(ENV{VORTA_ROLE_PASSWORD} demo)

host_flow_run(ON_SAME_DB)
host_flow_after(depois "> click Faturar" 1)
host_flow_expect_seen("The clerk is not told the invoice is done and its exchange not logged"
  "^[^\n]*\n[^\n]*\n> answer yes\n<< warning: Atenção! A operação foi concluída, porém não foi possível gravar o log da integração com o WebHooks:\n   Sequence vorta_mat.sq_integracao_log não existe!\n   answers: ok\n> answer ok\n<< information: Processamento Concluído!\n"
  "${depois}")
file(READ "${diario}" recebidas)
if(NOT recebidas STREQUAL "POST /webhooks/Reclassificacao\n")
  message(FATAL_ERROR "The service did not book the invoice once:\n${recebidas}")
endif()
host_flow_expect_rows("The invoice the service booked is not kept"
  "SELECT COUNT(*) NOTAS FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 2" [=[
NOTAS
-----
    2
(1 row)
]=])
host_flow_expect_rows("The romaneio's unsent export rows are left behind"
  "SELECT COUNT(*) ENVIOS FROM VORTA_VEN.ENVIO_ARQUIVO_FATURAMENTO WHERE ID_ENVIO_ARQUIVO_FATURAMENTO = 77" [=[
ENVIOS
------
     0
(1 row)
]=])
# Read again, the ready list starts with romaneio 3.
host_flow_last_show(lista)
if(lista MATCHES "\\| \\[ \\] \\| 2 \\| 1 \\|")
  message(FATAL_ERROR "The list still offers romaneio 2 to be invoiced:\n${lista}")
endif()
host_flow_expect_seen("The list is not read again"
  "grdRomaneio \\(grid\\)\n[^\n]*\n *> *1\\| \\[ \\] \\| 3 \\|" "${lista}")
file(REMOVE "${DB}" "${diario}")
file(REMOVE_RECURSE "${DB}.files")
