# Note 501 once closed, cancelled or denied: its instalments can be opened
# but neither added nor removed, its items open read-only, and a cancelled
# or denied note is not reopened. On the open note the protocol waits for
# the closing.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

function(sql)
  execute_process(COMMAND "${SQL}" --db "${DB}" -e "${ARGV0}"
                  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}")
  endif()
endfunction()

# The console's listing of the form named, from its first heading after `at`.
function(listing out at form)
  string(FIND "${console}" "${at}" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "The console never reached \"${at}\":\n${console}")
  endif()
  string(SUBSTRING "${console}" ${start} -1 resto)
  string(FIND "${resto}" "== ${form}" start)
  string(SUBSTRING "${resto}" ${start} -1 resto)
  string(FIND "${resto}" "\nfocus:" fim)
  string(SUBSTRING "${resto}" 0 ${fim} resto)
  set(${out} "${resto}" PARENT_SCOPE)
endfunction()

host_flow_run(EXPORT executa_nota_entrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/nota_aberta_protocolo.script)
listing(tela "> click Altera" "Detalhes Nota Entrada")
host_flow_expect_seen("The open note offers its closing" "\n  \\[Fechar Nota\\]\n" "${tela}")
host_flow_expect_seen("The open note has no protocol to print" "\n  \\[Protocolo\\] \\(disabled\\)\n"
                      "${tela}")

# The note's title, and the supplier's advance AD-901 waiting for a note.
sql("INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, \
NUMERO_TITULO, DATA_VENCIMENTO, VALOR, SEQUENCIAL_NOTA_ENTRADA, ORIGEM, SEQUENCIAL_ESPECIE_TITULO, \
CODIGO_INDICE, DATA_EMISSAO, VALOR_PAGO) VALUES (950, 1, 901, '501/1', DATE '2027-01-15', 850, 501, \
'M', 1, 1, DATE '2026-12-31', 0)")
set(titulos "SELECT T.NUMERO_TITULO, T.VALOR, NVL(T.SEQUENCIAL_NOTA_ENTRADA, 0) NOTA, N.SITUACAO \
FROM VORTA_FIN.TITULO_PAGAR T, VORTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = 501 \
AND (T.SEQUENCIAL_NOTA_ENTRADA = 501 OR T.NUMERO_TITULO = 'AD-901') ORDER BY T.NUMERO_TITULO")

