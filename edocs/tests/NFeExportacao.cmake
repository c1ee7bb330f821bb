# A direct export's NF-e, sent from the console, tells in its header where
# its goods leave the country: the state and the port of the note's boarding
# port, after the billing and before the contributor's text.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(COMMAND "${SQL}" --demo "${DB}"
  -e "INSERT INTO VORTA_VEN.PORTO (SEQUENCIAL_PORTO, DESCRICAO, UF) VALUES (7, 'Porto de Santos', 'SP')"
  -e "UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_NATUREZA_OPERACAO = '7101', SEQUENCIAL_PORTO = 7 WHERE SEQUENCIAL_NOTA_SAIDA = 1"
  -e "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = 'EXP', VENDA_EXPORTACAO_INDIRETA = 0 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = (SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 1)"
  -e "UPDATE VORTA_VEN.PEDIDO SET OBS_CONT = 'EXPORTACAO DIRETA' WHERE SEQUENCIAL_PEDIDO = (SELECT SEQUENCIAL_PEDIDO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 1)"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "^(1 row[^\n]*\n)+$")
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB)
execute_process(COMMAND "${SQL}" --db "${DB}" -e
  "SELECT REPLACE(REPLACE(NF.ARQUIVO_TX2, CHR(13), ''), CHR(10), '|') TX2 FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_MAT.NOTA_SAIDA NS WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND NS.SEQUENCIAL_NOTA_SAIDA = 1"
  RESULT_VARIABLE status OUTPUT_VARIABLE texto ERROR_VARIABLE erros)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${erros}")
endif()
if(NOT texto MATCHES "\\|SALVARCOBRANCA\\|UFSaidaPais_ZA02=SP\\|xLocExporta_ZA03=Porto de Santos\\|xCampo_Z05=Filial\\|xTexto_Z06=EXPORTACAO DIRETA\\|")
  message(FATAL_ERROR "The export's header lacks where its goods leave the country:\n${texto}\n--- console ---\n${console}")
endif()
if(texto MATCHES "UFEmbarq_ZA02|xLocEmbarq_ZA03")
  message(FATAL_ERROR "A layout of version 4 was written with the older names:\n${texto}")
endif()
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
