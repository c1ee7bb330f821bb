# A receivable title's detail opens the return detail of the title's order
# ("Detalhes da Devolução") when a return touched that order; on a title
# whose order returned nothing the control is there but cannot be used.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# Before the return: the title's note bills no order.
file(WRITE "${DB}.antes.script"
  "row DBGrid1 1\nclick Altera\nselect PageControl1 Títulos\nclick Modifica\nshow\nclick Sair\nclick Sair\nclick Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.antes.script")
file(REMOVE "${DB}.antes.script")
host_flow_last_show(titulo)
host_flow_expect_seen("The title's return detail, not to be used without a return"
  "== Detalhes do Título a Receber \\(TF_Titulo_Receber_Novo_Detalhe\\) ==\n[^=]*  \\[Detalhes da Devolução\\] \\(disabled\\)\n" "${titulo}")

# Order 9501 of customer 11, billed by the branch's stand-alone note 1 and
# its title: 2 of its 10 boxes of hindquarter came back damaged, with a
# discount of 20,00.
execute_process(
  COMMAND "${SQL}" --db "${DB}" -e [=[
INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE,
  SEQUENCIAL_CATEGORIA_PEDIDO, DATA_EMISSAO, SITUACAO)
  VALUES (9501, 9501, 2, 11, 40, TRUNC(SYSDATE) - 1, 'F');
INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,
  QUANTIDADE, VALOR_UNITARIO, QUANTIDADE_DEVOLVIDA, DESCONTO, CODIGO_MOTIVO_DEVOLUCAO,
  TIPO_DEVOLUCAO) VALUES (95011, 9501, 40, 10, 10, 2, 20, 1, 'D');
UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = 9501 WHERE SEQUENCIAL_NOTA_SAIDA = 80001;
UPDATE VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER SET SEQUENCIAL_PEDIDO = 9501
 WHERE SEQUENCIAL_TITULO_RECEBER = 80001
]=]
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_expect_seen("The title's detail offers its return detail"
  "> show\n== Detalhes do Título a Receber \\(TF_Titulo_Receber_Novo_Detalhe\\) ==\n[^=]*  \\[Detalhes da Devolução\\]\n  Local")
host_flow_expect_seen("The return detail of the title: its order, note and number"
  "> click Detalhes da Devolução\n== Detalhes da Devolução \\(TF_AprovacaoTituloPagarDetalhe\\) ==\n[^=]*  Pedido \\[DBTextPedido\\]: \"9501\" \\(read-only\\)\n  Nota Fiscal: \"1\" \\(read-only\\)\n  Título: \"1/1\" \\(read-only\\)\n")
host_flow_last_show(itens)
host_flow_expect_seen("The returned items with their discount"
  "<Itens Devolvidos>[^=]*\\| Traseiro Bovino \\(unidade\\) \\| 2,00 \\| 20,00 \\| Avaria no transporte \\| Devolução \\|" "${itens}")
