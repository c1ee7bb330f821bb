# An order-export kind whose command names an export of another kind (a
# print layout) is not found: the clerk is told, and invoicing goes on.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)

faturamento_prepara(
  "UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 2"
  "INSERT INTO VORTA_VEN.ARQUIVO_FATURAMENTO (ID_ARQUIVO_FATURAMENTO, DESCRICAO, COMANDO) VALUES (1, 'Arquivo EDI', 'ex_impressao_duplicata_velmora')"
  "UPDATE VORTA_FIN.CLIENTE SET ID_ARQUIVO_FATURAMENTO = 1 WHERE CODIGO_CLIENTE IN (12, 13)")
host_flow_run(ON_SAME_DB)
host_flow_expect_seen("The export of another kind is not refused with its message"
  "> click Faturar\n<< error: Não foi possível gerar os arquivos de Exportação de Pedido!\n")
host_flow_expect_seen("The romaneio is not invoiced after the refused export"
  "<< information: Processamento Concluído!")
host_flow_expect_rows("The romaneio's other order is invoiced"
  "SELECT SITUACAO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 3" [=[
SITUACAO
--------
F
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
