# The return-note layouts as the host prints them, each on the fullest
# return its form takes: Carvessi and Belquino straight to the printer,
# Zolvita through its preview while another workstation saves on the
# company's note sequence; and a run refused as too long, whose information
# box waits for the clerk with the run already undone.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")
set(fixture ${CMAKE_CURRENT_LIST_DIR}/notas_devolucao_cheias.sql)
set(devolucoes "SELECT ID_DEVOLUCAO_CLIENTE, SITUACAO, NVL(NUMERO_NOTA_ENTRADA, 0) NUMERO FROM VORTA_VEN.DEVOLUCAO_CLIENTE ORDER BY 1")
set(so_a_primeira [=[
ID_DEVOLUCAO_CLIENTE | SITUACAO | NUMERO
---------------------+----------+-------
                   1 | I        |   4321
                   2 | A        |      0
(2 rows)
]=])
set(nenhuma [=[
ID_DEVOLUCAO_CLIENTE | SITUACAO | NUMERO
---------------------+----------+-------
                   1 | A        |      0
                   2 | A        |      0
(2 rows)
]=])
set(sequencia "UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = SEQUENCIA_NOTA WHERE CODIGO_EMPRESA = 1")
set(encurta "UPDATE VORTA_MAT.NOTA_ENTRADA SET OBSERVACOES = SUBSTR(OBSERVACOES, 1, 250) WHERE SEQUENCIAL_NOTA_ENTRADA = 9501")

# Carvessi: fifteen items, both discounts, the observation, the references
# and the lower list.
host_print_database(${fixture})
host_flow_sql("${encurta}")
host_print(SAME ex_impressao_nota_devolucao_gorvane_carvessi 1 "${SCRIPT}")
host_flow_expect_rows("Carvessi marks the return printed" "${devolucoes}" "${so_a_primeira}")
host_print_expect_jobs("${spool}" 1)
host_print_expect_at("${spool}" 1 1
  3 100 "XX"  3 120 "004321"
  11 5 "11 - Casa de Carnes Central Ltda"  11 92 "04.252.011/0001-10"  11 123 "28/12/2026"
  13 5 "Rua Artur Machado"  13 81 "Centro"  13 104 "38010-000"  13 123 "29/12/2026"
  15 5 "Uberaba"  15 61 "3433121010"  15 83 "MG"  15 92 "0012345"
  22 10 "103"  22 16 "CARNE BOVINA COSTELA"  22 72 "001"  22 78 "000 KG"  22 92 "10,500"
  22 109 "15,90"  22 126 "166,95"  22 134 "18,0"  36 72 "015"  36 124 "2.392,95"
  37 16 "DESCONTO CONCEDIDO.......:"  37 44 "5.00%"  37 127 "12,50"
  38 16 "DESCONTO PROMOCIONAL.....:"  38 44 "2.50%"
  40 16 "OBSNE-789a"  41 16 "3456789m"  42 16 "56789y"
  43 21 "0,00"  43 126 "7.950,50"  45 21 "55,50"  45 75 "11,25"  45 126 "8.100,75"
  48 5 "Transportes Rodovia Ltda"  48 89 "1"  48 120 "07.526.557/0001-00"
  52 11 "120"  52 32 "CAIXAS"  52 100 "1.234,500"  52 120 "1.200,250"
  55 5 "ENTRADA DEVOLUCAO REFERENTE A:"  56 5 "NOTA FISCAL Nro. 2 EMITIDA EM: "
  60 5 "NOTA FISCAL Nro. "  66 118 "004321"
  72 13 "103 CARNE BOVINA COSTELA"  72 102 "10,500"  72 126 "166,95"  86 124 "2.392,95")

# Belquino: twelve items and its own map, the references from line 51.
host_print_database(${fixture})
host_flow_sql("${encurta}"
  "DELETE FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE = 1 AND ID_DEVOLUCAO_CLIENTE_ITEM > 12")
