# A note of a category whose NF-e is transmitted outside the system may be
# reopened once issued: the clerk corrects it and closes it again, and it
# is issued again with the correction.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row(
  "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET NFE_TRANSMITIDA_FORA_SISTEMA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 40")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_after(reaberta "> key Ctrl+R" 1)
foreach(aberto "Fechar \\(Ctrl\\+R\\)\n" "\n  \\[Fechar\\]\n" "\n    Observações: \"\"\n")
  host_flow_expect_seen("Ctrl+R did not reopen the note" "${aberto}" "${reaberta}")
endforeach()

host_flow_expect_rows("The note is issued again, with its correction"
  "SELECT N.SITUACAO, N.OBSERVACOES_CORPO FROM VORTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = 80004" [=[
SITUACAO | OBSERVACOES_CORPO
---------+------------------------------
I        | corrigida antes de transmitir
(1 row)
]=])
