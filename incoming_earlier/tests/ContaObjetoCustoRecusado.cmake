# Under the unified chart, the note's cost object must be one the
# account's apportionment table allows: another is refused at the save and
# nothing of it is stored; an allowed one is stored.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql(
  "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0, PLANO_CONTAS_UNIFICADO = 1, \
UTILIZA_OBJETO_CUSTO_ENTRADA = 1"
  "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, \
POSSUI_CENTRO_CUSTO) VALUES (10, 1, '4100', 'Insumos', 1)"
  "INSERT INTO VORTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (30, 'Manutenção', 1)"
  "INSERT INTO VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (10, 10)"
  "INSERT INTO VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (10, 30)")
set(nota "SELECT NVL(CODIGO_EMPENHO, 0) EMPENHO, NVL(CODIGO_OBJETO_CUSTO, 0) OBJETO \
FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501")

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/conta_objeto_custo_recusado.script")
host_flow_after(grava "> click Grava" 1)
host_flow_expect_seen("The cost object the account does not allow"
  "^<< error: Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! \n"
  "${grava}")
host_flow_expect_rows("Nothing stored of the refused save" "${nota}" "\
EMPENHO | OBJETO
--------+-------
      0 |      0
(1 row)
")

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/conta_objeto_custo_aceito.script")
if(console MATCHES "Objeto de Custo não permitido")
  message(FATAL_ERROR "An allowed cost object was refused:\n${console}")
endif()
host_flow_expect_rows("The allowed cost object stored" "${nota}" "\
EMPENHO | OBJETO
--------+-------
   4100 |     10
(1 row)
")
