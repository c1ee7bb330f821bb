# The Ulvenor note forms take only the notes of branches other than the
# meat-packing ones: a clerk of a "FRIG" or "SOAP" company who prints note
# 202 of romaneio 8 on either form is told that nothing was printed, and
# the note keeps its state and the branch's sequence its number.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(dados "${DB}.dados")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})

# The clerk distributes the wholesaler's romaneio 8 into its customer's note
# 202, as in imprimir_nota_faturada.script, and leaves.
file(READ ${CMAKE_CURRENT_LIST_DIR}/../../invoicing/tests/imprimir_nota_faturada.script distribuir)
string(FIND "${distribuir}" "\nclick Detalhes\n" fim)
string(SUBSTRING "${distribuir}" 0 ${fim} distribui)
file(WRITE "${DB}.distribui.script" "${distribui}\nclick Sair\nanswer yes\nclick Sair\n")
host_flow_run(SCRIPT "${DB}.distribui.script")
file(REMOVE "${DB}.distribui.script")
host_flow_sql(
  "UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 2 WHERE NOTA_SAIDA = 202"
  "INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SERIE, SEQUENCIA_NOTA) VALUES (2, '1', 700)")
file(COPY_FILE "${DB}" "${DB}.distribuido")

foreach(ramo FRIG SOAP)
  foreach(exportacao ex_impressao_nota_saida_ulvenor ex_ImpressaoNotaSaidaUlvenorNovo)
    file(COPY_FILE "${DB}.distribuido" "${DB}")
    file(REMOVE_RECURSE "${dados}")
    host_flow_sql(
      "UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = '${ramo}' WHERE CODIGO_EMPRESA = 2"
      "UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = '${exportacao}'")
    host_flow_run(ON_SAME_DB)
    host_flow_expect_seen("${ramo}, ${exportacao}: the clerk is not told that nothing was printed"
      "> click Nota Fiscal\n<< error: Nenhuma nota foi impressa: este formulário imprime somente notas, não canceladas nem denegadas, de empresas fora dos ramos de atividade FRIG e SOAP\\.\n")
    file(GLOB_RECURSE trabalhos "${dados}/*.txt" "${dados}/*.pdf")
    if(trabalhos)
      message(FATAL_ERROR "${ramo}, ${exportacao}: a job reached the spool: ${trabalhos}")
    endif()
    host_flow_expect_rows("${ramo}, ${exportacao}: the note and the sequence are untouched"
      "SELECT NS.NOTA_SAIDA, NS.SITUACAO, S.SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_MAT.NOTA_SAIDA_SEQUENCIA S WHERE NS.NOTA_SAIDA = 202 AND S.CODIGO_EMPRESA = 2" [=[
NOTA_SAIDA | SITUACAO | SEQUENCIA_NOTA
-----------+----------+---------------
       202 | G        |            700
(1 row)
]=])
  endforeach()
endforeach()
file(REMOVE "${DB}" "${DB}.distribuido")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
