# Two titles converted into two promissory notes of their total: the new
# titles, the conversion with its origin and destination items, the origin
# titles settled by the conversion type, and the note of each new title.
include(${CMAKE_CURRENT_LIST_DIR}/LiquidacaoDemo.cmake)

liquidacao_prepara()
liquidacao_executa("${SCRIPT}")
host_flow_after(segundo "> click Adiciona" 2)
host_flow_expect_seen("The second new title is not offered what is left"
  "^== Detalhes Recebimento [^\n]*\n(  [^\n]*\n)*  Espécie: \"NPR\"\n(  [^\n]*\n)*  Valor: \"400,00\"" "${segundo}")
host_flow_after(nota "> click Imprime" 1)
host_flow_expect_seen("The new title's promissory note"
  "^== Visualização [^\n]*\n(  [^\n]*\n)*  Página: \"Vencimento \\| 28 \\| de \\| Fevereiro \\| de \\| 2027 / Nº \\| [0-9]+ \\| R\\$400,00 / Ao \\(s\\) \\| Vinte e oito  dia\\(s\\) do mês de Fevereiro do ano de Dois mil e vinte e sete   \\*[^\n]*Quatrocentos reais \\*[^\n]*Emitente: \\| Casa de Carnes Central Ltda"
  "${nota}")
host_flow_after(liquidados "> click Executa Consulta" 1)
host_flow_expect_seen("The day's settled titles do not list the conversion with its origin titles"
  "\\| CONV\\. \\| [0-9]+ \\| CONVERSÃO DE TÍTULOS \\| 700,00 \\|.*\\[Imprime\\].*\\| DUP \\| 3/1 \\|.*\\| DUP \\| 4/1 \\|"
  "${liquidados}")
host_flow_after(notas "> click Imprime" 2)
host_flow_expect_seen("The conversion's notes" "^== Visualização [^\n]*\n(  [^\n]*\n)*  Página 1 de 2\n" "${notas}")

host_flow_expect_rows("The new titles"
  "SELECT CODIGO_ESPECIE, VALOR, TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') VENCIMENTO, CODIGO_CLIENTE, CODIGO_EMPRESA, ORIGEM, NUMERO_TITULO_BANCO FROM VORTA_FIN.TITULO_RECEBER WHERE ORIGEM = 'D' ORDER BY DATA_VENCIMENTO" [=[
CODIGO_ESPECIE | VALOR | VENCIMENTO | CODIGO_CLIENTE | CODIGO_EMPRESA | ORIGEM | NUMERO_TITULO_BANCO
---------------+-------+------------+----------------+----------------+--------+--------------------
NPR            |   300 | 31/01/2027 |             11 |              2 | D      | .
NPR            |   400 | 28/02/2027 |             11 |              2 | D      | .
(2 rows)
]=])
host_flow_expect_rows("The conversion's items"
  "SELECT C.CODIGO_CLIENTE, I.SEQUENCIAL_TITULO_ORIGEM, T.VALOR DESTINO FROM VORTA_FIN.CONVERSAO_TITULO_RECEBER C JOIN VORTA_FIN.ITEM_CONVERSAO_RECEBER I ON I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO LEFT JOIN VORTA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_DESTINO ORDER BY 2, 3" [=[
CODIGO_CLIENTE | SEQUENCIAL_TITULO_ORIGEM | DESTINO
---------------+--------------------------+--------
            11 |                    80003 |
            11 |                    80004 |
            11 |                          |     300
            11 |                          |     400
(4 rows)
]=])
host_flow_expect_rows("The converted titles" "${liquidacao_titulos}" [=[
SEQUENCIAL_TITULO_RECEBER | BAIXA | VALOR_RECEBIDO | CODIGO_TIPO_BAIXA
--------------------------+-------+----------------+------------------
                    80001 |       |                |
                    80002 |       |                |
                    80003 | hoje  |            300 |                 4
                    80004 | hoje  |            400 |                 4
(4 rows)
]=])
