# A stored item opened again: the CFOP and rubro the material's IVA
# parameters locked keep their searches locked; a reception note's item
# opens on its lots.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

function(demo)
  file(REMOVE "${DB}")
  file(REMOVE_RECURSE "${DB}.files")
  execute_process(COMMAND "${SQL}" --demo "${DB}" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
  endif()
endfunction()

# Company 1 in country 5860 and the salt's IVA parameters (the IPI code the
# detail proposes there, 003, is the demo's own).
demo(-e "UPDATE VORTA.CONFIG_VORTA SET CODIGO_PAIS_EMPRESA = 5860"
     -e "INSERT INTO VORTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME) VALUES (2, 5860, 'Paraguai')"
     -e "UPDATE VORTA_FIS.EMPRESA SET ID_PAIS = 2 WHERE CODIGO_EMPRESA = 1"
     -e "UPDATE VORTA_MAT.MATERIAL SET IVA_CODIGO_CFOP = 1101, IVA_RUBRO = '000', IVA_INCISO = '1', IVA_CAIXA = 1, IVA_ALIQUOTA = 10 WHERE CODIGO_MATERIAL = 901")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_last_show(tela)
host_flow_expect_seen("The locked rubro's search works again"
  "\n *Rubro \\(disabled\\): \"000\"\n *\\[Pesquisar Rubro\\] \\(disabled\\)\n" "${tela}")
host_flow_expect_seen("The locked CFOP's search works again"
  "\n *CFOP \\(disabled\\): \"1101\"\n.*\n *\\[Pesquisar CFOP\\] \\(disabled\\)\n" "${tela}")

# Material 1, the beef hindquarter, kept by lots; note 3310 with its item
# and lot, then marked as come from the reception.
demo(-e "UPDATE VORTA_MAT.MATERIAL SET SITUACAO = 'D', TIPO_MATERIAL = 'P', CODIGO_ALMOXARIFADO = 901, UTILIZA_LOTE_VALIDADE = 'S', CODIGO_UNIDADE_MEDIDA = 'KG' WHERE CODIGO_MATERIAL = 1"
     -e "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (1, 901, 1)")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/item_lotes_recepcao.script")
execute_process(
  COMMAND "${SQL}" --db "${DB}" -e "UPDATE VORTA_MAT.NOTA_ENTRADA SET ORIGEM = 'R' WHERE NOTA_ENTRADA = 3310"
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/item_lotes_recepcao_abre.script")
host_flow_last_show(tela)
host_flow_expect_seen("The reception note's item does not open on its lots"
  "\n  PageControl1:  [^\n]*<Lote Validade>\n.*\nfocus: DBGrid2\n" "${tela}")
