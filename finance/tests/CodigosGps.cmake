# The social-security guide's payment codes are listed with the description
# the guide's table gives them, and the code picked is the row's.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)

host_flow_after(lista "> click Pesquisa Código Pagamento" 1)
host_flow_expect_seen("The list of codes by their descriptions"
  "\n +> +1\\| 1201 \\| GRC Contribuinte Individual - DEBCAD \\(Preenchimento exclusivo pelo INSS\\) \\| 1 \\|\n([^\n]*\n)* +3\\| 4006 \\| Pagamento de Débito DEBCAD \\(Preenchimento exclusivo pelo INSS\\) \\| 1 \\|\n([^\n]*\n)* +21\\| 2100 \\| Empresas em Geral CNPJ \\| 3 \\|\n" "${lista}")
host_flow_last_show(modalidade)
host_flow_expect_seen("The code picked" "\n +Código Receita \\(Tributo\\): \"1503\"\n" "${modalidade}")
