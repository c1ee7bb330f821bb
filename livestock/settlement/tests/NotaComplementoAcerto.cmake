# The settlement's complement note is kept within the settlement's value,
# and the seller's note it completes stays while it stands: every note of
# the settlement counts, those the settlement booked itself included.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

# The demo is built by a first run that only opens the settlement list;
# the company then has a complement category, and the producer's note is
# worth 1 000,00 less than the settlement.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click B_Sair\n")
host_flow_run(EXPORT Ex_F_Faturamento SCRIPT "${abre}")
host_flow_sql(
    "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, NOTA_COMPLEMENTO, CONTABILIZAR, FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ, VISIBILIDADE) VALUES (77, 'Complemento de gado', 1, 1, 1, '99', 'Outros', 'F')"
    "UPDATE VORTA_PEC.PARAMETROS SET CATEGORIA_COMPLEMENTO = 77"
    "UPDATE VORTA_PEC.NOTA_FISCAL_PRODUTOR SET VALOR_TOTAL = 55890.5 WHERE ID_NOTA_FISCAL_PRODUTOR = 1")

host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento)
host_flow_expect_seen("A complement a cent past the settlement was not refused"
  "> type Valor 1000,01\n> leave\n> click Inclui Espécie\n<< box \"Atenção\": Atenção! Não existe valor para ser gerado Nota de Complemento ou Nota Própria! A somatória dos valores das notas lançadas já atingiu o valor bruto do acerto!\n")
host_flow_expect_seen("The seller's note was deleted while its complement stands"
  "> click Exclui NF PJ / NFe\n<< box \"Atenção\": Confirma a exclusão desta Nota Fiscal\\?\n[^>]*> answer yes\n<< box \"Atenção\": Atenção! Operação não permitida, primeiro exclua as Notas Terceiro Complemento ou Própria!\n")
host_flow_expect_rows("The settlement's notes"
  "SELECT N.TIPO_NOTA, N.NUMERO_NOTA, N.VALOR FROM VORTA_PEC.ACERTO_NOTA_FISCAL N ORDER BY N.ID_ACERTO_NOTA_FISCAL" [=[
TIPO_NOTA | NUMERO_NOTA | VALOR
----------+-------------+--------
J         |        4521 | 55890.5
C         |         900 |    1000
(2 rows)
]=])
