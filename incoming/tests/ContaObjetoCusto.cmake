# What the flows of the note's account and cost object on both incoming
# screens share: under the unified chart account 4100 allows cost objects
# 10 and 30; the clerk's save with 20 is refused and stores nothing, with 10
# it is stored. `configuracao` is the statement that sets the screens; the
# scripts are the calling flow's own.
function(conta_objeto_custo_recusado configuracao)
host_flow_sql(
  "${configuracao}"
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
set(console "${console}" PARENT_SCOPE)
endfunction()
