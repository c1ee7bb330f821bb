# The settlement's note form applies the note type's rules and lists the
# species a complement note covers, described, in their order and with
# their sums.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

# The demo is built by a first run that only opens the settlement list; the
# order then has the seller's NF-e 54321 besides his producer's note, and
# the company a complement category.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click B_Sair\n")
host_flow_run(EXPORT Ex_F_Faturamento SCRIPT "${abre}")
host_flow_sql(
    "INSERT INTO VORTA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, ID_ENTIDADE, NUMERO_NOTA_FISCAL_PRODUTOR, SERIE, ESPECIE, DATA_EMISSAO, VALOR_TOTAL, CHAVE_ACESSO, ID_PROPRIEDADE_RURAL, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, MODELO_DOCUMENTO_FISCAL, COMPLEMENTO) SELECT 2, 7, 601, 54321, '1', 'NFe', DATA_EMISSAO, 1000, '31261200012345678909550010000543211000054320', 601, 0, 0, 0, 5, 0 FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_NOTA_FISCAL_PRODUTOR = 1"
    "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, NOTA_COMPLEMENTO, CONTABILIZAR, FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ, VISIBILIDADE) VALUES (5, 'Complemento de gado', 1, 1, 1, '99', 'Outros', 'F')"
    "UPDATE VORTA_PEC.PARAMETROS SET CATEGORIA_COMPLEMENTO = 5")

host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento)
host_flow_expect_seen("A new seller's note offered its model or its document species"
  "> click SpeedButton17\n[^>]*> show\n[^>]*  Modelo Documento \\(disabled\\): \"\"[^>]*  Espécie \\(disabled\\): \"\"\n")
host_flow_expect_seen("The producer's note did not give the model"
  "> click OK\n[^>]*> show\n[^>]*  Modelo Documento: \"55 - Nota Fiscal Eletrônica\"[^>]*  Espécie \\(disabled\\): \"NFe\"\n")
host_flow_expect_seen("The complement note did not take its category with its description, or the clerk's species and focus"
  "Complemento\"\n> show\n[^>]*  Espécie: \"NFP\"\n[^>]*  Categoria Complemento: \"5\"\n  \\[Pesquisa Categoria\\]\n  DBTextCategoriaComplemento: \"Complemento de gado\"\n[^>]*focus: Nota Fiscal\n")
host_flow_expect_seen("The species typed by code was not described"
  "> type Espécie 1\n> leave\n> show\n[^>]*  DBEditDescricao: \"Boi Gordo\" \\(read-only\\)\n")
host_flow_expect_seen("Enter in the species did not open its search"
  "> key Enter\n== Pesquisa  \\(TF_PesquisaGlobal5\\) ==\n([^>][^\n]*\n)*   >   1\\| 1 \\| Boi Gordo \\| 0 \\|\n")
host_flow_expect_seen("The species are not listed in their order, formatted, with their sums"
  "         1\\| 1 \\| Boi Gordo \\| 1 \\| 1\\.000,00 \\| 1\\.000,00 \\|\n     >   2\\| 1 \\| Boi Gordo \\| 1 \\| 499,99 \\| 499,99 \\|\n      footer: Quantidade 2, Valor Total 1\\.499,99\n")
host_flow_expect_seen("The own note left its document species open or the focus on the type"
  "> select cxDBRadioTipoNota Própria\n> show\n[^>]*  Espécie \\(disabled\\): \"NFe\"\n[^>]*focus: Categoria\n")

host_flow_expect_rows("The complement note's species"
  "SELECT C.ID_ESPECIE_GADO ESPECIE, C.QUANTIDADE, C.VALOR_UNITARIO, C.VALOR_TOTAL FROM VORTA_PEC.ACERTO_ESPECIE_COMPLEMENTO C ORDER BY C.ID_ACERTO_ESPECIE_COMPLEMENTO" [=[
ESPECIE | QUANTIDADE | VALOR_UNITARIO | VALOR_TOTAL
--------+------------+----------------+------------
      1 |          1 |           1000 |        1000
      1 |          1 |         499.99 |      499.99
(2 rows)
]=])
