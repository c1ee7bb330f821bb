# A client the registry could not be asked about is not let through as
# exempt: the romaneio is invoiced only once the person asks to release it
# and a supervisor confirms with the password.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
# Company 1's manager named where nothing listens (the host points only the
# managers of 127.0.0.1 at its stand-in).
faturamento_prepara("UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 2 WHERE SEQUENCIAL_PEDIDO = 2"
    "UPDATE VORTA_NFE.PARAMETROS SET EDOC_HOST = 'localhost', EDOC_PORTA = 1 WHERE CODIGO_EMPRESA = 1")
host_flow_run(ON_SAME_DB)

host_flow_expect_seen("The client the registry could not be asked about passed as exempt"
  "\\|       2\\|      12-Bom Preço             \\| NAO CONSULTADO  \\|     NÃO    \\|")
host_flow_expect_seen("The release was not asked with the supervisor's login"
  "<< confirmation: Existem pedidos que não puderam ser consultados na Sefaz\\. Deseja Liberar o Romaneio para Faturar\\?\n[^\n]*\n> answer yes\n== Login \\(TF_ExpedicaoLogin\\) ==\n")
host_flow_expect_seen("A wrong password released the romaneio"
  "> click OK\n<< error: Senha e usuário não combinam !\n")
string(CONCAT query
  "SELECT P.SEQUENCIAL_PEDIDO PEDIDO, P.SITUACAO, P.SITUACAO_SEFAZ_FATURAMENTO SEFAZ, "
  "(SELECT COUNT(*) FROM VORTA_FIN.OCORRENCIA_CLIENTE O WHERE O.CODIGO_CLIENTE = P.CODIGO_CLIENTE "
  "AND O.HISTORICO LIKE 'Não foi possível efetuar a consulta%') OCORRENCIAS "
  "FROM VORTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = 2 ORDER BY 1")
host_flow_expect_rows("The orders of the released romaneio" "${query}" [=[
PEDIDO | SITUACAO | SEFAZ | OCORRENCIAS
-------+----------+-------+------------
     2 | F        | N     |           1
     3 | F        |       |           0
(2 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
