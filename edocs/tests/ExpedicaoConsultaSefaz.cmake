# The registry check of the orders a romaneio's save puts on it: the orders
# are examined in the order of their keys, whatever order the romaneio's list
# holds them in; the client the registry reports not enabled is shown
# blocked and the save refused with its code, and the refused save takes back
# what the check wrote with the rest of it.
include(${CMAKE_CURRENT_LIST_DIR}/../../invoicing/tests/HostFlow.cmake)

# Orders 12 (client 11) and 13 (client 12) consult the registry; its answers
# of the day: client 11 not enabled, client 12 enabled.
macro(resposta cnpj uf situacao)
  set(xml "<retConsCad versao=\"2.00\"><infCons><cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrencia</xMotivo><UF>${uf}</UF><infCad><IE>ISENTO</IE><CNPJ>${cnpj}</CNPJ><UF>${uf}</UF><cSit>${situacao}</cSit><xNome>CLIENTE</xNome></infCad></infCons></retConsCad>")
endmacro()
resposta(04252011000110 MG 0)
set(bloqueado "${xml}")
resposta(33000167000101 SP 1)
set(habilitado "${xml}")
faturamento_prepara(
  "UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 2 WHERE SEQUENCIAL_PEDIDO IN (12, 13)"
  "INSERT INTO VORTA.CACHE_CADASTRO (CNPJ, UF, XML, DATA) VALUES ('04.252.011/0001-10', 'MG', '${bloqueado}', SYSDATE)"
  "INSERT INTO VORTA.CACHE_CADASTRO (CNPJ, UF, XML, DATA) VALUES ('33.000.167/0001-01', 'SP', '${habilitado}', SYSDATE)")
host_flow_run(ON_SAME_DB)
host_flow_expect_seen("The orders in the order of their keys"
  "\\| PEDIDO \\| CLIENTE [^/]*/ [^/]*/ \\|      12\\|      11-[^/]*\\| BLOQUEADO       \\|     SIM    \\| / \\|      13\\|      12-[^/]*\\| HABILITADO      \\|     NÃO    \\| / ")
host_flow_expect_seen("The save is refused with the blocked client's code"
  "<< error: OPERAÇÃO NÃO PERMITIDA! O Romaneio \\([0-9]+\\) possui Cliente\\(s\\) Bloqueado\\(s\\)\\. \n +11\n")
host_flow_expect_rows("The refused save kept the check's marks, block or occurrences"
  "SELECT SEQUENCIAL_PEDIDO, SITUACAO_SEFAZ_EXPEDICAO, (SELECT COUNT(*) FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND H.MOTIVO = 'NEGATIVADO - INATIVO NA SEFAZ') BLOQUEIOS, (SELECT COUNT(*) FROM VORTA_FIN.OCORRENCIA_CLIENTE O WHERE O.CODIGO_CLIENTE = P.CODIGO_CLIENTE) OCORRENCIAS FROM VORTA_VEN.PEDIDO P WHERE SEQUENCIAL_PEDIDO IN (12, 13) ORDER BY 1" [=[
SEQUENCIAL_PEDIDO | SITUACAO_SEFAZ_EXPEDICAO | BLOQUEIOS | OCORRENCIAS
------------------+--------------------------+-----------+------------
               12 |                          |         0 |           0
               13 |                          |         0 |           0
(2 rows)
]=])
