# Order 5011 as the branch stored it. A charge kind no longer authorised
# opens the order on that field to be put right; the stored client and
# agent stay as they are, and so does a freight its modality does not let
# the client pay; the fields read by their labels and the creation falls
# back to the issue date. Once its last item is deleted, its client and
# agent can be changed again. A forecast negotiated per order closes the
# order and is stored rounded.
include(${CMAKE_CURRENT_LIST_DIR}/DetalhePedido.cmake)

caso_pedido(especie_nao_autorizada.script
  "UPDATE VORTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 2 WHERE SEQUENCIAL_PEDIDO = 11")
host_flow_expect_seen("The refusal is told"
  "<< error: Essa Espécie Cobrança não é autorizada para este Cliente!")
host_flow_last_show(listing)
if(NOT listing MATCHES "== Detalhe Pedido \\(TF_DigitacaoPedidoDetalhe\\) =="
   OR NOT listing MATCHES "\nfocus: Espécie Cobrança\n")
  message(FATAL_ERROR "The order opens on its charge kind:\n${listing}")
endif()
host_flow_expect_rows("The kind put right is stored"
  "SELECT ID_ESPECIE_COBRANCA FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 11" [=[
ID_ESPECIE_COBRANCA
-------------------
                  1
(1 row)
]=])

caso_pedido(pedido_gravado_travas.script
  "UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_FRETE_PEDIDO = 1 WHERE CODIGO_EMPRESA = 2"
  "UPDATE VORTA_RH.FUNCIONARIO SET VISUALIZA_FRETE_PEDIDO = 1 WHERE USERNAME = 'DEMO'"
  "UPDATE VORTA_VEN.PEDIDO SET CODIGO_MODALIDADE_FRETE = 1, COBRAR_FRETE_VENDA = 0 WHERE SEQUENCIAL_PEDIDO = 11"
  "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET GERAR_NOTA_REMESSA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1")
foreach(visto
    "Cliente \\(disabled\\): \"13\"\n[^\n]*\n?  \\[Pesquisar Cliente\\] \\(disabled\\)"
    "\\[Pesquisar Agente\\] \\(disabled\\)"
    "Criação: \"[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9]\""
    "Valor do Frete: \"[^\"]*\" \\(read-only\\)"
    "\\[ \\] Cobrar Frete do Cliente \\(disabled\\)"
    "Pedido Cliente: "
    "Local de Entrega \\(disabled\\): "
    "Modalidade Frete: \"1 - "
    "Cliente Nota Remessa: ")
  host_flow_expect_seen("The stored order shows ${visto}" "${visto}")
endforeach()

caso_pedido(pedido_gravado_sem_itens.script)
set(travados
  "\n  Agente \\(disabled\\): \"41\"\n  \\[Pesquisar Agente\\] \\(disabled\\)\n(  [^\n]*\n)?  Cliente \\(disabled\\): \"13\"\n  \\[Pesquisar Cliente\\] \\(disabled\\)\n")
set(livres
  "\n  Agente: \"41\"\n  \\[Pesquisar Agente\\]\n(  [^\n]*\n)?  Cliente: \"13\"\n  \\[Pesquisar Cliente\\]\n")
string(FIND "${console}" "> row cxGridItens 1" primeira)
string(FIND "${console}" "> row cxGridItens 1" segunda REVERSE)
string(FIND "${console}" "> click Grava" gravado)
math(EXPR n "${segunda} - ${primeira}")
string(SUBSTRING "${console}" ${primeira} ${n} umItem)
math(EXPR n "${gravado} - ${segunda}")
string(SUBSTRING "${console}" ${segunda} ${n} semItens)
host_flow_expect_seen("With one item left the client and agent stay locked" "${travados}" "${umItem}")
host_flow_expect_seen("Without items they are free" "${livres}" "${semItens}")
host_flow_expect_rows("The order is stored without items"
  "SELECT COUNT(*) N FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PEDIDO P WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND P.NUMERO_PEDIDO = 5014" [=[
N
-
0
(1 row)
]=])

caso_pedido(fechar_quantidade_prevista.script
  "UPDATE VORTA_VEN.TABELA_PRECO SET TIPO_QTDE_NEGOCIADA = 'P', VARIACAO_UNIDADE_VENDIDA = 1 WHERE SEQUENCIAL_TABELA_PRECO = 2"
  "UPDATE VORTA_VEN.PEDIDO SET QUANTIDADE_PREVISTA = 1 WHERE SEQUENCIAL_PEDIDO = 11")
host_flow_expect_rows("The order is closed with its forecast rounded"
  "SELECT FECHADO, QUANTIDADE_PREVISTA FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 11" [=[
FECHADO | QUANTIDADE_PREVISTA
--------+--------------------
      1 |                1350
(1 row)
]=])
fim_dos_casos()
