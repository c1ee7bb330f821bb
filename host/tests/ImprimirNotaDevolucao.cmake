# The return-note layouts as the host prints them: the returns listed under
# key 0 of VORTA.CLAUSULA_IN, the host's print screen as their owner (with
# the rural property chosen for the print and the return it stands on) and
# its printer component; the job lands in the spool folder and the return is
# marked printed under its note's number.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/HostPrint.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

# Customer 11 sent back two boxes of the ribs of company 1's note 2 (50 kg
# at 15,90), documented by the incoming note 3; the second return, of the
# same note, came from the customer's farm.
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}" -e [=[
INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA,
  CODIGO_CLIENTE, DATA_ENTRADA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, FRETE, PESO_BRUTO,
  PESO_LIQUIDO, ESPECIE, SERIE, OBSERVACOES)
  SELECT 9500 + N, 2 + N, 1, 11, TRUNC(SYSDATE), TRUNC(SYSDATE), 795, 795, 0, 50, 50, 'NF', '1',
         'Duas caixas de costela avariadas no transporte'
    FROM (SELECT 1 N FROM DUAL UNION ALL SELECT 2 FROM DUAL);
INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA)
  VALUES (1, 9501);
INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA)
  VALUES (2, 9502);
INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_SAIDA,
  ID_DEVOLUCAO_CLIENTE_NOTA) VALUES (1, 2, 1);
INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_SAIDA,
  ID_DEVOLUCAO_CLIENTE_NOTA) VALUES (2, 2, 2);
INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE,
  ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO)
  VALUES (1, 1, 1, 3, 2, 50, 15.9);
INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE,
  ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO)
  VALUES (2, 2, 2, 3, 2, 50, 15.9);
INSERT INTO VORTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, BAIRRO, CIDADE, CEP,
  UF, INSCRICAO_PRODUTOR) VALUES (7, 'Fazenda Boa Vista, km 12', 'Zona Rural', 'Uberaba',
  '38099-000', 'MG', '0012345678')
]=]
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()

host_print(SAME ex_impressao_nota_devolucao_gorvane 1 "${SCRIPT}")
host_flow_expect_seen("The printer's set-up of the return notes"
  "== Configuração da Impressora - Notas de Devolução \\(TF_Configura_Impressora\\) ==")
host_print_expect_jobs("${spool}" 1)
host_print_expect_printed("${spool}" 1 "000003" "11 - Casa de Carnes Central Ltda"
  "Rua Artur Machado" "CARNE BOVINA COSTELA" "795,00" "NOTA FISCAL Nro. 2")

# The farm's return prints the farm's address and producer registration.
host_print(SAME ex_impressao_nota_devolucao_gorvane 2 "${SCRIPT}" --property 7)
host_print_expect_jobs("${spool}" 2)
host_print_expect_printed("${spool}" 2 "000004" "Fazenda Boa Vista, km 12" "0012345678")

host_flow_expect_rows("The returns, printed under their notes' numbers"
  "SELECT ID_DEVOLUCAO_CLIENTE, SITUACAO, NUMERO_NOTA_ENTRADA, (SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1) SEQUENCIA FROM VORTA_VEN.DEVOLUCAO_CLIENTE ORDER BY 1" [=[
ID_DEVOLUCAO_CLIENTE | SITUACAO | NUMERO_NOTA_ENTRADA | SEQUENCIA
---------------------+----------+---------------------+----------
                   1 | I        |                   3 |         4
                   2 | I        |                   4 |         4
(2 rows)
]=])
file(REMOVE_RECURSE "${dados}")
