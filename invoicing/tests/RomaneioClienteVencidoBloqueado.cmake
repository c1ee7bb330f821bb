# An order whose client is overdue is asked about before the clients are
# checked at the registry: left off, its client's block no longer stops the
# romaneio, which is released with the other orders.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
faturamento_prepara(
  "UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 2 WHERE SEQUENCIAL_PEDIDO = 12"
  "INSERT INTO VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO, MOTIVO, USUARIO, TIPO_MOTIVO) VALUES (901, 11, SYSDATE - 1, 'B', 'TESTE', 'DEMO', 7)"
  "UPDATE VORTA_VEN.PARAMETROS SET VALIDA_CLIENTE_DEV_ROMANEIO = 1 WHERE CODIGO_EMPRESA = 2"
  "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, PARCELA, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, ID_ESPECIE_COBRANCA, TITULO_ADIANTAMENTO, SITUACAO, CODIGO_EMPRESA_LOCAL) VALUES (9901, 2, 11, '77-1', 1, TRUNC(SYSDATE) - 60, TRUNC(SYSDATE) - 30, 500, 1, 0, 'A', 2)")
host_flow_run(ON_SAME_DB)
host_flow_expect_seen("The overdue client was not asked about first"
  "> answer yes\n<< box \"\\.:Aviso:\\.\": O cliente \"11 - [^\n]*\" possui título vencido desde [^\n]*\\. Confirma a inclusão deste pedido no Romaneio\\?\n[^\n]*\n> answer no\n")
host_flow_expect_rows("The orders left off and tied to the romaneio"
  "SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IN (12, 13) ORDER BY 1" [=[
SEQUENCIAL_PEDIDO | SEQUENCIAL_ROMANEIO
------------------+--------------------
               12 |
               13 |                   9
(2 rows)
]=])
host_flow_expect_rows("The romaneio was not released with the other order"
  "SELECT SEQUENCIAL_ROMANEIO, EXPEDIDO FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO > 8" [=[
SEQUENCIAL_ROMANEIO | EXPEDIDO
--------------------+---------
                  9 |        1
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