foreach(situacao F C R)
  sql("UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = '${situacao}' WHERE SEQUENCIAL_NOTA_ENTRADA = 501")
  set(fechar "Reabrir Nota\\] \\(disabled\\)")
  if(situacao STREQUAL "F")
    set(fechar "Reabrir Nota\\]")
  endif()

  host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
                SCRIPT ${CMAKE_CURRENT_LIST_DIR}/nota_cancelada_travada.script)
  listing(tela "> click Altera" "Detalhes Nota Entrada")
  host_flow_expect_seen("Situation ${situacao}: the close button" "\n  \\[${fechar}\n" "${tela}")
  # The form's menu offers the closing or reopening only as its button does.
  set(entrada "Reabrir Nota \\(disabled\\) \\|")
  if(situacao STREQUAL "F")
    set(entrada "Reabrir Nota \\|")
  endif()
  host_flow_expect_seen("Situation ${situacao}: the menu's closing entry"
                        "\n  menu: [^\n]*\\| ${entrada}" "${tela}")
  if(NOT situacao STREQUAL "F")
    host_flow_expect_seen("Situation ${situacao}: no protocol"
                          "\n  \\[Protocolo\\] \\(disabled\\)\n" "${tela}")
  endif()
  listing(tela "> select PageControl1 Financeiro" "Detalhes Nota Entrada")
  host_flow_expect_seen("Situation ${situacao}: the instalments are only looked at" "\
    \\[Adiciona um novo registro\\] \\(disabled\\)
    \\[Edita o registro corrente\\]
    \\[Exclui o registro corrente\\] \\(disabled\\)
" "${tela}")
  listing(tela "> click Modifica Item" "Detalhes Item Entrada")
  host_flow_expect_seen("Situation ${situacao}: the item opens read-only" "\
  \\[Novo\\] \\(disabled\\)
  \\[Grava\\] \\(disabled\\)
  \\[Sair\\]
  Código Produto: \"901\" \\(read-only\\)
" "${tela}")
  host_flow_expect_seen("Situation ${situacao}: the item's quantity cannot be typed"
                        "\n  Quantidade Compra: \"[^\"]*\" \\(read-only\\)\n" "${tela}")

  # The advance offered to a booked note: the console refuses the click on
  # the disabled button, and nothing is tied or written.
  execute_process(
    COMMAND "${HOST}" --db "${DB}" --script
            "${CMAKE_CURRENT_LIST_DIR}/nota_cancelada_adiantamento.script" "${LIBRARY}"
            executa_nota_entrada
    OUTPUT_VARIABLE console ERROR_VARIABLE errors RESULT_VARIABLE status)
  host_flow_expect_seen("Situation ${situacao}: the add button takes no click"
                        "Adiciona um novo registro is disabled" "${console}\n${errors}")
  host_flow_expect_rows("Situation ${situacao}: the payables as they were" "${titulos}" "\
NUMERO_TITULO | VALOR | NOTA | SITUACAO
--------------+-------+------+---------
501/1         |   850 |  501 | ${situacao}
AD-901        |   425 |    0 | ${situacao}
(2 rows)
")

  if(situacao STREQUAL "F")
    # Reopened, the note gives its instalments back by their own rules.
    host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
                  SCRIPT ${CMAKE_CURRENT_LIST_DIR}/nota_fechada_reaberta.script)
    host_flow_last_show(tela)
    host_flow_expect_seen("Reopened: the instalments can be worked again" "\
    \\[Adiciona um novo registro\\]
    \\[Edita o registro corrente\\]
    \\[Exclui o registro corrente\\]
    grd_Titulo_Pagar \\(grid\\)
" "${tela}")
  else()
    # The console refuses the pick of the entry switched off.
    execute_process(
      COMMAND "${HOST}" --db "${DB}" --script
              "${CMAKE_CURRENT_LIST_DIR}/nota_cancelada_reabrir.script" "${LIBRARY}"
              executa_nota_entrada
      OUTPUT_VARIABLE console ERROR_VARIABLE errors RESULT_VARIABLE status)
    host_flow_expect_seen("Situation ${situacao}: the menu's reopening takes no pick"
                          "Reabrir Nota[^\n]*disabled" "${console}\n${errors}")
    host_flow_expect_rows("Situation ${situacao}: the note is not reopened"
      "SELECT SITUACAO, NVL(SITUACAO_ANTERIOR, '-') ANTERIOR FROM VORTA_MAT.NOTA_ENTRADA \
WHERE SEQUENCIAL_NOTA_ENTRADA = 501" "\
SITUACAO | ANTERIOR
---------+---------
${situacao}        | -
(1 row)
")
  endif()
endforeach()

# In the cost system, looking at a cancelled note's cost line does not give
# its instalments back.
sql("UPDATE VORTA.CONFIG_VORTA SET DATA_SISTEMA_CUSTO_NE = DATE '2026-01-01'")
sql("UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_ENTRADA = 501")
sql("INSERT INTO VORTA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, \
CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, ORIGEM) VALUES (70, 501, 20, 4100, 850, 'M')")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/nota_cancelada_custo.script)
host_flow_last_show(tela)
host_flow_expect_seen("A cancelled note's instalments after its cost line was looked at" "\
    \\[Adiciona um novo registro\\] \\(disabled\\)
    \\[Edita o registro corrente\\]
    \\[Exclui o registro corrente\\] \\(disabled\\)
" "${tela}")

# A cancelled or denied note's cost line opens read-only and with no save:
# its value cannot be typed and its menu's save takes no pick, and the
# line stays as booked.
foreach(situacao C R)
  sql("UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = '${situacao}' WHERE SEQUENCIAL_NOTA_ENTRADA = 501")
  execute_process(
    COMMAND "${HOST}" --db "${DB}" --script
            "${CMAKE_CURRENT_LIST_DIR}/nota_cancelada_custo_travado.script" "${LIBRARY}"
            executa_nota_entrada
    OUTPUT_VARIABLE console ERROR_VARIABLE errors RESULT_VARIABLE status)
  listing(tela "> show" "Detalhes Distribuição Financeira")
  host_flow_expect_seen("Situation ${situacao}: the cost line's buttons" "\
  menu: Novo \\(Ins\\) \\(disabled\\) \\| Grava \\(Ctrl\\+S\\) \\(disabled\\) \\| Sair \\(Esc\\)
  \\[Novo\\] \\(disabled\\)
  \\[Grava\\] \\(disabled\\)
  \\[Sair\\]
" "${tela}")
  host_flow_expect_seen("Situation ${situacao}: the cost line's value"
                        "\n  Valor: \"850,00\" \\(read-only\\)\n" "${tela}")
  host_flow_expect_seen("Situation ${situacao}: the cost line's empenho"
                        "\n    Empenho: \"4100\" \\(read-only\\)\n" "${tela}")
  host_flow_expect_seen("Situation ${situacao}: the menu's save takes no pick"
                        "Grava[^\n]*disabled" "${console}\n${errors}")
  host_flow_expect_rows("Situation ${situacao}: the cost line as booked"
    "SELECT VALOR, CODIGO_EMPENHO FROM VORTA_MAT.NOTA_ENTRADA_CUSTO WHERE ID_NOTA_ENTRADA_CUSTO = 70" "\
VALOR | CODIGO_EMPENHO
------+---------------
  850 |           4100
(1 row)
")
endforeach()
