# Leaving the real settlement's detail asks nothing and keeps only what was
# posted: a new settlement never posted is not stored (nor its payment
# forms), and an ICMS statement typed after the last post is given up.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click B_Sair\n")
host_flow_run(EXPORT Ex_F_Faturamento SCRIPT "${abre}")
include(${CMAKE_CURRENT_LIST_DIR}/SettlementBase.cmake)

host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento)
host_flow_expect_rows("The settlements of the order"
  "SELECT SITUACAO_ACERTO, VALOR_LIQUIDO, CIDADE_ICMS FROM VORTA_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 8" [=[
SITUACAO_ACERTO | VALOR_LIQUIDO | CIDADE_ICMS
----------------+---------------+------------
R               |         22260 |
(1 row)
]=])
host_flow_expect_rows("Payment forms of a settlement never posted"
  "SELECT COUNT(*) AS N FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO F JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = F.ID_ACERTO WHERE A.ID_ORDEM_COMPRA_GADO = 8 OR F.VALOR = 0" [=[
N
-
3
(1 row)
]=])
host_flow_last_show(lista)
host_flow_expect_seen("The list lost its only settlement" "\n *> *1\\| [0-9/]+ \\| Maria Aparecida Borges \\|" "${lista}")
if(lista MATCHES "\n *2\\| ")
  message(FATAL_ERROR "The list shows a settlement never posted:\n${lista}")
endif()
