# The reclassification grid sorts by a column's title: sorted by the total
# weight, the lightest carcass comes first, and the quality chosen on that
# row goes to that carcass's own weighing.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_ordem_compra)
host_flow_expect_seen("The grid was not sorted by the total weight" [=[
 +1\| 4 \| Vaca Gorda \| Normal \| Normal \| 99,00 \| 99,50 \| 198,50 \| Vaca \|
 +2\| 3 \| Vaca Gorda \| Normal \| Normal \| 104,50 \| 105,00 \| 209,50 \| Vaca \|
 +3\| 2 \| Boi Gordo \| [^
]*\| 236,50 \|[^
]*
 +> +4\| 1 \| Boi Gordo \| [^
]*\| 263,50 \|]=])
host_flow_expect_rows("The lean quality went to another carcass"
  "SELECT ID_CARCACA_PESAGEM PESAGEM, PESO1 + PESO2 PESO, ID_QUALIDADE_CARCACA QUALIDADE FROM VORTA_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 1 ORDER BY 1" [=[
PESAGEM | PESO  | QUALIDADE
--------+-------+----------
      1 | 263.5 |        24
      2 | 236.5 |        24
      3 | 209.5 |        24
      4 | 198.5 |        25
(4 rows)
]=])

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
