# On the plain demo the access key of a typed note is consulted at the XML
# database the host answers with the demo: a key the tax authority
# cancelled is told as the clerk leaves it and refuses the save.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(COMMAND "${SQL}" --demo "${DB}"
  -e "INSERT INTO VORTA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, CONSULTA_CHAVE_ACESSO_SEFAZ) VALUES (1, 1)"
  -e "INSERT INTO VORTA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, DHEMI, TIPO_CONSULTA, SERIE, NNF, SITUACAO_NFE, VALOR_TOTAL, CNPJ_EMITENTE, NOME_EMITENTE, CIENCIAOPERACAO_CONFIRMADA, XML_DOWNLOAD, IGNORAR_IMPORTACAO) VALUES (20, 1, '31261244555666000181550010000005031000005039', TRUNC(SYSDATE), 'NFE', '1', 503, 'CANCELADA', 100, '44555666000181', 'Sal e Cia Insumos Ltda', 'S', 'S', 0)"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_expect_seen("Leaving the key did not tell the cancelled document"
  "> type \"Chave de Acesso\" 31261244555666000181550010000005031000005039\n> leave\n<< error: Não é permitido gravar essa Nota pois ela se encontra CANCELADA na SEFAZ! Por favor, verifique!")
host_flow_last_show(tela)
host_flow_expect_seen("The screen does not show the key's situation"
  "Nota Cancelada na SEFAZ!" "${tela}")
host_flow_expect_seen("The save was not refused with the key's situation"
  "> click Grava\n<< error: Não é permitido gravar essa Nota com a Chave de acesso 31261244555666000181550010000005031000005039 pois ela se encontra com a situação CANCELADA, na SEFAZ!")
host_flow_expect_rows("Nothing was stored"
  "SELECT COUNT(*) NOTAS FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 503" [=[
NOTAS
-----
    0
(1 row)
]=])
