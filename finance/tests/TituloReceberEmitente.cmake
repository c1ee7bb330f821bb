# Titles of a transfer, an invoice and a forecast opened one after another
# where the installation does not record emitters on other titles: the
# invoiced and the forecast titles take the emitter, the transfer's never,
# whichever title was shown before.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT executa_titulo_receber SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row(
  "UPDATE VORTA_FIN.TITULO_RECEBER SET ORIGEM = 'T' WHERE SEQUENCIAL_TITULO_RECEBER = 80004"
  "UPDATE VORTA_FIN.TITULO_RECEBER SET ORIGEM = 'P' WHERE SEQUENCIAL_TITULO_RECEBER = 80005")

host_flow_run(ON_SAME_DB EXPORT executa_titulo_receber)
host_flow_after(transferencia "> show" 1)
string(FIND "${transferencia}" "\n> " fim)
string(SUBSTRING "${transferencia}" 0 ${fim} transferencia)
host_flow_after(previsao "> show" 2)
string(FIND "${previsao}" "\n> " fim)
string(SUBSTRING "${previsao}" 0 ${fim} previsao)
host_flow_after(transferencia_outra "> show" 3)
string(FIND "${transferencia_outra}" "\n> " fim)
string(SUBSTRING "${transferencia_outra}" 0 ${fim} transferencia_outra)
foreach(vez transferencia transferencia_outra)
  host_flow_expect_seen("The transfer's emitter is locked (${vez})"
    "\n  Emitente: \"\" \\(read-only\\)\n" "${${vez}}")
endforeach()
host_flow_expect_seen("The forecast after an invoice takes the emitter"
  "\n  Emitente: \"\"\n" "${previsao}")
host_flow_expect_rows("The invoiced title opened after the transfer records its emitter"
  "SELECT SEQUENCIAL_TITULO_RECEBER CHAVE, CODIGO_CLIENTE_EMITENTE EMITENTE FROM VORTA_FIN.TITULO_RECEBER WHERE CODIGO_CLIENTE_EMITENTE IS NOT NULL" [=[
CHAVE | EMITENTE
------+---------
80003 |       12
(1 row)
]=])