host_print(SAME ex_impressao_nota_devolucao_gorvane_belquina 1 "${SCRIPT}")
host_flow_expect_rows("Belquino marks the return printed" "${devolucoes}" "${so_a_primeira}")
host_print_expect_jobs("${spool}" 2)
host_print_expect_at("${spool}" 2 1
  2 85 "XX"  2 120 "004321"
  10 5 "11 - Casa de Carnes Central Ltda"  11 88 "04.252.011/0001-10"  11 123 "28/12/2026"
  13 81 "Centro"  13 103 "38010-000"  15 61 "3433121010"  15 81 "MG"  15 92 "0012345"
  21 10 "103"  21 16 "CARNE BOVINA COSTELA"  21 76 "001"  21 83 "000 KG"  21 92 "10,500"
  21 105 "15,90"  21 122 "166,95"  21 133 "18,0"  32 120 "1.915,95"
  33 16 "DESCONTO CONCEDIDO.......:"  33 127 "12,50"  34 16 "DESCONTO PROMOCIONAL.....:"
  36 16 "OBSNE-789a"  38 16 "56789y"
  39 21 "0,00"  39 126 "7.950,50"  41 21 "55,50"  41 126 "8.100,75"
  44 5 "Transportes Rodovia Ltda"  45 89 "1 GHT4B21"  45 120 "07.526.557/0001-00"
  48 11 "78"  48 32 "CAIXAS"  49 100 "1.234,500"  49 120 "1.200,250"
  51 5 "ENTRADA DEVOLUCAO REFERENTE A:"  58 5 "NOTA FISCAL Nro. 5 EMITIDA EM: "
  66 118 "004321")

# Zolvita in its preview: the return is marked before the clerk reads it,
# and the other workstation's save goes through.
host_print_database(${fixture})
host_flow_sql(
  "DELETE FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE = 1 AND ID_DEVOLUCAO_CLIENTE_ITEM > 8")
host_print_waiting(ex_ImpressaoNotaDevolucaoZolvita 1
  BEFORE "click Visualizar\nclick OK\n"
  SEEN "== Visualiza[^\n]*\\(TF_Visualiza_Impressao\\) ==\n"
  WRITE "${sequencia}" QUERY "${devolucoes}"
  AFTER "click Imprime\n")
host_flow_expect_seen("The other workstation saves while the preview is open"
  "^[0-9]+ row\\(s\\) affected\n$" "${other_write}")
if(NOT other_read STREQUAL so_a_primeira)
  message(FATAL_ERROR "While the preview is open the other workstation reads:\n${other_read}expected:\n${so_a_primeira}")
endif()
host_print_expect_jobs("${spool}" 3)
host_print_expect_at("${spool}" 3 1
  4 96 "XX"  4 128 "004321"
  12 1 "11 - Casa de Carnes Central Ltda"  12 96 "04.252.011/0001-10"  12 138 "28/12/2026"
  16 68 "3433121010"  16 89 "MG"  16 96 "0012345"
  22 3 "103"  22 9 "CARNE BOVINA COSTELA"  22 84 "000"  22 93 "KG"  22 98 "10,500"
  22 113 "15,90"  22 131 "166,95"  22 145 "18,0"  29 129 "1.279,95"
  30 11 "DESCONTO CONCEDIDO.......:"  30 39 "5.00%"  30 140 "12,50"
  31 11 "DESCONTO PROMOCIONAL.....:"
  33 11 "OBSNE-789a"  34 11 "23456789o"  35 11 "3456789c"
  41 140 "7.950,50"  43 19 "55,50"  43 85 "11,25"  43 140 "8.100,75"
  46 2 "Transportes Rodovia Ltda"  46 105 "07.526.557/0001-00"
  50 11 "36"  50 20 "CAIXAS"  50 105 "1.234,500"  50 138 "1.200,250")

# Two returns, the second one row over Zolvita's form: the information box
# waits with the run rolled back, so that the other workstation saves, and
# neither return is marked.
host_print_database(${fixture})
host_flow_sql(
  "DELETE FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE = 1 AND ID_DEVOLUCAO_CLIENTE_ITEM > 2"
  "UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 1 WHERE SEQUENCIAL_NOTA_SAIDA = 1")
host_print_waiting(ex_ImpressaoNotaDevolucaoZolvita 1,2
  BEFORE "click OK\n"
  SEEN "<< information: A nota possui mais itens que o permitido!\n"
  WRITE "${sequencia}" QUERY "${devolucoes}"
  AFTER "answer ok\n")
host_flow_expect_seen("The other workstation saves while the box waits"
  "^[0-9]+ row\\(s\\) affected\n$" "${other_write}")
if(NOT other_read STREQUAL nenhuma)
  message(FATAL_ERROR "While the box waits the other workstation reads:\n${other_read}expected:\n${nenhuma}")
endif()
host_flow_expect_rows("Neither return is marked" "${devolucoes}" "${nenhuma}")
host_print_expect_jobs("${spool}" 3)
file(REMOVE_RECURSE "${dados}")
