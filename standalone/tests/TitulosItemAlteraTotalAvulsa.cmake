# An item whose change moves the note's total sets the note's receivable
# titles aside with the item's save, as the header's save does; a settled
# title refuses the item, and nothing of it is stored.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT ex_nota_avulsa
  SCRIPT ${CMAKE_CURRENT_LIST_DIR}/totais_itens_sem_gravar_nota_avulsa.script)

set(nota "(SELECT MAX(SEQUENCIAL_NOTA_SAIDA) FROM VORTA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 1 AND ORIGEM = 'M')")
string(CONCAT query
  "SELECT N.TOTAL_PRODUTOS, N.VALOR_TOTAL, "
  "(SELECT SUM(I.VALOR_TOTAL) FROM VORTA_MAT.ITEM_NOTA_SERVICO I "
  "WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA) ITENS, "
  "(SELECT COUNT(*) FROM VORTA_FIN.TITULO_RECEBER T "
  "WHERE T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA) TITULOS "
  "FROM VORTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = ${nota}")

# The title of the note's 370,00, then the clerk takes the first item to
# 20,00 a kilogram and leaves.
host_flow_sql_row(
  "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_CLIENTE, VALOR, NUMERO_TITULO) SELECT 90901, ${nota}, 1, 11, 370, '90901' FROM DUAL")
file(WRITE "${DB}.altera.script" [=[
row DBGrid1 1
click Altera
select PageControl1 Itens
row DBGrid1 1
click Modifica
type "Valor Unitário" 20
leave
click Grava
show
click Sair
click Sair
]=])
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa SCRIPT "${DB}.altera.script")
host_flow_expect_rows("The new total sets the title aside" "${query}" [=[
TOTAL_PRODUTOS | VALOR_TOTAL | ITENS | TITULOS
---------------+-------------+-------+--------
           670 |         670 |   670 |       0
(1 row)
]=])

# A settled title of the 670,00: the item's change is refused and the
# clerk gives it up.
host_flow_sql_row(
  "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_CLIENTE, VALOR, NUMERO_TITULO, DATA_BAIXA) SELECT 90902, ${nota}, 1, 11, 670, '90902', DATE '2026-12-30' FROM DUAL")
file(WRITE "${DB}.baixado.script" [=[
row DBGrid1 1
click Altera
select PageControl1 Itens
row DBGrid1 1
click Modifica
type "Valor Unitário" 30
leave
click Grava
answer ok
show
click Sair
answer no
show
click Sair
click Sair
]=])
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa SCRIPT "${DB}.baixado.script")
file(REMOVE "${DB}.altera.script" "${DB}.baixado.script")
host_flow_expect_seen("The settled title refuses the item, which stays as typed"
  "> click Grava\n<< error: A Atualização do valor do Titulo não será permitida, pois existem títulos Baixados para esta Nota\n.*> show\n.*Valor Unitário: \"30,00000000\".*> click Sair\n<< confirmation: Dados alterados. Deseja gravar o registro\\?")
host_flow_last_show(itens)
host_flow_expect_seen("The header shows the item as stored"
  "\\| 1 \\| Traseiro Bovino \\| 10,00 \\| 30,0000 \\| 20,00000000 \\| 21,90 \\| 0,00 \\| 0,00 \\| 600,00 \\|"
  "${itens}")
host_flow_expect_rows("Nothing of the refused item is stored" "${query}" [=[
TOTAL_PRODUTOS | VALOR_TOTAL | ITENS | TITULOS
---------------+-------------+-------+--------
           670 |         670 |   670 |       1
(1 row)
]=])
