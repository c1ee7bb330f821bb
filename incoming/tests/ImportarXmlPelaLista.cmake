# A supplier's NF-e of layout 3.10, loaded by hand from the incoming-note
# list: the list opens "Dados XML", the document's mapping form saves it,
# and the note comes back to the list and opens on its detail.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# The demo is built by a first run that only opens the list and leaves.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_nota_entrada SCRIPT "${abre}")
file(GLOB nfe "${DB}.files/nfe/*.xml")
file(READ "${nfe}" xml)
string(REPLACE "versao=\"4.00\"" "versao=\"3.10\"" xml "${xml}")
file(WRITE "${nfe}" "${xml}")

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_expect_seen("The list did not open \"Dados XML\" on the 3.10 mapping form"
  "> click Fazer carga do XML manualmente\n== Dados XML \\(TF_Dados_XML_Novo\\) ==.*== Importação de XML CTe 2\\.00 e NFe 3\\.10 \\(TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo\\) ==")
host_flow_expect_seen("The import was not reported saved"
  "> click Importar\n<< box \"Informação\": Documento 12390 - Dados Importados com sucesso\\.\n")
host_flow_after(detalhe "> answer ok" 1)
host_flow_expect_seen("The note's detail did not open on the imported note"
  "^== [^\n]*\\(TF_Nota_Entrada_Detalhe_Novo\\) ==\n(  [^\n]*\n)*[^\n]*: \"12390\"" "${detalhe}")
host_flow_after(lista "> show" 3)
host_flow_expect_seen("The list does not show the imported note"
  "^== Notas Entrada \\(TF_Nota_Entrada_Novo\\) ==\n(  [^\n]*\n)* *> *1\\|[^\n]*\\| 12390 \\|" "${lista}")
host_flow_expect_rows("The imported note"
  "SELECT NOTA_ENTRADA, CODIGO_FORNECEDOR, SEQUENCIAL_CATEGORIA_ENTRADA, CHAVE_ACESSO_NFE FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 12390" [=[
NOTA_ENTRADA | CODIGO_FORNECEDOR | SEQUENCIAL_CATEGORIA_ENTRADA | CHAVE_ACESSO_NFE
-------------+-------------------+------------------------------+---------------------------------------------
       12390 |               903 |                            1 | 31261245678123000114550010000123901000123908
(1 row)
]=])
file(REMOVE "${abre}")
