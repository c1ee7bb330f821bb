# Closes a romaneio on its detail screen through the host on a new demo
# database, then reads the database back. Run with cmake -P and:
#   HOST    the vorta-host executable
#   SQL     the vorta-sql executable
#   LIBRARY the invoicing library
#   SCRIPT  the person's commands
#   DB      the database file to build (removed first)
# VORTA_PASSWORD comes from the test's environment.
foreach(var HOST SQL LIBRARY SCRIPT DB)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "FecharRomaneio.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE "${DB}")
execute_process(
  COMMAND "${HOST}" --demo "${DB}" --script "${SCRIPT}" "${LIBRARY}" executa_faturamento
  RESULT_VARIABLE status
  OUTPUT_VARIABLE console
  ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-host ended with ${status}:\n${errors}\n--- console ---\n${console}")
endif()

# Once closed, the detail screen offers to reopen it and the list of pending
# romaneios no longer holds it.
if(NOT console MATCHES "\\[&Reabrir Romaneio\\] btnEncerrar")
  message(FATAL_ERROR "The romaneio detail did not turn to reopening:\n${console}")
endif()
string(FIND "${console}" "> show" last_show REVERSE)
string(SUBSTRING "${console}" ${last_show} -1 listing)
if(listing MATCHES "\\| 7 \\| 0 \\|")
  message(FATAL_ERROR "Romaneio 7 is still listed as pending:\n${listing}")
endif()

# The seal, its time and who released the romaneio are stored; its items are
# shipped; the other pending romaneios are untouched.
string(CONCAT query
  "SELECT R.SEQUENCIAL_ROMANEIO ROMANEIO, R.NUMERO_LACRE, R.HORARIO_LACRE, "
  "R.USUARIO_LIBERACAO_FATURAMENTO, "
  "DECODE(R.DATA_LIBERACAO_FATURAMENTO, NULL, 'N', 'S') LIBERADO, "
  "(SELECT SUM(I.EXPEDIDO) || '/' || COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PEDIDO P "
  "WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
  "AND P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) EXPEDIDOS "
  "FROM VORTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO IN (1, 7, 8) ORDER BY 1")
execute_process(
  COMMAND "${SQL}" --db "${DB}" -e "${query}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE rows
  ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}")
endif()
set(expected [=[
ROMANEIO | NUMERO_LACRE | HORARIO_LACRE | USUARIO_LIBERACAO_FATURAMENTO | LIBERADO | EXPEDIDOS
---------+--------------+---------------+-------------------------------+----------+----------
       1 |              |               |                               | N        | 2/2
       7 | 0045871      | 07:40         | DEMO                          | S        | 4/4
       8 |              |               |                               | N        | 2/2
(3 rows)
]=])
if(NOT rows STREQUAL expected)
  message(FATAL_ERROR "The romaneios after closing 7:\n${rows}\nexpected:\n${expected}")
endif()
file(REMOVE "${DB}")
