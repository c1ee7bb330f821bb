# A category typed over another on the earlier import form: the note is
# saved under the last one, by its rules. On a carrier's CT-e 2.00 the
# payables are that category's (the carrier's split on the freight
# category 2, the invoice's one title on category 1); on supplier 903's
# NF-e 3.10 a category that does not exist is refused at once and at the
# save, and a return category makes the issuer's customer the counterpart;
# on the NF-e 4.00 form category 1 typed back after it is a purchase again.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

# A new demo database on the earlier screens, the carrier 904 splitting
# its freight 0,5 % / 0 % / 12,5 % / the rest at 10, 15, 20 and 30 days
# when the category is a freight one (2), category 4 a return category
# and the issuer 903 also customer 77; the NF-e in `versao` (3.10 by
# default, 4.00 opens the second form).
function(nova_base)
  set(versao "3.10")
  if(ARGC GREATER 0)
    set(versao "${ARGV0}")
  endif()
  host_flow_run(EXPORT executa_nota_entrada)
  host_flow_sql(
    "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0, UTILIZA_FECHAMENTO_FIN_FRETE = 1"
    "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 2"
    "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET DEVOLUCAO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 4"
    "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC) VALUES (77, 903, 'Higiclean Química Industrial Ltda', '45.678.123/0001-14')"
    "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, CODIGO_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL, ID_TRANSP_PARAMETROS_REGRAS, CRITERIO_APROVACAO_PARCELAS) VALUES (904, 904, 904, 'Rodoviário Triângulo Ltda', 1, 'S')"
    "INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES (1, 1, 1, 0.5, 10)"
    "INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES (2, 1, 2, 0, 15)"
    "INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES (3, 1, 3, 12.5, 20)"
    "INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES (4, 1, 4, 87, 30)"
    "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (3106200, 'Belo Horizonte', 'MG', 3106200)")
  set(nfe "${DB}.files/nfe/31261245678123000114550010000123901000123908-procNFe.xml")
  file(READ "${nfe}" original)
  string(REPLACE "versao=\"4.00\"" "versao=\"${versao}\"" documento "${original}")
  file(WRITE "${nfe}" "${documento}")
endfunction()

