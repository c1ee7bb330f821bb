# A reopening refused after it began on the record leaves nothing to save:
# note 501, closed and imported, tied to a return whose NF-e was cancelled
# (which has the reopening mark the note as no longer imported), in a
# closed ICMS period. The clerk reads the refusal and leaves without being
# asked to save, and the note stays closed and imported.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(sai "${DB}.sai.script")
file(WRITE "${sai}" "click Sair\n")
host_flow_run(EXPORT executa_nota_entrada SCRIPT "${sai}")
host_flow_sql_row(
  "UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'F', IMPORTADA = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 501"
  "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO) VALUES (9, 'C')"
  "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL) VALUES (81, 9)"
  "INSERT INTO VORTA_MAT.NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA) VALUES (5, 81)"
  "INSERT INTO VORTA_MAT.ENTRADA_NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_ENTRADA) VALUES (5, 501)"
  "INSERT INTO VORTA_FIS.APURACAO_ICMS (ID_APURACAO_ICMS, CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, DATA_FECHAMENTO) VALUES (1, 1, TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) + 1, SYSDATE)")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_after(botao "> click b_conferir_nota" 1)
host_flow_expect_seen("The refusal, then leaving unasked"
  "^<< error: Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada\\. [^\n]*\n[^>]*> answer ok\n> click Sair\n-- TF_Nota_Entrada_Detalhe_Novo closed\n"
  "${botao}")
host_flow_expect_rows("Note 501 as it was"
  "SELECT SITUACAO, IMPORTADA FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501" "\
SITUACAO | IMPORTADA
---------+----------
F        |         1
(1 row)
")
