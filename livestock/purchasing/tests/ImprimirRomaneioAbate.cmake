# The slaughter romaneio of order 4's batch, printed from the order detail
# in the banded layouts H, N and M and read back from the spool: every summary
# starts under the last line of the one before it, in the text the printer
# received and in the PDF, nothing printed over another line.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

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
Boi Gordo \| Normal \| Boi acima de 16@ \| Normal \| 7 \| 1\.844,50
Boi Gordo \| Normal \| Boi até 16@ \| Normal \| 7 \| 1\.659,00
Vaca Gorda \| Normal \| Vaca \| Normal \| 8 \| 1\.632,00
22 \| 5\.135,50
Espécie \| Destino \| Cabeças \| Peso Bruto \| Ocorrências \(Kg\) \| Peso Líquido \| Valor \(\) \| Total Bruto \| Funrural \| Fundesa \| Valor Líquido
0 \| 0,00 \| 0,00 \| 0,00 \| 0,00 \| 0,00 \| 0,00 \| 0,00
]=] "${texto}")
expect_lines("Layout N's sub-reports in the PDF" "${pdf}"
  "Ocorrências Abate"
  "Seq\\. +Espécie +Ocorrência +Descrição +Desconto \\(Kg\\)"
  "0,00"
  "Resumo do Abate"
  "Espécie +Destino +Classificação +Idade +Qualidade +Cabeças +Peso"
  "Boi Gordo +Normal +Boi acima de 16@ +Normal +7 +1\\.844,50"
  "Boi Gordo +Normal +Boi até 16@ +Normal +7 +1\\.659,00"
  "Vaca Gorda +Normal +Vaca +Normal +8 +1\\.632,00"
  "22 +5\\.135,50"
  "Espécie +Destino +Cabeças +Peso Bruto +Ocorrências \\(Kg\\) +Peso Líquido +Valor \\(\\) +Total Bruto +Funrural +Fundesa +Valor Líquido")

# Layout M: after the species' tables and their total, the animals and then
# the condemned carcasses.
trabalho(3-Romaneio_de_Abate texto pdf)
host_flow_expect_seen("Layout M's closing blocks in the printed text" [=[
Total Geral: \| 0022\.0 \| 5\.135,50 \| Total Geral: \| 342,367
Animal \| Valor T\.
Boi Gordo \| 72\.872,800
Vaca Gorda \| 31\.552,000
Total Romaneio \| 104\.424,800
Condenados
Total Condenados: \| 0 \| 0,0
]=] "${texto}")
expect_lines("Layout M's closing blocks in the PDF" "${pdf}"
  "Total Geral: +0022\\.0 +5\\.135,50 +Total Geral: +342,367"
  "Animal +Valor T\\."
  "Boi Gordo +72\\.872,800"
  "Vaca Gorda +31\\.552,000"
  "Total Romaneio +104\\.424,800"
  "Condenados"
  "Total Condenados: +0 +0,0")

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${spool}")
