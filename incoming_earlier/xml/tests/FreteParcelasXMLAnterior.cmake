# Carrier 904's CT-e 2.00 taken from the folder through the earlier list's
# "Importa XML", on a freight category whose carrier splits the freight by
# its rule: each instalment is its percentage of the freight in cents, the
# decimal halves away from zero, and the last takes what is left.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)
host_flow_sql(
  "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0, UTILIZA_FECHAMENTO_FIN_FRETE = 1"
  "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 2"
  "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, CODIGO_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL, ID_TRANSP_PARAMETROS_REGRAS, CRITERIO_APROVACAO_PARCELAS) VALUES (904, 904, 904, 'Rodoviário Triângulo Ltda', 1, 'T')"
  "INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES (1, 1, 1, 25, 10)"
  "INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES (2, 1, 2, 75, 20)"
  "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (3106200, 'Belo Horizonte', 'MG', 3106200)")

set(pasta "${DB}.files/cte")
set(cte "${pasta}/entrada/31261208471190000155570010000044711000044718-procCTe.xml")
file(READ "${cte}" original)
# The script the clerk types, with the demo's folders; `fim` after the
# category has given the titles.
function(escreve_script fim)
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
type \"Categoria de Entrada\" 2
leave
show
${fim}")
endfunction()

# 25 % of 100,10 is 25,025: 25,03, and the remainder 75,07.
string(REPLACE "<vTPrest>404.50</vTPrest>" "<vTPrest>100.10</vTPrest>" cem "${original}")
file(WRITE "${cte}" "${cem}")
escreve_script("close\nclose\nclose\n")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${DB}.cte.script")
host_flow_last_show(titulos)
host_flow_expect_seen("25 % and 75 % of 100,10"
  "\\| 12/12/2026 \\| 25,03 \\|\n[^\n]*\\| 22/12/2026 \\| 75,07 \\|" "${titulos}")

# 1 %, 49 % and 50 % of 404,50: 4,045 and 198,205 both round up, and the
# last takes 202,24; the first is written approved.
file(WRITE "${cte}" "${original}")
host_flow_sql(
  "UPDATE VORTA_VEN.TRANSP_PARAMETROS_PARCELAS SET PERCENTUAL = 1 WHERE ID_TRANSP_PARAMETROS_PARCELAS = 1"
  "UPDATE VORTA_VEN.TRANSP_PARAMETROS_PARCELAS SET PERCENTUAL = 49 WHERE ID_TRANSP_PARAMETROS_PARCELAS = 2"
  "INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES (3, 1, 3, 50, 30)")
escreve_script("cell cxGrid1 1 ProdutoPara 907
cell cxGrid1 1 IpiPara 003
cell cxGrid1 1 CofinsPara 70
post cxGrid1
click Grava
answer ok
close
close
")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${DB}.cte.script")
host_flow_expect_seen("The CT-e was not saved" "Dados Importados com sucesso\\.")
host_flow_expect_rows("The carrier's instalments"
  "SELECT NUMERO_TITULO, DATA_VENCIMENTO, VALOR, SITUACAO_APROVACAO FROM VORTA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO LIKE '4471-%' ORDER BY NUMERO_TITULO" [=[
NUMERO_TITULO | DATA_VENCIMENTO | VALOR  | SITUACAO_APROVACAO
--------------+-----------------+--------+-------------------
4471-1        | 12/12/2026      |   4.05 | A
4471-2        | 22/12/2026      | 198.21 | P
4471-3        | 01/01/2027      | 202.24 | P
(3 rows)
]=])
