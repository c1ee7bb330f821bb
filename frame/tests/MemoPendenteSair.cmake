# A memo's text not yet left counts as a change on the way out, as an
# edit's does: the close asks, and "Yes" stores it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT ex_nota_avulsa)
host_flow_expect_seen("Leaving asks about the memo's text"
  "> click Sair\n<< confirmation: Dados alterados\\. Deseja gravar o registro\\?\n[^>]*> answer yes\n")
string(CONCAT query "SELECT SEQUENCIAL_NOTA_SAIDA NOTA, OBSERVACOES_CORPO FROM VORTA_MAT.NOTA_SAIDA "
  "WHERE OBSERVACOES_CORPO IS NOT NULL")
host_flow_expect_rows("The observation is stored" "${query}" [=[
NOTA  | OBSERVACOES_CORPO
------+----------------------------
80001 | digitada e deixada no campo
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
