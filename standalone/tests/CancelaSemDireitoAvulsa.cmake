# A clerk who may only look at stand-alone notes neither cancels one nor
# sends an issued one back to be printed: both buttons are off, as "Altera"
# reads "Visualiza", and the notes stay as they were.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql(
  "INSERT INTO VORTA.DIREITO_USUARIO (USERNAME, FORM, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('DEMO', 'F_Nota_Avulsa', 1, 1, 1)")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
foreach(linha "> row DBGrid1 3" "> row DBGrid1 4")
  host_flow_after(lista "${linha}" 1)
  foreach(botao "Cancela" "Libera Reimpressão")
    host_flow_expect_seen("\"${botao}\" is offered to a clerk who may only look (${linha})"
      "\n  \\[${botao}\\] \\(disabled\\)\n" "${lista}")
  endforeach()
endforeach()

host_flow_expect_rows("The notes are stored as they were"
  "SELECT SEQUENCIAL_NOTA_SAIDA, SITUACAO, OBSERVACOES_LIVROS_FISCAIS FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (80003, 80004) ORDER BY 1" [=[
SEQUENCIAL_NOTA_SAIDA | SITUACAO | OBSERVACOES_LIVROS_FISCAIS
----------------------+----------+---------------------------
                80003 | G        |
                80004 | I        |
(2 rows)
]=])
