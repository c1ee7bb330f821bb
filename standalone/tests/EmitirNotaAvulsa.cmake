# A clerk enters a stand-alone NF-e with two items at the console, closes it
# for emission, sends it from the e-Doc console to the demo's document
# manager and cancels it. The console shows it authorised and then its
# cancellation homologated; the database holds the note and its NF-e
# cancelled with the clerk's justification, and the text sent is, field by
# field, the expected one (its dates are the day's own, its key and the
# key's check digit this month's).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../edocs/tests/ChaveAcesso.cmake)
host_flow_run(EXPORT ex_nota_avulsa)

host_flow_expect_seen("The list does not show the note closed for emission"
  "\\| 3 \\| Em Emissão \\|[^\n]*\\| 40 \\| 11 \\| Casa de Carnes Central Ltda \\|[^\n]*\\| 190,00 \\|")
host_flow_expect_seen("The console did not authorise the note" "NFe: 3 : Autorizado o uso da NF-e")
host_flow_expect_seen("The console did not cancel the note" "Cancelamento de NF-e homologado")

string(CONCAT query
  "SELECT NS.NOTA_SAIDA, NS.SITUACAO NS, NS.TOTAL_PRODUTOS, NF.SITUACAO NFE, "
  "LENGTH(NF.CHAVE_ACESSO) CHAVE, "
  "CASE WHEN NF.NUMERO_PROTOCOLO IS NULL THEN 'N' ELSE 'S' END PROTOCOLO, "
  "CASE WHEN NF.NUMERO_PROTOCOLO_CANCELAMENTO IS NULL THEN 'N' ELSE 'S' END CANC, "
  "NF.JUSTIFICATIVA_CANCELAMENTO, "
  "(SELECT COUNT(*) FROM VORTA_MAT.ITEM_NOTA_SERVICO I "
  "WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) ITENS "
  "FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF "
  "WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND NS.ORIGEM = 'M' "
  "AND NS.SEQUENCIAL_NOTA_SAIDA < 80000")
host_flow_expect_rows("The note and its NF-e" "${query}" [=[
NOTA_SAIDA | NS | TOTAL_PRODUTOS | NFE | CHAVE | PROTOCOLO | CANC | JUSTIFICATIVA_CANCELAMENTO         | ITENS
-----------+----+----------------+-----+-------+-----------+------+------------------------------------+------
         3 | C  |            190 | C   |    44 | S         | S    | Nota emitida para o cliente errado |     2
(1 row)
]=])

# The text the console sent, one field a line.
execute_process(
  COMMAND "${SQL}" --db "${DB}" -e
    "SELECT REPLACE(REPLACE(NF.ARQUIVO_TX2, CHR(13), ''), CHR(10), '|') T FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_MAT.NOTA_SAIDA NS WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND NS.ORIGEM = 'M' AND NS.SEQUENCIAL_NOTA_SAIDA < 80000"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE rows)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}")
endif()
string(REGEX REPLACE "^[^\n]*\n[^\n]*\n *([^\n]*)\n.*$" "\\1" texto "${rows}")
string(REGEX REPLACE " +$" "" texto "${texto}")
string(REPLACE "|" "\n" texto "${texto}")
string(REGEX REPLACE "\ndhEmi_B09=[^\n]*" "\ndhEmi_B09=*" texto "${texto}")
string(REGEX REPLACE "\ndhSaiEnt_B10=[^\n]*" "\ndhSaiEnt_B10=*" texto "${texto}")
string(REGEX REPLACE "\n+$" "" texto "${texto}")
file(READ ${CMAKE_CURRENT_LIST_DIR}/emitir_nota_avulsa.tx2 esperado)
chave_acesso_do_mes(CHAVE 31 1122233300018155001000000003100000003)
string(SUBSTRING "${CHAVE}" 43 1 DIGITO)
string(CONFIGURE "${esperado}" esperado @ONLY)
string(REGEX REPLACE "\n+$" "" esperado "${esperado}")
if(NOT texto STREQUAL esperado)
  file(WRITE "${DB}.tx2" "${texto}\n")
  message(FATAL_ERROR "The NF-e text sent differs from emitir_nota_avulsa.tx2; it is in ${DB}.tx2")
endif()
