# The slaughter romaneio of order 4's batch on the character printer, in
# layout K with the weighings of variant B and in layout L: a right-aligned
# value's leading blanks leave the caption before it whole, in the text the
# printer received and in its byte stream.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")

function(romaneio layout pesagem)
  if(EXISTS "${DB}")
    set(banco --db "${DB}")
  else()
    set(banco --demo "${DB}")
  endif()
  execute_process(
    COMMAND "${SQL}" ${banco} -e
      "UPDATE VORTA.CONFIG_VORTA SET LAYOUT_ROMANEIO_ORDEM_COMPRA = '${layout}', layout_pesagem_carcaca = '${pesagem}'"
    RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
  if(NOT status EQUAL 0 OR NOT saida MATCHES "^1 row")
    message(FATAL_ERROR "The romaneio layout was not set to ${layout}: ${saida}${erros}")
  endif()
  host_flow_run(ON_SAME_DB EXPORT executa_ordem_compra)
endfunction()

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
romaneio(LAYOUT_K LAYOUT_B)
romaneio(LAYOUT_L "")

function(trabalho nome texto bytes)
  set(base "${spool}/vorta/spool/${nome}")
  if(NOT EXISTS "${base}.txt" OR NOT EXISTS "${base}.prn")
    file(GLOB havia "${spool}/vorta/spool/*")
    message(FATAL_ERROR "The spool lacks ${nome}: ${havia}")
  endif()
  file(READ "${base}.txt" t)
  file(READ "${base}.prn" b)
  set(${texto} "${t}" PARENT_SCOPE)
  set(${bytes} "${b}" PARENT_SCOPE)
endfunction()

# Layout K: the half-carcass count keeps its decimal before the weight.
trabalho(1-Romaneio_de_Abate texto bytes)
host_flow_expect_seen("Layout K's piece count in the printed text"
  "Total Pecas: 00008,0 +908,00  Kg" "${texto}")
host_flow_expect_seen("Layout K's piece count in the byte stream" "Total Pecas: 00008,0" "${bytes}")

# Layout L: the arroba captions whole, each before its value.
trabalho(2-Romaneio_de_Abate texto bytes)
host_flow_expect_seen("Layout L's arroba line in the printed text"
  "TOTAL@: +[0-9.]+,[0-9]+  @ +MÉDIA POR CAB\\.: *[0-9.]+,[0-9]+@" "${texto}")
host_flow_expect_seen("Layout L's captions in the byte stream" "TOTAL@:.*CAB\\.:" "${bytes}")

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${spool}")
