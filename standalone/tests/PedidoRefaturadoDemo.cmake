# The demo's company 1 as a re-invoicing order of a return needs it: orders
# keyed by region, every category, and the agent (entity 41, code 1) linked
# to client 11, to price table 1 and to payment species 1. Builds the demo
# with the return screen opened and left, then adds those rows; the flow
# then runs its script with host_flow_run(ON_SAME_DB ...).
function(pedido_refaturado_demo)
  file(WRITE "${DB}.abre.script" "click Sair\n")
  host_flow_run(EXPORT executa_devolucao_mercadoria SCRIPT "${DB}.abre.script")
  file(REMOVE "${DB}.abre.script")
  host_flow_sql_row(
    "UPDATE VORTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'R', FILTRO_CATEGORIA_PEDIDO = 0 WHERE CODIGO_EMPRESA = 1")
  host_flow_sql(
    "INSERT INTO VORTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (11, 41)"
    "INSERT INTO VORTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (1, 1)"
    "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA, PEDIDO_MINIMO) VALUES (41, 1, 0)")
endfunction()
