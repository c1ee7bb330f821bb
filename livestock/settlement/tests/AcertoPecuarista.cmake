# A clerk settles the demo's order 7 on the settlement screens and then
# makes the real settlement of order 8; the database holds the incoming note
# with its cattle item, taxes, advance and payment titles, the settlement
# closed and released again, and the real settlement with its payment form;
# the spooled promissory notes and receipts carry their texts.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")
host_flow_run(EXPORT Ex_F_Faturamento)

host_flow_expect_seen("The settlement did not take the lot at the funrural of 2.25 %"
  "Funrural \\(-\\): \"R\\$ 1\\.309,50\"")
host_flow_expect_seen("The advance was not deducted"
  "Total Pagar: \"R\\$ 46\\.890,50\"")
host_flow_expect_seen("The closed settlement did not offer its release"
  "\\[Liberar\\]")

host_flow_expect_rows("The settlements"
  "SELECT A.ID_ORDEM_COMPRA_GADO ORDEM, A.SITUACAO_ACERTO SITUACAO, A.VALOR_BRUTO, A.VALOR_FUNRURAL, A.VALOR_ADIANTAMENTO, A.VALOR_LIQUIDO, A.ENCERRADO, N.NOTA_ENTRADA NOTA, N.VALOR_TOTAL, N.SEQUENCIAL_CATEGORIA_ENTRADA CATEGORIA FROM VORTA_PEC.ACERTO A LEFT JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA WHERE A.ID_ORDEM_COMPRA_GADO IN (7, 8) ORDER BY A.ID_ORDEM_COMPRA_GADO" [=[
ORDEM | SITUACAO | VALOR_BRUTO | VALOR_FUNRURAL | VALOR_ADIANTAMENTO | VALOR_LIQUIDO | ENCERRADO | NOTA | VALOR_TOTAL | CATEGORIA
------+----------+-------------+----------------+--------------------+---------------+-----------+------+-------------+----------
    7 | C        |     56890.5 |         1309.5 |              10000 |       46890.5 |         0 |    1 |     56890.5 |         3
    8 | R        |       24360 |              0 |                  0 |         24360 |         0 |      |             |
(2 rows)
]=])

host_flow_expect_rows("The note's cattle item"
  "SELECT I.ID_ESPECIE_GADO ESPECIE, I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL, I.CODIGO_UNIDADE_MEDIDA UNIDADE FROM VORTA_PEC.ITEM_ESPECIE_NOTA I JOIN VORTA_PEC.ACERTO A ON A.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA WHERE A.ID_ORDEM_COMPRA_GADO = 7" [=[
ESPECIE | QUANTIDADE | VALOR_UNITARIO | VALOR_TOTAL | UNIDADE
--------+------------+----------------+-------------+--------
      1 |         10 |        5689.05 |     56890.5 | CB
(1 row)
]=])

host_flow_expect_rows("The note's taxes"
  "SELECT T.CODIGO_TIPO_IMPOSTO IMPOSTO, T.ALIQUOTA, T.IMPOSTO_CREDITADO VALOR FROM VORTA_MAT.TRIBUTACAO_ENTRADA T JOIN VORTA_PEC.ACERTO A ON A.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA WHERE A.ID_ORDEM_COMPRA_GADO = 7 ORDER BY T.CODIGO_TIPO_IMPOSTO" [=[
IMPOSTO | ALIQUOTA | VALOR
--------+----------+-------
      1 |        0 |      0
      9 |     2.25 | 1309.5
(2 rows)
]=])

host_flow_expect_rows("The advance on the note"
  "SELECT X.CODIGO_EMPENHO EMPENHO, X.VALOR, CASE WHEN X.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR THEN 'TITULO DO ADIANTAMENTO' END TITULO FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA X JOIN VORTA_PEC.ACERTO A ON A.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA JOIN VORTA_FIN.TITULO_PAGAR T ON T.NUMERO_TITULO = 'ADT-OC7' WHERE A.ID_ORDEM_COMPRA_GADO = 7" [=[
EMPENHO | VALOR | TITULO
--------+-------+-----------------------
     33 | 10000 | TITULO DO ADIANTAMENTO
(1 row)
]=])

