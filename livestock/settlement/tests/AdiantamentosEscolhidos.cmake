# The advance dialog adds every advance the clerk chose with one
# "&Adiciona", in list order, and takes every chosen row out with one
# "&Remove". An advance of a commitment that an earlier settlement of the
# order deducted comes in as its own row with what is still open of it
# (never with the amount deducted before added to it), and an unpaid one
# of that commitment is refused, ICMS included, keeping the rows added
# before it.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click B_Sair\n")
host_flow_run(EXPORT Ex_F_Faturamento SCRIPT "${abre}")
include(${CMAKE_CURRENT_LIST_DIR}/SettlementBase.cmake)

host_flow_sql(
  # An earlier fiscal settlement of order 8 deducted on its note 500,00 of
  # the order's advance 4 (commitment 33).
  "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, SITUACAO_ACERTO, DATA, SEQUENCIAL_NOTA_ENTRADA) VALUES (900, 8, 'C', TRUNC(SYSDATE) - 5, 900)"
  "INSERT INTO VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, VALOR, ID_ADIANTAMENTO_COMPRA_GADO) VALUES (900, 900, 33, 500, 4)"
  # Two more advances of order 8 on commitment 33: a paid one of 300,00 and
  # an ICMS one of 120,00 whose title falls due tomorrow, unpaid.
  "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_VENCIMENTO, VALOR, ORIGEM, SITUACAO_APROVACAO, DATA_BAIXA) VALUES (4, 1, 603, 'ADT-OC8B', TRUNC(SYSDATE) - 1, 300, 'A', 'P', TRUNC(SYSDATE) - 1)"
  "INSERT INTO VORTA_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, DATA_PAGAMENTO, VALOR, TIPO, FAVORECIDO, CODIGO_BANCO, DEDUZ_ACERTO_FINAL, SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA_LOCAL) VALUES (6, 8, TRUNC(SYSDATE) - 1, 300, 'COMPRA', 'Maria Aparecida Borges', 237, 0, 1, 33, 4, 1)"
  "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_VENCIMENTO, VALOR, ORIGEM, SITUACAO_APROVACAO) VALUES (5, 1, 603, 'ADT-ICMS8', TRUNC(SYSDATE) + 1, 120, 'A', 'P')"
  "INSERT INTO VORTA_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, DATA_PAGAMENTO, VALOR, TIPO, FAVORECIDO, CODIGO_BANCO, DEDUZ_ACERTO_FINAL, SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA_LOCAL) VALUES (7, 8, TRUNC(SYSDATE) - 1, 120, 'ICMS COMPRA', 'Maria Aparecida Borges', 237, 0, 1, 33, 5, 1)")

host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento)

# What the dialog offers.
host_flow_after(lista "> show" 1)
string(FIND "${lista}" "\n> " fim)
string(SUBSTRING "${lista}" 0 ${fim} lista)
foreach(linha IN ITEMS
        "1\\| 2 \\|  00000033 [^|]*\\| 1\\.500,00 \\| 0,00 \\| ORDEM COMPRA - COMPRA \\|"
        "2\\| 4 \\|  00000033 [^|]*\\| 300,00 \\| 0,00 \\| ORDEM COMPRA - COMPRA \\|"
        "3\\| 5 \\|  00000033 [^|]*\\| 120,00 \\| 0,00 \\| ORDEM COMPRA - ICMS COMPRA \\|")
  host_flow_expect_seen("The dialog does not offer \"${linha}\"" "${linha}" "${lista}")
endforeach()

# Both chosen advances were added, each with its own amount; the upper
# grid's current row stays chosen for the next "&Adiciona".
host_flow_after(depois "> show" 2)
string(FIND "${depois}" "\n> " fim)
string(SUBSTRING "${depois}" 0 ${fim} depois)
host_flow_expect_seen("One \"&Adiciona\" did not add both chosen advances with their amounts"
  "Nota Fiscal de Entrada --[^\n]*\n[^\n]*\n[^\n]*\n *> *1\\| 2 \\|  00000033 [^|]*\\| 1\\.500,00 \\| ORDEM COMPRA - COMPRA \\|\n *2\\| 4 \\|  00000033 [^|]*\\| 300,00 \\| ORDEM COMPRA - COMPRA \\|\n.*Adiantamento de Compra: \"1800,00\""
  "${depois}")
host_flow_expect_seen("The upper grid's current row is not chosen after the add"
  ">\\* +1\\| 5 \\|" "${depois}")

# The unpaid ICMS advance of the used commitment is refused, and nothing is
# added.
host_flow_after(recusa "> click Adiciona" 2)
host_flow_expect_seen("The unpaid advance of a commitment deducted before was not refused"
  "^<< error: O adiantamento não está liquidado! Efetue a liquidação deste título para poder inclui-lo no acerto!"
  "${recusa}")
host_flow_after(depois "> show" 3)
string(FIND "${depois}" "\n> " fim)
string(SUBSTRING "${depois}" 0 ${fim} depois)
host_flow_expect_seen("The refused ICMS advance changed the work table"
  "Nota Fiscal de Entrada --[^\n]*\n[^\n]*\n[^\n]*\n[^\n]*1\\.500,00[^\n]*\n[^\n]*300,00[^\n]*\n *editable.*Adiantamento de ICMS: \"0,00\".*Adiantamento de Compra: \"1800,00\""
  "${depois}")

# One "&Remove" takes both chosen rows out.
host_flow_after(depois "> show" 4)
string(FIND "${depois}" "\n> " fim)
string(SUBSTRING "${depois}" 0 ${fim} depois)
host_flow_expect_seen("One \"&Remove\" did not take both chosen rows out"
  "Nota Fiscal de Entrada --[^\n]*\n[^\n]*\n[^\n]*\n *editable.*Adiantamento de Compra: \"0,00\""
  "${depois}")

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
