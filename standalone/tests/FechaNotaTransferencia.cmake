# The note a transfer made keeps its values and its closing button stays
# locked, but it is closed for emission through the menu's "Fechar" (Ctrl+R),
# checked by the database as any note is.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql(
  "INSERT INTO VORTA_MAT.TRANSFERENCIA (CODIGO_ALMOXARIFADO_DESTINO, SEQUENCIAL_NOTA_SAIDA) VALUES (1, 80001)")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_after(aberta "> click Altera" 1)
host_flow_expect_seen("The transfer's note does not offer its closing through the menu"
  "\\| Fechar \\(Ctrl\\+R\\)\n" "${aberta}")
host_flow_after(fechada "> key Ctrl+R" 1)
host_flow_expect_seen("Ctrl+R did not close the transfer's note"
  "^-- TF_Nota_Avulsa_Detalhe closed\n" "${fechada}")

host_flow_expect_rows("The transfer's note is not closed for emission"
  "SELECT SITUACAO, TOTAL_PRODUTOS, SERIE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 80001" [=[
SITUACAO | TOTAL_PRODUTOS | SERIE
---------+----------------+------
G        |            100 | 2
(1 row)
]=])
