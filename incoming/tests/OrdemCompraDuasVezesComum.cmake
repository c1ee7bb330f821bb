# What the flows of an order listed twice on a mapping form share: the demo
# with supplier 903's sent and approved order 2026/3 for both products,
# nothing received yet, the document manager keeping the NF-e in the layout
# the form reads; and the one delivery the saved note must record.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# VERSAO: the NF-e layout the document manager keeps; ARGN: more statements
# run with the order's.
function(ordem_duas_vezes_demo versao)
  # The demo is built by a first run that only opens "Dados XML" and leaves.
  set(abre "${DB}.abre.script")
  file(WRITE "${abre}" "click Sair\n")
  host_flow_run(EXPORT executa_dados_xml SCRIPT "${abre}")
  set(extra)
  foreach(comando IN LISTS ARGN)
    list(APPEND extra -e "${comando}")
  endforeach()
  execute_process(
    COMMAND "${SQL}" --db "${DB}"
            -e "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, NUMERO_ORDEM, CODIGO_INDICE, VALOR_TOTAL, ENVIADA, APROVADO) VALUES (3, 2026, 1, 903, TRUNC(SYSDATE) - 5, '2026/3', 1, 1504, 1, 'S')"
            -e "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO, CODIGO_ALMOXARIFADO, ID_ITEM_COMPRA) VALUES (3, 2026, 903, 5, 0, 185, 925, 1, 901, 3)"
            -e "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO, CODIGO_ALMOXARIFADO, ID_ITEM_COMPRA) VALUES (3, 2026, 904, 6, 0, 96.5, 579, 1, 901, 4)"
            ${extra}
    RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}")
  endif()
  file(GLOB nfe "${DB}.files/nfe/*.xml")
  file(READ "${nfe}" xml)
  string(REPLACE "versao=\"4.00\"" "versao=\"${versao}\"" xml "${xml}")
  file(WRITE "${nfe}" "${xml}")
endfunction()

# The saved note 12390 records order 2026/3 once.
function(ordem_duas_vezes_uma_entrega)
  host_flow_expect_rows("The note's orders"
    "SELECT N.NOTA_ENTRADA, E.ANO_ORDEM_COMPRA ANO, E.NUMERO_ORDEM_COMPRA NUMERO FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE E, VORTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 12390" [=[
NOTA_ENTRADA | ANO  | NUMERO
-------------+------+-------
       12390 | 2026 |      3
(1 row)
]=])
endfunction()
