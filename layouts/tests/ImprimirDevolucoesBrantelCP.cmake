# The BrantelCP form numbers the returns it prints while the forms are
# controlled: one more than company 1's highest series 6 note (5013), each
# return of a run its own number, and a later run goes on after them.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
# Customer 11 sent back two boxes of ribs of note 2 three times.
execute_process(
  COMMAND "${SQL}" --demo "${DB}" -e [=[
UPDATE VORTA.CONFIG_VORTA SET CONTROLA_FORMULARIO = 1;
INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_CLIENTE,
  DATA_EMISSAO, SITUACAO, ORIGEM, SERIE, ESPECIE)
  VALUES (90013, 5013, 1, 11, TRUNC(SYSDATE), 'I', 'A', '6', 'NF');
INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA,
  CODIGO_CLIENTE, DATA_ENTRADA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, FRETE, PESO_BRUTO,
  PESO_LIQUIDO, ESPECIE, SERIE)
  SELECT 9500 + N, 2 + N, 1, 11, TRUNC(SYSDATE), TRUNC(SYSDATE), 795, 795, 0, 50, 50, 'NF', '1'
    FROM (SELECT 1 N FROM DUAL UNION ALL SELECT 2 FROM DUAL UNION ALL SELECT 3 FROM DUAL);
INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA)
  SELECT SEQUENCIAL_NOTA_ENTRADA - 9500, SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA
   WHERE SEQUENCIAL_NOTA_ENTRADA BETWEEN 9501 AND 9503;
INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_SAIDA,
  ID_DEVOLUCAO_CLIENTE_NOTA)
  SELECT ID_DEVOLUCAO_CLIENTE, 2, ID_DEVOLUCAO_CLIENTE FROM VORTA_VEN.DEVOLUCAO_CLIENTE;
INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE,
  ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO)
  SELECT ID_DEVOLUCAO_CLIENTE, ID_DEVOLUCAO_CLIENTE, ID_DEVOLUCAO_CLIENTE, 3, 2, 50, 15.9
    FROM VORTA_VEN.DEVOLUCAO_CLIENTE
]=]
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()

host_print(SAME ex_impressao_nota_devolucao_brantelcp 1,2 "${SCRIPT}")
host_print_expect_jobs("${spool}" 1)
host_print_expect_printed("${spool}" 1 "005014" "005015")
host_print(SAME ex_impressao_nota_devolucao_brantelcp 3 "${SCRIPT}")
host_print_expect_jobs("${spool}" 2)
host_print_expect_printed("${spool}" 2 "005016")

host_flow_expect_rows("Each return, marked under its own number"
  "SELECT ID_DEVOLUCAO_CLIENTE, SITUACAO, NUMERO_NOTA_ENTRADA FROM VORTA_VEN.DEVOLUCAO_CLIENTE ORDER BY 1" [=[
ID_DEVOLUCAO_CLIENTE | SITUACAO | NUMERO_NOTA_ENTRADA
---------------------+----------+--------------------
                   1 | I        |                5014
                   2 | I        |                5015
                   3 | I        |                5016
(3 rows)
]=])
file(REMOVE_RECURSE "${dados}")
