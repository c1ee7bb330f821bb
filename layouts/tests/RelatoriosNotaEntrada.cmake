# The incoming-note list's report of a note between two companies and its
# materials receipt, printed from the list on a note of fifty-one items
# delivered with nine purchase orders, read back from the spool: every value
# in its column, both reports running on over their pages, the company's
# logo on the receipt only. The receipt of a note without items prints
# nothing.
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PalavrasPdf.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(COMMAND "${SQL}" --demo "${DB}" -e "SELECT 1 FROM DUAL"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql could not build the demo:\n${errors}")
endif()

# Fifty items after the note's own: the six supplies in turn, in stores 7
# and 8, each supply at one unit price (its average cost).
set(precos "0.85;0.30;12.40;38.90;1.75;150")
set(unidades "CX;KG;PC")
set(linhas)
foreach(i RANGE 1 50)
  math(EXPR m "(${i} - 1) % 6")
  math(EXPR material "901 + ${m}")
  list(GET precos ${m} preco)
  math(EXPR u "(${i} - 1) % 3")
  list(GET unidades ${u} unidade)
  math(EXPR almox "7 + (${i} + 1) % 2")
  math(EXPR seq "9100 + ${i}")
  math(EXPR qtd "${i} * 1375")
  math(EXPR total "${i} * 231125")
  math(EXPR conferida "${i} * 2469135")
  list(APPEND linhas "(${seq}, 501, ${material}, ${almox}, ${qtd} / 10, '${unidade}', ${total} / 100, ${preco}, ${conferida} / 100)")
endforeach()
list(JOIN linhas ", " valores)
host_flow_sql(
  "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA) VALUES (7, 1), (8, 1)"
  "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, UNIDADE_ENTRADA, VALOR_TOTAL, VALOR_UNITARIO, QUANTIDADE_CONFERIDA) VALUES ${valores}"
  "UPDATE VORTA_MAT.NOTA_ENTRADA SET DATA_EMISSAO = DATA_ENTRADA - 3, TOTAL_PRODUTOS = 98765.43, VALOR_TOTAL = 101234.5 WHERE SEQUENCIAL_NOTA_ENTRADA = 501"
  # Orders 2 to 9 of 2026 join 1/2026: tiers 'N', 'E' and one of neither
  # kind; COMPRADOR1 both authorises and buys, order 1's item has no buyer.
  "UPDATE VORTA_MAT.ORDEM_COMPRA SET TIPO_ALCADA = 'N', SEQUENCIAL_ALCADA = 1"
  "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, TIPO_ALCADA, SEQUENCIAL_ALCADA) VALUES (2, 2026, 1, 901, 'X', 1), (3, 2026, 1, 901, 'E', 2), (4, 2026, 1, 901, 'N', 1), (5, 2026, 1, 901, 'X', 2), (6, 2026, 1, 901, 'E', 1), (7, 2026, 1, 901, 'N', 2), (8, 2026, 1, 901, 'X', 1), (9, 2026, 1, 901, 'E', 2)"
  "INSERT INTO VORTA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA) VALUES (501, 9, 2026), (501, 2, 2026), (501, 3, 2026), (501, 4, 2026), (501, 5, 2026), (501, 6, 2026), (501, 7, 2026), (501, 8, 2026)"
  "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_MATERIAL, USUARIO) VALUES (2, 2026, 901, 'COMPRADOR2'), (3, 2026, 901, 'COMPRADOR3'), (4, 2026, 901, 'COMPRADOR0'), (5, 2026, 901, 'COMPRADOR1'), (6, 2026, 901, 'COMPRADOR2'), (7, 2026, 901, 'COMPRADOR3'), (8, 2026, 901, 'COMPRADOR0'), (9, 2026, 901, 'COMPRADOR1')"
  "INSERT INTO VORTA.USUARIO (USERNAME, USER_ID, SENHA_SALT, SENHA_HASH) VALUES ('ANA_APROVADORA', 101, 'x', 'x'), ('BRUNO_GERENTE', 102, 'x', 'x'), ('CARLA_DIRETORA', 103, 'x', 'x'), ('COMPRADOR1', 104, 'x', 'x')"
  "INSERT INTO VORTA_MAT.USUARIO_ALCADA (SEQUENCIAL_ALCADA, CODIGO_USUARIO) VALUES (1, 'BRUNO_GERENTE'), (2, 'CARLA_DIRETORA'), (2, 'FORA_DO_BANCO')"
  "INSERT INTO VORTA_MAT.USUARIO_ALCADA_ESPECIAL (SEQUENCIAL_ALCADA_ESPECIAL, CODIGO_USUARIO) VALUES (1, 'ANA_APROVADORA'), (2, 'COMPRADOR1')"
  # The company's logo, a bitmap of 4 by 2 red pixels.
  "UPDATE VORTA_FIS.EMPRESA SET LOGOTIPO = X'424D4E0000000000000036000000280000000400000002000000010018000000000018000000130B0000130B000000000000000000000000FF0000FF0000FF0000FF0000FF0000FF0000FF0000FF' WHERE CODIGO_EMPRESA = 1")
execute_process(
  COMMAND "${SQL}" --db "${DB}" -e "SELECT TO_CHAR(DATA_ENTRADA, 'DD/MM/YYYY') || '|' || TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY') DATAS FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501"
  OUTPUT_VARIABLE datas)
string(REGEX MATCH "([0-9/]+)\\|([0-9/]+)" _ "${datas}")
set(entrada "${CMAKE_MATCH_1}")
set(emissao "${CMAKE_MATCH_2}")

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_expect_seen("The report's dialog on the list's note"
  "> click Relatório\n== Nota de Entrada \\(TF_Rel_Nota_Entrada_Unica\\) ==\n[^=]*Nota de Entrada \\(disabled\\): \"501\"[^=]*Origem \\(disabled\\): \"1\"[^=]*\"Frigorífico Modelo Ltda\"")
host_flow_expect_seen("The receiving clerk's password, his name not his to change"
  "> click Recibo\n== Login \\(TF_Login_Confirmacao\\) ==\n[^=]*Usuário \\(disabled\\): \"DEMO\"")
host_flow_expect_seen("The printer dialog after the password"
  "> click OK\n-- TF_Login_Confirmacao closed\n<< TPrintDialog")

file(GLOB nota "${spool}/*-Nota_de_Entrada.pdf")
file(GLOB recibo "${spool}/*-Recibo_Materiais.pdf")
list(LENGTH nota n)
list(LENGTH recibo r)
if(NOT n EQUAL 1 OR NOT r EQUAL 1)
  message(FATAL_ERROR "The spool does not hold each report once: ${nota} ${recibo}\n${console}")
endif()

# The note's report: the header once, then the note's own item and the
# fifty, by their order on the note, over two pages.
string(REPLACE ".pdf" ".txt" texto "${nota}")
file(READ "${texto}" impresso)
foreach(esperado
    "Número | Empresa Origem | Empresa Destino | Entrada | Emissão | Total dos Itens | Total da Nota\n501 | 1 | 2 | ${entrada} | ${emissao} | 98.765,43 | 101.234,50\nM A T E R I A I S | C.Médio (R\\$)\nItem | Material | Almox. | Qtde. | Unid. | Total\n00901 | Sal grosso | 901 | 1.000,00 | 850,00 | 0,85\n00901 | Sal grosso | 007 | 137,50 | CX | 2.311,25 | 0,85\n00902 | Saco plástico 60x90 | 008 | 275,00 | KG | 4.622,50 | 0,30\n00903 | Detergente alcalino clorado | 007 | 412,50 | PC | 6.933,75 | 12,40\n"
    "\n00906 | Frete sobre compras | 008 | 6.600,00 | PC | 110.940,00 | 150,00\n00901 | Sal grosso | 007 | 6.737,50 | CX | 113.251,25 | 0,85\n[^\n]*Página: \\| 2\n"
    "\n00902 | Saco plástico 60x90 | 008 | 6.875,00 | KG | 115.562,50 | 0,30\nVORTA - Sistemas Corporativos \\| Emissão: \\| [^\n]*\\| Página: \\| 2\n$")
  if(NOT impresso MATCHES "${esperado}")
    message(FATAL_ERROR "The note's report lacks \"${esperado}\":\n${impresso}")
  endif()
endforeach()
pdf_palavras("${nota}" palavras)
# (x, y: millimetres from the sheet's corner: margins of 10 left and 5 top,
# the page header 13 high, so the header band starts 18 down.)
foreach(caso
    "1|Entrada|R|205|9.2" "1|Número|L|12.4|18.3" "1|Origem|L|43.3|18.5" "1|Destino|L|70.8|18.5"
    "1|Emissão|L|109.5|18.5" "1|Itens|L|145.2|18.5" "1|Nota|L|188.2|18.5"
    "1|501|L|12.4|22.8" "1|1|R|54|22.8" "1|2|R|81.5|22.8" "1|${entrada}|L|86.2|22.8"
    "1|${emissao}|L|109.5|22.8" "1|98.765,43|R|158.4|22.8" "1|101.234,50|R|202.8|22.8"
    "1|M|L|12.1|30.7" "1|(R$)|R|204.3|30.7" "1|Item|R|24.3|34.9" "1|Material|L|25.3|34.9"
    "1|Almox.|R|123.7|34.9" "1|Qtde.|R|142.8|34.9" "1|Unid.|L|144.9|34.9" "1|Total|R|183|34.9"
    # The second item, one line of 5.3 under the first.
    "1|00901|R|24.3|48.7" "1|Sal|L|25.3|48.7" "1|007|R|123.7|48.7" "1|137,50|R|142.8|48.7"
    "1|CX|L|144.7|48.7" "1|2.311,25|R|183|48.7" "1|0,85|R|204.2|48.7"
    "2|Entrada|R|205|9.2" "2|101.695,00|R|183|18" "2|115.562,50|R|183|49.8")
  string(REPLACE "|" ";" c "${caso}")
  list(GET c 0 pagina)
  list(GET c 1 palavra)
  list(GET c 2 borda)
  list(GET c 3 x)
  list(GET c 4 y)
  pdf_palavra_em("The note's report" "${palavras}" ${pagina} "${palavra}" ${borda} ${x} ${y})
endforeach()

# The receipt: the orders, who authorised and who bought them and who
# received the goods, every item counted, by the material's name, the
# header on each of its three pages.
string(REPLACE ".pdf" ".txt" texto "${recibo}")
file(READ "${texto}" impresso)
set(cabecalho "Recibo Materiais\nNota: \\| 501 \\| Autorizante Compra: \\| ANA_APROVADORA; BRUNO_GERENTE; CARLA_DIRETORA; COMPRADOR1; \nFornecedor: \\| 901 \\| - \\| Sal e Cia Insumos Ltda \\| Executor Compra: \\| COMPRADOR0; COMPRADOR1; COMPRADOR2; COMPRADOR3; ; \nO.C.: \\| 1/2026; 2/2026; 3/2026; 4/2026; 5/2026; 6/2026; 7/2026; 8/2026; 9/2026; \nReceptor Compra: \\| DEMO\nDt. Entrada: \\| ${entrada}\nItens\nCódigo \\| Material \\| Und. \\| Qtd. Nota \\| Qtd. Conferida\n")
# (Each list's "; " read as ", ", which a CMake list would split.)
string(REPLACE ";" "," cabecalho "${cabecalho}")
string(REPLACE ";" "," lido "${impresso}")
string(REGEX MATCHALL "${cabecalho}" cabecalhos "${lido}")
list(LENGTH cabecalhos vezes)
if(NOT vezes EQUAL 3)
  message(FATAL_ERROR "The receipt's header is not on its three pages (${vezes}):\n${impresso}")
endif()
foreach(esperado
    "\n903 \\| Detergente alcalino clorado \\| PC \\| 412,5 \\| 74.074,05\n"
    "\n901 \\| Sal grosso \\| 1000\n"
    "\n903 \\| Detergente alcalino clorado \\| PC \\| 6187,5 \\| 1.111.110,75\n"
    "\n904 \\| Sanitizante ácido peracético 5 L \\| CX \\| 6325 \\| 1.135.802,10\nVORTA[^\n]*Página: \\| 3\n$")
  if(NOT impresso MATCHES "${esperado}")
    message(FATAL_ERROR "The receipt lacks \"${esperado}\":\n${impresso}")
  endif()
endforeach()
pdf_palavras("${recibo}" palavras)
# (A word's ";" reads ",".)
# (Margins of 10, the page header 14 high: the column header starts 24
# down, the items 42.1 under it.)
foreach(caso
    "1|Materiais|R|287|15.3" "1|Nota:|L|10.5|26.9" "1|501|R|39.6|26.9" "1|Fornecedor:|L|10.5|32.5"
    "1|901|C|34.5|32.5" "1|-|L|42.3|32.5" "1|Sal|L|44.9|32.5" "1|O.C.:|L|10.5|38"
    "1|1/2026,|L|18.2|38" "1|Dt.|L|10.5|43.6" "1|${entrada}|C|40.35|43.6"
    "1|Compra:|R|155.5|26.9" "1|ANA_APROVADORA,|L|156.6|26.9" "1|Compra:|R|152|32.5"
    "1|COMPRADOR0,|L|152.9|32.5" "1|Compra:|R|152|38.3" "1|DEMO|L|152.9|38.3"
    "1|Itens|L|11.1|53.6" "1|Código|L|14.2|60" "1|Material|L|24.8|60" "1|Und.|L|139.6|60"
    "1|Nota|R|194.9|60" "1|Conferida|R|240.2|60"
    "1|903|R|22.9|66.1" "1|Detergente|L|24.8|66.1" "1|PC|L|139.6|66.1" "1|412,5|R|195.4|66.1"
    "1|74.074,05|R|240.4|66.1" "1|1237,5|R|195.4|71.1"
    "1|VORTA|L|9.5|195" "1|Emissão:|L|214.8|195" "1|Página:|L|263.2|195" "1|1|R|287|195"
    "3|Nota:|L|10.5|26.9" "3|ANA_APROVADORA,|L|156.6|26.9" "3|3|R|287|195")
  string(REPLACE "|" ";" c "${caso}")
  list(GET c 0 pagina)
  list(GET c 1 palavra)
  list(GET c 2 borda)
  list(GET c 3 x)
  list(GET c 4 y)
  pdf_palavra_em("The receipt" "${palavras}" ${pagina} "${palavra}" ${borda} ${x} ${y})
endforeach()

# The receipt's page frame shows the company's logo on each page; the
# note's report keeps the frame's own picture, none.
foreach(caso "${nota}|0" "${recibo}|3")
  string(REPLACE "|" ";" c "${caso}")
  list(GET c 0 pdf)
  list(GET c 1 esperadas)
  execute_process(COMMAND pdfimages -list "${pdf}" OUTPUT_VARIABLE imagens RESULT_VARIABLE status)
  string(REGEX MATCHALL "\n +[0-9]+ +[0-9]+ +image +4 +2 " logos "${imagens}")
  list(LENGTH logos vezes)
  if(NOT status EQUAL 0 OR NOT vezes EQUAL esperadas)
    message(FATAL_ERROR "${pdf} shows the logo ${vezes} times, not ${esperadas}:\n${imagens}")
  endif()
endforeach()

# A note without items has no receipt to print.
host_flow_sql("DELETE FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 502")
file(WRITE "${DB}.vazia.script" "row grd_NotasEntrada 1\nclick Recibo\ntype Senha demo\nclick OK\nanswer ok\nclick Sair\n")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${DB}.vazia.script")
file(REMOVE "${DB}.vazia.script")
host_flow_expect_seen("The receipt of note 7702 was not asked" "<< TPrintDialog")
file(GLOB recibos "${spool}/*-Recibo_Materiais.pdf")
list(LENGTH recibos r)
if(NOT r EQUAL 1)
  message(FATAL_ERROR "A note without items printed a receipt: ${recibos}")
endif()
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
