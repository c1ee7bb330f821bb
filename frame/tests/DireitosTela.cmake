# The clerk's rights on a screen (VORTA.DIREITO_USUARIO) reach the lists
# the console opens, by the screen's name: denied insert and delete disable
# "Novo" and "Exclui", denied change turns "Altera" into "Visualiza" and the
# detail read-only. A list opened over another gives the screen under it its
# own rights back when it closes.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
set(database --demo "${DB}")
foreach(comando
    "INSERT INTO VORTA.DIREITO_USUARIO (USERNAME, FORM, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('DEMO', 'F_Nota_Avulsa', 1, 1, 1)"
    "INSERT INTO VORTA.DIREITO_USUARIO (USERNAME, FORM, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('DEMO', 'F_MotivoDevolucao', 1, 1, 1)"
    "INSERT INTO VORTA.DIREITO_USUARIO (USERNAME, FORM, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('DEMO', 'F_Acerto', 0, 1, 0)"
    # Order 4 has its settlement calculated, which the order's detail lists.
    "UPDATE VORTA.CONFIG_VORTA SET GERA_FATURAMENTO_ORDEM_COMPRA = 1"
    "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET SITUACAO = 'AC' WHERE ID_ORDEM_COMPRA_GADO = 4"
    "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ENCERRADO, ID_PROPRIEDADE_RURAL, SITUACAO_ACERTO, DATA, VALOR_LIQUIDO) VALUES (2, 4, 1, 601, 'C', TRUNC(SYSDATE) - 1, 104424.8)")
  execute_process(COMMAND "${SQL}" ${database} -e "${comando}"
    RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
  if(NOT status EQUAL 0 OR NOT saida MATCHES "row")
    message(FATAL_ERROR "The demo was not prepared: ${comando}\n${saida}${erros}")
  endif()
  set(database --db "${DB}")
endforeach()

# A screen the host opens: the branch's stand-alone notes.
file(WRITE "${DB}.avulsa.script" "show\nclick Sair\n")
set(COMPANY 2)
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa SCRIPT "${DB}.avulsa.script")
unset(COMPANY)
file(REMOVE "${DB}.avulsa.script")
host_flow_expect_seen("The stand-alone notes offer to view them only"
  "== Nota Fiscal de Saída Manual \\(TF_Nota_Avulsa\\) ==\n  menu: Novo \\(Ins\\) \\(disabled\\) \\| Altera \\(Alt\\+Enter\\) \\| Exclui \\(Ctrl\\+Del\\) \\(disabled\\) \\|[^\n]*\n  \\[Novo\\] \\(disabled\\)\n  \\[Visualiza\\]\n  \\[Exclui\\] \\(disabled\\)\n")

# A list another screen opens, and its detail.
host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
host_flow_expect_seen("The reasons offer to view them only"
  "> show\n== Motivo Devolução \\(TF_MotivoDevolucao\\) ==\n  menu: Novo \\(Ins\\) \\(disabled\\) \\| Altera \\(Alt\\+Enter\\) \\| Exclui \\(Ctrl\\+Del\\) \\(disabled\\) \\|[^\n]*\n  \\[Novo\\] \\(disabled\\)\n  \\[Visualiza\\]\n  \\[Exclui\\] \\(disabled\\)\n")
host_flow_expect_seen("The reason's detail can only be left, and leaving asks nothing"
  "> show\n== Motivo Devolução Detalhe \\(TF_MotivoDevolucaoDetalhe\\) ==\n  menu: Novo \\(Ins\\) \\(disabled\\) \\| Grava \\(Ctrl\\+S\\) \\(disabled\\) \\| Sair \\(Esc\\)\n  \\[Novo\\] \\(disabled\\)\n  \\[Grava\\] \\(disabled\\)\n  \\[Sair\\]\n.*> click Sair\n-- TF_MotivoDevolucaoDetalhe closed\n")
host_flow_expect_rows("The reason as it was"
  "SELECT DESCRICAO FROM VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = 1" [=[
DESCRICAO
--------------------
Avaria no transporte
(1 row)
]=])

# The settlements of a cattle order, opened from its detail, may not be
# changed; the orders may, once the settlements' list is closed.
file(WRITE "${DB}.ordem.script" [=[
row DBPlanner2 2
click Altera
select PageControl2 Lotes Abate
click Acerto
click Sair
click Sair
row DBPlanner2 3
click Altera
show
click Sair
click Sair
]=])
get_filename_component(bibliotecas "${LIBRARY}" DIRECTORY)
set(LIBRARY "${bibliotecas}/libPatchPecuaria.so")
host_flow_run(ON_SAME_DB EXPORT executa_ordem_compra SCRIPT "${DB}.ordem.script")
file(REMOVE "${DB}.ordem.script")
host_flow_last_show(ordem)
host_flow_expect_seen("The next order's detail saves"
  "== Detalhe das Ordens de Compra de Matéria Prima \\(TF_OrdemCompraDetalhe\\) ==\n  menu: Novo \\(Ins\\) \\| Grava \\(Ctrl\\+S\\) \\| Sair \\(Esc\\)\n  \\[Novo\\]\n  \\[Grava\\]\n" "${ordem}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
