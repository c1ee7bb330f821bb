# What the flows of the carrier's CT-e 4471 on the earlier import forms
# share: its key, a new demo database on the earlier screens with the
# CT-e in a given layout version, and the clerk's steps that import it from
# the folder, give it category 1 and map its two lines.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

set(cte "31261208471190000155570010000044711000044718")

# A new demo database on the earlier screens; the CT-e in `versao`.
function(cte_4471_nova_base versao)
  host_flow_run(EXPORT executa_nota_entrada)
  host_flow_sql(
    "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0"
    "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (3106200, 'Belo Horizonte', 'MG', 3106200)")
  set(arquivo "${DB}.files/cte/entrada/${cte}-procCTe.xml")
  file(READ "${arquivo}" original)
  string(REPLACE "versao=\"2.00\"" "versao=\"${versao}\"" documento "${original}")
  file(WRITE "${arquivo}" "${documento}")
endfunction()

# The steps up to the mapped lines, into `out`.
function(cte_4471_importado out)
  set(pasta "${DB}.files/cte")
  set(${out} "click Importa XML
select \"Tipo Documento\" CTe
select \"Tipo Importação\" Pasta
type Caminho ${pasta}/entrada
leave
type \"Mover para\" ${pasta}/backup
leave
type \"Chave de Acesso\" ${cte}
click Importa
answer ok
type \"Data Entrada\" 31/12/2026
leave
type \"Categoria de Entrada\" 1
leave
cell cxGrid1 1 ProdutoPara 906
cell cxGrid1 1 CfopPara 1352
cell cxGrid1 1 IcmsPara 000
cell cxGrid1 1 CofinsPara 70
cell cxGrid1 1 IpiPara 003
post cxGrid1
cell cxGrid1 2 ProdutoPara 907
cell cxGrid1 2 CfopPara 1352
cell cxGrid1 2 IcmsPara 000
cell cxGrid1 2 CofinsPara 70
cell cxGrid1 2 IpiPara 003
post cxGrid1
" PARENT_SCOPE)
endfunction()
