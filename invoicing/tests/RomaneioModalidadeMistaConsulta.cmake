# Orders of two freight modalities are refused before their clients are
# checked at the registry, and the refused release leaves nothing behind.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
faturamento_prepara(
  "UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 2 WHERE SEQUENCIAL_PEDIDO = 12"
  "UPDATE VORTA_VEN.PEDIDO SET CODIGO_MODALIDADE_FRETE = 1 WHERE SEQUENCIAL_PEDIDO = 13"
  "UPDATE VORTA_VEN.PARAMETROS SET VALIDAR_TIPO_FRETE_ROMANEIO = 1 WHERE CODIGO_EMPRESA = 2")
host_flow_run(ON_SAME_DB)
host_flow_expect_seen("The modality warning did not come right after the release's Yes"
  "> answer yes\n<< box \"Atenção\": Atenção!\n   Não podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes\\. Verifique!\n")
host_flow_expect_rows("The refused release stored the romaneio, tied an order or kept a registry check"
  "SELECT (SELECT COUNT(*) FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO > 8) ROMANEIOS, (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IN (12, 13) AND (SEQUENCIAL_ROMANEIO IS NOT NULL OR SITUACAO_SEFAZ_EXPEDICAO IS NOT NULL)) PEDIDOS, (SELECT COUNT(*) FROM VORTA_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 11) OCORRENCIAS FROM DUAL" [=[
ROMANEIOS | PEDIDOS | OCORRENCIAS
----------+---------+------------
        0 |       0 |           0
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
