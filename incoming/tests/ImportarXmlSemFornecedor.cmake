# An addressed NF-e whose issuer is no supplier of the plant stops the note
# generation with a red line naming its key: no dialog, no mapping screen,
# nothing stored, and the documents after it wait for the next run.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
file(READ "${CMAKE_CURRENT_LIST_DIR}/importar_xml_sem_fornecedor.xml" xml)
string(STRIP "${xml}" xml)
execute_process(COMMAND "${SQL}" --demo "${DB}"
  -e "INSERT INTO VORTA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, DHEMI, TIPO_CONSULTA, SERIE, NNF, SITUACAO_NFE, VALOR_TOTAL, CNPJ_EMITENTE, NOME_EMITENTE, CIENCIAOPERACAO_CONFIRMADA, XML_DOWNLOAD, IGNORAR_IMPORTACAO) VALUES (10, 1, '31261299888777000166550010000090011000090015', TRUNC(SYSDATE), 'NFE', '1', 9001, 'AUTORIZADA', 100, '99888777000166', 'Desconhecida Ltda', 'S', 'S', 0)"
  -e "INSERT INTO VORTA_FIS.MDE_XMLNFE (ID_MDECONSULTARETORNO, CHAVE, ARQUIVO_XML) VALUES (10, '31261299888777000166550010000090011000090015', '${xml}')"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_expect_seen("The generation did not go straight back to the list"
  "> click Gerar Nota Entrada\n> show\n== Notas Entrada \\(TF_Nota_Entrada_Novo\\) ==")
if(console MATCHES "<< |Importação de XML CTe")
  message(FATAL_ERROR "The unregistered supplier opened a dialog or the mapping screen:\n${console}")
endif()
host_flow_last_show(listing)
# The one line of the run: the supplier's document is not reached.
host_flow_expect_seen("The log does not name the document without a supplier"
  "redtResultado: \"Fornecedor não cadastrado! Chave de Acesso: 31261299888777000166550010000090011000090015\" \\(read-only\\)\n"
  "${listing}")
host_flow_expect_rows("Nothing was stored"
  "SELECT COUNT(*) NOTAS FROM VORTA_MAT.NOTA_ENTRADA WHERE CODIGO_FORNECEDOR = 903 OR CHAVE_ACESSO_NFE LIKE '312612998887770001665%'" [=[
NOTAS
-----
    0
(1 row)
]=])
