# The advances a seller can have deducted from a real settlement: his own
# order's, less what he already paid back of it; a paid advance of another
# of his orders, named by its order; and a financial advance with what is
# still to be paid back of it shown apart and kept out of what is added.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click B_Sair\n")
host_flow_run(EXPORT Ex_F_Faturamento SCRIPT "${abre}")
include(${CMAKE_CURRENT_LIST_DIR}/SettlementBase.cmake)

host_flow_sql(
  # Order 4 belongs to order 8's seller, with a paid purchase advance of 700,00.
  "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET ID_ENTIDADE_PROPRIETARIO = (SELECT ID_ENTIDADE_PROPRIETARIO FROM VORTA_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 8) WHERE ID_ORDEM_COMPRA_GADO = 4"
  "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_VENCIMENTO, VALOR, ORIGEM, SITUACAO_APROVACAO, DATA_BAIXA) VALUES (3, 1, 603, 'ADT-OC4', TRUNC(SYSDATE) - 1, 700, 'A', 'P', TRUNC(SYSDATE) - 1)"
  "INSERT INTO VORTA_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, DATA_PAGAMENTO, VALOR, TIPO, FAVORECIDO, CODIGO_BANCO, DEDUZ_ACERTO_FINAL, SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA_LOCAL) VALUES (5, 4, TRUNC(SYSDATE) - 1, 700, 'COMPRA', 'Maria Aparecida Borges', 237, 0, 1, 33, 3, 1)"
  # Of order 8's own advance the seller was charged 500,00 back and paid 200,00.
  "INSERT INTO VORTA_FIN.CUSTO_TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, VALOR) VALUES (2, 33, 2000)"
  "INSERT INTO VORTA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_TITULO_PAGAR) VALUES (78, 2)"
  "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR, VALOR_RECEBIDO) VALUES (991, 1, 500, 200)"
  "INSERT INTO VORTA_FIN.ADIANTAMENTO_RESARCIMENTO (ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_TITULO_RECEBER) VALUES (78, 991)"
  # A financial advance of 900,00 to the seller, 300,00 of it charged back and still open.
  "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_VENCIMENTO, VALOR, ORIGEM, SITUACAO_APROVACAO, DATA_BAIXA) VALUES (80, 1, 603, 'ADT-FIN', TRUNC(SYSDATE) - 1, 900, 'A', 'P', TRUNC(SYSDATE) - 1)"
  "INSERT INTO VORTA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_TITULO_PAGAR) VALUES (77, 80)"
  "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR) VALUES (990, 1, 300)"
  "INSERT INTO VORTA_FIN.ADIANTAMENTO_RESARCIMENTO (ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_TITULO_RECEBER) VALUES (77, 990)")

host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento)
host_flow_after(lista "> show" 1)
string(FIND "${lista}" "> show" fim)
string(SUBSTRING "${lista}" 0 ${fim} lista)
foreach(linha IN ITEMS
        "1\\| 2 \\|  00000033 Adiantamento a pecuaristas \\| 1\\.800,00 \\| 0,00 \\| ORDEM COMPRA - COMPRA \\|"
        "2\\| 3 \\|  00000033 Adiantamento a pecuaristas \\| 700,00 \\| 0,00 \\| ORDEM COMPRA - 4 \\|"
        "3\\| 80 \\|  \\| 900,00 \\| 300,00 \\| FINANCEIRO \\|")
  host_flow_expect_seen("The dialog does not offer \"${linha}\"" "${linha}" "${lista}")
endforeach()
host_flow_after(depois "> show" 2)
host_flow_expect_seen("The financial advance is not added less what is still to be paid back"
  "1\\| 80 \\|  \\| 600,00 \\| FINANCEIRO \\|.*Adiantamento de Compra: \"600,00\"" "${depois}")
host_flow_expect_seen("More than the financial advance's balance was not refused"
  "O Valor informado 650,00 é maior que o valor máximo 600,00 \\(Valor - Ressarcimento em Aberto\\)"
  "${depois}")

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
