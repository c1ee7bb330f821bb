# A carrier's instalments on the 3.10 mapping form round a half cent away
# from zero; the last instalment takes what the others left.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# The demo is built by a first run that only opens "Dados XML" and leaves.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_dados_xml SCRIPT "${abre}")

# The carrier's CT-e 2.00, here of 404,45; the carrier registered with a
# rule of two halves, the first due in 30 days, the last in 10, which
# freight categories follow once the plant closes freight financially.
set(pasta "${DB}.files/cte")
set(cte "${pasta}/entrada/31261208471190000155570010000044711000044718-procCTe.xml")
file(READ "${cte}" xml)
string(REPLACE "404.50" "404.45" xml "${xml}")
string(REPLACE "<vComp>24.50</vComp>" "<vComp>24.45</vComp>" xml "${xml}")
file(WRITE "${cte}" "${xml}")
execute_process(
  COMMAND "${SQL}" --db "${DB}"
          -e "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, CODIGO_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL, ID_TRANSP_PARAMETROS_REGRAS) VALUES (2, 904, 904, 'Rodoviário Triângulo Ltda', 7)"
          -e "INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES (1, 7, 1, 50, 30)"
          -e "INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES (2, 7, 2, 50, 10)"
          -e "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 2"
          -e "UPDATE VORTA.CONFIG_VORTA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1"
  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}")
endif()

file(READ "${SCRIPT}" roteiro)
string(REPLACE "@PASTA@" "${pasta}" roteiro "${roteiro}")
file(WRITE "${DB}.roteiro.script" "${roteiro}")
host_flow_run(ON_SAME_DB EXPORT executa_dados_xml SCRIPT "${DB}.roteiro.script")

host_flow_last_show(parcelas)
host_flow_expect_seen("The carrier's halves were not 202,23 and the 202,22 left"
  "\n       1\\| 904 \\| [^|]+ \\| 01/01/2027 \\| 202,23 \\|[^\n]*\n   >   2\\| 904 \\| [^|]+ \\| 12/12/2026 \\| 202,22 \\|"
  "${parcelas}")
host_flow_expect_seen("The import was not reported saved"
  "<< box \"Informação\": Documento 4471 - Dados Importados com sucesso\\.")
host_flow_expect_rows("The note's titles, numbered by due date, the first instalment approved"
  "SELECT T.NUMERO_TITULO, T.VALOR, T.SITUACAO_APROVACAO FROM VORTA_FIN.TITULO_PAGAR T, VORTA_MAT.NOTA_ENTRADA N WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 4471 ORDER BY T.NUMERO_TITULO" [=[
NUMERO_TITULO | VALOR  | SITUACAO_APROVACAO
--------------+--------+-------------------
4471-1        | 202.22 | P
4471-2        | 202.23 | A
(2 rows)
]=])
