# A text the issue-date edit cannot read stops every action but leaving:
# the refusal names the field as the person reads it, "Sair" asks its
# question and closes the screen, and no note is made of the romaneio.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
host_flow_run()
host_flow_expect_seen("Gerar Nota refuses the impossible date"
  "> click Gerar Nota\n<< error: '31/02/2026' não é uma data válida para o campo Emissão\n")
host_flow_expect_seen("Sair leaves the distribution"
  "> click Sair\n<< [^\n]*Deseja Sair\\?.*> answer yes\n.*> click Sair\n")
host_flow_expect_rows("No note of romaneio 8"
  "SELECT COUNT(*) NOTAS FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 8" [=[
NOTAS
-----
    0
(1 row)
]=])
file(REMOVE "${DB}")
