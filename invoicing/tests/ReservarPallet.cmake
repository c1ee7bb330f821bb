# The item form's reservation dialogs are made anew, owned by the item form,
# on every press of their buttons: the second of each works as the first.
# The flow gives the branch stock of the forequarter (product 102, counted
# by each box's weight) on two pallets of a chamber that sells, and lets
# the clerk see the shipping criteria; the person reserves two boxes and
# then two pallets, one per dialog.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
foreach(comando
    "UPDATE VORTA_RH.FUNCIONARIO SET VISUALIZA_CRITERIO_EXPEDICAO = 1"
    "UPDATE VORTA_VEN.PRODUTO SET PRINCIPAL = 1, FORMA_MOVIMENTACAO = 'L', TEMPO_INCUBACAO = 0 WHERE SEQUENCIAL_PRODUTO = 2"
    "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA) VALUES (902, 2)"
    "INSERT INTO VORTA_MAT.CAMARA (ID_CAMARA, CODIGO_CAMARA, DESCRICAO, NAO_DISPONIVEL_VENDA) VALUES (1, 1, 'CAMARA 1', 0)"
    "INSERT INTO VORTA_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, DESCRICAO, ID_CAMARA, CODIGO_ALMOXARIFADO) VALUES (1, 'RUA A', 1, 902)"
    "INSERT INTO VORTA_PCP.PALLET (ID_PALLET, ID_ENDERECO_ALMOXARIFADO, SITUACAO) VALUES (71, 1, 'C'), (72, 1, 'C')"
    "INSERT INTO VORTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_PRODUCAO, DATA_VALIDADE, ID_PALLET, EXPEDIDO, CANCELADO) VALUES (7101, 7101, 2, 25, TRUNC(SYSDATE) - 3, TRUNC(SYSDATE) + 60, 71, 0, 0), (7102, 7102, 2, 24.5, TRUNC(SYSDATE) - 2, TRUNC(SYSDATE) + 61, 71, 0, 0), (7201, 7201, 2, 30, TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) + 62, 72, 0, 0), (7202, 7202, 2, 28, TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) + 62, 72, 0, 0)")
  execute_process(COMMAND "${SQL}" --db "${DB}" -e "${comando}"
    RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The branch's stock could not be given:\n${erros}${saida}")
  endif()
endforeach()
host_flow_run(ON_SAME_DB)

# Each press opened its dialog, and nothing went wrong on the way.
foreach(dialogo "Seleção de Caixas \\(TF_DigitacaoPedidoDetalheReservaCaixa\\)"
                "Seleção de Pallet \\(TF_DigitacaoPedidoDetalheReservaPallet\\)")
  string(REGEX MATCHALL "> click Reservar [A-Za-z]+\n== Detalhe - ${dialogo} ==" vezes "${console}")
  list(LENGTH vezes abertos)
  if(NOT abertos EQUAL 2)
    message(FATAL_ERROR "The dialog ${dialogo} opened ${abertos} times, not twice:\n${console}")
  endif()
endforeach()
if(console MATCHES "<< error")
  message(FATAL_ERROR "The reservations met an error:\n${console}")
endif()
# The pallets' earliest production and expiry dates show as dates.
set(data "[0-3][0-9]/[01][0-9]/20[0-9][0-9]")
host_flow_expect_seen("The pallet dialog did not show its earliest dates as dates"
  "\\| 71 \\| CAMARA 1 \\| RUA A \\| ${data} \\| ${data} \\| 24,5 \\|")
# The second pallet dialog offers the pallet the first one left.
host_flow_expect_seen("The second pallet dialog did not offer pallet 72 alone"
  "Menor Data Validade \\| Disponível \\|\n   >   1\\| \\[ \\] \\| 72 \\| CAMARA 1 \\| RUA A \\|[^\n]*\\| 28 \\|\n")

host_flow_expect_rows("The item's boxes reserved"
  "SELECT ID_LOTE_ENTRADA FROM VORTA_VEN.ITEM_RESERVA_CAIXA WHERE SEQUENCIAL_ITEM_PEDIDO = 22 ORDER BY 1"
  [=[
ID_LOTE_ENTRADA
---------------
           7101
           7201
(2 rows)
]=])
host_flow_expect_rows("The item's pallets reserved"
  "SELECT ID_PALLET, QUANTIDADE_RESERVADA FROM VORTA_VEN.ITEM_RESERVA_PALLET WHERE SEQUENCIAL_ITEM_PEDIDO = 22 ORDER BY 1"
  [=[
ID_PALLET | QUANTIDADE_RESERVADA
----------+---------------------
       71 |                 24.5
       72 |                   28
(2 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
