# The orders to put on a romaneio show where each goes; the representative's
# own orders of a day are counted per sales team, so an order of another
# team goes on the romaneio; and a vehicle the fleet does not know is
# refused each time its field is left, and never saved.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)

faturamento_prepara(
  "INSERT INTO VORTA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (1, 'Composição Representante', 'R')"
  "UPDATE VORTA_FIN.REPRESENTANTE SET ID_TIPO_COMISSAO = 1, ID_ENTIDADE = 11 WHERE CODIGO_REPRESENTANTE = 1"
  "INSERT INTO VORTA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (1, 1, 'Equipe Triângulo')"
  "INSERT INTO VORTA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (2, 2, 'Equipe Goiás')"
  "UPDATE VORTA_VEN.PEDIDO SET ID_EQUIPE_VENDA = 1 WHERE SEQUENCIAL_PEDIDO = 12"
  "UPDATE VORTA_VEN.PEDIDO SET ID_EQUIPE_VENDA = 2 WHERE SEQUENCIAL_PEDIDO IN (11, 13, 14)"
  "INSERT INTO VORTA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP, UF) VALUES (701, 11, 'Rodovia BR-050 Km 12', '500', 'Distrito Industrial', 'Uberlândia', '38400-000', 'MG')"
  "UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_LOCAL_ENTREGA = 701 WHERE SEQUENCIAL_PEDIDO = 12")
host_flow_run(ON_SAME_DB)
host_flow_expect_seen("An order's delivery place, or the client's address, is not shown with its number"
  "\\| 13 \\| [^\n]*\\| Av\\. Paulista - 1000 ,São Paulo/SP \\|[^\n]*\n +2\\| \\[ \\] \\| 12 \\| [^\n]*\\| Rodovia BR-050 Km 12 - 500 ,Uberlândia/MG \\|")
host_flow_expect_seen("Team 2's order 13 is left off the romaneio"
  "grdPedidoRomaneio \\(grid\\)[^\n]*\n[^\n]*\n +> +1\\| \\[ \\] \\| 13 \\|")
string(REGEX MATCHALL "<< warning: Atenção! Veículo não localizado\\. Verifique!" recusas "${console}")
list(LENGTH recusas vezes)
if(NOT vezes EQUAL 3)
  message(FATAL_ERROR "The unknown vehicle was refused ${vezes} times, not on each exit and the save:\n${console}")
endif()
host_flow_expect_rows("A romaneio was saved"
  "SELECT COUNT(*) ROMANEIOS FROM VORTA_VEN.ROMANEIO WHERE CODIGO_VEICULO = 999 OR SEQUENCIAL_ROMANEIO > 8" [=[
ROMANEIOS
---------
        0
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
