# What the settlement flows start from: the demo, and on it the branch's
# settlement types (cash, the deposit in its Bradesco account, the
# post-dated cheque, the conversion), its financial parameters, the receipt
# history of its deposits, the species of promissory notes and cheques, and
# the demo clerk's right to cancel settlements.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

function(liquidacao_prepara)
  file(WRITE "${DB}.abre.script" "click Sair\n")
  host_flow_run(EXPORT executa_recebimento_titulo SCRIPT "${DB}.abre.script")
  file(REMOVE "${DB}.abre.script")
  foreach(sql
      "INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_CHEQUE) VALUES (2, 3)"
      "INSERT INTO VORTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (1, 'DINHEIRO', 'D', 1)"
      "INSERT INTO VORTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER, SEQUENCIAL_CONTA_CORRENTE, PERMITE_ALTERAR_CONTA, CODIGO_HISTORICO_BANCARIO, PERMITE_ALTERAR_HISTORICO) VALUES (2, 'DEPOSITO BRADESCO', 'B', 1, 2, 0, 10, 0)"
      "INSERT INTO VORTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER, SEQUENCIAL_CONTA_CORRENTE, PERMITE_ALTERAR_CONTA) VALUES (3, 'CHEQUE PRE-DATADO', 'C', 1, 2, 0)"
      "INSERT INTO VORTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (4, 'CONVERSAO', 'V', 1)"
      "INSERT INTO VORTA_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO) VALUES ('DEP', 'DEPOSITO', 'C')"
      "INSERT INTO VORTA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, CODIGO_ESPECIE_MOVIMENTO, PERMITE_ALTERAR_ESPECIE) VALUES (10, 'RECEBIMENTO DE TITULOS', 'DEP', 0)"
      "UPDATE VORTA_FIS.EMPRESA SET CODIGO_INDICE = 1, CODIGO_HISTORICO_RECEBIMENTO = 10"
      "UPDATE VORTA_RH.FUNCIONARIO SET CANCELAR_LIQUIDACAO = 1 WHERE USERNAME = 'DEMO'"
      "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (2, 'NPR', 'NOTA PROMISSORIA')"
      "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (3, 'CHQ', 'CHEQUE')")
    host_flow_sql("${sql}")
  endforeach()
endfunction()

# Runs a settlement script on the prepared demo; @HOJE@ in it is the day's
# date, the demo's own, as the clerk types it.
function(liquidacao_executa script)
  string(TIMESTAMP hoje "%d/%m/%Y")
  file(READ "${script}" texto)
  string(REPLACE "@HOJE@" "${hoje}" texto "${texto}")
  file(WRITE "${DB}.dia.script" "${texto}")
  host_flow_run(ON_SAME_DB EXPORT executa_recebimento_titulo SCRIPT "${DB}.dia.script")
  file(REMOVE "${DB}.dia.script")
  set(console "${console}" PARENT_SCOPE)
endfunction()

# The branch's first four titles as the settlement left them: written off
# today or open.
set(liquidacao_titulos
  "SELECT SEQUENCIAL_TITULO_RECEBER, CASE WHEN DATA_BAIXA = TRUNC(SYSDATE) THEN 'hoje' END BAIXA, VALOR_RECEBIDO, CODIGO_TIPO_BAIXA FROM VORTA_FIN.TITULO_RECEBER WHERE CODIGO_EMPRESA = 2 AND SEQUENCIAL_TITULO_RECEBER BETWEEN 80001 AND 80004 ORDER BY 1")
