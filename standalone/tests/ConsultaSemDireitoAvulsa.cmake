# Without the right to change stand-alone notes the note opens read-only and
# stays so on every page: nothing closes it for emission, no search writes
# into it, and leaving asks nothing and stores nothing.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql(
  "INSERT INTO VORTA.DIREITO_USUARIO (USERNAME, FORM, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('DEMO', 'F_Nota_Avulsa', 1, 1, 1)")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_after(vista "> click Visualiza" 1)
foreach(travado "\n  \\[Fechar\\] \\(disabled\\)\n" "\n  \\[\\] b_cliente \\(disabled\\)\n"
                "\n  \\[\\] b_pedido \\(disabled\\)\n" "\n    \\[\\] b_moeda \\(disabled\\)\n"
                "\n    Observações \\(disabled\\): ")
  host_flow_expect_seen("The read-only view offers a change" "${travado}" "${vista}")
endforeach()
host_flow_after(titulos "> select PageControl1 Títulos" 1)
host_flow_expect_seen("The titles page offers a change in the read-only view"
  "\n    \\[Modifica\\] \\(disabled\\)\n" "${titulos}")
host_flow_after(tributacao "> select PageControl1 Tributação" 1)
host_flow_expect_seen("The taxes page offers a change in the read-only view"
  "\n    \\[Adiciona\\] \\(disabled\\)\n" "${tributacao}")
host_flow_expect_seen("Leaving the read-only view asks about changes"
  "> click Sair\n-- TF_Nota_Avulsa_Detalhe closed\n" "${console}")

host_flow_expect_rows("The note looked at is stored as it was"
  "SELECT N.SITUACAO, N.ID_NOTA_FISCAL, N.CODIGO_CLIENTE, (SELECT COUNT(*) FROM VORTA_NFE.NOTA_FISCAL) NFES FROM VORTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = 80001" [=[
SITUACAO | ID_NOTA_FISCAL | CODIGO_CLIENTE | NFES
---------+----------------+----------------+-----
         |                |             11 |    2
(1 row)
]=])
