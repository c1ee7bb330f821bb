# A finished inventory counted after note 501's entry, of its salt, holds
# the note open (or closed) only when it was a count by product: a count by
# address or by pallet, or an inventory of another kind, leaves the clerk
# free to close and reopen the note.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql(
  "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0"
  "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ATUALIZA_ESTOQUE_ENTRADA = 'N' \
WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"
  "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL) \
VALUES (9010, 9010, 'Sal grosso saco', 901)"
  "INSERT INTO VORTA_PCP.PARAMETROS (CODIGO_EMPRESA, UTILIZA_DATA_BASE_INVENTARIO) VALUES (1, 0)"
  "INSERT INTO VORTA_PCP.OPERACAO_INVENTARIO (ID_OPERACAO_INVENTARIO, DESCRICAO, TIPO_OPERACAO, \
REALIZAR_CONTAGEM_ENDERECO, REALIZAR_CONTAGEM_PALLET) VALUES (1, 'Contagem', 'C', 0, 0)"
  "INSERT INTO VORTA_PCP.OPERACAO_INVENTARIO (ID_OPERACAO_INVENTARIO, DESCRICAO, TIPO_OPERACAO, \
REALIZAR_CONTAGEM_ENDERECO, REALIZAR_CONTAGEM_PALLET) VALUES (2, 'Contagem por endereço', 'C', 1, 0)"
  "INSERT INTO VORTA_PCP.OPERACAO_INVENTARIO (ID_OPERACAO_INVENTARIO, DESCRICAO, TIPO_OPERACAO, \
REALIZAR_CONTAGEM_ENDERECO, REALIZAR_CONTAGEM_PALLET) VALUES (3, 'Contagem por pallet', 'C', 0, 1)"
  "INSERT INTO VORTA_PCP.OPERACAO_INVENTARIO (ID_OPERACAO_INVENTARIO, DESCRICAO, TIPO_OPERACAO, \
REALIZAR_CONTAGEM_ENDERECO, REALIZAR_CONTAGEM_PALLET) VALUES (4, 'Ajuste', 'A', 0, 0)"
  "INSERT INTO VORTA_PCP.INVENTARIO (ID_INVENTARIO, CODIGO_ALMOXARIFADO, SITUACAO, \
DATA_BASE_ESTOQUE, DATA_FIM_CONTAGEM) VALUES (77, 901, 2, TRUNC(SYSDATE) + 1, TRUNC(SYSDATE) + 1)"
  "INSERT INTO VORTA_PCP.INVENTARIO_PRODUTO (ID_INVENTARIO, SEQUENCIAL_PRODUTO) VALUES (77, 9010)")

# the inventory's operation, the note's situation before, what is pressed,
# the box read ("-" none) and the situation after
foreach(caso "1;A;Fechar;Atenção! Não é possível Fechar a Nota pois existe o Inventário 77 finalizado com data posterior a data de Entrada da Nota.;A"
             "2;A;Fechar;-;F"
             "3;A;Fechar;-;F"
             "4;A;Fechar;-;F"
             "1;F;Reabrir;Atenção! Não é possível Reabrir a Nota pois existe o Inventário 77 finalizado com data posterior a data de Entrada da Nota.;F"
             "2;F;Reabrir;-;A")
  list(GET caso 0 operacao)
  list(GET caso 1 antes)
  list(GET caso 2 acao)
  list(GET caso 3 caixa)
  list(GET caso 4 depois)
  host_flow_sql("UPDATE VORTA_PCP.INVENTARIO SET ID_OPERACAO_INVENTARIO = ${operacao}"
                "UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = '${antes}' WHERE SEQUENCIAL_NOTA_ENTRADA = 501")
  if(caixa STREQUAL "-")
    host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
                  SCRIPT "${CMAKE_CURRENT_LIST_DIR}/inventario_operacao.script")
    if(console MATCHES "Inventário 77")
      message(FATAL_ERROR "${acao} with the inventory of operation ${operacao} was refused:\n${console}")
    endif()
  else()
    host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
                  SCRIPT "${CMAKE_CURRENT_LIST_DIR}/inventario_operacao_recusada.script")
    host_flow_after(botao "> click b_conferir_nota" 1)
    host_flow_expect_seen("${acao} with the inventory of operation ${operacao}"
                          "^<< error: ${caixa}\n" "${botao}")
  endif()
  host_flow_expect_rows("Note 501 after ${acao} with the inventory of operation ${operacao}"
    "SELECT SITUACAO FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501" "\
SITUACAO
--------
${depois}
(1 row)
")
endforeach()
