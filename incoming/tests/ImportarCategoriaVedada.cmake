# Categories 1 and 4 are kept to the users listed for them, and the demo's
# clerk is listed for neither. The supplier's NF-e imported into category 1
# and the freight platform's CT-e that goes to category 4 are both refused
# by the category's rule, and nothing of either document is stored: no
# note, no item, no payable.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
string(TIMESTAMP hoje "%Y-%m-%d")
file(READ "${CMAKE_CURRENT_LIST_DIR}/reimportar_multi_cte.xml" xml)
string(STRIP "${xml}" xml)
string(REPLACE "@HOJE@" "${hoje}" xml "${xml}")
execute_process(COMMAND "${SQL}" --demo "${DB}"
  -e "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET UTILIZA_PERMISSAO_USUARIO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()

set(vedada "Usuário não possui permissão para a Categoria escolhida!")
set(guardado "SELECT (SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.CHAVE_ACESSO_NFE = '@CHAVE@') NOTAS, (SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.CHAVE_ACESSO_NFE = '@CHAVE@') ITENS, (SELECT COUNT(*) FROM VORTA_FIN.TITULO_PAGAR T, VORTA_MAT.NOTA_ENTRADA N WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.CHAVE_ACESSO_NFE = '@CHAVE@') TITULOS FROM DUAL")
set(nada "\
NOTAS | ITENS | TITULOS
------+-------+--------
    0 |     0 |       0
(1 row)
")

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/importar_categoria_vedada.script)
host_flow_expect_seen("The NF-e import was not refused by its category" "<< error: ${vedada}")
string(REPLACE "@CHAVE@" "31261245678123000114550010000123451000123457" consulta "${guardado}")
host_flow_expect_rows("What the refused NF-e left stored" "${consulta}" "${nada}")

# The freight platform's CT-e, for category 4.
execute_process(COMMAND "${SQL}" --db "${DB}"
  -e "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET UTILIZA_PERMISSAO_USUARIO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 4"
  -e "UPDATE VORTA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1 WHERE CODIGO_EMPRESA = 1"
  -e "UPDATE VORTA.CONFIG_VORTA SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) - 30"
  -e "INSERT INTO VORTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA) VALUES (902, 4, 'Frete', 908, 'SV')"
  -e "INSERT INTO VORTA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, PROTOCOLO_INTEGRACAO, CTE_NUMERO, CTE_SERIE, CTE_CHAVE_ACESSO, CTE_DATA_EMISSAO, CTE_SITUACAO, CTE_XML, CTE_FINALIZADO) VALUES (1, '1001', 7001, '1', '31261208471190000155570010000070011000070015', TRUNC(SYSDATE), 'A', '${xml}', 0)"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/importar_multi_cte_vedada.script)
host_flow_last_show(listing)
host_flow_expect_seen("The CT-e's row does not say why it was refused"
  "\\| 7001 \\| 1 \\| 31261208471190000155570010000070011000070015 \\|[^\n]*Multi CTe importado com inconsistências\\.[^\n]*${vedada}"
  "${listing}")
string(REPLACE "@CHAVE@" "31261208471190000155570010000070011000070015" consulta "${guardado}")
host_flow_expect_rows("What the refused CT-e left stored" "${consulta}" "${nada}")
