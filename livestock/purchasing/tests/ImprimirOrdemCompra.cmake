# The order's printouts keep every word: the printed order shows both
# observations whole in their boxes, the annex the whole justification
# under its title, and both the rancher's code after his name. The PDFs
# are read as their text is laid out (a text cut at its box is cut there
# too), with each box's lines joined.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")

set(gerais "Observação geral bastante longa para ver se a caixa cresce ou se o texto corta no meio: carregar os animais com calma, sem choque, e conferir as GTAs antes da saída")
set(recebimento "Receber no curral 3 da sede principal da fazenda antes das seis horas da manhã, com o encarregado Joaquim presente para a contagem dos animais")
set(justificativa "Pecuarista fiel há dez anos; preço acima da tabela aprovado pela diretoria comercial em reunião de 28/12 por causa da qualidade do lote e da distância curta até a planta")

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}"
    -e "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET OBSERVACAO = '${gerais}', OBSERVACAO_RECEBIMENTO = '${recebimento}' WHERE ID_ORDEM_COMPRA_GADO = 3"
    -e "UPDATE VORTA_PEC.ITEM_ORDEM_COMPRA_GADO SET SITUACAO = 'AM' WHERE ID_ORDEM_COMPRA_GADO = 1"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "1 row.*2 row")
  message(FATAL_ERROR "The orders were not set up: ${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_ordem_compra)

# A PDF's text in the order it was laid out, its lines joined.
function(texto_pdf pdf out)
  execute_process(COMMAND pdftotext -raw "${pdf}" - OUTPUT_VARIABLE t RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pdftotext could not read ${pdf}")
  endif()
  string(REPLACE "\n" " " t "${t}")
  set(${out} "${t}" PARENT_SCOPE)
endfunction()

function(expect_text what text expected)
  string(FIND "${text}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}:\n${expected}\n--- not in ---\n${text}")
  endif()
endfunction()

set(pedido "${spool}/vorta/spool/1-Ordem_de_Compra.pdf")
if(NOT EXISTS "${pedido}")
  file(GLOB havia "${spool}/vorta/spool/*")
  message(FATAL_ERROR "The spool lacks the printed order: ${havia}")
endif()
texto_pdf("${pedido}" texto)
expect_text("The printed order lacks the rancher's code" "${texto}"
  "Pecuarista: Maria Aparecida Borges 603 Propriedade:")
expect_text("The printed order cut its observations" "${texto}"
  "Observações Gerais Observações Recebimento ${gerais} ${recebimento} Espécie do Gado")

# The annex as the workflow stores it.
find_program(XXD xxd)
if(NOT XXD)
  message(FATAL_ERROR "xxd is needed to read the stored annex")
endif()
execute_process(
  COMMAND "${SQL}" --db "${DB}" -e
    "SELECT HEX(ANEXO) ANEXO FROM VORTA_GER.WORKFLOW_ANEXO WHERE ID_TABELA_BASE = 8 AND CHAVE = 1"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "\n([0-9A-F]+)\n\\(1 row\\)")
  message(FATAL_ERROR "Order 1 has not one annex: ${saida}${erros}")
endif()
file(WRITE "${spool}/anexo.hex" "${CMAKE_MATCH_1}")
execute_process(COMMAND "${XXD}" -r -p "${spool}/anexo.hex" "${spool}/anexo.pdf"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The annex could not be read back")
endif()
texto_pdf("${spool}/anexo.pdf" texto)
expect_text("The annex lacks the rancher's code" "${texto}"
  "Pecuarista: Antônio Carlos da Silva 601 Propriedade:")
expect_text("The annex cut the justification" "${texto}"
  "Justificativa Negociação Acima da Tolerância da Tabela de Preços ${justificativa} Espécie do Gado")

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${spool}")
