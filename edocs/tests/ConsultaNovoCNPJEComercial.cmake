# The taxpayer registry's dialog over the day's answer of a taxpayer whose
# name and street hold an "&" (written "&amp' || CHR(59) || '" in the answer): the name, the
# registry's address offered and what the dialog hands back read it whole.
include(${CMAKE_CURRENT_LIST_DIR}/../../invoicing/tests/HostFlow.cmake)

# The answer's ";" are written by the statement: the flow's list of
# statements would take them for separators.
file(WRITE "${DB}.abre.script" "cancel\n")
host_flow_run(EXPORT executa_consulta_novo_cnpj SCRIPT "${DB}.abre.script")
faturamento_sql(
  "INSERT INTO VORTA.CACHE_CADASTRO (CNPJ, UF, XML, DATA) VALUES ('41222333000109', 'MG', '<retConsCad versao=\"2.00\"><infCons><cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrencia</xMotivo><UF>MG</UF><infCad><IE>0623079040081</IE><CNPJ>41222333000109</CNPJ><UF>MG</UF><cSit>1</cSit><xNome>CASA DE CARNES SAVASSI &amp' || CHR(59) || ' FILHOS LTDA</xNome><xFant>SAVASSI</xFant><ender><xLgr>AV AFONSO PENA &amp' || CHR(59) || ' RUA DA BAHIA</xLgr><nro>1500</nro><xBairro>CENTRO</xBairro><cMun>3106200</cMun><xMun>BELO HORIZONTE</xMun><CEP>30130010</CEP></ender></infCad></infCons></retConsCad>', SYSDATE)")
host_flow_run(ON_SAME_DB EXPORT executa_consulta_novo_cnpj)
host_flow_expect_seen("The name and the registry's address, each with its \"&\""
  "Escolha o endereço e clique em \"Confirmar\"\\.\n +CASA DE CARNES SAVASSI & FILHOS LTDA\n +\\(o\\) AV AFONSO PENA & RUA DA BAHIA 1500 CENTRO BELO HORIZONTE-MG\n +\\( \\) AVENIDA AFONSO PENA CENTRO Belo Horizonte-MG\n +30130-010\n")
host_flow_expect_seen("The registry's address handed back whole"
  "<< information: CASA DE CARNES SAVASSI & FILHOS LTDA\n +AV AFONSO PENA & RUA DA BAHIA 1500 CENTRO")
