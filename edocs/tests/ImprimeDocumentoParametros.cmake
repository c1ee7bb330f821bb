# A model read from its number by Tab or by Enter, each building its
# parameters; letters in a number parameter refused by its name with
# nothing printed; the right number then prints only the rows it selects.
include(${CMAKE_CURRENT_LIST_DIR}/../../invoicing/tests/HostFlow.cmake)

set(ENV{XDG_DATA_HOME} "${DB}.dados")
file(REMOVE_RECURSE "${DB}.dados")
file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT executa_imprime_documento SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
faturamento_sql(
  [=[INSERT INTO VORTA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, NOME_ARQUIVO, MODELO, TIPO, ID_GRUPO_DOCUMENTO_PASTA) VALUES (2, 'ROMANEIO NA DATA', 'rd', '{"dados": "RBpp_R", "detalhe": {"altura": 6, "itens": [{"tipo": "campo", "campo": "SEQUENCIAL_ROMANEIO", "x": 0, "y": 0, "largura": 20}, {"tipo": "campo", "campo": "PLACA_VEICULO", "x": 25, "y": 0, "largura": 30}, {"tipo": "campo", "campo": "DT", "x": 60, "y": 0, "largura": 40}]}}', 'R', 1)]=]
  [=[INSERT INTO VORTA.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, ID_MODELO_DOCUMENTO, NOME, COMANDO_SQL) VALUES (2, 2, 'R', 'SELECT R.SEQUENCIAL_ROMANEIO, R.PLACA_VEICULO, :DATA_REF DT FROM VORTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO >= :MINIMO AND NVL(R.PLACA_VEICULO, ''x'') LIKE :PLACA ORDER BY 1')]=]
  [=[INSERT INTO VORTA.MODELO_DOCUMENTO_PARAMETRO (ID_MODELO_DOCUMENTO_PARAMETRO, ID_MODELO_DOCUMENTO, NOME, LABEL, TIPO, VALOR_DEFAULT, TAMANHO, ORDEM, PARAMETRO_INTERNO) VALUES (2, 2, 'DATA_REF', 'Data', 'Data', NULL, 80, 3, 0)]=]
  [=[INSERT INTO VORTA.MODELO_DOCUMENTO_PARAMETRO (ID_MODELO_DOCUMENTO_PARAMETRO, ID_MODELO_DOCUMENTO, NOME, LABEL, TIPO, VALOR_DEFAULT, TAMANHO, ORDEM, PARAMETRO_INTERNO) VALUES (3, 2, 'MINIMO', 'Mínimo', 'Numérico', '1', 60, 1, 0)]=]
  [=[INSERT INTO VORTA.MODELO_DOCUMENTO_PARAMETRO (ID_MODELO_DOCUMENTO_PARAMETRO, ID_MODELO_DOCUMENTO, NOME, LABEL, TIPO, VALOR_DEFAULT, TAMANHO, ORDEM, PARAMETRO_INTERNO) VALUES (4, 2, 'PLACA', 'Placa', 'Caracter', '%', 80, 2, 0)]=])
host_flow_run(ON_SAME_DB EXPORT executa_imprime_documento)
host_flow_expect_seen("Tab in the number did not read model 1"
  "> key Tab\n> show\n== [^\n]*\n(  [^\n]*\n)* +TERMO DE COMPROMISSO\n +-- Parâmetros --\n +Romaneios: \"\"")
host_flow_expect_seen("Enter in the number did not read model 2 and build its parameters"
  "> key Enter\n> show\n== [^\n]*\n(  [^\n]*\n)* +ROMANEIO NA DATA\n +-- Parâmetros --\n +Mínimo: \"1\"\n +Placa: \"%\"\n +Data: ")
host_flow_expect_seen("Letters in the number parameter were not refused by its name, before any print"
  "> type Mínimo abc\n> click Imprime\n<< error: 'abc' não é um número válido para o campo Mínimo\n +answers: ok\n> answer\n> type Mínimo 7\n")
file(GLOB impressos "${DB}.dados/vorta/spool/*ROMANEIO_NA_DATA*.txt")
list(LENGTH impressos quantos)
if(NOT quantos EQUAL 1)
  file(GLOB_RECURSE tudo "${DB}.dados/*")
  message(FATAL_ERROR "Not one printed document in the spool: ${tudo}\n--- console ---\n${console}")
endif()
file(READ "${impressos}" impresso)
if(NOT impresso MATCHES "7 \\| [^\n]*15/03/2027" OR NOT impresso MATCHES "8 \\| "
   OR impresso MATCHES "(^|\n) *[1-6] \\| ")
  message(FATAL_ERROR "The print does not hold romaneios 7 and 8 only:\n${impresso}")
endif()
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${DB}.dados")
