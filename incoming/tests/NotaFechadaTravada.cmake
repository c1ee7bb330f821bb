# A note closed at the console keeps its values in every situation that
# locks it: the value block and the weights print read-only, where the
# console takes nothing typed, and a save leaves the database as it was.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(nota "SELECT NOTA_ENTRADA, SITUACAO, TOTAL_PRODUTOS, DESCONTOS, DESPESAS_ACESSORIAS, "
         "NVL(PESO_BRUTO, 0) PESO_BRUTO, VALOR_TOTAL FROM VORTA_MAT.NOTA_ENTRADA "
         "WHERE NOTA_ENTRADA = 3310")
string(CONCAT nota ${nota})

host_flow_run(EXPORT executa_nota_entrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/nova_nota_entrada.script)

foreach(situacao F C R O)
  execute_process(
    COMMAND "${SQL}" --db "${DB}" -e
            "UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = '${situacao}' WHERE NOTA_ENTRADA = 3310"
    RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}")
  endif()
  set(script nota_fechada_travada.script)
  if(situacao STREQUAL "O")
    set(script nota_analise_travada.script)
  endif()
  host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
                SCRIPT ${CMAKE_CURRENT_LIST_DIR}/${script})
  # The form's menu saves where its button does, and only there.
  set(grava "Grava \\(Ctrl\\+S\\) \\|")
  set(botao "\\[Grava\\]\n")
  if(situacao STREQUAL "O")
    set(grava "Grava \\(Ctrl\\+S\\) \\(disabled\\) \\|")
    set(botao "\\[Grava\\] \\(disabled\\)\n")
  endif()
  host_flow_expect_seen("Situation ${situacao}: the menu's save beside its button"
                        "> click Altera\n[^>]*  menu: Novo \\(Ins\\) \\| ${grava}[^\n]*\n  \\[Novo\\]\n  ${botao}")
  foreach(campo "Valor Produtos: \"425,00\"" "Descontos: \"0,00\""
                "Despesas Acessórias: \"0,00\"" "Peso Bruto: \"\"")
    host_flow_expect_seen("Situation ${situacao}: ${campo} is not read-only"
                          "> click Altera\n[^>]*  ${campo} \\(read-only\\)\n")
  endforeach()
  host_flow_expect_rows("Situation ${situacao}: the note's values" "${nota}" "\
NOTA_ENTRADA | SITUACAO | TOTAL_PRODUTOS | DESCONTOS | DESPESAS_ACESSORIAS | PESO_BRUTO | VALOR_TOTAL
-------------+----------+----------------+-----------+---------------------+------------+------------
        3310 | ${situacao}        |            425 |         0 |                   0 |          0 |         425
(1 row)
")
endforeach()

# Awaiting analysis the menu's save takes no pick, as its button takes no
# click.
execute_process(
  COMMAND "${HOST}" --db "${DB}" --script "${CMAKE_CURRENT_LIST_DIR}/nota_analise_gravar.script"
          "${LIBRARY}" executa_nota_entrada
  OUTPUT_VARIABLE console ERROR_VARIABLE errors RESULT_VARIABLE status)
host_flow_expect_seen("Awaiting analysis: the menu's save is refused"
                      "the menu entry \"Grava\" is disabled" "${errors}")
