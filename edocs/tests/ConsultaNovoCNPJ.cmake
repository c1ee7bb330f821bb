# The taxpayer registry's dialog on a CNPJ the clerk types: the registry's
# answer (kept for the day) names a postcode that the demo's postcode service
# knows in a town the city table lacks, so the town and the postcode join the
# tables; the clerk's choice of the postcode's address is what the dialog
# hands back. A CNPJ the registry does not know asks whether to try again.
include(${CMAKE_CURRENT_LIST_DIR}/../../invoicing/tests/HostFlow.cmake)

# The demo is built by a run the clerk leaves at the CNPJ; the day's answer
# of the registry is then kept for it.
file(WRITE "${DB}.abre.script" "cancel\n")
host_flow_run(EXPORT executa_consulta_novo_cnpj SCRIPT "${DB}.abre.script")
faturamento_sql(
  "INSERT INTO VORTA.CACHE_CADASTRO (CNPJ, UF, XML, DATA) VALUES ('41222333000109', 'MG', '<retConsCad versao=\"2.00\"><infCons><cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrencia</xMotivo><UF>MG</UF><infCad><IE>0623079040081</IE><CNPJ>41222333000109</CNPJ><UF>MG</UF><cSit>1</cSit><xNome>CASA DE CARNES SAVASSI LTDA</xNome><xFant>SAVASSI</xFant><ender><xLgr>AV AFONSO PENA</xLgr><nro>1500</nro><xBairro>CENTRO</xBairro><cMun>3106200</cMun><xMun>BELO HORIZONTE</xMun><CEP>30130010</CEP></ender></infCad></infCons></retConsCad>', SYSDATE)")
host_flow_run(ON_SAME_DB EXPORT executa_consulta_novo_cnpj)
host_flow_expect_seen("Both addresses offered, the registry's chosen"
  "Escolha o endereço e clique em \"Confirmar\"\\.\n +CASA DE CARNES SAVASSI LTDA\n +\\(o\\) AV AFONSO PENA 1500 CENTRO BELO HORIZONTE-MG\n +\\( \\) AVENIDA AFONSO PENA CENTRO Belo Horizonte-MG\n +30130-010\n")
host_flow_expect_seen("The postcode's address, as the clerk chose it"
  "<< information: CASA DE CARNES SAVASSI LTDA\n +AVENIDA AFONSO PENA CENTRO Belo Horizonte-MG\n +30130-010\n")
host_flow_expect_rows("The town and the postcode joined the tables"
  "SELECT C.DESCRICAO, C.UF, C.CODIGO_MUNICIPIO_IBGE, P.CEP, P.LOGRADOURO, P.BAIRRO, DECODE(C.CODIGO, C.ID_CIDADE, 'S', 'N') MESMO_CODIGO FROM VORTA_FIN.CEP P, VORTA_FIN.CIDADE C WHERE P.CEP = '30130-010' AND C.ID_CIDADE = P.CODIGO_CIDADE" [=[
DESCRICAO      | UF | CODIGO_MUNICIPIO_IBGE | CEP       | LOGRADOURO          | BAIRRO | MESMO_CODIGO
---------------+----+-----------------------+-----------+---------------------+--------+-------------
Belo Horizonte | MG |               3106200 | 30130-010 | AVENIDA AFONSO PENA | CENTRO | S
(1 row)
]=])

host_flow_run(ON_SAME_DB EXPORT executa_consulta_novo_cnpj
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/consulta_novo_cnpj_desconhecido.script")
host_flow_expect_seen("Not a taxpayer there: asked again, the dialog stays"
  "> click Prosseguir\n<< confirmation: Deseja efetuar nova consulta\\?\n +answers: yes, no\n> answer yes\n> show\n== Consulta Cadastro \\(TF_SEFAZ\\) ==\n[^=]*Retorno: 259 - Rejeicao: CNPJ da consulta nao cadastrado como contribuinte na UF\n")
host_flow_expect_seen("No closes it, and nothing is handed back"
  "> answer no\n-- TF_SEFAZ closed\n$")

# A failed query after a found one leaves no taxpayer to confirm; the next
# found one is what Confirmar hands back.
host_flow_run(ON_SAME_DB EXPORT executa_consulta_novo_cnpj
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/consulta_novo_cnpj_nova_uf.script")
host_flow_expect_seen("The failed query still shows the earlier taxpayer to confirm"
  "> answer yes\n> show\n== Consulta Cadastro \\(TF_SEFAZ\\) ==\n[^=>]*Retorno: 259 - Rejeicao: CNPJ da consulta nao cadastrado como contribuinte na UF\n +\\[Confirmar\\] \\(disabled\\)\n(hidden: [^\n]*\n)?focus: UF\n")
host_flow_expect_seen("The taxpayer found again is not what Confirmar hands back"
  "> click Confirmar\n-- TF_SEFAZ closed\n<< information: CASA DE CARNES SAVASSI LTDA\n")
