# The NF-e text of an incoming supplies note, printed from the incoming-note
# list: the print dialog stores the client the clerk names; a note whose
# category does not print notes is refused with the category's code; once
# it prints them, the note is written as an incoming NF-e of supplies (entry
# type, the supplier as its counterpart) and a copy is kept for the note.
include(${CMAKE_CURRENT_LIST_DIR}/../../invoicing/tests/HostFlow.cmake)

set(pasta "${DB}.nfe")
file(REMOVE_RECURSE "${pasta}")
file(MAKE_DIRECTORY "${pasta}")
# Company 1 writes the text itself, in production; the supplier of note 7702
# has an address in a known town.
faturamento_prepara(EXPORT executa_nota_entrada
  "UPDATE VORTA_VEN.PARAMETROS SET TIPO_EMISSOR = 2, IDENTIFICACAO_AMBIENTE_NFE = 1, PASTA_DESTINO_NFE = '${pasta}' WHERE CODIGO_EMPRESA = 1"
  "UPDATE VORTA_VEN.ENTIDADE SET CEP = '01310-100', ENDERECO = 'Avenida Paulista', NUMERO = '900', BAIRRO = 'Bela Vista' WHERE ID_ENTIDADE = 902")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_expect_seen("A category that does not print notes"
  "> click OK\n-- TF_Nota_Entrada_Impressao closed\n<< warning: Não foi possível gerar o arquivo NF-e!\n +A opção Imprime notas do cadastro de Categoria de nota de entrada, codigo 1, deve ser marcada\\.\n")
file(GLOB escritos "${pasta}/*.txt")
if(escritos)
  message(FATAL_ERROR "No text was to be written: ${escritos}")
endif()
host_flow_expect_rows("The client named in the print dialog is the note's"
  "SELECT CODIGO_CLIENTE FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 502" [=[
CODIGO_CLIENTE
--------------
            11
(1 row)
]=])

faturamento_sql(
  "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET IMPRIME_NOTA_DEVOLUCAO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nfe_texto_entrada_gerado.script")
host_flow_expect_seen("The text was written" "Arquivo NFe_7702-7702_DEMO_[0-9]+\\.txt gerado com sucesso!")
file(GLOB escritos "${pasta}/NFe_7702-7702_DEMO_*.txt")
list(LENGTH escritos quantos)
if(NOT quantos EQUAL 1)
  message(FATAL_ERROR "One text was to be written, got: ${escritos}")
endif()
file(READ "${escritos}" texto)
string(REPLACE "\r" "\n" texto "${texto}")
host_flow_expect_seen("An incoming note (type 0) of model 55, entered on its date"
  "\nB\\|31\\|000000502\\| \\|0\\|55\\|1\\|7702\\|20[0-9][0-9]-[0-9-]+\\|[0-9-]+\\|0\\|" "${texto}")
host_flow_expect_seen("Its supplier is its counterpart"
  "\nE\\|Embalagens Cerrado Ltda\\|[^\n]*\nE02\\|77888999000100\\|\nE05\\|Avenida Paulista\\|900\\|" "${texto}")
host_flow_expect_seen("Its supplies line" "\nI\\|902\\| \\|Saco plastico 60x90 \\(800\\)\\|" "${texto}")
host_flow_expect_rows("A copy of the text is kept for the note"
  "SELECT SEQUENCIAL_NOTA_ENTRADA, CASE WHEN NFE LIKE 'NOTA FISCAL|1|%' THEN 'S' ELSE 'N' END TEXTO FROM VORTA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA" [=[
SEQUENCIAL_NOTA_ENTRADA | TEXTO
------------------------+------
                    502 | S
(1 row)
]=])
