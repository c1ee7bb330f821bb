# The livestock library's payables open its own bank register: the bank
# detail "Banco Detalhe" with the cheque layout its "Grava" shows, and the
# positions typed there stored with the bank.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

host_flow_run(EXPORT Ex_F_NotaEntrada)

host_flow_expect_seen("The bank detail was not the livestock register's"
  "== Banco Detalhe \\(TF_BancoDetalhe\\) ==")
host_flow_expect_seen("Grava did not show the cheque layout"
  "== Cheque \\(TF_BancoDetalheCheque\\) ==")
host_flow_expect_seen("The amount's dialog was not the livestock register's"
  "== Informe os valores\\.\\.\\. \\(TF_BancoDetalheChequeValores\\) ==")

host_flow_expect_rows("The bank with its cheque positions"
  "SELECT CODIGO_BANCO, LINHA_VALOR, COLUNA_VALOR, LARGURA FROM VORTA_FIN.BANCO WHERE CODIGO_BANCO = 237" [=[
CODIGO_BANCO | LINHA_VALOR | COLUNA_VALOR | LARGURA
-------------+-------------+--------------+--------
         237 |           2 |           50 |      80
(1 row)
]=])
