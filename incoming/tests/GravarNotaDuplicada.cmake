# A new note with the data of a stored one: each press of "&Grava" asks the
# duplicate question once, although the save closes the note before it
# saves it; No stores nothing, Yes stores the note once.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT executa_nota_entrada)

set(pergunta "<< confirmation: Já existe uma Nota Fiscal lançada com os dados informados")
string(REGEX MATCHALL "${pergunta}" perguntas "${console}")
list(LENGTH perguntas vezes)
if(NOT vezes EQUAL 2)
  message(FATAL_ERROR "Two presses asked ${vezes} times:\n${console}")
endif()
host_flow_expect_seen("No did not keep the clerk on the note"
  "> answer no\n> show\n== Detalhes Nota Entrada \\(TF_Nota_Entrada_Detalhe_Novo\\) ==")
host_flow_expect_seen("Yes did not go on to close the note"
  "> answer yes\n== Detalhes Divergências ")
host_flow_expect_rows("The stored note and the new one, once"
  "SELECT NOTA_ENTRADA, SERIE, ESPECIE, CODIGO_FORNECEDOR FORNECEDOR, SITUACAO, VALOR_TOTAL, CHAVE_ACESSO_NFE FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 501 ORDER BY SEQUENCIAL_NOTA_ENTRADA DESC" [=[
NOTA_ENTRADA | SERIE | ESPECIE | FORNECEDOR | SITUACAO | VALOR_TOTAL | CHAVE_ACESSO_NFE
-------------+-------+---------+------------+----------+-------------+---------------------------------------------
         501 | 1     | NFE     |        901 | A        |         850 |
         501 | 1     | NFe     |        901 | D        |         100 | 31261244555666000181550010000005011000005018
(2 rows)
]=])
