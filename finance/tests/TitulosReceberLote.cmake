# The receivable titles as their own screen: the branch's titles up to key
# 80002 searched, both ticked and their boletos made in one batch on an
# account in homologation, which keeps the configuration's key and a history
# row per boleto; then the list's comma-separated export and its printed
# listing, read from the spool. Once the account is homologated, a boleto
# whose configuration changed is refused with the divergence report.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")
# The installation's scrambler key, which the homologation key is kept under.
set(ENV{VORTA_CHAVE_CRIPTOGRAFA} "chave-da-planta")

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT executa_titulo_receber SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_expect_seen("The list opens on the open titles of every company"
  "Empresa: \"<Todas>\".*\\[x\\] Abertos.*\\| 1 \\| 1 \\| DUP.*\\| 2 \\| 80006 \\|")
host_flow_sql_row("UPDATE VORTA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = NULL WHERE ID_HOMOLOGACAO_BOLETO = 2")

file(READ "${SCRIPT}" passos)
string(REPLACE "@EXPORTACAO@" "${DB}.titulos" passos "${passos}")
file(WRITE "${DB}.script" "${passos}")
file(REMOVE "${DB}.titulos.csv")
host_flow_run(ON_SAME_DB EXPORT executa_titulo_receber SCRIPT "${DB}.script")
file(REMOVE "${DB}.script")

string(FIND "${console}" "> click Pesquisar\n> show\n" de)
string(FIND "${console}" "> tick cxGrid1 1 Gerar" ate)
math(EXPR tamanho "${ate} - ${de}")
string(SUBSTRING "${console}" ${de} ${tamanho} pesquisa)
host_flow_expect_seen("The search lists the branch's two titles up to the key"
  "\n   >   1\\| 2 \\| 80001 \\|[^\n]*\n       2\\| 2 \\| 80002 \\|[^\n]*\n    buttons" "${pesquisa}")
host_flow_expect_seen("The batch asks once for both titles, and each boleto tells the homologation"
  "<< confirmation: Confirma a geração dos boletos dos Títulos selecionados\\?.*== Impressão Boleto.*> click Imprime\n<< box [^\n]*: ATENÇÃO! Conta Corrente em Homologação!\n   answers: ok\n> answer ok\n.*<< box [^\n]*: ATENÇÃO! Conta Corrente em Homologação!\n   answers: ok\n> answer ok\n> show\n")
host_flow_last_show(lista)
host_flow_expect_seen("The list searched again shows both boletos made"
  "\\| 80001 \\|[^\n]*\\| \\[ \\] \\| Sim \\|\n[^\n]*\\| 80002 \\|[^\n]*\\| \\[ \\] \\| Sim \\|" "${lista}")
host_flow_expect_seen("The export says so" "<< information: Arquivo gerado !")

string(CONCAT query
  "SELECT B.SEQUENCIAL_TITULO_RECEBER CHAVE, T.NUMERO_TITULO_BANCO, B.ORIGEM, B.VALOR_BOLETO, "
  "B.JUSTIFICATIVA FROM VORTA_FIN.TITULO_RECEBER_BOLETO B JOIN VORTA_FIN.TITULO_RECEBER T "
  "ON T.SEQUENCIAL_TITULO_RECEBER = B.SEQUENCIAL_TITULO_RECEBER ORDER BY 1")
host_flow_expect_rows("One boleto per ticked title, each with the account's next number" "${query}" [=[
CHAVE | NUMERO_TITULO_BANCO | ORIGEM | VALOR_BOLETO | JUSTIFICATIVA
------+---------------------+--------+--------------+------------------------------
80001 | 501                 | M      |          100 | Boletos do lote de fim de mês
80002 | 502                 | M      |          200 | Boletos do lote de fim de mês
(2 rows)
]=])
string(CONCAT query
  "SELECT ID_HOMOLOGACAO_BOLETO ID, HOMOLOGADO, CASE WHEN LENGTH(CHAVE_BOLETO) > 100 THEN 'guardada' END CHAVE, "
  "USUARIO_CHAVE_BOLETO USUARIO, VERSAO_CHAVE_BOLETO VERSAO FROM VORTA_FIN.HOMOLOGACAO_BOLETO ORDER BY 1")
host_flow_expect_rows("The account in homologation keeps the key of its configuration" "${query}" [=[
ID | HOMOLOGADO | CHAVE    | USUARIO | VERSAO
---+------------+----------+---------+-------
 1 |          1 |          |         |
 2 |          0 | guardada | DEMO    |      1
(2 rows)
]=])
string(CONCAT query
  "SELECT SEQUENCIAL_CONTA_CORRENTE CONTA, ID_ESPECIE_COBRANCA ESPECIE, TIPO, "
  "SEQUENCIAL_TITULO_RECEBER CHAVE, USUARIO FROM VORTA_FIN.HISTORICO_HOMOLOGACAO ORDER BY 4")
