# On a transport document whose category leaves the freight type free, the
# "Modalidade Frete" list offers the freight types (it used to be empty
# unless the category imposed one) and the one picked is stored.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0")
host_flow_sql_row(
  "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET TIPO_FRETE = NULL, ID_MODALIDADE_TRANSPORTE = NULL WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 2")

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_expect_seen("The freight type list of the transport tab is empty or the pick was refused"
  "Modalidade Frete: \"1 - Contratação do Frete por conta do Destinatário \\(FOB\\)\"  {0 - [^}]*1 - Contratação do Frete por conta do Destinatário \\(FOB\\)[^}]*}")
if(console MATCHES "lists no")
  message(FATAL_ERROR "The freight type could not be picked:\n${console}")
endif()
host_flow_expect_rows("The stored CT-e"
  "SELECT N.ID_MODELO_DOCUMENTO_EFD MODELO, N.TIPO_FRETE FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.NOTA_ENTRADA = 4471"
  [=[
MODELO | TIPO_FRETE
-------+-----------
    57 | F
(1 row)
]=])
