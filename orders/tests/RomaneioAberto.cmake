# An open romaneio reopened with "Romaneio" keeps the buttons its orders
# allow: an order with its boxes assigned keeps "<" and "<<" off, and the
# ends of the loading order keep up and down off. The lists show weights,
# values and times in their formats. The observation typed under its
# caption goes on the romaneio released.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(preparo
  "UPDATE VORTA_VEN.ROMANEIO SET EXPEDIDO = 0 WHERE SEQUENCIAL_ROMANEIO = 8"
  "UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 8, ORDEM_CARREGAMENTO = 2 WHERE NUMERO_PEDIDO = 5009"
  "UPDATE VORTA_VEN.PEDIDO SET DATA_CRIACAO = TO_DATE('28/12/2026 08:15:42', 'DD/MM/YYYY HH24:MI:SS'), DATA_ALTERACAO = TO_DATE('29/12/2026 17:03:09', 'DD/MM/YYYY HH24:MI:SS') WHERE NUMERO_PEDIDO = 7011")
include(${CMAKE_CURRENT_LIST_DIR}/PreparaDemo.cmake)

# The n-th "> show" of the console, up to the next command.
function(mostrado n out)
  set(resto "${console}")
  foreach(i RANGE 1 ${n})
    string(FIND "${resto}" "> show\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "The script showed the screen fewer than ${n} times:\n${console}")
    endif()
    math(EXPR at "${at} + 7")
    string(SUBSTRING "${resto}" ${at} -1 resto)
  endforeach()
  string(FIND "${resto}" "\n> " fim)
  string(SUBSTRING "${resto}" 0 ${fim} tela)
  set(${out} "${tela}" PARENT_SCOPE)
endfunction()

# What "Romaneio" left on romaneio 8 with the cursor on 5010, then on 5009.
function(botoes_do_romaneio tela primeira segunda)
  mostrado(${primeira} aberto)
  host_flow_expect_seen("${tela}: on 5010, whose boxes are assigned, at position 1"
    "\n  \\[<<\\] \\(disabled\\)\n  \\[<\\] \\(disabled\\)\n  \\[\\] b_Sobe \\(disabled\\)\n  \\[\\] b_Desce\n"
    "${aberto}")
  host_flow_expect_seen("${tela}: the romaneio's value and weight"
    "\n     >   1\\| 1 \\| 5010 \\| [^\n]*\\| 24\\.586,00 \\|[^\n]*\\| 1\\.220,000 \\|\n" "${aberto}")
  mostrado(${segunda} ultimo)
  host_flow_expect_seen("${tela}: on 5009, the last"
    "\n  \\[<<\\]${ARGN}\n  \\[<\\]${ARGN}\n  \\[\\] b_Sobe\n  \\[\\] b_Desce \\(disabled\\)\n"
    "${ultimo}")
endfunction()

host_flow_run(ON_SAME_DB EXPORT executa_digitacao_pedido)
mostrado(1 lista)
host_flow_expect_seen("The order list's weight, discount, value and times"
  "\n       [0-9]+\\| 1 \\| 7011 \\|[^\n]*\\| 25,000 \\| 0,00 \\| 547,50 \\|[^\n]*\\| 28/12/2026 08:15 \\|  \\| 29/12/2026 17:03 \\|"
  "${lista}")
mostrado(2 disponiveis)
host_flow_expect_seen("The available orders' value and weight"
  "\n     >   1\\| 7011 \\|[^\n]*\\| 547,50 \\|[^\n]*\\| 25,000 \\|\n" "${disponiveis}")
# Every order of this romaneio keeps it while one of them has its boxes.
botoes_do_romaneio("Adiciona Pedido ao Romaneio" 3 4 " \\(disabled\\)")
host_flow_expect_rows("Romaneio 8 was released with both orders"
  "SELECT P.NUMERO_PEDIDO, P.ORDEM_CARREGAMENTO, R.EXPEDIDO FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO AND R.SEQUENCIAL_ROMANEIO = 8 ORDER BY 2" [=[
NUMERO_PEDIDO | ORDEM_CARREGAMENTO | EXPEDIDO
--------------+--------------------+---------
         5010 |                  1 |        1
         5009 |                  2 |        1
(2 rows)
]=])
set(observacoes
  "SELECT OBSERVACOES FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 8")
host_flow_expect_rows("The observation typed is the romaneio's" "${observacoes}" [=[
OBSERVACOES
-----------------
CARGA REFRIGERADA
(1 row)
]=])

# The loading-order screen: there only the order with boxes keeps it.
foreach(comando
    "UPDATE VORTA_VEN.ROMANEIO SET EXPEDIDO = 0 WHERE SEQUENCIAL_ROMANEIO = 8"
    "UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_ORDEM_CARREGAMENTO = 1 WHERE CODIGO_EMPRESA = 1")
  execute_process(COMMAND "${SQL}" --db "${DB}" -e "${comando}"
    RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
  if(NOT status EQUAL 0 OR NOT saida MATCHES "row")
    message(FATAL_ERROR "The demo was not prepared: ${comando}\n${saida}${erros}")
  endif()
endforeach()
get_filename_component(pasta "${SCRIPT}" DIRECTORY)
host_flow_run(ON_SAME_DB EXPORT executa_digitacao_pedido
  SCRIPT "${pasta}/romaneio_aberto_carregamento.script")
host_flow_expect_seen("The loading-order screen opened" "\n== - \\(TF_AdicionaPedidoRomaneioCarregamento\\) ==\n")
botoes_do_romaneio("Loading-order screen" 1 2 "")
host_flow_expect_rows("Romaneio 8 was released with both orders"
  "SELECT COUNT(*) N FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO AND R.SEQUENCIAL_ROMANEIO = 8 AND R.EXPEDIDO = 1" [=[
N
-
2
(1 row)
]=])
host_flow_expect_rows("The loading-order screen's observation is the romaneio's"
  "${observacoes}" [=[
OBSERVACOES
-------------
SEGUNDA CARGA
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
