# A clerk enters the salt supplier's NF-e on the incoming-note list with one
# item and its taxes, takes the supplier's advance as its instalment and
# closes the note; then finds it among the closed notes and reopens it. The
# database holds the note as typed, its item with the taxes the item form
# worked out and the advance tied to it; what closing wrote, reopening undoes.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# The header as typed: the supplier, the category and its model, number,
# series, key and values; entered today by hand (not imported). The demo's
# own notes (501, 502, and the livestock settlement's service notes 9001 and
# 9002) are left out.
function(expect_note situacao)
  string(CONCAT query
    "SELECT N.NOTA_ENTRADA, N.SERIE, N.ESPECIE, N.CODIGO_EMPRESA EMPRESA, "
    "N.CODIGO_FORNECEDOR FORNECEDOR, N.SEQUENCIAL_CATEGORIA_ENTRADA CATEGORIA, "
    "N.ID_MODELO_DOCUMENTO_EFD MODELO, N.CHAVE_ACESSO_NFE, "
    "TO_CHAR(N.DATA_EMISSAO, 'DD/MM/YYYY') EMISSAO, "
    "CASE WHEN N.DATA_ENTRADA = TRUNC(SYSDATE) THEN 'HOJE' END ENTRADA, "
    "N.TOTAL_PRODUTOS, N.VALOR_TOTAL, N.SITUACAO, N.ORIGEM, N.IMPORTADA "
    "FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA NOT IN (501, 502, 9001, 9002)")
  host_flow_expect_rows("The new note" "${query}" "\
NOTA_ENTRADA | SERIE | ESPECIE | EMPRESA | FORNECEDOR | CATEGORIA | MODELO | CHAVE_ACESSO_NFE                             | EMISSAO    | ENTRADA | TOTAL_PRODUTOS | VALOR_TOTAL | SITUACAO | ORIGEM | IMPORTADA
-------------+-------+---------+---------+------------+-----------+--------+----------------------------------------------+------------+---------+----------------+-------------+----------+--------+----------
        3310 | 1     | NFe     |       1 |        901 |         1 |     55 | 31261244555666000181550010000033101000033102 | 01/12/2026 | HOJE    |            425 |         425 | ${situacao}        | M      |         0
(1 row)
")
endfunction()

# The advance paid on the purchase order is the note's instalment; closing
# writes the note's items into its observation.
function(expect_instalment observacao)
  string(CONCAT query
    "SELECT T.SEQUENCIAL_TITULO_PAGAR TITULO, T.NUMERO_TITULO, T.ORIGEM, T.VALOR, "
    "T.CODIGO_FORNECEDOR FORNECEDOR, N.NOTA_ENTRADA, NVL(T.OBSERVACAO, '-') OBSERVACAO "
    "FROM VORTA_FIN.TITULO_PAGAR T, VORTA_MAT.NOTA_ENTRADA N "
    "WHERE N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA")
  host_flow_expect_rows("The note's instalment" "${query}" "${observacao}")
endfunction()

host_flow_run(EXPORT executa_nota_entrada)
# "Financeiro" listed the advance, and the closing button turned into the
# reopening one.
if(NOT console MATCHES "\\| [0-9/]+ \\| AD-901 \\| R\\$ \\|[^\n]*\\| 425,00 \\|")
  message(FATAL_ERROR "The note's instalments did not list the advance:\n${console}")
endif()
if(NOT console MATCHES "> click Fechar Nota\n> show\n[^>]*\\[Reabrir Nota\\]\n")
  message(FATAL_ERROR "Closing the note did not offer to reopen it:\n${console}")
endif()
expect_note(F)
# The item: 500 kg at 0,85 in the central warehouse, CFOP 1101; ICMS 000 at
# 12 % on 425 (51,00) credited, IPI not taxed, PIS and COFINS with credit at
# the company's 1,65 % and 7,6 %, with the CFOP's credit base and type.
string(CONCAT query
  "SELECT I.CODIGO_MATERIAL MATERIAL, I.CODIGO_ALMOXARIFADO ALMOX, I.QUANTIDADE_UND QTD, "
  "I.CODIGO_UNIDADE_MEDIDA UN, I.VALOR_UNITARIO_ITEM UNITARIO, I.VALOR_MERCADORIA MERCADORIA, "
  "I.CODIGO_NATUREZA_OPERACAO CFOP, I.CODIGO_SITUACAO_TRIBUTARIA CST, I.ICMS, "
  "I.BASE_CALCULO_ICMS BASE_ICMS, I.VALOR_ICMS_NFE VALOR_ICMS, I.CREDITA_ICMS CR_ICMS, "
  "I.SITUACAO_TRIBUTARIA_IPI CST_IPI, I.SITUACAO_TRIBUTARIA_PIS CST_PIS, "
  "I.SITUACAO_TRIBUTARIA_COFINS CST_COFINS, I.ALIQUOTA_PERCENTUAL_PIS PIS, "
  "I.VALOR_PIS_NFE VALOR_PIS, I.ALIQUOTA_PERCENTUAL_COFINS COFINS, "
  "I.VALOR_COFINS_NFE VALOR_COFINS, I.CREDITA_PIS CR_PIS, I.CREDITA_COFINS CR_COFINS, "
  "I.CODIGO_BASE_CREDITO BASE_CR, I.CODIGO_TIPO_CREDITO TIPO_CR "
  "FROM VORTA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA NOT IN (501, 502)")
host_flow_expect_rows("The item of the new note" "${query}" [=[
MATERIAL | ALMOX | QTD | UN | UNITARIO | MERCADORIA | CFOP | CST | ICMS | BASE_ICMS | VALOR_ICMS | CR_ICMS | CST_IPI | CST_PIS | CST_COFINS | PIS  | VALOR_PIS | COFINS | VALOR_COFINS | CR_PIS | CR_COFINS | BASE_CR | TIPO_CR
---------+-------+-----+----+----------+------------+------+-----+------+-----------+------------+---------+---------+---------+------------+------+-----------+--------+--------------+--------+-----------+---------+--------
     901 |   901 | 500 | KG |     0.85 |        425 | 1101 | 000 |   12 |       425 |         51 |       1 | 003     | 50      | 50         | 1.65 |      7.01 |    7.6 |         32.3 |      1 |         1 |       2 |     101
(1 row)
]=])
expect_instalment([=[
TITULO | NUMERO_TITULO | ORIGEM | VALOR | FORNECEDOR | NOTA_ENTRADA | OBSERVACAO
-------+---------------+--------+-------+------------+--------------+-----------------
   901 | AD-901        | A      |   425 |        901 |         3310 | 901 - Sal grosso
(1 row)
]=])

# Reopened, the note is open again as typed, still listed with its
# instalment, whose observation closing wrote is gone.
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/reabrir_nota_entrada.script)
if(NOT console MATCHES "\\| 3310 \\| Fechada \\|")
  message(FATAL_ERROR "The closed notes did not list note 3310 closed:\n${console}")
endif()
host_flow_last_show(listing)
if(NOT listing MATCHES "\\| 1 \\| 55 \\| NFe \\| 1 \\| 3310 \\| Aberta \\|[^\n]*\\| 901 \\| Sal e Cia Insumos Ltda \\| 01/12/2026 \\|")
  message(FATAL_ERROR "The list does not show note 3310 open again:\n${listing}")
endif()
expect_note(A)
expect_instalment([=[
TITULO | NUMERO_TITULO | ORIGEM | VALOR | FORNECEDOR | NOTA_ENTRADA | OBSERVACAO
-------+---------------+--------+-------+------------+--------------+-----------
   901 | AD-901        | A      |   425 |        901 |         3310 | -
(1 row)
]=])
