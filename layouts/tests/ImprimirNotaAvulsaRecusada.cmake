# A stand-alone run refused as too long, as the host prints it on the
# Gorvane form: the first note fits and is laid out, the second does not.
# The information box waits for the clerk with the run already rolled back,
# so another workstation saves meanwhile, and neither note is marked.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")
set(notas "SELECT SEQUENCIAL_NOTA_SAIDA, SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (90001, 90002) ORDER BY 1")
set(nenhuma [=[
SEQUENCIAL_NOTA_SAIDA | SITUACAO
----------------------+---------
                90001 | G
                90002 | G
(2 rows)
]=])

# The fullest note's items go to 90002, the short one's to 90001.
host_print_database(${CMAKE_CURRENT_LIST_DIR}/notas_avulsas_cheias.sql)
host_flow_sql(
  "UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET SEQUENCIAL_NOTA_SAIDA = 0 WHERE SEQUENCIAL_NOTA_SAIDA = 90002"
  "UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET SEQUENCIAL_NOTA_SAIDA = 90002 WHERE SEQUENCIAL_NOTA_SAIDA = 90001"
  "UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET SEQUENCIAL_NOTA_SAIDA = 90001 WHERE SEQUENCIAL_NOTA_SAIDA = 0"
  "UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA = 90002")
host_print_waiting(ex_impressao_nota_avulsa_gorvane 90001,90002
  BEFORE "click OK\n"
  SEEN "<< information: A nota possui mais itens que o permitido!\n"
  WRITE "UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = SEQUENCIA_NOTA WHERE CODIGO_EMPRESA = 2"
  QUERY "${notas}"
  AFTER "answer ok\n")
host_flow_expect_seen("The other workstation saves while the box waits"
  "^1 row\\(s\\) affected\n$" "${other_write}")
if(NOT other_read STREQUAL nenhuma)
  message(FATAL_ERROR "While the box waits the other workstation reads:\n${other_read}expected:\n${nenhuma}")
endif()
host_flow_expect_rows("Neither note is marked" "${notas}" "${nenhuma}")
host_print_expect_jobs("${spool}" 0)
file(REMOVE_RECURSE "${dados}")