host_flow_expect_rows("The payment forms and their titles"
  "SELECT A.ID_ORDEM_COMPRA_GADO ORDEM, F.SITUACAO_PAGAMENTO SITUACAO, F.PERCENTAGEM, F.VALOR, F.CODIGO_EMPENHO EMPENHO, T.VALOR TITULO, CASE WHEN F.DATA = TRUNC(SYSDATE) THEN 'HOJE' WHEN F.DATA = TRUNC(SYSDATE) + 30 THEN '30 DIAS' END VENCIMENTO FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO F JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = F.ID_ACERTO LEFT JOIN VORTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR WHERE A.ID_ORDEM_COMPRA_GADO IN (7, 8) ORDER BY A.ID_ORDEM_COMPRA_GADO, F.DATA" [=[
ORDEM | SITUACAO | PERCENTAGEM | VALOR    | EMPENHO | TITULO   | VENCIMENTO
------+----------+-------------+----------+---------+----------+-----------
    7 | C        |          50 | 23445.25 |      31 | 23445.25 | HOJE
    7 | C        |          50 | 23445.25 |      32 | 23445.25 | 30 DIAS
    8 | R        |         100 |    24360 |      31 |          | HOJE
(3 rows)
]=])

# What the printer received: the promissory notes and the receipts of
# order 7 (two payment forms, two copies each), then order 8's note.
file(GLOB impressos "${spool}/vorta/spool/*.txt")
list(SORT impressos)
list(LENGTH impressos quantos)
if(NOT quantos EQUAL 3)
  message(FATAL_ERROR "Expected three print jobs, got: ${impressos}")
endif()
list(GET impressos 0 promissorias)
list(GET impressos 1 recibos)
list(GET impressos 2 real)
file(READ "${promissorias}" texto)
host_flow_expect_seen("The promissory notes of order 7"
  "Nota Promissória [^\n]*\nNúmero \\| Não Negociável[^\n]*\nR\\$ \\| 23\\.445,25\n[^\n]*dia\\(s\\) do mes de[^\n]*\npagarei  \\| por esta única via de  \\| NOTA PROMISSÓRIA  \\| a \\| Antônio Carlos da Silva\nCNPJ/CPF Nº  \\| 123\\.456\\.789-09[^\n]*\n\\(VINTE E TRÊS MIL, QUATROCENTOS E QUARENTA E CINCO REAIS E VINTE E CINCO CENTAVOS\\)"
  "${texto}")
# Each note's second copy, crossed by its "Cópia".
foreach(marca "\n2ª Via\n" "\nCópia\n")
  string(REGEX MATCHALL "${marca}" copias "${texto}")
  list(LENGTH copias n)
  if(NOT n EQUAL 2)
    message(FATAL_ERROR "Expected a second copy of each of the two notes:\n${texto}")
  endif()
endforeach()
file(READ "${recibos}" texto)
host_flow_expect_seen("The receipts of order 7"
  "DECLARO, para os devidos fins de direito, ter recebido da firma\nFrigorífico Modelo Ltda\na importância líquida de \\| R\\$ \\| 23\\.445,25\n[^\n]*\nreferente ao pagamento de \\| parcial do total líquido da NFF 1 de "
  "${texto}")
host_flow_expect_seen("The receipt's last instalment is the balance"
  "referente ao pagamento de \\| saldo do total líquido da NFF 1 de " "${texto}")
file(READ "${real}" texto)
host_flow_expect_seen("The promissory note of the real settlement"
  "R\\$ \\| 24\\.360,00\n[^\n]*\npagarei [^\n]*Maria Aparecida Borges\nCNPJ/CPF Nº  \\| 987\\.654\\.321-00" "${texto}")
