# The settlement statement of layout B over order 4's two batch sequences,
# printed and read back from the spool: each sequence's page closes with
# its own batches' carcass-finish summary, its batch's fetal weighings and
# the Fundesa caption of its batch, the first page as well as the last.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")

# Batch 1 (sequence 1, four heads, 908 kg) with a fetus weighed on carcass
# 3 and a Fundesa levied by a settlement of its own; batch 5 (sequence 2,
# two heads, 442 kg) without either; both in settlement 2.
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}" -e "UPDATE VORTA_PEC.PARAMETROS SET LAYOUT_ACERTO = 'B'"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The statement's layout was not set: ${saida}${erros}")
endif()
foreach(comando IN ITEMS
    "UPDATE VORTA_PEC.RECEBIMENTO_GADO SET ID_PROPRIEDADE_RURAL = 601, ID_ENTIDADE = 601 WHERE ID_RECEBIMENTO_GADO = 1"
    "INSERT INTO VORTA_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE, DATA, SEQUENCIA, QUANTIDADE, DATA_INICIO) VALUES (5, 4, 2, DATE '2026-12-30', 2, 2, TO_DATE('30/12/2026 09:15', 'DD/MM/YYYY HH24:MI'))"
    "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, PESO1, PESO2, CARCACA1, CARCACA2, ID_ESPECIE_GADO, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO) VALUES (201, 5, 110, 111, 1, 2, 2, 3, 24, 54)"
    "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, PESO1, PESO2, CARCACA1, CARCACA2, ID_ESPECIE_GADO, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO) VALUES (202, 5, 110, 111, 3, 4, 2, 3, 24, 54)"
    "INSERT INTO VORTA_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, ID_ITEM_RECEBIMENTO_GADO, NUMERO_CURRAL, QUANTIDADE, QUANTIDADE_MORTO) VALUES (5, 5, 2, 'C07', 2, 0)"
    "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_TIPIFICACAO_GADO, TIPO_PESO, QUANTIDADE, QUANTIDADE_ACERTO, PESO, DESCONTO_PESO, DESCONTO, PERCENTUAL_APROVEITAMENTO, PESO_LIQUIDO, VALOR_UNITARIO, ID_ESPECIE_GADO_NOTA, ESPECIE_PAUTA, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, VALOR_UNITARIO_ORIGINAL) VALUES (20, 5, 54, 'M', 2, 2, 442, 0, 0, 100, 442, 295, 2, 2, 3, 24, 295)"
    "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ENCERRADO, CANCELADO, ID_ORDEM_COMPRA_GADO, VALOR_ADIANTAMENTO) VALUES (2, 0, 0, 4, 1000)"
    "INSERT INTO VORTA_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE, ID_ACERTO_LOTE) VALUES (2, 1, 21)"
    "INSERT INTO VORTA_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE, ID_ACERTO_LOTE) VALUES (2, 5, 22)"
    "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ENCERRADO, CANCELADO, ID_ORDEM_COMPRA_GADO, VALOR_FUNDESA_CABECA) VALUES (3, 0, 0, 4, 2)"
    "INSERT INTO VORTA_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE, ID_ACERTO_LOTE) VALUES (3, 1, 31)"
    "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, SEQUENCIA_ABATE, DATA_ABATE, ID_LOTE_ABATE, ID_CARCACA_PESAGEM, SEXO, CODIGO_EMPRESA) VALUES (3, 3, DATE '2026-12-30', 1, 3, 'F', 1)"
    "INSERT INTO VORTA_PEC.PESAGEM_FETO (ID_PESAGEM_FETO, ID_REGISTRO_ABATE, PESO, TARA) VALUES (1, 3, 12.4, 0.6)")
  host_flow_sql("${comando}")
endforeach()

host_flow_run(ON_SAME_DB EXPORT executa_ordem_compra)

set(base "${spool}/vorta/spool/1-Acerto")
if(NOT EXISTS "${base}.txt" OR NOT EXISTS "${base}.pdf")
  file(GLOB havia "${spool}/vorta/spool/*")
  message(FATAL_ERROR "The statement was not printed: ${havia}\n${console}")
endif()
file(READ "${base}.txt" texto)
string(ASCII 12 quebra)
string(REPLACE "${quebra}" ";" paginas "${texto}")
list(LENGTH paginas n)
if(NOT n EQUAL 2)
  message(FATAL_ERROR "The statement has ${n} pages, not one per sequence:\n${texto}")
endif()
list(GET paginas 0 primeira)
list(GET paginas 1 segunda)

# Each page: its sequence, its batches' summary, its batch's fetuses and
# its Fundesa caption.
host_flow_expect_seen("The first page is not sequence 1's" "Lote / Sequencia: \\| 1 / 1\n"
  "${primeira}")
host_flow_expect_seen("Sequence 1's page does not sum up its own four carcasses" [=[
Resumo por Acabamento de Carcaça
Valor Líquido: \| 25\.972,67
Qualidade \| Qtde\. \| % \| Líquido \| Média kg \| Média @
Normal \| 4,00 \| 100,00 \| 908,00 \| 227,00 \| 15,13
]=] "${primeira}")
host_flow_expect_seen("Sequence 1's page lacks its batch's fetus" [=[
Sequência Carcaça \| Peso Líquido \| Tara \| Peso Bruto
Funrural: \| 0,00
3 \| 12,400 \| 0,600 \| 13,000
Fundesa \| 8,00
]=] "${primeira}")
host_flow_expect_seen("The second page is not sequence 2's" "Lote / Sequencia: \\| 2 / 2\n"
  "${segunda}")
host_flow_expect_seen("Sequence 2's page does not sum up its own two carcasses" [=[
Sequência Carcaça \| Peso Líquido \| Tara \| Peso Bruto
Funrural: \| 0,00
FundePec: \| 0,00
FundeInfra \| 0,00
Resumo por Acabamento de Carcaça
Valor Líquido: \| 25\.980,67
Qualidade \| Qtde\. \| % \| Líquido \| Média kg \| Média @
Normal \| 2,00 \| 100,00 \| 442,00 \| 221,00 \| 14,73
]=] "${segunda}")

# The PDF the rancher gets says the same, page by page.
set(paginasPdf 1 2)
set(resumos "Normal +4,00 +100,00 +908,00 +227,00 +15,13"
            "Normal +2,00 +100,00 +442,00 +221,00 +14,73")
foreach(pagina resumo IN ZIP_LISTS paginasPdf resumos)
  execute_process(COMMAND pdftotext -layout -f ${pagina} -l ${pagina} "${base}.pdf" -
                  OUTPUT_VARIABLE pdf RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pdftotext could not read ${base}.pdf")
  endif()
  host_flow_expect_seen("Page ${pagina} of the PDF does not sum up its own carcasses"
    "\n *${resumo} *\n" "${pdf}")
endforeach()

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${spool}")
