# The species cell of a return line has its ellipsis, which opens the
# species search; the species chosen goes into the line with its name, and
# the editing goes on to the quantity.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click B_Sair\n")
host_flow_run(EXPORT Ex_F_Faturamento SCRIPT "${abre}")
host_flow_sql("UPDATE VORTA_PEC.PARAMETROS SET CATEGORIA_DEVOLUCAO_ENTRADA = 3, CATEGORIA_DEVOLUCAO_SAIDA = 3, NATUREZA_DEV_DENTRO_ESTADO = '1', NATUREZA_DEV_FORA_ESTADO = '2', SOMA_DEVOLUCAO_NOTA_ENTRADA = 1")
host_flow_sql("UPDATE VORTA_MAT.PARAMETRO_MATERIAIS SET GERAR_TITULO_RECEBER = 1, GERAR_OCORRENCIA = 1")
host_flow_sql("INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (601, 601, 'Antônio Carlos da Silva')")

host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento)
host_flow_expect_seen("The species cell shows no button"
  "> click \"Inclui Devolução\"\n> show\n([^>][^\n]*\n)* *buttons: \"Espécie\"\n")
host_flow_expect_seen("The species button did not open the search"
  "> click DBGrid5 new Espécie\n== Pesquisa  \\(TF_PesquisaGlobal5\\) ==")
host_flow_after(escolhida "> click OK" 1)
host_flow_expect_seen("The species chosen did not go into the line, or the editing did not go on to the quantity"
  "> new\\| Unidade \\| 1 \\|[^\n]*\n([^>][^\n]*\n)* *editing: \"Quantidade\"\n" "${escolhida}")
host_flow_expect_seen("The line does not name the species chosen"
  "> new\\| Unidade \\| 1 \\| Boi Gordo \\|" "${escolhida}")
