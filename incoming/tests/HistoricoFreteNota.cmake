# An asset's history on note 501, whose item charges boiler 1001: the dialog
# starts on the asset for a new entry and again for a change. Then freight
# note 7702 carries note 501's freight, the goods note's value in cents.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(COMMAND "${SQL}" --demo "${DB}"
  -e "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET INFORMAR_EQUIPAMENTO_ITEM = DECODE(SEQUENCIAL_CATEGORIA_ENTRADA, 1, 1, INFORMAR_EQUIPAMENTO_ITEM), FRETE = DECODE(SEQUENCIAL_CATEGORIA_ENTRADA, 2, 1, FRETE)"
  -e "UPDATE VORTA_MAT.NOTA_ENTRADA SET SEQUENCIAL_CATEGORIA_ENTRADA = 2 WHERE SEQUENCIAL_NOTA_ENTRADA = 502"
  -e "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO) VALUES (71, 1001, 1, 'Caldeira 2')"
  -e "INSERT INTO VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, ID_BEM) VALUES (1, 501, 901, 901, 20, 4100, 850, 71)"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "1 row[^\n]*\n1 row[^\n]*\n1 row[^\n]*\n$")
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

foreach(acao "click b_AdicionaHistorico" "click b_ModificaHist")
  string(FIND "${console}" "> ${acao}\n" inicio)
  string(SUBSTRING "${console}" ${inicio} -1 dialogo)
  string(FIND "${dialogo}" "\n> " fim)
  string(SUBSTRING "${dialogo}" 0 ${fim} dialogo)
  host_flow_expect_seen("${acao}: the dialog starts on the asset" "\nfocus: Bem$" "${dialogo}")
endforeach()
host_flow_last_show(frete)
host_flow_expect_seen("The freight note lists the goods note with its value in cents"
  "\\| Esp\\. \\| Nota Entrada \\| Série \\| Fornecedor \\| Razão Social \\| Valor \\|\n +> +1\\| NFE \\| 501 \\| 1 \\| 901 \\| Sal e Cia Insumos Ltda \\| 850,00 \\|\n"
  "${frete}")

host_flow_expect_rows("The asset's history entry"
  "SELECT ID_BEM, SEQUENCIAL_NOTA_ENTRADA, OBSERVACOES FROM VORTA_MAT.HISTORICO_NOTA_EQUIPAMENTO"
  [=[
ID_BEM | SEQUENCIAL_NOTA_ENTRADA | OBSERVACOES
-------+-------------------------+-----------------------------
    71 |                     501 | Troca do queimador principal
(1 row)
]=])
host_flow_expect_rows("The freight link"
  "SELECT SEQUENCIAL_NOTA_FRETE, SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.FRETE_NOTA_ENTRADA"
  [=[
SEQUENCIAL_NOTA_FRETE | SEQUENCIAL_NOTA_ENTRADA
----------------------+------------------------
                  502 |                     501
(1 row)
]=])
