# Dialogs of the invoicing screen read by what each figure and field is: the
# romaneio's transport page, the freight payment's component, the weight
# check and the search of the note a container was invoiced ahead by; the
# freight payment types its CNPJ through the configured mask.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
# The carrier of romaneio 7 issues the trip's MDF-e, so the romaneio has its
# transport page.
faturamento_prepara("UPDATE VORTA_VEN.TRANSPORTADORA SET MDFE_GERAR = 1, GERA_MDFE_AUTOMATICO = 1 WHERE SEQUENCIAL_TRANSPORTADORA = 1")
host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/componente_pagamento_frete.script")
host_flow_expect_seen("The transport page does not name its cargo type, product, NCM and GTIN"
  "\n +Tipo Carga: \"\"  {01 - Granel sólido [^\n]*\n +Produto Predominante: \"\"\n +\\[\\] B_ProdPredominante\n +DBEdit_DescProduto \\(disabled\\): \"\"\n +NCM\n +-\n +GTIN\n")
host_flow_expect_seen("The component dialog does not name its fields"
  "== Detalhes Componentes do Pagamento do Frete \\(TF_Faturamento_Detalhe_RomaneioCompPagFrete\\) ==\n[^=]*\n  Tipo: \"\"  {01 - Frete \\| 02 - Pedágio \\| 99 - Outros}\n  Valor Componente: \"\"\n  Descrição: \"\" \\(read-only\\)\n")
# The payment institution's CNPJ takes the configured CNPJ mask, as the toll
# voucher's CNPJ does.
host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/cnpj_pagamento_frete.script")
host_flow_expect_seen("The payment institution's CNPJ is not typed through the CNPJ mask"
  "> show\n== [^\n]*\\(TF_Faturamento_Detalhe_RomaneioPagamentoFrete\\) ==\n[^=]*  CNPJ da IPEF: \"11\\.222\\.333/0001-81\"\n")

# Romaneio 2's truck weighed 8 800 kg net against the 2 301,4 kg shipped.
faturamento_sql("INSERT INTO VORTA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, PLACA, DATA_CRIACAO, DATA_PESO_BRUTO, PESO_BRUTO, TARA, PESO_LIQUIDO) VALUES (901, 1, 'QWE4R56', TRUNC(SYSDATE), TRUNC(SYSDATE), 15000, 6200, 8800)"
    "UPDATE VORTA_VEN.ROMANEIO SET ID_PESAGEM = 901 WHERE SEQUENCIAL_ROMANEIO = 2")
host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/verificacao_pesos.script")
host_flow_expect_seen("The weight check shows figures without saying what they are"
  "  -- Pesagem --\n    Descrição\n    901 - QWE4R56 - [^\n]*\n    Peso Líquido\n    8\\.800,000\n    Tara\n    6\\.200,000\n    Peso Bruto\n    15\\.000,000\n  -- Romaneio a Faturar --\n    Romaneio\n    2 - [^\n]*\n    Peso Líquido\n    2\\.251,400\n    Caixas\n    90\n    Peso Bruto\n    2\\.301,400\n    Ganchos\n    0,000\n    Pallets\n    0,000\n  -- Romaneios da Mesma Pesagem --\n    Ganchos\n    0,000\n    Peso Líquido\n    2\\.251,400\n    Pallets\n    0,000\n    Caixas\n    90\n    Peso Bruto\n    2\\.301,400\n    Romaneios\n    2\n")

# Without its weighing, romaneio 2 carries order 3's container, invoiced
# ahead; customer 12's note 1 is authorised.
faturamento_sql("UPDATE VORTA_VEN.ROMANEIO SET ID_PESAGEM = NULL, DIFERENCA_PESO = NULL WHERE SEQUENCIAL_ROMANEIO = 2"
    "INSERT INTO VORTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER, FATURAMENTO_ANTECIPADO) VALUES (1, 3, 'MSCU1234565', 1)"
    "UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = (SELECT ID_NOTA_FISCAL FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 1)")
host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/faturamento_antecipado.script")
host_flow_expect_seen("The note search lists more than the note's number and exit date"
  "> show\n== Pesquisa  \\(TF_PesquisaGlobal\\) ==\n[^=]*DBGrid1 \\(grid\\) \\(read-only\\)\n +\\| Nota Saída \\| Data Saída \\|\n +> +1\\| 1 \\| [0-9/]+ \\|\n")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
