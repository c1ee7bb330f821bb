# A settlement note deducting an advance is kept until the advance goes;
# deleting the note then takes back the incoming note its entry booked and
# the settlement's link to it, and leaves the advance's paid title in the
# payables. Entered again, the note is booked once.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

# The demo is built by a first run that only opens the settlement list; the
# producer's note is then worth what the settlement pays, less its funrural.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click B_Sair\n")
host_flow_run(EXPORT Ex_F_Faturamento SCRIPT "${abre}")
host_flow_sql("UPDATE VORTA_PEC.NOTA_FISCAL_PRODUTOR SET VALOR_TOTAL = 55890.5 WHERE ID_NOTA_FISCAL_PRODUTOR = 1")

host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento)
if(console MATCHES "<< error")
  message(FATAL_ERROR "The note's deletion raised:\n${console}")
endif()
host_flow_expect_seen("The note deducting the advance was deleted"
  "> click Exclui NF PJ / NFe\n<< box \"Atenção\": Atenção! Operação não permitida, primeiro exclua os Adiantamentos desta Nota Fiscal!\n")
host_flow_after(depois "> click Grava" 2)
host_flow_expect_seen("The note entered again is not the settlement's one note"
  "cxGrid1 \\(grid\\)[^\n]*\n[^\n]*\n *> *1\\| Terceiro \\| 4521 \\|[^\n]*55\\.890,50 \\|\n *\\[Inclui NF PJ" "${depois}")
if(depois MATCHES "Divergente")
  message(FATAL_ERROR "The note entered again diverges from the settlement:\n${depois}")
endif()
host_flow_expect_rows("The settlement's notes and the incoming notes it booked"
  "SELECT X.TIPO_NOTA, X.SEQUENCIAL_NOTA_ENTRADA, A.SEQUENCIAL_NOTA_ENTRADA ACERTO_NOTA, (SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.ID_ORDEM_COMPRA_GADO = 7) NOTAS_ENTRADA, (SELECT COUNT(*) FROM VORTA_MAT.TRIBUTACAO_ENTRADA T WHERE T.SEQUENCIAL_NOTA_ENTRADA <> X.SEQUENCIAL_NOTA_ENTRADA AND T.SEQUENCIAL_NOTA_ENTRADA IN (SELECT N.SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.ID_ORDEM_COMPRA_GADO = 7)) OUTROS_TRIBUTOS FROM VORTA_PEC.ACERTO_NOTA_FISCAL X JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = X.ID_ACERTO" [=[
TIPO_NOTA | SEQUENCIAL_NOTA_ENTRADA | ACERTO_NOTA | NOTAS_ENTRADA | OUTROS_TRIBUTOS
----------+-------------------------+-------------+---------------+----------------
J         |                       2 |           2 |             1 |               0
(1 row)
]=])
host_flow_expect_rows("The advance's paid title"
  "SELECT SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, VALOR, CASE WHEN DATA_BAIXA IS NULL THEN 0 ELSE 1 END PAGO FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1" [=[
SEQUENCIAL_TITULO_PAGAR | SEQUENCIAL_NOTA_ENTRADA | VALOR | PAGO
------------------------+-------------------------+-------+-----
                      1 |                         | 10000 |    1
(1 row)
]=])
