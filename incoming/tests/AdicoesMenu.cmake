# The additions of an import item are worked from the grid's own menu and
# its Ins key as from the buttons beside it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}"
          -e "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET IMPORTACAO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_expect_seen("Ins in the additions grid did not add an addition"
  "> key Ins\n== Adição \\(TF_NotaEntradaDetalheItemAdicao_Novo\\) ==\n")
host_flow_last_show(tela)
host_flow_expect_seen("The additions grid offers no menu of its own"
  "\n *menu: Adiciona \\(Ins\\) \\| Modifica \\(Enter\\) \\| Exclui \\(Ctrl\\+Del\\)\n" "${tela}")
host_flow_expect_rows("The additions left"
  "SELECT COUNT(*) ADICOES FROM VORTA_MAT.ITEM_ENTRADA_ADICAO A, VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N WHERE A.SEQUENCIAL_ITEM_ENTRADA = I.SEQUENCIAL_ITEM_ENTRADA AND I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 501" [=[
ADICOES
-------
      1
(1 row)
]=])