# The category field typed with `primeira`, left, typed with `segunda`,
# left; `resto` is what the clerk does next.
function(digita_categorias nome documento primeira segunda resto)
  if(documento STREQUAL "CTe")
    set(pasta "${DB}.files/cte")
    set(abre "click Importa XML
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
")
  else()
    set(abre "click Importa XML
type \"Chave de Acesso\" 31261245678123000114550010000123901000123908
click Importa
answer ok
type \"Data Entrada\" 03/12/2026
leave
")
  endif()
  file(WRITE "${DB}.${nome}.script" "${abre}type \"Categoria de Entrada\" ${primeira}
leave
type \"Categoria de Entrada\" ${segunda}
leave
${resto}")
  host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${DB}.${nome}.script")
  set(console "${console}" PARENT_SCOPE)
endfunction()

set(mapeia_cte "cell cxGrid1 1 ProdutoPara 906
cell cxGrid1 1 CfopPara 1352
cell cxGrid1 1 IcmsPara 000
cell cxGrid1 1 CofinsPara 70
cell cxGrid1 1 IpiPara 003
post cxGrid1
cell cxGrid1 2 ProdutoPara 907
cell cxGrid1 2 CfopPara 1352
cell cxGrid1 2 IcmsPara 000
cell cxGrid1 2 CofinsPara 70
post cxGrid1
")
set(linhas_cte "${mapeia_cte}click Grava
answer ok
close
close
")
set(titulos_cte
  "SELECT N.SEQUENCIAL_CATEGORIA_ENTRADA CATEGORIA, T.NUMERO_TITULO, T.VALOR, T.DATA_VENCIMENTO, T.SITUACAO_APROVACAO FROM VORTA_FIN.TITULO_PAGAR T JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA WHERE N.NOTA_ENTRADA = 4471 ORDER BY T.NUMERO_TITULO")

# The freight category typed over category 1: the carrier's split of
# 404,50, its first instalment approved.
nova_base()
digita_categorias(cte12 CTe 1 2 "${linhas_cte}")
host_flow_expect_rows("The CT-e corrected to the freight category" "${titulos_cte}" [=[
CATEGORIA | NUMERO_TITULO | VALOR  | DATA_VENCIMENTO | SITUACAO_APROVACAO
----------+---------------+--------+-----------------+-------------------
        2 | 4471-1        |   2.02 | 12/12/2026      | A
        2 | 4471-2        |  50.56 | 22/12/2026      | P
        2 | 4471-3        | 351.92 | 01/01/2027      | P
(3 rows)
]=])

# Category 1 typed over the freight category: the invoice's one title, due
# at the emission date, and nobody's split.
nova_base()
digita_categorias(cte21 CTe 2 1 "${linhas_cte}")
host_flow_expect_rows("The CT-e corrected to category 1" "${titulos_cte}" [=[
CATEGORIA | NUMERO_TITULO | VALOR | DATA_VENCIMENTO | SITUACAO_APROVACAO
----------+---------------+-------+-----------------+-------------------
        1 | 4471-1        | 404.5 | 02/12/2026      | P
(1 row)
]=])

# Category 77 does not exist: refused when the field is left and again
# when the clerk saves with it; nothing is stored.
nova_base()
digita_categorias(nfe77 NFe 1 77 "answer ok
click Grava
answer ok
close
close
close
")
host_flow_after(saida "> type \"Categoria de Entrada\" 77" 1)
host_flow_expect_seen("Category 77 taken when the field was left"
  "^> leave\n<< box \".:: Informação ::.\": Categoria de entrada não cadastrada\n" "${saida}")
host_flow_after(gravacao "> click Grava" 1)
host_flow_expect_seen("Category 77 taken by the save"
  "^<< box \".:: Informação ::.\": Categoria de entrada não cadastrada\n" "${gravacao}")
host_flow_expect_rows("A note under an unknown category"
  "SELECT COUNT(*) NOTAS FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 12390" [=[
NOTAS
-----
    0
(1 row)
]=])

# The return category 4 typed over category 1: a return note, from the
# issuer's customer and no supplier.
nova_base()
digita_categorias(nfe14 NFe 1 4 "cell cxGrid1 1 CfopPara 1101
cell cxGrid1 1 IcmsPara 000
cell cxGrid1 1 IpiPara 003
cell cxGrid1 1 CofinsPara 50
post cxGrid1
cell cxGrid1 2 CfopPara 1101
cell cxGrid1 2 IcmsPara 000
cell cxGrid1 2 IpiPara 003
cell cxGrid1 2 CofinsPara 50
post cxGrid1
click Grava
answer ok
close
close
")
host_flow_expect_rows("The note corrected to the return category"
  "SELECT SEQUENCIAL_CATEGORIA_ENTRADA CATEGORIA, NVL(CODIGO_FORNECEDOR, 0) FORNECEDOR, NVL(CODIGO_CLIENTE, 0) CLIENTE FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 12390" [=[
CATEGORIA | FORNECEDOR | CLIENTE
----------+------------+--------
        4 |          0 |      77
(1 row)
]=])

# On the NF-e 4.00 form, category 1 typed back after the return category:
# a purchase from the supplier again.
nova_base(4.00)
digita_categorias(v3141 NFe 1 4 "type \"Categoria de Entrada\" 1
leave
click Grava
answer ok
close
close
")
host_flow_expect_rows("The note typed back to category 1"
  "SELECT SEQUENCIAL_CATEGORIA_ENTRADA CATEGORIA, NVL(CODIGO_FORNECEDOR, 0) FORNECEDOR, NVL(CODIGO_CLIENTE, 0) CLIENTE FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 12390" [=[
CATEGORIA | FORNECEDOR | CLIENTE
----------+------------+--------
        1 |        903 |       0
(1 row)
]=])

# The titles the clerk typed on the CT-e stay as typed when he saves with
# the focus resting in the category field he left before: the category
# did not change, so its exit makes no titles anew.
nova_base()
digita_categorias(cte_digitados CTe 1 1 "${mapeia_cte}click Inclui Titulo
cell cxGrid2 1 Valor 200
post cxGrid2
cell cxGrid2 2 Valor 204,50
cell cxGrid2 2 \"Data Vencimento\" 15/01/2027
post cxGrid2
focus \"Categoria de Entrada\"
click Grava
answer ok
close
close
")
host_flow_expect_rows("The CT-e's typed titles, saved from the category field" "${titulos_cte}" [=[
CATEGORIA | NUMERO_TITULO | VALOR | DATA_VENCIMENTO | SITUACAO_APROVACAO
----------+---------------+-------+-----------------+-------------------
        1 | 4471-1        |   200 | 02/12/2026      | P
        1 | 4471-2        | 204.5 | 15/01/2027      | P
(2 rows)
]=])
