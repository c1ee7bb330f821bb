# The demo's category 40 as a complementary note needs it: ICMS situation
# 020 and IPI situation 50, the category marked complementary (and entered
# by the item's total with POR_TOTAL), and the referenced NF-e 2 with its
# item 101 and that item's taxes. Builds the demo with the list opened and
# left, then adds those rows and the flow's own statements given after;
# the flow then runs its script with host_flow_run(ON_SAME_DB ...).
function(nota_avulsa_complemento_demo)
  cmake_parse_arguments(A "POR_TOTAL" "" "" ${ARGN})
  set(categoria "NOTA_COMPLEMENTO = 1")
  if(A_POR_TOTAL)
    string(APPEND categoria ", LANCAR_ITEM_VALOR_TOTAL = 1")
  endif()
  file(WRITE "${DB}.abre.script" "click Sair\n")
  host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
  file(REMOVE "${DB}.abre.script")
  host_flow_sql_row([=[
INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, DIFERIMENTO,
  CODIGO_TIPO_REDUCAO, CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA)
VALUES ('020', 'Com redução de base', 0, 1, 1, 0)]=] [=[
INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO,
  CODIGO_TIPO_TRIBUTACAO) VALUES ('50', 'Saída tributada', 'S', 1)]=]
    "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET ${categoria} WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 40"
    [=[
INSERT INTO VORTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, CFOP, CST_ICMS,
  ALIQUOTA_ICMS, ALIQUOTA_REDUCAO, CST_IPI, ALIQUOTA_IPI, CST_PIS, ALIQUOTA_PIS, CST_COFINS,
  ALIQUOTA_COFINS) VALUES (1, 2, 101, 5101, '20', 12, 10, '50', 5, '01', 1.65, '01', 7.6)]=]
    ${A_UNPARSED_ARGUMENTS})
endfunction()
