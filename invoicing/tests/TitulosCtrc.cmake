# The titles of a freight document. Released for emission before any
# dialog of the session set a due date, its payable title falls due on the
# day, not on day zero of 1899; once released, its entry form changes
# nothing of it. Printed with titles asked for while its cargo nature takes
# no payable title, and no payable account named anywhere, it is printed
# instead of stopping on the empty account. Printed for a carrier of the
# group with no titles asked for, its payable title falls due on the day,
# not at the time of day. Its preview offers the printer set-up.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
# The documents' prints go to the flow's own spool.
set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")
host_flow_run()
set(frete "${DB}.frete")
file(COPY_FILE "${DB}" "${frete}")

function(ajusta)
  foreach(sql ${ARGN})
    execute_process(COMMAND "${SQL}" --db "${DB}" -e "${sql}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE linhas ERROR_VARIABLE erros)
    if(NOT status EQUAL 0 OR linhas MATCHES "^0 row")
      message(FATAL_ERROR "${sql}: ${linhas}${erros}")
    endif()
  endforeach()
endfunction()

ajusta("UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_CTE = 1, EMPENHO_FRETE = 4200, OBSERVACAO_CTRC = 'CARGA SEGURADA PELO EMITENTE' WHERE CODIGO_EMPRESA = 1"
       "UPDATE VORTA.CONFIG_VORTA SET GERAR_TITULO_FRETE_CTRC = 1")
host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/liberar_ctrc.script")
host_flow_expect_rows("The released document's payable title"
  "SELECT NUMERO_TITULO, CASE WHEN TRUNC(DATA_VENCIMENTO) = TRUNC(SYSDATE) THEN 'hoje' ELSE TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') END VENCIMENTO FROM VORTA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO LIKE 'CTRC%'" [=[
NUMERO_TITULO | VENCIMENTO
--------------+-----------
CTRC 1        | hoje
(1 row)
]=])

# The released document shows its remarks locked: F8 adds no remark, and
# Grava leaves the document as it was.
host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/ctrc_liberado.script")
host_flow_expect_seen("F8 wrote the standard remark into a released document"
  "> show\n== Detalhes Fretes[^\n]*\n[^=]*Observações \\(disabled\\): \"\"\n")
host_flow_expect_seen("Grava did not close the released document's form"
  "> click Grava\n-- TF_Fretes_CTRC_Detalhe closed\n")
host_flow_expect_rows("The released document after its form was saved"
  "SELECT LIBERADO, NVL(OBSERVACAO, '-') OBSERVACAO, NVL(ALTERADO, 0) ALTERADO FROM VORTA_PEC.FRETE_CTRC" [=[
LIBERADO | OBSERVACAO | ALTERADO
---------+------------+---------
       1 | -          |        0
(1 row)
]=])

file(COPY_FILE "${frete}" "${DB}")
ajusta("UPDATE VORTA.CONFIG_VORTA SET GERAR_TITULO_FRETE_CTRC = 1")
host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/imprimir_ctrc_titulos.script")
if(console MATCHES "<< error")
  message(FATAL_ERROR "The print of the freight document stopped:\n${console}")
endif()
host_flow_expect_rows("The printed freight document"
  "SELECT ID_FRETE_CTRC, SITUACAO FROM VORTA_PEC.FRETE_CTRC" [=[
ID_FRETE_CTRC | SITUACAO
--------------+---------
            1 | I
(1 row)
]=])

# The title supplier's entity is company 2, so the carrier is of the group;
# its cargo nature takes a payable title; no titles are asked for.
file(COPY_FILE "${frete}" "${DB}")
ajusta("UPDATE VORTA_VEN.ENTIDADE SET CPF_CNPJ = '11.222.333/0002-62' WHERE ID_ENTIDADE = 21"
       "UPDATE VORTA_PEC.NATUREZA_CARGA SET INCLUI_TITULO_PAGAR = 1 WHERE ID_NATUREZA_CARGA = 1")
host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/ctrc_coligada.script")
host_flow_expect_rows("The group carrier's payable title"
  "SELECT NUMERO_TITULO, CASE WHEN DATA_VENCIMENTO = TRUNC(SYSDATE) THEN 'hoje' ELSE TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY HH24:MI:SS') END VENCIMENTO, VALOR FROM VORTA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO LIKE 'CTRC%'" [=[
NUMERO_TITULO | VENCIMENTO | VALOR
--------------+------------+------
CTRC 1        | hoje       | 329.4
(1 row)
]=])

# The preview of the pending document, whose set-up the person opens.
file(COPY_FILE "${frete}" "${DB}")
file(REMOVE_RECURSE "${dados}")
host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/visualizar_ctrc.script")
host_flow_expect_seen("The preview offers no printer set-up"
  "> click Visualiza\n== Visualização - Emissão dos Fretes \\(TF_Visualiza_Impressao\\) ==\n  \\[Imprime\\] \\(disabled\\)\n  \\[Configura\\]\n")
host_flow_expect_seen("The preview's set-up is not the printer's set-up"
  "> click Configura\n== Configuração da Impressora - Emissão dos Fretes \\(TF_Configura_Impressora\\) ==\n[^=]*  Cópias: \"1\"\n")
host_flow_expect_seen("The preview does not come back after its set-up"
  "> click OK\n-- TF_Configura_Impressora closed\n> show\n== Visualização - Emissão dos Fretes [^\n]*\n  \\[Imprime\\] \\(disabled\\)\n")
# The set-up prints nothing from a preview whose print is off, and the
# document stays pending.
file(GLOB impressos "${spool}/*")
if(impressos)
  message(FATAL_ERROR "The preview printed: ${impressos}")
endif()
host_flow_expect_rows("The previewed document"
  "SELECT ID_FRETE_CTRC, SITUACAO FROM VORTA_PEC.FRETE_CTRC" [=[
ID_FRETE_CTRC | SITUACAO
--------------+---------
            1 | P
(1 row)
]=])
file(REMOVE "${DB}" "${frete}")
file(REMOVE_RECURSE "${dados}")
file(REMOVE_RECURSE "${DB}.files")
