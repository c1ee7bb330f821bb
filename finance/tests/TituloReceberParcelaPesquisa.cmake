# Instalments made after a search of the list on "Chave" with "<=", then
# with ">": the detail comes back each time on the last instalment made,
# which takes the due date typed there, and no other title is touched.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT executa_titulo_receber SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
string(CONCAT demo
  "SELECT SEQUENCIAL_TITULO_RECEBER CHAVE, NUMERO_TITULO, VALOR, DATA_VENCIMENTO_ORIGINAL, "
  "DATA_VENCIMENTO FROM VORTA_FIN.TITULO_RECEBER ORDER BY 1")
execute_process(COMMAND "${SQL}" --db "${DB}" -e "${demo}" OUTPUT_VARIABLE antes)

host_flow_run(ON_SAME_DB EXPORT executa_titulo_receber)
host_flow_after(parcela "> click Sair\n-- TF_GerarParcelasContasReceber closed\n> show" 1)
host_flow_expect_seen("After \"<=\" the detail is on the instalment"
  "^== Detalhes do Título a Receber[^\n]*\n.*\n  Número: \"AUD-4\"\n.*    Valor: \"300,00\"\n" "${parcela}")

host_flow_run(ON_SAME_DB EXPORT executa_titulo_receber
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/titulo_receber_parcela_pesquisa_maior.script")
host_flow_after(parcela "> click Sair\n-- TF_GerarParcelasContasReceber closed\n> show" 1)
host_flow_expect_seen("After \">\" the detail is on the last instalment"
  "^== Detalhes do Título a Receber[^\n]*\n.*\n  Número: \"AUD-10\"\n" "${parcela}")

string(REPLACE "ORDER BY 1" "WHERE SEQUENCIAL_TITULO_RECEBER IN (1, 2) OR SEQUENCIAL_TITULO_RECEBER > 80000 ORDER BY 1"
       demo "${demo}")
host_flow_expect_rows("The demo's titles are as they were" "${demo}" "${antes}")
string(CONCAT query
  "SELECT SEQUENCIAL_TITULO_RECEBER CHAVE, NUMERO_TITULO, CODIGO_CLIENTE CLIENTE, VALOR, "
  "TO_CHAR(DATA_VENCIMENTO_ORIGINAL, 'DD/MM/YYYY') ORIGINAL, TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') VENCIMENTO "
  "FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (4, 8) ORDER BY 1")
host_flow_expect_rows("Each last instalment takes the due date typed on it" "${query}" [=[
CHAVE | NUMERO_TITULO | CLIENTE | VALOR | ORIGINAL   | VENCIMENTO
------+---------------+---------+-------+------------+-----------
    4 | AUD-4         |      12 |   300 | 15/03/2027 | 15/03/2027
    8 | AUD-10        |      12 |   300 | 15/06/2027 | 15/06/2027
(2 rows)
]=])
