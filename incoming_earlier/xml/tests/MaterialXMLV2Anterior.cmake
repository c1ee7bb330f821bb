# Carrier 904's CT-e 2.00 taken from the folder through the earlier list's
# "Importa XML" on category 1, which maps none of its lines: the clerk types
# the first line's material, and the other line, still without one, is
# left alone until he gets to it.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)
host_flow_sql(
  "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0"
  "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (3106200, 'Belo Horizonte', 'MG', 3106200)")
set(pasta "${DB}.files/cte")
file(WRITE "${DB}.cte.script" "click Importa XML
select \"Tipo Documento\" CTe
select \"Tipo Importação\" Pasta
type Caminho ${pasta}/entrada
leave
type \"Mover para\" ${pasta}/backup
leave
type \"Chave de Acesso\" 31261208471190000155570010000044711000044718
click Importa
answer ok
type \"Data Entrada\" 31/12/2026
leave
type \"Categoria de Entrada\" 1
leave
cell cxGrid1 1 ProdutoPara 906
post cxGrid1
show
close
close
close
")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${DB}.cte.script")
host_flow_after(digitado "> cell cxGrid1 1 ProdutoPara 906" 1)
host_flow_expect_seen("The first material typed was refused for the other line"
  "^> post cxGrid1\n" "${digitado}")
host_flow_last_show(tela)
host_flow_expect_seen("Material 906 on the first line, none yet on the second"
  "\n   >   1\\|  \\| FRETE PESO \\| 1,00 \\|  \\| 380,00 \\| 380,00 \\| 380,00 \\| 906 \\| Frete sobre compras \\|[^\n]*\n       2\\|  \\| PEDAGIO \\| 1,00 \\|  \\| 24,50 \\| 24,50 \\| 24,50 \\|  \\|  \\|"
  "${tela}")
