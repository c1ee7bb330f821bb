# The occurrence's code is named, or refused, as the clerk leaves it and as
# the search picks it, before the row is posted.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click B_Sair\n")
host_flow_run(EXPORT Ex_F_Faturamento SCRIPT "${abre}")
include(${CMAKE_CURRENT_LIST_DIR}/SettlementBase.cmake)

host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento)
host_flow_expect_seen("Leaving an unknown code was not refused, or the clerk was moved on"
  "> click DBGrid4 new Observação\n<< box \"Atenção\": Código da Ocorrência não cadastrado!\n[^>]*> answer ok\n> show\n([^>][^\n]*\n)* *> new\\| 31/12/2026 \\| 9 \\|[^\n]*\n([^>][^\n]*\n)* *editing: \"Código\"")
host_flow_expect_seen("Leaving a known code did not name the occurrence and its type"
  "> cell DBGrid4 new Código 1\n> click DBGrid4 new Observação\n> show\n([^>][^\n]*\n)* *> new\\| 31/12/2026 \\| 1 \\| Desconto qualidade \\| Débito \\|")
host_flow_expect_seen("The code the search picked was not named"
  "> key F3\n([^>][^\n]*\n)*> click OK\n([^>][^\n]*\n)*> show\n([^>][^\n]*\n)* *> new\\| 31/12/2026 \\| 1 \\| Desconto qualidade \\| Débito \\|")
host_flow_expect_rows("The settlement's occurrences"
  "SELECT O.CODIGO_OCORRENCIA, O.OBSERVACAO, O.VALOR FROM VORTA_PEC.OCORRENCIA_ACERTO O JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = O.ID_ACERTO WHERE A.ID_ORDEM_COMPRA_GADO = 7 ORDER BY O.ID_OCORRENCIA_ACERTO" [=[
CODIGO_OCORRENCIA | OBSERVACAO       | VALOR
------------------+------------------+------
                1 | defeito no couro |   100
                1 | bonificação      |    50
(2 rows)
]=])
