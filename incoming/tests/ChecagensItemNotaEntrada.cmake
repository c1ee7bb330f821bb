# The item checks that refuse a field put the clerk on it, and a refused
# warehouse shows no name beside its code: on leaving the field, on saving
# a new item, and on saving a stored item whose warehouse was switched off.
include(${CMAKE_CURRENT_LIST_DIR}/NotaEntradaReaberta.cmake)

# What the form shows after the answer to a refusal that follows `command`
# and whose message starts with `message`: one form's lines, up to the next
# command.
function(expect_after_refusal what command message shown)
  host_flow_expect_seen("${what}"
    "${command}\n<< [a-z]+: ${message}[^\n]*\n[^\n]*\n> answer ok\n> show\n== [^\n]*(\n[^>\n][^\n]*)*\n${shown}")
endfunction()

# Note 3310 typed, closed and reopened as the incoming flows leave it.
nota_entrada_reaberta()

# ICMS situation 010 carries credited ST, 020 reduces the base; warehouse
# 902 of the company has the salt's stock switched off.
host_flow_sql("CREATE TABLE CHECAGEM_ST AS SELECT * FROM VORTA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = '000'")
host_flow_sql("UPDATE CHECAGEM_ST SET CODIGO_SITUACAO_TRIBUTARIA = '020', CODIGO_TIPO_REDUCAO = 1")
host_flow_sql("INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA SELECT * FROM CHECAGEM_ST")
host_flow_sql("UPDATE CHECAGEM_ST SET CODIGO_SITUACAO_TRIBUTARIA = '010', CODIGO_TIPO_REDUCAO = NULL, SUBSTITUICAO_TRIBUTARIA = 1")
host_flow_sql("INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA SELECT * FROM CHECAGEM_ST")
host_flow_sql("DROP TABLE CHECAGEM_ST")
host_flow_sql("INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO, NOME) VALUES (902, 1, 'Almoxarifado da salga', 'Almoxarifado da salga')")
host_flow_sql("INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (901, 902, 0)")

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
expect_after_refusal("The missing ST base did not put the clerk on the ICMS ST page's base"
  "> click Grava" "Informe Base Calculo ICMS ST"
  "    PageControl4:  ICMS  <ICMS ST> [^\n]*(\n[^>\n][^\n]*)*\nfocus: Base Cálculo\n")
expect_after_refusal("The missing reduction did not put the clerk on \"% Redução\""
  "> click Grava" "Atenção! Para CST de ICMS que utilize Redução" "focus: % Redução\n")
foreach(command "> leave" "> click Grava")
  expect_after_refusal("The refused warehouse kept the name of the one before (${command})"
    "${command}" "Operação não permitida! Almoxarifado 902 desativado"
    "  DBText3: \"\"\n")
endforeach()
host_flow_expect_seen("The corrected item was not kept"
  "> click Grava\n-- TF_Nota_Entrada_Detalhe_Item_Novo closed\n")
string(CONCAT itens
  "SELECT I.CODIGO_SITUACAO_TRIBUTARIA, I.REDUCAO_ICMS, I.CODIGO_ALMOXARIFADO, I.QUANTIDADE_UND "
  "FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N "
  "WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 3310 "
  "ORDER BY I.SEQUENCIAL_ITEM_ENTRADA")
host_flow_expect_rows("The note's items" "${itens}" "\
CODIGO_SITUACAO_TRIBUTARIA | REDUCAO_ICMS | CODIGO_ALMOXARIFADO | QUANTIDADE_UND
---------------------------+--------------+---------------------+---------------
000                        |            0 |                 901 |            500
020                        |           10 |                 901 |            100
(2 rows)
")

# The central warehouse's salt stock switched off: the stored first item,
# whose warehouse cannot be changed, is refused on saving again, and its
# warehouse's name goes.
host_flow_sql("UPDATE VORTA_MAT.ESTOQUE SET ATIVO = 0 WHERE CODIGO_MATERIAL = 901 AND CODIGO_ALMOXARIFADO = 901")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/almoxarifado_desativado.script)
expect_after_refusal("The stored item's refused warehouse kept its name"
  "> click Grava" "Operação não permitida! Almoxarifado 901 desativado"
  "  DBText3: \"\"\n")