host_flow_expect_rows("A history row per boleto of the account in homologation" "${query}" [=[
CONTA | ESPECIE | TIPO | CHAVE | USUARIO
------+---------+------+-------+--------
    2 |       1 | B    | 80001 | DEMO
    2 |       1 | B    | 80002 | DEMO
(2 rows)
]=])

if(NOT EXISTS "${DB}.titulos.csv")
  message(FATAL_ERROR "The export wrote no ${DB}.titulos.csv")
endif()
file(READ "${DB}.titulos.csv" csv)
set(data "[0-3][0-9]/[01][0-9]/20[0-9][0-9]")
set(esperado
  "^Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,Vencimento Original ,Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança \r?\n"
  "2,80001,DUP,1/1,Casa de Carnes Central Ltda,11,3100,${data},${data},${data},100.00,,,, Boleto Bancário\r?\n"
  "2,80002,DUP,2/1,Casa de Carnes Central Ltda,11,3100,${data},${data},${data},200.00,,,, Boleto Bancário\r?\n?$")
string(CONCAT esperado ${esperado})
host_flow_expect_seen("The export holds the header and one line per title" "${esperado}" "${csv}")
file(REMOVE "${DB}.titulos.csv")

# The spool: the two boletos, then the listing.
file(GLOB boletos "${spool}/vorta/spool/*-Merge.pdf")
list(SORT boletos)
list(LENGTH boletos quantos)
if(NOT quantos EQUAL 2)
  message(FATAL_ERROR "Two boleto prints were expected, got: ${boletos}")
endif()
foreach(par "0;09/00000000501-3" "1;09/00000000502-1")
  list(GET par 0 i)
  list(GET par 1 numero)
  list(GET boletos ${i} pdf)
  execute_process(COMMAND pdftotext -layout "${pdf}" - OUTPUT_VARIABLE texto)
  host_flow_expect_seen("The boleto ${pdf} carries its bank number" "${numero}" "${texto}")
endforeach()
file(GLOB listagem "${spool}/vorta/spool/*-Listagem_de_Títulos_a_Receber.pdf")
if(NOT listagem)
  message(FATAL_ERROR "The listing was not printed")
endif()
execute_process(COMMAND pdftotext -layout ${listagem} - OUTPUT_VARIABLE texto)
foreach(visto
    "Listagem de Títulos a Receber"
    "Empresa: \\(02\\) Frigorífico Modelo Ltda - Filial Goiânia"
    "2 +80001 +DUP +1/1 +Casa de Carnes Central Ltda +${data} +${data} +100,00 +0,00 +100,00"
    "2 +80002 +DUP +2/1 +Casa de Carnes Central Ltda +${data} +${data} +200,00 +0,00 +200,00"
    "Total +300,00 +0,00 +300,00"
    "DEMO")
  host_flow_expect_seen("The printed listing" "${visto}" "${texto}")
endforeach()

# The account homologated, then its bank's payment place changed.
host_flow_sql_row(
    "UPDATE VORTA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = 1 WHERE ID_HOMOLOGACAO_BOLETO = 2"
    "UPDATE VORTA_FIN.BANCO SET LOCAL_PAGAMENTO = 'SOMENTE NO BANCO MODELO' WHERE CODIGO_BANCO = 237")
host_flow_run(ON_SAME_DB EXPORT executa_titulo_receber
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/titulos_receber_divergencia.script")
host_flow_expect_seen("The batch shows the divergence report"
  "> click Imprime\n-- TF_Titulo_Receber_Novo_Detalhe_Boleto closed\n== Visualização \\(TF_Preview\\) ==\n.*Página: \"Divergências Homologação Boleto / Empresa: \\| \\(02\\)Frigorífico Modelo Ltda - Filial Goiânia / Banco: \\| 237 - Banco Modelo / .* / Campo Alterado \\| Valor Antigo \\| Valor Novo / Local Pagamento \\| SOMENTE NO BANCO MODELO / Usuário: \\| DEMO")
host_flow_expect_seen("The title's \"Gerado\" cell shows why it has no boleto"
  "> click cxGrid1 1 Gerado\n== Detalhes Inconsistência.*\\| Inconsistência \\|\n *>   1\\| Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada! \\|")
string(CONCAT query
  "SELECT SEQUENCIAL_CONTA_CORRENTE CONTA, ID_ESPECIE_COBRANCA ESPECIE, SEQUENCIAL_TITULO_RECEBER CHAVE, "
  "CAMPO_ALTERADO, VALOR_ANTIGO, VALOR_NOVO FROM VORTA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO")
host_flow_expect_rows("The changed field is the divergence" "${query}" [=[
CONTA | ESPECIE | CHAVE | CAMPO_ALTERADO  | VALOR_ANTIGO | VALOR_NOVO
------+---------+-------+-----------------+--------------+------------------------
    2 |       1 | 80003 | Local Pagamento |              | SOMENTE NO BANCO MODELO
(1 row)
]=])
host_flow_expect_rows("The refused title gets no boleto"
  "SELECT COUNT(*) N FROM VORTA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 80003" [=[
N
-
0
(1 row)
]=])
file(REMOVE_RECURSE "${spool}")
