# The producer notes a settlement lists on its incoming note's "Acerto" tab
# are numbers: typed with the zeros of the paper note they still count in
# the note's ICMS of origin, and an item that is no number is refused before
# anything is stored.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

host_flow_run(EXPORT Ex_F_Faturamento
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/nota_exclui_acerto_acerta.script)
# Order 7's second producer note, 4522: 1 000,55 at 7 %, less the price
# list's 10 %, credits TRUNC(70,0385; 2) less 10 % = 63,03.
host_flow_sql_row(
  "UPDATE VORTA_PEC.NOTA_FISCAL_PRODUTOR SET ALIQUOTA_ICMS = 12 WHERE ID_NOTA_FISCAL_PRODUTOR = 1"
  "INSERT INTO VORTA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, NUMERO_NOTA_FISCAL_PRODUTOR, DATA_EMISSAO, ALIQUOTA_ICMS) VALUES (2, 7, 601, 4522, TRUNC(SYSDATE)-1, 7)"
  "INSERT INTO VORTA_PEC.ITEM_NOTA_FISCAL_PRODUTOR (ID_ITEM_NOTA_FISCAL_PRODUTOR, ID_NOTA_FISCAL_PRODUTOR, ID_ESPECIE_GADO, QUANTIDADE, VALOR_TOTAL) VALUES (2, 2, 1, 1, 1000.55)"
  "UPDATE VORTA_PEC.PAUTA_COMPRA_GADO SET DESCONTO_ICMS = 10 WHERE ID_ESPECIE_GADO = 1"
  "UPDATE VORTA_MAT.NOTA_ENTRADA SET ICMS_REC_ORIGEM = 1.5 WHERE SEQUENCIAL_NOTA_ENTRADA = 1")
set(lido "SELECT A.NOTA_FISCAL_PRODUTOR, N.ICMS_REC_ORIGEM, (SELECT COUNT(*) FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA) ADIANTAMENTOS FROM VORTA_PEC.ACERTO A JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA WHERE A.ID_ACERTO = 1000")

host_flow_run(ON_SAME_DB EXPORT Ex_F_NotaEntrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/nota_produtor_numeros_recusa.script)
host_flow_after(gravou "> click Grava" 1)
host_flow_expect_seen("A list item that is no number was not refused"
  "^<< error: '45x2' não é um número válido para o campo Nota Fiscal do Produtor" "${gravou}")
host_flow_expect_rows("The refused list stored something" "${lido}" [=[
NOTA_FISCAL_PRODUTOR | ICMS_REC_ORIGEM | ADIANTAMENTOS
---------------------+-----------------+--------------
                     |             1.5 |             1
(1 row)
]=])

# Refused, then corrected: the save goes through the second time.
host_flow_run(ON_SAME_DB EXPORT Ex_F_NotaEntrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/nota_produtor_numeros_corrige.script)
host_flow_expect_rows("A number typed with its zero did not count" "${lido}" [=[
NOTA_FISCAL_PRODUTOR | ICMS_REC_ORIGEM | ADIANTAMENTOS
---------------------+-----------------+--------------
04522                |           63.03 |             1
(1 row)
]=])

host_flow_sql_row(
  "UPDATE VORTA_MAT.NOTA_ENTRADA SET ICMS_REC_ORIGEM = 1.5 WHERE SEQUENCIAL_NOTA_ENTRADA = 1")
host_flow_run(ON_SAME_DB EXPORT Ex_F_NotaEntrada)
host_flow_expect_rows("The number did not count" "${lido}" [=[
NOTA_FISCAL_PRODUTOR | ICMS_REC_ORIGEM | ADIANTAMENTOS
---------------------+-----------------+--------------
4522                 |           63.03 |             1
(1 row)
]=])
