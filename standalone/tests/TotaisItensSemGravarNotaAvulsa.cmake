# An item changed, added or deleted, then a header field typed and the
# header left with "No": the stored note keeps the totals of its items and
# its tax rows, and only the typed field is given up.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT ex_nota_avulsa)

set(nota "(SELECT MAX(SEQUENCIAL_NOTA_SAIDA) FROM VORTA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 1 AND ORIGEM = 'M')")
string(CONCAT query
  "SELECT N.TOTAL_PRODUTOS, N.VALOR_TOTAL, N.PESO_BRUTO, N.PESO_LIQUIDO, N.QUANTIDADE_VOLUMES, "
  "(SELECT SUM(I.VALOR_TOTAL) FROM VORTA_MAT.ITEM_NOTA_SERVICO I "
  "WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA) ITENS, "
  "(SELECT SUM(T.BASE_CALCULO) FROM VORTA_FIS.TRIBUTACAO_SAIDA T "
  "WHERE T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA) BASE, "
  "NVL(N.CHAVE_ACESSO_NFE, '-') CHAVE "
  "FROM VORTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = ${nota}")
host_flow_expect_rows("The note as its header saved it" "${query}" [=[
TOTAL_PRODUTOS | VALOR_TOTAL | PESO_BRUTO | PESO_LIQUIDO | QUANTIDADE_VOLUMES | ITENS | BASE | CHAVE
---------------+-------------+------------+--------------+--------------------+-------+------+------
           370 |         370 |         40 |           40 |                 15 |   370 |  370 | -
(1 row)
]=])

# Each road starts from the note the one before left: the first item goes
# to 20,00 a kilogram (600,00), an item of 10 kg at 3,00 comes in, then the
# 70,00 item goes.
set(roads modifica adiciona exclui)
set(modifica_script [=[
row DBGrid1 1
click Modifica
type "Valor Unitário" 20
leave
click Grava
]=])
set(modifica_rows [=[
TOTAL_PRODUTOS | VALOR_TOTAL | PESO_BRUTO | PESO_LIQUIDO | QUANTIDADE_VOLUMES | ITENS | BASE | CHAVE
---------------+-------------+------------+--------------+--------------------+-------+------+------
           670 |         670 |         40 |           40 |                 15 |   670 |  670 | -
(1 row)
]=])
set(adiciona_script [=[
click Adiciona
type Produto 101
leave
type Quantidade 1
leave
type Peso 10
leave
type "Valor Unitário" 3
leave
type CFOP 5101
leave
select PageControlImpostos IPI
type "Situação Tributária IPI" 53
leave
select PageControlImpostos PIS/COFINS
type "Situação Tributária" 01
leave
click Grava
]=])
set(adiciona_rows [=[
TOTAL_PRODUTOS | VALOR_TOTAL | PESO_BRUTO | PESO_LIQUIDO | QUANTIDADE_VOLUMES | ITENS | BASE | CHAVE
---------------+-------------+------------+--------------+--------------------+-------+------+------
           700 |         700 |         50 |           50 |                 16 |   700 |  700 | -
(1 row)
]=])
set(exclui_script [=[
row DBGrid1 2
click Exclui
answer yes
]=])
set(exclui_rows [=[
TOTAL_PRODUTOS | VALOR_TOTAL | PESO_BRUTO | PESO_LIQUIDO | QUANTIDADE_VOLUMES | ITENS | BASE | CHAVE
---------------+-------------+------------+--------------+--------------------+-------+------+------
           630 |         630 |         40 |           40 |                 11 |   630 |  630 | -
(1 row)
]=])

foreach(road IN LISTS roads)
  file(WRITE "${DB}.${road}.script"
    "row DBGrid1 1\nclick Altera\nselect PageControl1 Itens\n${${road}_script}"
    "type \"Chave de Acesso\" 31261211222333000181550010000000031000000031\nleave\n"
    "show\nclick Sair\nanswer no\nshow\nclick Sair\n")
  host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa SCRIPT "${DB}.${road}.script")
  file(REMOVE "${DB}.${road}.script")
  host_flow_expect_seen("${road}: the typed access key is asked about on leaving"
    "> click Sair\n<< confirmation: Dados alterados. Deseja gravar o registro\\?")
  host_flow_expect_rows("${road}: the note left with \"No\"" "${query}" "${${road}_rows}")
endforeach()
