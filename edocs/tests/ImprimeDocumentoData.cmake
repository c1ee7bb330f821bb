# A document model whose query selects its date parameter as it stands
# ("SELECT ... :DATA_REF DT"): the printed document reads the date typed,
# beside a date column of the table, both as dates.
include(${CMAKE_CURRENT_LIST_DIR}/../../invoicing/tests/HostFlow.cmake)

set(ENV{XDG_DATA_HOME} "${DB}.dados")
file(REMOVE_RECURSE "${DB}.dados")
file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT executa_imprime_documento SCRIPT "${DB}.abre.script")
faturamento_sql(
  [=[INSERT INTO VORTA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, NOME_ARQUIVO, MODELO, TIPO, ID_GRUPO_DOCUMENTO_PASTA) VALUES (2, 'ROMANEIO NA DATA', 'rd', '{"dados": "RBpp_R", "detalhe": {"altura": 6, "itens": [{"tipo": "campo", "campo": "SEQUENCIAL_ROMANEIO", "x": 0, "y": 0, "largura": 20}, {"tipo": "campo", "campo": "PLACA_VEICULO", "x": 25, "y": 0, "largura": 30}, {"tipo": "campo", "campo": "DT", "x": 60, "y": 0, "largura": 40}, {"tipo": "campo", "campo": "DATA_SAIDA", "x": 105, "y": 0, "largura": 40}]}}', 'R', 1)]=]
  [=[INSERT INTO VORTA.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, ID_MODELO_DOCUMENTO, NOME, COMANDO_SQL) VALUES (2, 2, 'R', 'SELECT R.SEQUENCIAL_ROMANEIO, R.PLACA_VEICULO, :DATA_REF DT, R.DATA_SAIDA FROM VORTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = 2')]=]
  [=[INSERT INTO VORTA.MODELO_DOCUMENTO_PARAMETRO (ID_MODELO_DOCUMENTO_PARAMETRO, ID_MODELO_DOCUMENTO, NOME, LABEL, TIPO, TAMANHO, ORDEM, PARAMETRO_INTERNO) VALUES (2, 2, 'DATA_REF', 'Data', 'Data', 80, 1, 0)]=])
host_flow_run(ON_SAME_DB EXPORT executa_imprime_documento)
host_flow_expect_seen("The print asks the print dialog"
  "> click Imprime\n<< TPrintDialog \"ROMANEIO NA DATA\"\n")
file(GLOB impressos "${DB}.dados/vorta/spool/*ROMANEIO_NA_DATA*.txt")
if(NOT impressos)
  file(GLOB_RECURSE tudo "${DB}.dados/*")
  message(FATAL_ERROR "The printed document is not in the spool: ${tudo}")
endif()
file(READ "${impressos}" impresso)
if(NOT impresso MATCHES "2 \\| QWE4R56 \\| 15/03/2027 \\| [0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9]")
  message(FATAL_ERROR "The typed date is not printed as a date:\n${impresso}")
endif()
