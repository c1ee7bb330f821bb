# The freight document's entry form on the note the flow distributes from
# romaneio 8. The plant keeps a standard remark for its documents and the
# CFOP of its transport service; the demo's authorised note 2 is one whose
# electronic document does not carry its number, and the branch issued a
# note 777 of its own.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../edocs/tests/ChaveAcesso.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${DB}.dados")
execute_process(
  COMMAND "${SQL}" --demo "${DB}"
    -e "UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO_CTRC = 'CARGA SEGURADA PELO EMITENTE' WHERE CODIGO_EMPRESA = 1"
    -e "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, TIPO_NATUREZA, OPERACAO, NOME) VALUES ('6352', 'Prestação de serviço de transporte', 'FS', 'S', 'Prestação de serviço de transporte')"
    -e "UPDATE VORTA_NFE.NOTA_FISCAL SET NUMERO_DOCUMENTO = NULL WHERE ID_NOTA_FISCAL = (SELECT ID_NOTA_FISCAL FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 2)"
    -e "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, MODELO, SERIE, NUMERO, NUMERO_DOCUMENTO, CHAVE_ACESSO) VALUES (9777, 2, 'A', 1, '55', '1', 777, 777, '52261211222333000262550010000007771000007770')"
    -e "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SERIE, ID_NOTA_FISCAL) VALUES (9777, 777, 2, '1', 9777)"
  RESULT_VARIABLE status OUTPUT_VARIABLE changed ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The demo was not set up: ${changed}${errors}")
endif()
# The document's print goes to the flow's own spool.
set(ENV{XDG_DATA_HOME} "${DB}.dados")
unset(ENV{VORTA_PRINT_COMMAND})
host_flow_run(ON_SAME_DB)

# The sender and the recipient as the document will carry them.
host_flow_expect_seen("The sender's group does not show its address, town, state and CNPJ"
  "--  Remetente  --\n      Entidade \\[DBEdit_Remetente\\]: \"1\"\n      Frigorífico Modelo Ltda\n      MG\n[^-]*\n      Rodovia BR 050, km 10 \n      Uberaba\n      11\\.222\\.333/0001-81\n")
host_flow_expect_seen("The sender's property is not shown"
  "> leave\n> show\n== Detalhes Fretes[^\n]*\n[^=]*--  Remetente  --\n[^-]*\n      Fazenda Santa Rita\n")
host_flow_expect_seen("Without its property the sender is not shown again"
  "> click CB_RuralRemetente\n> show\n== Detalhes Fretes[^\n]*\n[^=]*--  Remetente  --\n      Entidade \\[DBEdit_Remetente\\]: \"1\"\n      Frigorífico Modelo Ltda\n      MG\n[^-]*\n      Rodovia BR 050, km 10 \n      Uberaba\n      11\\.222\\.333/0001-81\n")
# A property's caption shows only with its field: while the box is clear,
# neither group names a field it does not show.
host_flow_expect_seen("A property's caption shows while its field is hidden"
  "> click Altera\n== Detalhes Fretes[^\n]*\n[^=]*\\[ \\] Pr\\. Rural \\[CB_RuralRemetente\\]\n      Rodovia BR 050, km 10 \n[^=]*\\[ \\] Pr\\. Rural \\[CB_RuralDestinatario\\]\n      60\\.701\\.190/0001-04\n")
host_flow_expect_seen("The ticked box does not show the property with its caption"
  "\\[x\\] Pr\\. Rural \\[CB_RuralRemetente\\]\n      Propriedade: \"601\"\n")
host_flow_expect_seen("The recipient's group does not show its CNPJ"
  "--  Destinatário  --\n[^-]*60\\.701\\.190/0001-04\n")
# What the clerk typed stays, the standard remark on the line after it; the
# document keeps the remark in capitals.
host_flow_expect_seen("F8 dropped the remark typed in Observações"
  "> key F8\n> show\n== Detalhes Fretes[^\n]*\n[^=]*Observações: \"carga fragil / CARGA SEGURADA PELO EMITENTE\" \\(2 lines\\)\n")
host_flow_expect_rows("The document keeps both remarks"
  "SELECT REPLACE(OBSERVACAO, CHR(13) || CHR(10), ' / ') OBSERVACAO FROM VORTA_PEC.FRETE_CTRC" [=[
OBSERVACAO
-------------------------------------------
CARGA FRAGIL / CARGA SEGURADA PELO EMITENTE
(1 row)
]=])
# The picked note shows its key (the demo issued it today, so its key
# carries this month) and stays tied to the row; the branch's number ties
# none.
chave_acesso_do_mes(chave_nota_2 31 1122233300018155001000000002100000002)
host_flow_expect_seen("The picked note's key is not shown"
  "Nota Saída: \"2\"\n  \\[\\] SB_NotaSaida\n  ${chave_nota_2}\n")
host_flow_expect_rows("The carried notes and the outgoing notes they are tied to"
  "SELECT NUMERO_DOCUMENTO, SEQUENCIAL_NOTA_SAIDA FROM VORTA_PEC.FRETE_CTRC_NOTA ORDER BY ID_FRETE_CTRC_NOTA" [=[
NUMERO_DOCUMENTO | SEQUENCIAL_NOTA_SAIDA
-----------------+----------------------
             202 |                     3
               2 |                     2
             777 |
(3 rows)
]=])
# The manifest form names its fields and its buttons.
host_flow_expect_seen("The manifest form does not name its fields"
  "== Manifesto Carga Detalhe \\(TF_ManifestoCargaDetalhe\\) ==\n[^=]*Número Manifesto: \"1\"\n[^=]*Data Emissão: \"[0-9/]+\"\n[^=]*Observação: \"\"\n[^=]*Frete CTRC: \"1\"\n[^=]*\\[Pesquisa Frete CTRC \\(F3\\)\\]\n[^=]*\\[Carrega Notas do Frete \\(F8\\)\\]\n")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
file(REMOVE_RECURSE "${DB}.dados")
