# The NF-e 3.10 mapping form takes titles that agree with the note in whole
# units; it refuses, with its box first, titles a unit apart, and the date
# checks stop the save at their own box.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# The demo is built by a first run that only opens "Dados XML" and leaves.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_dados_xml SCRIPT "${abre}")

file(GLOB nfe "${DB}.files/nfe/*.xml")
file(READ "${nfe}" original)
string(REPLACE "versao=\"4.00\"" "versao=\"3.10\"" original "${original}")
function(duplicata valor)
  string(REPLACE "<vDup>1504.00</vDup>" "<vDup>${valor}</vDup>" xml "${original}")
  file(WRITE "${nfe}" "${xml}")
endfunction()

# A duplicate of 1.503,40 rounds to 1.503: the save shows why, then fails;
# an entry date left empty stops the save at its box, with nothing after.
duplicata(1503.40)
set(recusa "${DB}.recusa.script")
file(WRITE "${recusa}" [=[
type "Chave de Acesso" 31261245678123000114550010000123901000123908
click Importa
type "Data Entrada" 03/12/2026
leave
type "Categoria de Entrada" 1
leave
click Importar
answer ok
answer ok
type "Data Entrada" ""
click Importar
answer ok
show
click Sair
click Sair
]=])
host_flow_run(ON_SAME_DB EXPORT executa_dados_xml SCRIPT "${recusa}")
host_flow_expect_seen("Titles a unit short were not refused with the titles' box, then the failed import"
  "<< box \"Informação\":  - Valor dos Títulos não confere com os itens da nota\\.\n[^>]*> answer ok\n<< error: Importação não realizada!")
host_flow_expect_seen("An empty entry date was not refused at its box alone"
  "<< box \"\\.:: Informação ::\\.\":  - Operação não realizada! Data Entrada deve ser informada\n[^>]*> answer ok\n> show")
host_flow_expect_rows("A refused import wrote a note"
  "SELECT COUNT(*) N FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 12390" [=[
N
-
0
(1 row)
]=])

duplicata(1503.60)
host_flow_run(ON_SAME_DB EXPORT executa_dados_xml)
host_flow_expect_seen("The import was not reported saved"
  "<< box \"Informação\": Documento 12390 - Dados Importados com sucesso\\.")
host_flow_expect_rows("The note's title"
  "SELECT T.NUMERO_TITULO, T.VALOR FROM VORTA_FIN.TITULO_PAGAR T, VORTA_MAT.NOTA_ENTRADA N WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 12390" [=[
NUMERO_TITULO | VALOR
--------------+-------
12390-1       | 1503.6
(1 row)
]=])
