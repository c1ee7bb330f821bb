# The item form shows its amounts with cents and its rates and percentages
# as rates, on the ICMS, ICMS ST and ISS pages alike.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row([=[
INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, DIFERIMENTO,
  CODIGO_TIPO_REDUCAO, CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA)
VALUES ('020', 'Com redução de base', 1, 1, 1, 0)]=] [=[
INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, DIFERIMENTO,
  CODIGO_TIPO_REDUCAO, CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA)
VALUES ('010', 'Com ST', 0, 0, 1, 1)]=])

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_after(diferido "> type DBEditIcmsDiferido 100" 1)
host_flow_expect_seen("The discount percentage" "\n  Desconto: \"33,33\"\n" "${diferido}")
host_flow_expect_seen("The deferral percentage" "\n *ICMS Diferido: \"100,00\"\n" "${diferido}")
host_flow_last_show(st)
foreach(campo "Base Cálculo \\[DBEditBaseSt\\]: \"0,00\"" "Alíquota \\[DBEditAliquotaSt\\]: \"0,00\""
        "Base Cálculo \\[DBEditBaseStRetido\\]: \"0,00\"" "Alíquota Redução: \"0,0000\""
        "Alíquota \\[DBEditAliquotaStRetido\\]: \"0,00\"" "\n *Valor: \"0,00\"\n")
  host_flow_expect_seen("The ICMS ST page" "${campo}" "${st}")
endforeach()

host_flow_sql_row(
  "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET NOTA_SERVICO_ELETRONICA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 40")
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa
  SCRIPT "${CMAKE_CURRENT_LIST_DIR}/formatos_servico_nota_avulsa.script")
host_flow_last_show(iss)
foreach(campo "\n *Base Cálculo: \"300,00\"\n" "\n *Valor: \"15,00\"\n")
  host_flow_expect_seen("The ISS page" "${campo}" "${iss}")
endforeach()
