# The item of an electronic service note is a service: its code edit reads
# and takes a service, and the service's ISS is computed and stored.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# The note is made on the category before the category issues service
# notes, as a plant switching a category over has it.
file(WRITE "${DB}.nota.script" [=[
click Novo
type Categoria 40
leave
type Cliente 11
leave
type "Valor Produtos" 100
leave
type Espécie NFe
leave
click Grava
click Sair
click Sair
]=])
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.nota.script")
file(REMOVE "${DB}.nota.script")
host_flow_sql_row(
  "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET NOTA_SERVICO_ELETRONICA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 40")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_after(tela "> show" 1)
host_flow_expect_seen("A new item of a service note"
  "Tipo \\(disabled\\):  \\( \\) Produto  \\(o\\) Serviço\n *Serviço: \"\"" "${tela}")
host_flow_last_show(tela)
host_flow_expect_seen("The service's ISS"
  "Serviço: \"911\".*Manutenção de balança rodoviária.*-- ISS --\n *Base Cálculo: \"300(,00)?\"\n *Alíquota ISS: \"5,00\"\n *Valor: \"15(,00)?\"" "${tela}")
string(CONCAT query
  "SELECT I.TIPO, I.CODIGO_MATERIAL, I.CODIGO_UNIDADE_MEDIDA UNIDADE, I.VALOR_TOTAL, I.ISS, "
  "I.BASE_CALCULO_ISS, I.VALOR_ISS FROM VORTA_MAT.ITEM_NOTA_SERVICO I, VORTA_MAT.NOTA_SAIDA N "
  "WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND N.CODIGO_EMPRESA = 1")
host_flow_expect_rows("The service item" "${query}" [=[
TIPO | CODIGO_MATERIAL | UNIDADE | VALOR_TOTAL | ISS | BASE_CALCULO_ISS | VALOR_ISS
-----+-----------------+---------+-------------+-----+------------------+----------
S    |             911 | UN      |         300 |   5 |              300 |        15
(1 row)
]=])
