# The slaughter romaneio of order 4's batch, printed from the order detail
# in the banded layouts H, N and M and read back from the spool: every summary
# starts under the last line of the one before it, in the text the printer
# received and in the PDF, nothing printed over another line; layout M's
# observation and tables are printed whole, no word over another.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PalavrasPdf.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")

function(romaneio_layout layout)
  execute_process(
    COMMAND "${SQL}" ${ARGN} -e
      "UPDATE VORTA.CONFIG_VORTA SET LAYOUT_ROMANEIO_ORDEM_COMPRA = '${layout}'"
    RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
  if(NOT status EQUAL 0 OR NOT saida MATCHES "^1 row")
    message(FATAL_ERROR "The romaneio layout was not set to ${layout}: ${saida}${erros}")
  endif()
endfunction()

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
romaneio_layout(LAYOUT_H --demo "${DB}")
host_flow_run(ON_SAME_DB EXPORT executa_ordem_compra)
romaneio_layout(LAYOUT_N --db "${DB}")
host_flow_run(ON_SAME_DB EXPORT executa_ordem_compra)
romaneio_layout(LAYOUT_M --db "${DB}")
# Layout M's title band holds the batch's observation whole, however long.
set(observacao "Animais com hematoma no quarto traseiro; conferir pesagem da carcaça 3 com o fiscal do serviço de inspeção antes de enviar o romaneio ao pecuarista e ao assessor")
execute_process(
  COMMAND "${SQL}" --db "${DB}" -e
    "UPDATE VORTA_PEC.LOTE_ABATE SET OBSERVACOES = '${observacao}' WHERE ID_LOTE_ABATE = 1"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "^1 row")
  message(FATAL_ERROR "The batch's observation was not set: ${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_ordem_compra)

# Reads a job of the spool: its text and the PDF's layout text.
function(trabalho nome texto pdf)
  set(base "${spool}/vorta/spool/${nome}")
  if(NOT EXISTS "${base}.txt" OR NOT EXISTS "${base}.pdf")
    file(GLOB havia "${spool}/vorta/spool/*")
    message(FATAL_ERROR "The spool lacks ${nome}: ${havia}")
  endif()
  file(READ "${base}.txt" t)
  execute_process(COMMAND pdftotext -layout "${base}.pdf" - OUTPUT_VARIABLE p
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pdftotext could not read ${base}.pdf")
  endif()
  set(${texto} "${t}" PARENT_SCOPE)
  set(${pdf} "${p}" PARENT_SCOPE)
endfunction()

# Fails when two words of the PDF's first page overlap: a text printed over
# another, or running into the next column (pdftotext's word boxes).
function(expect_no_overlap what pdf)
  ler_palavras_pdf("${pdf}" 1)
  if(ultima LESS 1)
    message(FATAL_ERROR "${what}: the page holds no words")
  endif()
  # Each box a quarter of a point smaller on every side (thousandths of a
  # point): lines set close, whose boxes only touch, do not count.
  foreach(i RANGE ${ultima})
    math(EXPR x0_${i} "${x0_${i}} + 250")
    math(EXPR y0_${i} "${y0_${i}} + 250")
    math(EXPR x1_${i} "${x1_${i}} - 250")
    math(EXPR y1_${i} "${y1_${i}} - 250")
  endforeach()
  set(sobrepostas "")
  foreach(i RANGE ${ultima})
    math(EXPR k "${i} + 1")
    if(k GREATER ultima)
      break()
    endif()
    foreach(j RANGE ${k} ${ultima})
      if(x0_${i} LESS x1_${j} AND x0_${j} LESS x1_${i} AND y0_${i} LESS y1_${j}
         AND y0_${j} LESS y1_${i})
        string(APPEND sobrepostas "\n  \"${t_${i}}\" and \"${t_${j}}\"")
      endif()
    endforeach()
  endforeach()
  if(NOT sobrepostas STREQUAL "")
    message(FATAL_ERROR "${what}: texts printed over one another:${sobrepostas}")
  endif()
endfunction()

# Fails unless `text` holds these lines (regular expressions) in this
# order, each whole on a line of its own; blank lines may part them.
function(expect_lines what text)
  set(pattern "(^|\n) *")
  set(primeira TRUE)
  foreach(linha IN LISTS ARGN)
    if(NOT primeira)
      string(APPEND pattern " *\n[ \n]*")
    endif()
    set(primeira FALSE)
    string(APPEND pattern "${linha}")
  endforeach()
  string(APPEND pattern " *(\n|$)")
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: the lines are not each on their own:\n${text}")
  endif()
endfunction()

# Layout H: the weight classes under the carcass total, the species under
# the classes' last line, the head count under the species.
trabalho(1-Romaneio_de_Abate texto pdf)
host_flow_expect_seen("Layout H's summaries in the printed text" [=[
TOTAL \| 453,00 \| 455,00 \| 908,00
Total Geral
Espécie \| CG \| Classificação Kg \| Quantidade \| Peso \| Média
Boi Gordo \| Boi acima de 16@ \| 1,0 \| 263,50 \| 263,50
Boi Gordo \| Boi até 16@ \| 1,0 \| 236,50 \| 236,50
2,0 \| 500,00 \| 250,00
Vaca Gorda \| Vaca \| 2,0 \| 408,00 \| 204,00
2,0 \| 408,00 \| 204,00
Espécie \| Quantidade \| Peso \| Média
Boi Gordo \| 2 \| 500,00 \| 250,00
Vaca Gorda \| 2 \| 408,00 \| 204,00
Quantidade de Animais \| 4 \| Total \| 908,00 \| Kg \| Média \| 227,00 \| Kg
]=] "${texto}")
expect_lines("Layout H's summaries in the PDF" "${pdf}"
  "Vaca Gorda +Vaca +2,0 +408,00 +204,00"
  "2,0 +408,00 +204,00"
  "Espécie +Quantidade +Peso +Média"
  "Boi Gordo +2 +500,00 +250,00"
  "Vaca Gorda +2 +408,00 +204,00"
  "Quantidade de Animais +4 Total +908,00 Kg +Média +227,00 Kg")

# Layout N: the occurrences, the slaughter summary and the negotiation one
# under the other.
trabalho(2-Romaneio_Abate texto pdf)
host_flow_expect_seen("Layout N's sub-reports in the printed text" [=[
Ocorrências Abate
Seq\. \| Espécie \| Ocorrência \| Descrição \| Desconto \(Kg\)
0,00
Resumo do Abate
Espécie \| Destino \| Classificação \| Idade \| Qualidade \| Cabeças \| Peso
Boi Gordo \| Normal \| Boi acima de 16@ \| Normal \| 1 \| 263,50
Boi Gordo \| Normal \| Boi até 16@ \| Normal \| 1 \| 236,50
Vaca Gorda \| Normal \| Vaca \| Normal \| 2 \| 408,00
4 \| 908,00
Espécie \| Destino \| Cabeças \| Peso Bruto \| Ocorrências \(Kg\) \| Peso Líquido \| Valor \(\) \| Total Bruto \| Funrural \| Fundesa \| Valor Líquido
0 \| 0,00 \| 0,00 \| 0,00 \| 0,00 \| 0,00 \| 0,00 \| 0,00
]=] "${texto}")
expect_lines("Layout N's sub-reports in the PDF" "${pdf}"
  "Ocorrências Abate"
  "Seq\\. +Espécie +Ocorrência +Descrição +Desconto \\(Kg\\)"
  "0,00"
  "Resumo do Abate"
  "Espécie +Destino +Classificação +Idade +Qualidade +Cabeças +Peso"
  "Boi Gordo +Normal +Boi acima de 16@ +Normal +1 +263,50"
  "Boi Gordo +Normal +Boi até 16@ +Normal +1 +236,50"
  "Vaca Gorda +Normal +Vaca +Normal +2 +408,00"
  "4 +908,00"
  "Espécie +Destino +Cabeças +Peso Bruto +Ocorrências \\(Kg\\) +Peso Líquido +Valor \\(\\) +Total Bruto +Funrural +Fundesa +Valor Líquido")

# Layout M: after the species' tables and their total, the animals and then
# the condemned carcasses.
trabalho(3-Romaneio_de_Abate texto pdf)
host_flow_expect_seen("Layout M's header lacks the reception's rancher and farm" [=[
Pecuarista: \| Antônio Carlos da Silva \| Lote: \| 1
Propriedade: \| Fazenda Santa Rita \| OC: \| 4
Cidade: \| Uberaba \| UF: \| MG \| Data: \| [0-9/]+
]=] "${texto}")
host_flow_expect_seen("Layout M's closing blocks in the printed text" [=[
Total Geral: \| 0004\.0 \| 908,00 \| Total Geral: \| 60,533
Animal \| Valor T\.
Boi Gordo \| 10\.400,000
Vaca Gorda \| 7\.888,000
Total Romaneio \| 18\.288,000
Condenados
Total Condenados: \| 0 \| 0,0
]=] "${texto}")
expect_no_overlap("Layout M's first page" "${spool}/vorta/spool/3-Romaneio_de_Abate.pdf")
# Nothing cut where the page has room: the observation, wrapped, and the
# tables' titles and class names.
string(REGEX REPLACE "[ \n]+" " " corrido "${pdf}")
foreach(inteiro "OBS: ${observacao}"
        "Classificação Qtd Peso Média Média@ Valor@ Total@ Tipificação Qtd Peso"
        "Qualidade Qtd Peso Média"
        "Boi acima de 16@ 0001.0 263,50 263,50 17,567 312,000 17,567"
        "Total Produto: 0002.0 500,00 33,334")
  string(FIND "${corrido}" "${inteiro}" em)
  if(em EQUAL -1)
    message(FATAL_ERROR "Layout M does not print \"${inteiro}\" whole:\n${pdf}")
  endif()
endforeach()
expect_lines("Layout M's closing blocks in the PDF" "${pdf}"
  "Total Geral: +0004\\.0 +908,00 +Total Geral: +60,533"
  "Animal +Valor T\\."
  "Boi Gordo +10\\.400,000"
  "Vaca Gorda +7\\.888,000"
  "Total Romaneio +18\\.288,000"
  "Condenados"
  "Total Condenados: +0 +0,0")

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${spool}")
