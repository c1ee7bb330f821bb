# The next follow-up's day is typed in a date editor: a text that is no
# day of the calendar, or a day with a time, is refused in the system's
# words naming the field as the clerk reads it, and the day alone is kept.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)

host_flow_after(dialogo "> show" 1)
host_flow_expect_seen("The follow-up's day is a date editor named as the clerk reads it"
  "\n  \\[x\\] Próximo Acompanhamento em\n  Próximo Acompanhamento: \"\"\n" "${dialogo}")
foreach(recusado "31/02/2027" "10/03/2027 14:30")
  host_flow_expect_seen("'${recusado}' is refused in the system's words"
    "> type \"Próximo Acompanhamento\" \"?${recusado}\"?\n> click Grava\n<< error: '${recusado}' não é uma data válida para o campo Próximo Acompanhamento\n")
endforeach()
host_flow_expect_rows("Only the day is kept"
  "SELECT COMENTARIO, TO_CHAR(DATA_PROX_OCORRENCIA, 'DD/MM/YYYY HH24:MI') PROXIMO FROM VORTA_FIN.COMENTARIO_TITULO_RECEBER" [=[
COMENTARIO           | PROXIMO
---------------------+-----------------
Ligar na sexta-feira | 10/03/2027 00:00
(1 row)
]=])
