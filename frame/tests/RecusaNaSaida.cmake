# A text the focused edit warns about is checked once on the way out: after
# "Yes" only the save's own refusal follows, the detail stays open on the
# text, and nothing is written; "No" then leaves.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT executa_faturamento)
set(aviso "<< warning: Usuário não tem permissão de liberação de preço de 45,65%\n")
host_flow_expect_seen("Yes is refused once by the save and the detail stays"
  "> click Sair\n${aviso}[^>]*> answer ok\n<< confirmation: Dados alterados\\. Deseja gravar o registro\\?\n[^>]*> answer yes\n${aviso}[^>]*> answer ok\n> show\n== Detalhes da Liberação de Preço \\(TF_LiberacaoPrecoDetalhe\\) ==\n")
host_flow_expect_seen("No leaves"
  "> answer no\n-- TF_LiberacaoPrecoDetalhe closed\n")
host_flow_expect_rows("No release was written"
  "SELECT COUNT(*) N FROM VORTA_VEN.LIBERACAO_PRECO" [=[
N
-
3
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
