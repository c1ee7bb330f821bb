# A stored note renumbered on its detail tells the audit once, with the old
# and the new number, in the commit that stores the number: that is the
# close's save, which "Grava" runs first, also when the close then refuses
# to go on. Saving it again tells nothing more.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(COMMAND "${SQL}" --demo "${DB}"
  -e "DELETE FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()
set(nota "SELECT NOTA_ENTRADA, SITUACAO FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501")
set(auditoria "SELECT USUARIO, FORM, ACTION, OBSERVACAO FROM VORTA.LOG_VORTA ORDER BY OBSERVACAO")
string(TIMESTAMP hoje "%d/%m/%Y")
set(linha501 "DEMO    | F_Nota_Entrada_Detalhe | update | (Alteração) Numero Antigo da Nota: 501 - Numero Novo da Nota: 5010 - Usuário: DEMO - Data: ${hoje}")

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_expect_rows("The note was not renumbered and closed" "${nota}" [=[
NOTA_ENTRADA | SITUACAO
-------------+---------
        5010 | D
(1 row)
]=])
host_flow_expect_rows("The renumbering was not told once in the audit" "${auditoria}" "\
USUARIO | FORM                   | ACTION | OBSERVACAO
--------+------------------------+--------+------------------------------------------------------------------------------------------------------
${linha501}
(1 row)
")

# A note the system made cannot be closed: the close refuses after its save.
host_flow_sql("UPDATE VORTA_MAT.NOTA_ENTRADA SET ORIGEM = 'A' WHERE SEQUENCIAL_NOTA_ENTRADA = 501")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/numero_nota_auditado_recusado.script)
host_flow_expect_seen("The close did not refuse the note the system made"
  "\n<< warning: Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta.")
host_flow_expect_rows("The close did not store the new number" "${nota}" [=[
NOTA_ENTRADA | SITUACAO
-------------+---------
        5011 | D
(1 row)
]=])
host_flow_expect_rows("The number the close stored was not told in the audit" "${auditoria}" "\
USUARIO | FORM                   | ACTION | OBSERVACAO
--------+------------------------+--------+-------------------------------------------------------------------------------------------------------
${linha501}
DEMO    | F_Nota_Entrada_Detalhe | update | (Alteração) Numero Antigo da Nota: 5010 - Numero Novo da Nota: 5011 - Usuário: DEMO - Data: ${hoje}
(2 rows)
")
