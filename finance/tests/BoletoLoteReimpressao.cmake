# The boleto batch over titles that have their boletos and titles that have
# none: the new ones are made first, each with the account's next number at
# the bank; the others are printed again as they are stored, keeping their
# number, with no boleto added. An installation without its scrambler key
# refuses a boleto of an account in homologation before the title takes its
# number, which the boleto made later then takes.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")
# No key: neither in the environment nor in the workstation's settings.
unset(ENV{VORTA_CHAVE_CRIPTOGRAFA})
set(ENV{VORTA_KEYSTORE} "${DB}.registry.ini")
file(REMOVE "${DB}.registry.ini")

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT executa_titulo_receber SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row("UPDATE VORTA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = NULL WHERE ID_HOMOLOGACAO_BOLETO = 2")

host_flow_run(ON_SAME_DB EXPORT executa_titulo_receber
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/boleto_lote_sem_chave.script")
host_flow_expect_seen("The title's \"Gerado\" cell tells the missing key"
  "> click cxGrid1 1 Gerado\n== Detalhes Inconsistência.*\\| A chave de criptografia não está configurada \\(VORTA_CHAVE_CRIPTOGRAFA\\)\\. \\|")
if(console MATCHES "Conta Corrente em Homologação")
  message(FATAL_ERROR "The refused boleto was taken through the homologation:\n${console}")
endif()
string(CONCAT numeros
  "SELECT T.SEQUENCIAL_TITULO_RECEBER CHAVE, T.NUMERO_TITULO_BANCO, "
  "(SELECT COUNT(*) FROM VORTA_FIN.TITULO_RECEBER_BOLETO B "
  "WHERE B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) BOLETOS, "
  "(SELECT MIN(B.JUSTIFICATIVA) FROM VORTA_FIN.TITULO_RECEBER_BOLETO B "
  "WHERE B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) JUSTIFICATIVA "
  "FROM VORTA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER BETWEEN 80001 AND 80003 "
  "ORDER BY 1")
host_flow_expect_rows("The refused boleto spent no number" "${numeros}" [=[
CHAVE | NUMERO_TITULO_BANCO | BOLETOS | JUSTIFICATIVA
------+---------------------+---------+--------------
80001 | .                   |       0 |
80002 | .                   |       0 |
80003 | .                   |       0 |
(3 rows)
]=])

set(ENV{VORTA_CHAVE_CRIPTOGRAFA} "chave-da-planta")
host_flow_run(ON_SAME_DB EXPORT executa_titulo_receber)
host_flow_after(misto "> tick cxGrid1 3 Gerar" 1)
host_flow_expect_seen("The mixed batch asks once, for the title without a boleto"
  "^> click Boleto\n<< confirmation: [^\n]*\n   answers: yes, no\n> answer yes\n== Impressão Boleto[^\n]*\n[^=]*Justificativa: \"\"\n.*> click Imprime\n<< box [^\n]*: ATENÇÃO! Conta Corrente em Homologação!\n   answers: ok\n> answer ok\n-- TF_Titulo_Receber_Novo_Detalhe_Boleto closed\n> show\n"
  "${misto}")
host_flow_after(reimpressao "> tick cxGrid1 2 Gerar" 3)
host_flow_expect_seen("The batch of titles with boletos only picks view or print"
  "Data Base: \"[^\"]*\" \\(read-only\\)\n *Justificativa \\(disabled\\): \"\"\n.*> click Imprime\n-- TF_Titulo_Receber_Novo_Detalhe_Boleto closed\n> show\n"
  "${reimpressao}")
if(reimpressao MATCHES "Homologação")
  message(FATAL_ERROR "A boleto printed again was made again:\n${reimpressao}")
endif()
host_flow_expect_rows("The new boletos took the account's numbers in turn; the others kept theirs"
  "${numeros}" [=[
CHAVE | NUMERO_TITULO_BANCO | BOLETOS | JUSTIFICATIVA
------+---------------------+---------+-------------------------
80001 | 501                 |       1 | Boletos do primeiro lote
80002 | 502                 |       1 | Boletos do primeiro lote
80003 | 503                 |       1 | Lote misto de boletos
(3 rows)
]=])

# The prints: the first batch's two, the new one and the stored one again,
# then the two stored ones again.
file(GLOB impressos RELATIVE "${spool}/vorta/spool" "${spool}/vorta/spool/*.pdf")
list(SORT impressos COMPARE NATURAL)
string(JOIN "\n" impressos ${impressos})
host_flow_expect_seen("Each batch printed its boletos"
  "^1-Merge\\.pdf\n2-Merge\\.pdf\n3-Merge\\.pdf\n4-Tit502[^\n]*\\.pdf\n5-Tit501[^\n]*\\.pdf\n6-Tit502[^\n]*\\.pdf$"
  "${impressos}")
file(REMOVE_RECURSE "${spool}")
file(REMOVE "${DB}.registry.ini")
