# A new item of a material kept by lots, on a new note: the lot made for it
# when "Lote Validade" is chosen is typed as the grid allows (never its
# number or its product), refused while it expires today, and a refused save
# of the item keeps the item and its lot, so that the corrected lot lets the
# item be saved.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/MostradoApos.cmake)

# Material 1, the beef hindquarter, kept by lots in kilograms in the
# warehouse 901.
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}"
          -e "UPDATE VORTA_MAT.MATERIAL SET SITUACAO = 'D', TIPO_MATERIAL = 'P', CODIGO_ALMOXARIFADO = 901, UTILIZA_LOTE_VALIDADE = 'S', CODIGO_UNIDADE_MEDIDA = 'KG' WHERE CODIGO_MATERIAL = 1"
          -e "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (1, 901, 1)"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()
string(TIMESTAMP HOJE "%d/%m/%Y")
configure_file("${SCRIPT}" "${DB}.script" @ONLY)
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${DB}.script")

mostrado_apos(tela "select PageControl1 Lote Validade" "show")
host_flow_expect_seen("The lot's number, product or code can be typed"
  "    editable: \"Unidade\", \"Qtde\", \"Validade\", \"N° Lote Fábrica\", \"At./Cert.\", \"Pureza\", \"Germinação\"\n"
  "${tela}")
host_flow_expect_seen("A lot expiring today was taken"
  "> post DBGrid2\n<< error: Data de Validade tem que ser maior que a Data Atual !\n")
# Refused once, and the lot typed stays there to be corrected.
mostrado_apos(tela "click Grava")
host_flow_expect_seen("The save was not refused, for the lots"
  "^<< error: Quantidade da Nota divergente da Quantidade do Lote!\n   answers: ok$" "${tela}")
mostrado_apos(tela "click Grava" "answer ok" "show")
host_flow_expect_seen("The refused save dropped the lot"
  "  Total do Lote: \"5,000\"\n" "${tela}")
host_flow_expect_rows("The item, stored with its lot"
  "SELECT I.CODIGO_MATERIAL, I.QUANTIDADE_UND, L.QUANTIDADE, TO_CHAR(L.DATA_VALIDADE, 'DD/MM/YYYY') VALIDADE, L.NUMERO_LOTE_FABRICA FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.LOTE_VALIDADE L WHERE L.SEQUENCIAL_ITEM_ENTRADA = I.SEQUENCIAL_ITEM_ENTRADA" [=[
CODIGO_MATERIAL | QUANTIDADE_UND | QUANTIDADE | VALIDADE   | NUMERO_LOTE_FABRICA
----------------+----------------+------------+------------+--------------------
              1 |             10 |         10 | 31/12/2099 | L1
(1 row)
]=])
