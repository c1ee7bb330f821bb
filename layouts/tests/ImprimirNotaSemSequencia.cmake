# A company without its note sequence has no number to go on from: the
# forms that number from it refuse the note, naming the company, before it
# is numbered or marked, instead of numbering it (and every note after it)
# 0. On the invoiced notes, the Ulvenor form of the other branches and the
# Lumbrel form of the meat-packing ones; as the host prints them, the
# Ulvenor stand-alone forms.
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/NotaAvulsaCheia.cmake)

set(recusa "Não há sequência de notas cadastrada para a empresa 2 \\(Frigorífico Modelo Ltda - Filial Goiânia\\): nenhuma nota foi numerada\\.")
set(sem_sequencia
  "SELECT COUNT(*) LINHAS FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 2"
  "LINHAS\n------\n     0\n(1 row)\n")

# The clerk distributes the wholesaler's romaneio 8 into its customer's note
# 202, as in imprimir_nota_faturada.script, and leaves; the note is moved
# to company 2, which has no note sequence.
file(READ ${CMAKE_CURRENT_LIST_DIR}/../../invoicing/tests/imprimir_nota_faturada.script distribuir)
string(FIND "${distribuir}" "\nclick Detalhes\n" fim)
string(SUBSTRING "${distribuir}" 0 ${fim} distribui)
file(WRITE "${DB}.distribui.script" "${distribui}\nclick Sair\nanswer yes\nclick Sair\n")
set(ENV{XDG_DATA_HOME} "${DB}.faturadas")
host_flow_run(SCRIPT "${DB}.distribui.script")
file(REMOVE "${DB}.distribui.script")
host_flow_sql("UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 2 WHERE NOTA_SAIDA = 202")
file(COPY_FILE "${DB}" "${DB}.distribuido")

# The form; company 2's branch; how the clerk gets to the refusal (the
# Lumbrel form asks its printer's set-up first).
set(casos
  "ex_impressao_nota_saida_ulvenor|COME|"
  "ex_ImpressaoNotaSaidaUlvenorNovo|COME|"
  "ex_impressao_nota_saida_lumbrel|FRIG|click OK")
foreach(caso IN LISTS casos)
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 exportacao)
  list(GET caso 1 ramo)
  list(GET caso 2 setup)
  file(COPY_FILE "${DB}.distribuido" "${DB}")
  set(ENV{XDG_DATA_HOME} "${DB}.${exportacao}")
  file(REMOVE_RECURSE "${DB}.${exportacao}")
  host_flow_sql(
    "UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = '${ramo}' WHERE CODIGO_EMPRESA = 2"
    "UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = '${exportacao}'")
  file(READ "${SCRIPT}" imprime)
  if(setup)
    string(REPLACE "click Nota Fiscal\n" "click Nota Fiscal\n${setup}\n" imprime "${imprime}")
  endif()
  file(WRITE "${DB}.imprime.script" "${imprime}")
  host_flow_run(ON_SAME_DB SCRIPT "${DB}.imprime.script")
  file(REMOVE "${DB}.imprime.script")
  host_flow_expect_seen("${exportacao}: the company without a sequence is not refused"
    "\n<< error: ${recusa}\n")
  host_print_expect_jobs("$ENV{XDG_DATA_HOME}/vorta/spool" 0)
  host_flow_expect_rows("${exportacao}: the refused note is numbered or marked"
    "SELECT NOTA_SAIDA, SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 8"
    "NOTA_SAIDA | SITUACAO\n-----------+---------\n       202 | G\n(1 row)\n")
  host_flow_expect_rows("${exportacao}: a sequence was made up" ${sem_sequencia})
  file(REMOVE_RECURSE "$ENV{XDG_DATA_HOME}")
endforeach()
file(REMOVE "${DB}.distribuido")
file(REMOVE_RECURSE "${DB}.faturadas")

# The stand-alone note 80001 of company 2, printed by the host on each
# Ulvenor form: refused before its printer's set-up, its number and state
# as they were.
set(COMPANY 2)
file(WRITE "${DB}.resposta.script" "answer cancel\n")
nota_avulsa_demo(ex_impressao_nota_avulsa_nestavo "${DB}.resposta.script")
file(WRITE "${DB}.resposta.script" "answer ok\n")
foreach(exportacao ex_impressao_nota_avulsa_ulvenor ex_ImpressaoNotaAvulsaUlvenorNovo)
  nota_avulsa_imprime(${exportacao} ${exportacao} "${DB}.resposta.script"
    "DELETE FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 2")
  host_flow_expect_seen("${exportacao}: the company without a sequence is not refused"
    "^<< error: ${recusa}\n")
  host_print_expect_jobs("${spool}" 0)
  host_flow_expect_rows("${exportacao}: the refused note is numbered or marked"
    "SELECT NOTA_SAIDA, NVL(SITUACAO, '-') SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 80001"
    "NOTA_SAIDA | SITUACAO\n-----------+---------\n         1 | -\n(1 row)\n")
  host_flow_expect_rows("${exportacao}: a sequence was made up" ${sem_sequencia})
  file(REMOVE_RECURSE "${spool}/../..")
endforeach()
file(REMOVE "${DB}" "${DB}.demo.db" "${DB}.resposta.script" "${DB}.dialogo.script" "${DB}.ambos.script")
file(REMOVE_RECURSE "${DB}.files" "${DB}.demo")
