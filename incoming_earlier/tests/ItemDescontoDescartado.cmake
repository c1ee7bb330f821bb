# An item given up takes its typed discount off the note: the header's
# discount and its lock go back to what the stored items carry, none at
# first (0,00, open to type), then the stored item's 5,00 (locked), and
# the note is stored with the stored item's discount.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

foreach(case "1;Desconto: \"0,00\"\n" "2;Desconto \\(disabled\\): \"5,00\"\n")
  list(GET case 0 nth)
  list(GET case 1 expected)
  host_flow_after(header "> select PageControl1 Dados" ${nth})
  string(FIND "${header}" "\n> select" end)
  string(FIND "${header}" "\n> click" click)
  if(end EQUAL -1 OR (click GREATER -1 AND click LESS end))
    set(end ${click})
  endif()
  string(SUBSTRING "${header}" 0 ${end} header)
  host_flow_expect_seen("The header after item ${nth} was given up" "${expected}" "${header}")
endforeach()

string(CONCAT query
  "SELECT N.TOTAL_PRODUTOS, N.DESCONTOS, N.VALOR_TOTAL, COUNT(*) ITENS, "
  "SUM(I.VALOR_DESCONTO_ITEM) DESCONTO_ITENS "
  "FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.ITEM_ENTRADA I "
  "WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 3397 "
  "GROUP BY N.TOTAL_PRODUTOS, N.DESCONTOS, N.VALOR_TOTAL")
host_flow_expect_rows("The stored note" "${query}" "\
TOTAL_PRODUTOS | DESCONTOS | VALOR_TOTAL | ITENS | DESCONTO_ITENS
---------------+-----------+-------------+-------+---------------
           100 |         5 |          95 |     1 |              5
(1 row)
")
