# Layout A's statement of an order bought in dollars: the grand total
# prints whole, "USD " and its amount, clear of the unit average and of
# every other figure.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TextosSobrepostos.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PalavrasPdf.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}" -e "UPDATE VORTA_PEC.PARAMETROS SET LAYOUT_ACERTO = 'A'"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The statement's layout was not set: ${saida}${erros}")
endif()
host_flow_sql(
  "UPDATE VORTA_PEC.RECEBIMENTO_GADO SET ID_PROPRIEDADE_RURAL = 601, ID_ENTIDADE = 601 WHERE ID_RECEBIMENTO_GADO = 1"
  "INSERT INTO VORTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (2, 'DOLAR')"
  "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET CODIGO_INDICE = 2 WHERE ID_ORDEM_COMPRA_GADO = 4")

host_flow_run(ON_SAME_DB EXPORT executa_ordem_compra)

file(GLOB acerto "${spool}/vorta/spool/*-Acerto.pdf")
list(LENGTH acerto na)
if(NOT na EQUAL 1)
  file(GLOB havia "${spool}/vorta/spool/*")
  message(FATAL_ERROR "One statement was to be printed: ${havia}\n${console}")
endif()
pdf_sem_textos_sobrepostos("The statement in dollars" "${acerto}")

# "USD" as a word of its own, followed on its line by the amount, both
# inside the page's printable width (197 mm past the 18 pt margin).
ler_palavras_pdf("${acerto}" 1)
foreach(i RANGE ${ultima})
  math(EXPR j "${i} + 1")
  if(t_${i} STREQUAL "USD" AND j LESS_EQUAL ultima AND y0_${j} EQUAL y0_${i}
     AND "${t_${j}}" MATCHES "^[0-9.]+,[0-9]+$")
    set(marca ${i})
    set(valor ${j})
  endif()
endforeach()
if(NOT DEFINED marca)
  message(FATAL_ERROR "The grand total is not printed as \"USD\" and its amount:\n${html}")
endif()
if(x0_${marca} LESS 18000 OR x1_${valor} GREATER 576426)
  message(FATAL_ERROR "The grand total runs off the page: ${x0_${marca}}-${x1_${valor}}")
endif()

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${spool}")
