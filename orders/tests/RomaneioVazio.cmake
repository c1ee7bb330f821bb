# A romaneio made for an order whose client is in default, the order kept
# off it, stays open and empty, and "Romaneio" offers it; on both shipment
# screens. The dialog that chooses a romaneio names its edit and search.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(preparo
  "UPDATE VORTA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = TRUNC(SYSDATE) - 15 WHERE SEQUENCIAL_TITULO_RECEBER = 2"
  "UPDATE VORTA_VEN.PARAMETROS SET VALIDA_CLIENTE_DEV_ROMANEIO = 1 WHERE CODIGO_EMPRESA = 1")
include(${CMAKE_CURRENT_LIST_DIR}/PreparaDemo.cmake)

set(abertos_vazios
  "SELECT R.SEQUENCIAL_ROMANEIO FROM VORTA_VEN.ROMANEIO R WHERE R.EXPEDIDO = 0 AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) ORDER BY 1")

host_flow_run(ON_SAME_DB EXPORT executa_digitacao_pedido)
host_flow_expect_seen("The refused order's romaneio is offered at once"
  "possui título vencido desde [^\n]*\n   answers: yes, no\n> answer no\n> show\n== Adiciona Pedido ao Romaneio \\(TF_AdicionaPedidoRomaneio\\) ==\n  menu: Sair \\(Esc\\)\n  \\[Sair\\]\n  \\[Enviar Expedição\\] \\(disabled\\)\n  \\[Romaneio\\]\n")
host_flow_expect_seen("The dialog names its edit and its search"
  "== Selecione o Romaneio \\(TF_DigitacaoPedidoSelecionaRomaneio\\) ==\n(  [^\n]*\n)*  Romaneio: \"\"\n  \\[Pesquisar Romaneio\\]\n")
host_flow_expect_seen("\"Romaneio\" offers the empty romaneio"
  "> click Romaneio\n== Pesquisa  \\(TF_PesquisaGlobal5\\) ==\n(  [^\n]*\n)*   >   1\\| 9 \\| [^\n]*\nhidden:")
host_flow_expect_rows("Romaneio 9 stays open and empty" "${abertos_vazios}" [=[
SEQUENCIAL_ROMANEIO
-------------------
                  9
(1 row)
]=])

execute_process(COMMAND "${SQL}" --db "${DB}" -e
  "UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_ORDEM_CARREGAMENTO = 1 WHERE CODIGO_EMPRESA = 1"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "row")
  message(FATAL_ERROR "The loading order was not set:\n${saida}${erros}")
endif()
get_filename_component(pasta "${SCRIPT}" DIRECTORY)
host_flow_run(ON_SAME_DB EXPORT executa_digitacao_pedido
  SCRIPT "${pasta}/romaneio_vazio_carregamento.script")
host_flow_expect_seen("The loading-order screen offers its refused order's romaneio at once"
  "> answer no\n> show\n== - \\(TF_AdicionaPedidoRomaneioCarregamento\\) ==\n  menu: Sair \\(Esc\\)\n  \\[Sair\\]\n  \\[Enviar Expedição\\] \\(disabled\\)\n  \\[Romaneio\\]\n")
host_flow_expect_seen("\"Romaneio\" offers both empty romaneios"
  "> click Romaneio\n== Pesquisa  \\(TF_PesquisaGlobal5\\) ==\n(  [^\n]*\n)*   >   1\\| 9 \\| [^\n]*\n       2\\| 10 \\| [^\n]*\nhidden:")
host_flow_expect_rows("Romaneios 9 and 10 stay open and empty" "${abertos_vazios}" [=[
SEQUENCIAL_ROMANEIO
-------------------
                  9
                 10
(2 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
