# The CIAP instalment value of an earlier incoming-note asset item reads at
# three decimals, and a value that would leave the last instalment negative,
# or that is no number, is refused before any instalment is written: the
# save then finds none.
# A value whose first instalments just fit leaves the rest to the last.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql(
  "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0"
  "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET OPERACAO_CONTROLE_PATRIMONIAL = 'T' WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 2130"
  "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('00', 'Entrada com recuperação de crédito', 'E', 1)")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

# The CIAP panel as the first "show" after `comando` left it.
function(ciap_depois comando nth out)
  host_flow_after(depois "${comando}" ${nth})
  string(FIND "${depois}" "> show\n" inicio)
  string(SUBSTRING "${depois}" ${inicio} -1 depois)
  string(FIND "${depois}" "\nfocus: " fim)
  string(SUBSTRING "${depois}" 0 ${fim} tela)
  set(${out} "${tela}" PARENT_SCOPE)
endfunction()

ciap_depois("> select \"Número Parcela(s)\" 12" 1 dividido)
host_flow_expect_seen("50 in 12 instalments does not show the instalment at three decimals"
  "Valor Parcela: \"4,167\"\n" "${dividido}")

foreach(caso
    "1.000,5|<< error: O Valor Parcela do CIAP \\(R\\$ 1\\.000,500\\) em 11 parcelas ultrapassa o Valor Crédito do CIAP \\(R\\$ 50,000\\)\\. Por favor verifique!\n"
    "-1|<< error: O Valor Parcela do CIAP não pode ser negativo\\. Por favor verifique!\n"
    "12.50|<< error: '12\\.50' não é um número válido\n"
    "4,546|<< error: O Valor Parcela do CIAP \\(R\\$ 4,546\\) em 11 parcelas ultrapassa o Valor Crédito do CIAP \\(R\\$ 50,000\\)\\. Por favor verifique!\n")
  string(FIND "${caso}" "|" barra)
  string(SUBSTRING "${caso}" 0 ${barra} valor)
  math(EXPR barra "${barra} + 1")
  string(SUBSTRING "${caso}" ${barra} -1 esperado)
  host_flow_after(depois "> type \"Valor Parcela\" ${valor}" 1)
  host_flow_expect_seen("The instalment value ${valor} was not refused"
    "^> leave\n> click Gerar Parcelas\n${esperado}" "${depois}")
endforeach()

ciap_depois("> click Grava" 2 recusado)
host_flow_after(grava "> click Grava" 2)
host_flow_expect_seen("The save took an item without instalments"
  "^\n?<< information: As parcelas do CIAP não foram geradas\\. " "${grava}")
host_flow_expect_seen("A refused instalment value left instalments behind"
  "cxgCiap \\(grid\\)\n[^\n]*\\| Parcela \\| Ano \\| Mês \\| Valor \\|\n[^\n]*editable: \"Valor\"\n[^\n]*footer: Valor R\\$ 0,000\n" "${recusado}")

host_flow_expect_rows("The stored instalments"
  "SELECT COUNT(*) PARCELAS, SUM(C.VALOR) SOMA, MIN(C.VALOR) MENOR, MAX(C.VALOR) MAIOR FROM VORTA_MAT.ITEM_ENTRADA_BEM_CIAP C JOIN VORTA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_ITEM_ENTRADA = C.SEQUENCIAL_ITEM_ENTRADA JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA WHERE N.NOTA_ENTRADA = 3311" [=[
PARCELAS | SOMA | MENOR | MAIOR
---------+------+-------+------
      12 |   50 | 0.005 | 4.545
(1 row)
]=])
host_flow_expect_rows("The last instalment"
  "SELECT C.NUMERO_PARCELA, C.VALOR FROM VORTA_MAT.ITEM_ENTRADA_BEM_CIAP C WHERE C.VALOR < 1" [=[
NUMERO_PARCELA | VALOR
---------------+------
            12 | 0.005
(1 row)
]=])
