# Note 501 moved to the asset category 2130, which takes its credit in the
# instalments the clerk gives and asks for no cost distribution.
function(demo_ciap)
  file(REMOVE "${DB}")
  file(REMOVE_RECURSE "${DB}.files")
  execute_process(
    COMMAND "${SQL}" --demo "${DB}"
            -e "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET OPERACAO_CONTROLE_PATRIMONIAL = 'T', OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 2130"
            -e "UPDATE VORTA_MAT.NOTA_ENTRADA SET SEQUENCIAL_CATEGORIA_ENTRADA = 2130 WHERE NOTA_ENTRADA = 501"
            ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
  endif()
endfunction()
