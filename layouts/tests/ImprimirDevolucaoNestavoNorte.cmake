# The NestavoNorte return form prints a return of any length: customer 11
# sent back fifteen cuts of company 1's note 2, which print one a line from
# line 22, the fifteenth on line 36 over the observation, and the return is
# numbered and marked. Its tax id, stored with its punctuation, prints in the
# form's punctuation; a second return, of a person (customer 12 made one),
# prints the CPF's.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

set(itens "")
foreach(i RANGE 1 15)
  math(EXPR peso "100 + ${i}")
  string(APPEND itens "
INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE,
  ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO)
  VALUES (${i}, 1, 1, 3, ${i}, ${peso}, 15.9);")
endforeach()
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}" -e "
UPDATE VORTA_FIN.CLIENTE SET TIPO_PESSOA = 'F', CGC = '123.456.789-01' WHERE CODIGO_CLIENTE = 12;
INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA,
  CODIGO_CLIENTE, DATA_ENTRADA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, FRETE, PESO_BRUTO,
  PESO_LIQUIDO, ESPECIE, SERIE)
  SELECT 9500 + N, 2 + N, 1, 10 + N, TRUNC(SYSDATE), TRUNC(SYSDATE), 795, 795, 0, 50, 50, 'NF', '1'
    FROM (SELECT 1 N FROM DUAL UNION ALL SELECT 2 FROM DUAL);
INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, OBSERVACAO)
  VALUES (1, 9501, 'CORTES AVARIADOS NO TRANSPORTE');
INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA)
  VALUES (2, 9502);
INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_SAIDA,
  ID_DEVOLUCAO_CLIENTE_NOTA) VALUES (1, 2, 1);
INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_SAIDA,
  ID_DEVOLUCAO_CLIENTE_NOTA) VALUES (2, 2, 2);
INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE,
  ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO)
  VALUES (16, 2, 2, 3, 2, 50, 15.9);
${itens}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()

host_print(SAME ex_impressao_nota_devolucao_nestavonorte 1,2 "${SCRIPT}")
host_flow_after(depois "> answer ok" 1)
if(depois MATCHES "<< ")
  message(FATAL_ERROR "The print of the returns said something after the dialog:\n${console}")
endif()
host_print_expect_jobs("${spool}" 1)

# Page by page: line, column and the text printed there.
host_print_expect_at("${spool}" 1 1
  10 110 "04.252.011/0001-10 "
  22 97 "    001"
  35 97 "    014"
  36 97 "    015"
  36 11 "CORTES AVARIADOS NO TRANSPORTE")
host_print_expect_at("${spool}" 1 2
  10 110 "123.456.789-01 ")

host_flow_expect_rows("Both returns, numbered and marked printed"
  "SELECT ID_DEVOLUCAO_CLIENTE, SITUACAO, NUMERO_NOTA_ENTRADA FROM VORTA_VEN.DEVOLUCAO_CLIENTE ORDER BY 1" [=[
ID_DEVOLUCAO_CLIENTE | SITUACAO | NUMERO_NOTA_ENTRADA
---------------------+----------+--------------------
                   1 | I        |                   3
                   2 | I        |                   4
(2 rows)
]=])
file(REMOVE_RECURSE "${dados}")
