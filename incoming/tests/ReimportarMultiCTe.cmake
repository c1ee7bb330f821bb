# A CT-e of the freight platform imported twice from the Multi CT-e tab:
# the second import asks nothing, stores no second note or payable, and
# the row says why.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
# The CT-e of today, as the platform returned it.
string(TIMESTAMP hoje "%Y-%m-%d")
file(READ "${CMAKE_CURRENT_LIST_DIR}/reimportar_multi_cte.xml" xml)
string(STRIP "${xml}" xml)
string(REPLACE "@HOJE@" "${hoje}" xml "${xml}")
execute_process(COMMAND "${SQL}" --demo "${DB}"
  -e "UPDATE VORTA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1 WHERE CODIGO_EMPRESA = 1"
  -e "UPDATE VORTA.CONFIG_VORTA SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) - 30"
  -e "INSERT INTO VORTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA) VALUES (902, 4, 'Frete', 908, 'SV')"
  -e "INSERT INTO VORTA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, PROTOCOLO_INTEGRACAO, CTE_NUMERO, CTE_SERIE, CTE_CHAVE_ACESSO, CTE_DATA_EMISSAO, CTE_SITUACAO, CTE_XML, CTE_FINALIZADO) VALUES (1, '1001', 7001, '1', '31261208471190000155570010000070011000070015', TRUNC(SYSDATE), 'A', '${xml}', 0)"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_expect_seen("The first import did not open its note"
  "> click Importar Multi CTe\n== Detalhes Nota Entrada \\(TF_Nota_Entrada_Detalhe_Novo\\) ==")
if(console MATCHES "<< ")
  message(FATAL_ERROR "A Multi CT-e import showed a dialog:\n${console}")
endif()
host_flow_last_show(listing)
host_flow_expect_seen("The row does not say why the second import was refused"
  "\\| 7001 \\| 1 \\| 31261208471190000155570010000070011000070015 \\|[^\n]*\\| Erro ao importar nota 7001 - Multi CTe importado com inconsistências\\. Já existe uma Nota Fiscal lançada com os dados informados"
  "${listing}")
string(REGEX MATCHALL "31261208471190000155570010000070011000070015" linhas "${listing}")
list(LENGTH linhas vezes)
if(NOT vezes EQUAL 1)
  message(FATAL_ERROR "The tab lists the CT-e ${vezes} times:\n${listing}")
endif()

host_flow_expect_rows("The CT-e's one note and payable"
  "SELECT N.NOTA_ENTRADA, N.SITUACAO, N.VALOR_TOTAL, (SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) ITENS, (SELECT SUM(T.VALOR) FROM VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) TITULOS FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.CHAVE_ACESSO_NFE = '31261208471190000155570010000070011000070015'" [=[
NOTA_ENTRADA | SITUACAO | VALOR_TOTAL | ITENS | TITULOS
-------------+----------+-------------+-------+--------
        7001 | F        |         150 |     1 |     150
(1 row)
]=])
