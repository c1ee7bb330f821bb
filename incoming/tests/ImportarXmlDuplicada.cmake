# A supplier's NF-e whose number a typed note already holds: the No to the
# duplicate question leaves nothing of the import stored; the Yes stores it
# once, asked once although the import saves and then closes the note.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(COMMAND "${SQL}" --demo "${DB}" -e
  "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, ORIGEM, CODIGO_FORNECEDOR, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, SITUACAO, DATA_ENTRADA, DATA_EMISSAO, VALOR_TOTAL, TOTAL_PRODUTOS) VALUES (8001, 1, 12345, '1', 'NFe', 'M', 903, 1, 1, 'A', TRUNC(SYSDATE) - 100, TRUNC(SYSDATE) - 100, 10, 10)"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "^1 row")
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

set(pergunta "<< confirmation: Já existe uma Nota Fiscal lançada com os dados informados")
# No: the mapping screen is still there, nothing was reported imported.
string(FIND "${console}" "> click Importar\n" primeira)
string(FIND "${console}" "> click Importar\n" segunda REVERSE)
string(SUBSTRING "${console}" ${primeira} -1 depois)
string(LENGTH "${console}" total)
math(EXPR tamanho "${segunda} - ${primeira}")
string(SUBSTRING "${console}" ${primeira} ${tamanho} recusa)
host_flow_expect_seen("The first press did not ask about the duplicate, or was answered otherwise"
  "^> click Importar\n${pergunta}[^\n]*\n[^\n]*\n   answers: yes, no\n> answer no\n> show\n== Importação de XML CTe 3\\.00 e NFe 4\\.00 " "${recusa}")
if(recusa MATCHES "Importado|Importados")
  message(FATAL_ERROR "The refused import was reported:\n${recusa}")
endif()
# Yes: one question for the whole save, then the note is reported saved.
string(SUBSTRING "${console}" ${segunda} -1 aceite)
string(REGEX MATCHALL "${pergunta}" perguntas "${aceite}")
list(LENGTH perguntas vezes)
if(NOT vezes EQUAL 1)
  message(FATAL_ERROR "The second press asked ${vezes} times:\n${aceite}")
endif()
host_flow_expect_seen("The accepted import was not reported saved"
  "> answer yes\n<< box \"Informação\": Documento 12345 - Dados Importados com sucesso\\." "${aceite}")

# The typed note and the one import, whole: no second note, item or title
# left from the refusal.
host_flow_expect_rows("The supplier's notes"
  "SELECT N.NOTA_ENTRADA, N.IMPORTADA, (SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) ITENS, (SELECT COUNT(*) FROM VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) TITULOS FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.CODIGO_FORNECEDOR = 903 ORDER BY NVL(N.IMPORTADA, 0), N.SEQUENCIAL_NOTA_ENTRADA" [=[
NOTA_ENTRADA | IMPORTADA | ITENS | TITULOS
-------------+-----------+-------+--------
       12345 |           |     0 |       0
       12345 |         1 |     3 |       2
(2 rows)
]=])
host_flow_expect_rows("What the import taught, once"
  "SELECT CODIGO_MATERIAL_FORNECEDOR, CODIGO_MATERIAL FROM VORTA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_FORNECEDOR = 903 ORDER BY CODIGO_MATERIAL" [=[
CODIGO_MATERIAL_FORNECEDOR | CODIGO_MATERIAL
---------------------------+----------------
HC-ALC20                   |             903
HC-PER05                   |             904
LV-NIT40                   |             905
(3 rows)
]=])
