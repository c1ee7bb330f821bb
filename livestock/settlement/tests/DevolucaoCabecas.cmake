# A return of heads typed on the settlement's item screen: the cells a line
# of heads takes, the next line started as the unit value is left, and the
# financial destination the clerk picked stored with the settlement.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

# The demo is built by a first run that only opens the settlement list; the
# company then has its return categories and natures, counts returns on the
# settlement's note and settles them by receivable title or occurrence, and
# the seller is a client.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click B_Sair\n")
host_flow_run(EXPORT Ex_F_Faturamento SCRIPT "${abre}")
host_flow_sql(
    "UPDATE VORTA_PEC.PARAMETROS SET CATEGORIA_DEVOLUCAO_ENTRADA = 3, CATEGORIA_DEVOLUCAO_SAIDA = 3, NATUREZA_DEV_DENTRO_ESTADO = '1', NATUREZA_DEV_FORA_ESTADO = '2', SOMA_DEVOLUCAO_NOTA_ENTRADA = 1"
    "UPDATE VORTA_MAT.PARAMETRO_MATERIAIS SET GERAR_TITULO_RECEBER = 1, GERAR_OCORRENCIA = 1"
    "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (601, 601, 'Antônio Carlos da Silva')")

host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento)
host_flow_expect_seen("The species named did not take the clerk to its description, or a line of heads left its unit or total to type"
  "> click DBGrid5 new Quantidade\n> show\n([^>][^\n]*\n)* *> new\\| Unidade \\| 1 \\| Boi Gordo \\|[^\n]*\n *editable: \"Tipo\", \"Espécie\", \"Quantidade\", \"Valor Un.\"\n *buttons: \"Espécie\"\n *editing: \"Descrição\"\n")
host_flow_expect_seen("Leaving the unit value did not store the line and start the next"
  "> click DBGrid5 new Total\n> show\n([^>][^\n]*\n)* *1\\| Unidade \\| 1 \\| Boi Gordo \\| Cabeças \\| 3 \\| 1\\.250,50 \\| 3\\.751,50 \\|\n *> new\\| Unidade \\|[^\n]*\n *editable: \"Tipo\", \"Espécie\", \"Quantidade\", \"Valor Un.\"\n *buttons: \"Espécie\"\n *editing: \"Tipo\"\n")
host_flow_expect_rows("The return and the destination the clerk picked"
  "SELECT A.DEVOLUCAO_FINANCEIRA, D.TIPO, D.ID_ESPECIE_GADO, D.QUANTIDADE, D.VALOR_UNITARIO, D.VALOR_TOTAL FROM VORTA_PEC.ACERTO A JOIN VORTA_PEC.ACERTO_DEVOLUCAO D ON D.ID_ACERTO = A.ID_ACERTO" [=[
DEVOLUCAO_FINANCEIRA | TIPO | ID_ESPECIE_GADO | QUANTIDADE | VALOR_UNITARIO | VALOR_TOTAL
---------------------+------+-----------------+------------+----------------+------------
TR                   | C    |               1 |          3 |         1250.5 |      3751.5
(1 row)
]=])
