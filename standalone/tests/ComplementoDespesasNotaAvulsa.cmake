# A complementary note entered by the item's total, opened again in a later
# session: its accessory expenses corrected without opening an item keep the
# products total at the items' totals, and the note closes.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/NotaAvulsaComplementoDemo.cmake)

nota_avulsa_complemento_demo(POR_TOTAL)

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
# A later session: the expenses corrected on the header alone.
file(WRITE "${DB}.abre.script" [=[
click Localiza
row DBGrid1 1
click Altera
type "Despesas Acessórias" 10
leave
show
click Grava
click Sair
click Sair
]=])
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
host_flow_last_show(cabecalho)
host_flow_expect_seen("The products total after the expenses"
  "\n *Valor Produtos[^\n]*: \"100,00\"\n" "${cabecalho}")
# Another session closes it.
file(WRITE "${DB}.abre.script" [=[
click Localiza
row DBGrid1 1
click Altera
click Fechar
click Sair
]=])
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_expect_rows("The complement closed" [=[
SELECT N.TOTAL_PRODUTOS, N.VALOR_IPI, N.DESPESAS_ACESSORIAS, N.VALOR_TOTAL, N.SITUACAO
  FROM VORTA_MAT.NOTA_SAIDA N
 WHERE N.CODIGO_EMPRESA = 1 AND N.ORIGEM = 'M' AND N.SEQUENCIAL_NOTA_SAIDA < 80000]=] [=[
TOTAL_PRODUTOS | VALOR_IPI | DESPESAS_ACESSORIAS | VALOR_TOTAL | SITUACAO
---------------+-----------+---------------------+-------------+---------
           100 |         5 |                  10 |         115 | G
(1 row)
]=])
