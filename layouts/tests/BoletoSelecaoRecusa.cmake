# The boleto print dialog after a refusal keeps the notes the clerk chose,
# and proposes the first boleto's number as it shows its amounts.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")
file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
# The note's second instalment, generated, and a title whose boleto took a
# pre-printed form's number.
string(CONCAT segunda
  "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPENHO, "
  "CODIGO_ESPECIE, ORIGEM, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, PARCELA, DATA_EMISSAO, "
  "DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, ID_ESPECIE_COBRANCA, CODIGO_BANCO, "
  "SEQUENCIAL_CONTA_CORRENTE, SITUACAO, CODIGO_EMPRESA_LOCAL, CODIGO_INDICE, NUMERO_TITULO_BANCO, "
  "SEQUENCIAL_ESPECIE_TITULO, MANUAL, DATA_CRIACAO, USUARIO_CRIACAO) "
  "SELECT 80101, CODIGO_EMPENHO, CODIGO_ESPECIE, ORIGEM, CODIGO_EMPRESA, CODIGO_CLIENTE, '1/2', 2, "
  "DATA_EMISSAO, DATA_VENCIMENTO + 30, DATA_VENCIMENTO_ORIGINAL + 30, VALOR, ID_ESPECIE_COBRANCA, "
  "CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, 'G', CODIGO_EMPRESA_LOCAL, CODIGO_INDICE, '.', "
  "SEQUENCIAL_ESPECIE_TITULO, MANUAL, DATA_CRIACAO, USUARIO_CRIACAO "
  "FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 80001")
host_flow_sql_row("${segunda}"
  "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) SELECT 80101, SEQUENCIAL_NOTA_SAIDA FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 80001"
  "UPDATE VORTA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '00000001234' WHERE SEQUENCIAL_TITULO_RECEBER = 80002")

# On pre-printed forms the first number proposed is the last one's next.
file(WRITE "${DB}.formulario.script" "row DBGrid1 1\nclick Boleto\nshow\nclick Sair\nclick Sair\n")
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa SCRIPT "${DB}.formulario.script")
file(REMOVE "${DB}.formulario.script")
host_flow_last_show(formulario)
host_flow_expect_seen("The first boleto's number shows with its thousands marks"
  "\n  Nro\\. 1º Boleto: \"1\\.235,00\"\n  Confirme Nro\\. 1º Boleto: \"1\\.235,00\"\n"
  "${formulario}")

host_flow_sql_row(
  "INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, IMPRIME_BOLETO_LASER) VALUES (2, 1)")
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_after(aberto "> show" 1)
host_flow_expect_seen("Both titles' rows are chosen as the dialog opens"
  "\n   >\\*  1\\|[^\n]*\n    \\*  2\\|[^\n]*\\| Gerado \\|\n" "${aberto}")
host_flow_expect_seen("The bank without titles is refused"
  "> click Impressão a Laser\n<< error: Não há boletos a serem impressos para este banco!\n")
host_flow_last_show(recusa)
host_flow_expect_seen("After the refusal the row the clerk chose is still chosen, and only it"
  "\n   [> ]\\*  1\\|[^\n]*\n   [> ]   2\\|[^\n]*\\| Gerado \\|\n" "${recusa}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${spool}")
