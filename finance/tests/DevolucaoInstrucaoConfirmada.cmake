# A return's rebate given to its title and confirmed: the title leaves the
# list, so that the same rebate cannot be added and confirmed again, and
# one instruction is stored. Leaving an instruction that changes the
# collection species moves the clerk to the species.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DevolucaoInstrucaoDemo.cmake)

devolucao_instrucao_demo(
  "UPDATE VORTA_FIN.INSTRUCAO_COBRANCA SET CAMPO_MODIFICACAO = 'I' WHERE CODIGO_INSTRUCAO_COBRANCA = 9")

host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
host_flow_expect_seen("The instructions list the return's open title"
  "> click Instrução\n== Instruções[^\n]*\n.*\n   >   1\\| 1 \\| 2 \\| DUP \\| 2-1 \\|")
string(FIND "${console}" "> answer ok\n> show\n" de REVERSE)
string(FIND "${console}" "> type Instrução 9" ate)
math(EXPR tamanho "${ate} - ${de}")
string(SUBSTRING "${console}" ${de} ${tamanho} confirmado)
host_flow_expect_seen("After the confirmation nothing is left to add"
  "\\[Adiciona\\] \\(disabled\\)\n.*DBGrid1 \\(grid\\) \\(read-only\\)\n[^\n]*\n  GridInstrucoes" "${confirmado}")
host_flow_last_show(especie)
host_flow_expect_seen("Leaving a species change moves to the species"
  "Espécie Cobrança: \"\"\n.*\nfocus: Espécie Cobrança\n" "${especie}")

string(CONCAT query
  "SELECT CODIGO_INSTRUCAO_COBRANCA CODIGO, SEQUENCIAL_TITULO_RECEBER TITULO, COMPLEMENTO, "
  "OBSERVACAO FROM VORTA_FIN.INSTRUCAO_TITULO")
host_flow_expect_rows("The rebate is given once" "${query}" [=[
CODIGO | TITULO | COMPLEMENTO | OBSERVACAO
-------+--------+-------------+------------------------
     6 |      2 | 8572,83     | Abatimento da devolução
(1 row)
]=])
