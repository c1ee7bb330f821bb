# A rebate typed with thousands marks, with none, or with a decimal comma
# only, is one amount to the dialog, to the stored instruction and to the
# title's boleto: "1.295" is one thousand two hundred ninety-five reais.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DevolucaoInstrucaoDemo.cmake)

# The returned order's third and fourth instalments beside the first two.
set(parcelas)
foreach(p "80008;3" "80009;4")
  list(GET p 0 chave)
  list(GET p 1 parcela)
  string(CONCAT titulo
    "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPENHO, "
    "CODIGO_ESPECIE, ORIGEM, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, PARCELA, DATA_EMISSAO, "
    "DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, VALOR_ICMSST_ANTECIPADO, ID_ESPECIE_COBRANCA, "
    "TITULO_ADIANTAMENTO, SITUACAO, CODIGO_EMPRESA_LOCAL, CODIGO_INDICE, NUMERO_TITULO_BANCO, "
    "SEQUENCIAL_ESPECIE_TITULO, MANUAL, DATA_CRIACAO, USUARIO_CRIACAO) "
    "SELECT ${chave}, CODIGO_EMPENHO, CODIGO_ESPECIE, ORIGEM, CODIGO_EMPRESA, CODIGO_CLIENTE, "
    "'2-${parcela}', ${parcela}, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, 1500, "
    "VALOR_ICMSST_ANTECIPADO, ID_ESPECIE_COBRANCA, TITULO_ADIANTAMENTO, SITUACAO, "
    "CODIGO_EMPRESA_LOCAL, CODIGO_INDICE, NUMERO_TITULO_BANCO, SEQUENCIAL_ESPECIE_TITULO, MANUAL, "
    "DATA_CRIACAO, USUARIO_CRIACAO FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 2")
  list(APPEND parcelas "${titulo}"
    "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (${chave}, 7, 2)")
endforeach()
devolucao_instrucao_demo(SEGUNDO_TITULO ${parcelas}
  "INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO, TIPO_COMPLEMENTO, COMPLEMENTO, GERA_REMESSA, VISIVEL_TITULO_RECEBER) VALUES (20, 'ABATIMENTO', 'A', 'N', 1, 1, 1)"
  "UPDATE VORTA_FIN.PARAMETROS SET CODIGO_INSTRUCAO_PARCIAL = 20, INSTRUCAO_PARCIAL_DEPOSITO = 20 WHERE CODIGO_EMPRESA = 1")

host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
string(CONCAT query
  "SELECT SEQUENCIAL_TITULO_RECEBER TITULO, COMPLEMENTO FROM VORTA_FIN.INSTRUCAO_TITULO "
  "ORDER BY SEQUENCIAL_TITULO_RECEBER")
host_flow_expect_rows("Each rebate is stored as its amount, without thousands marks" "${query}" [=[
TITULO | COMPLEMENTO
-------+------------
     2 | 1295
 80007 | 1295,40
 80008 | 1295,4
 80009 | 12,5
(4 rows)
]=])

# The four stored rebates as the bank's abatement reads them: under the
# abatement instruction, on a title that has a boleto account (the return's
# own titles have none), whose boleto then grants their sum.
host_flow_sql_row(
  "UPDATE VORTA_VEN.PARAMETROS SET DESCONTO_ABATIMENTO_BOLETO = 1 WHERE CODIGO_EMPRESA = 2"
  "UPDATE VORTA_FIN.TITULO_RECEBER SET VALOR = 10000 WHERE SEQUENCIAL_TITULO_RECEBER = 80001"
  "UPDATE VORTA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = NULL WHERE ID_HOMOLOGACAO_BOLETO = 2")
host_flow_sql(
  "INSERT INTO VORTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO, COMPLEMENTO, OBSERVACAO) SELECT 90 + SEQUENCIAL_INSTRUCAO_RECEBER, 20, 80001, TRUNC(SYSDATE), 0, COMPLEMENTO, '.' FROM VORTA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER <> 80001")
devolucao_instrucao_boleto()
file(GLOB_RECURSE pdfs "${spool}/*.pdf")
list(LENGTH pdfs quantos)
if(NOT quantos EQUAL 1)
  message(FATAL_ERROR "One boleto was expected, got: ${pdfs}\n${console}")
endif()
execute_process(COMMAND pdftotext -layout ${pdfs} - OUTPUT_VARIABLE boleto RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pdftotext could not read ${pdfs}")
endif()
# 1.295,00 + 1.295,40 + 1.295,40 + 12,50
host_flow_expect_seen("The boleto grants the four rebates as typed" "3\\.898,30" "${boleto}")
file(REMOVE_RECURSE "${spool}")
