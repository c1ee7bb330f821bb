# The Ulvenor duplicata prints the titles of the notes the clerk chose, one
# job a title: from the invoiced notes of romaneio 8 (its note 202 has three
# open titles, the second already printed) and from the stand-alone note's
# "Duplicata" (the branch's note 1, whose title is a duplicata). Each title
# whose job was confirmed is marked printed.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
# Romaneio 8's distribution makes its note 202, the outgoing note 3.
execute_process(
  COMMAND "${SQL}" --demo "${DB}" -e [=[
UPDATE VORTA.CONFIG_VORTA SET IMPRIME_DUPLICATA = 'ex_impressao_duplicata_ulvenor';
INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE,
  NUMERO_TITULO, PARCELA, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, ID_ESPECIE_COBRANCA,
  SITUACAO, SITUACAO_DUPLICATA, SEQUENCIAL_NOTA_SAIDA)
  SELECT 500 + N, 1, 13, '202-' || N, N, TRUNC(SYSDATE), TRUNC(SYSDATE) + 30 * N, 1000 * N, 1,
         'A', DECODE(N, 2, 'I', 'G'), 3
    FROM (SELECT 1 N FROM DUAL UNION ALL SELECT 2 FROM DUAL UNION ALL SELECT 3 FROM DUAL);
INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER,
  SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)
  SELECT SEQUENCIAL_TITULO_RECEBER, 10, 3 FROM VORTA_FIN.TITULO_RECEBER
   WHERE SEQUENCIAL_TITULO_RECEBER BETWEEN 501 AND 503;
UPDATE VORTA_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 2, SITUACAO_DUPLICATA = 'G'
 WHERE SEQUENCIAL_TITULO_RECEBER = 80001
]=]
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()

# Fails unless job `n` of the spool shows the title line `linha`.
function(duplicata_impressa n linha)
  file(GLOB texto "${spool}/${n}-*.txt")
  if(NOT texto)
    message(FATAL_ERROR "The spool has no duplicata ${n}:\n${console}")
  endif()
  file(READ "${texto}" impresso)
  string(FIND "${impresso}" "${linha}" onde)
  if(onde EQUAL -1)
    message(FATAL_ERROR "Duplicata ${n} lacks \"${linha}\":\n${impresso}")
  endif()
endfunction()

host_flow_run(ON_SAME_DB)
host_flow_expect_seen("Each title's duplicata asks the printer's set-up"
  "answer \"5,00%\"\n== Configuração da Impressora[^\n]*\n[^>]*> click OK\n[^>]*== Configuração da Impressora[^\n]*\n[^>]*> click OK\n[^>]*== Configuração da Impressora[^\n]*\n[^>]*> click OK\n")
duplicata_impressa(1 "202-1    R$   1.000,00  202-1")
duplicata_impressa(2 "202-2    R$   2.000,00  202-2")
duplicata_impressa(3 "202-3    R$   3.000,00  202-3")

set(COMPANY 2)
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/imprimir_duplicata_ulvenor_avulsa.script")
duplicata_impressa(4 "1/1      R$     100,00  1/1")
file(GLOB jobs "${spool}/*.txt")
list(LENGTH jobs n)
if(NOT n EQUAL 4)
  message(FATAL_ERROR "The spool holds ${n} duplicatas, not 4: ${jobs}")
endif()

host_flow_expect_rows("The titles whose duplicata printed, marked"
  "SELECT SEQUENCIAL_TITULO_RECEBER, SITUACAO_DUPLICATA FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (501, 502, 503, 80001) ORDER BY 1" [=[
SEQUENCIAL_TITULO_RECEBER | SITUACAO_DUPLICATA
--------------------------+-------------------
                      501 | I
                      502 | I
                      503 | I
                    80001 | I
(4 rows)
]=])
file(REMOVE_RECURSE "${dados}")
