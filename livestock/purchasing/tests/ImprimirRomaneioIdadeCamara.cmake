# Layout N's romaneio with the carcasses' age classes and chambers, whose
# code and description run longer than their columns: each prints whole,
# wrapped inside its column, and nothing runs into the next column.
include(${CMAKE_CURRENT_LIST_DIR}/RomaneioLayoutN.cmake)

# Order 4's carcasses 1-3 over 36 months, 1, 3 and 4 in the cold chamber.
host_flow_sql(
    "INSERT INTO VORTA_PEC.IDADE (ID_IDADE, DESCRICAO, CODIGO) VALUES (1, 'Acima de 36 meses', '36M')"
    "INSERT INTO VORTA_PEC.CAMARA (ID_CAMARA, CODIGO, DESCRICAO) VALUES (1, 'CF01', 'Câmara fria de resfriamento 01')"
    "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, SEQUENCIA_ABATE, DATA_ABATE, ID_LOTE_ABATE, ID_CARCACA_PESAGEM, SEXO, ID_IDADE, ID_CAMARA, CODIGO_EMPRESA) VALUES (1, 1, DATE '2026-12-30', 1, 1, 'M', 1, 1, 1)"
    "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, SEQUENCIA_ABATE, DATA_ABATE, ID_LOTE_ABATE, ID_CARCACA_PESAGEM, SEXO, ID_IDADE, ID_CAMARA, CODIGO_EMPRESA) VALUES (2, 2, DATE '2026-12-30', 1, 2, 'M', 1, NULL, 1)"
    "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, SEQUENCIA_ABATE, DATA_ABATE, ID_LOTE_ABATE, ID_CARCACA_PESAGEM, SEXO, ID_IDADE, ID_CAMARA, CODIGO_EMPRESA) VALUES (3, 3, DATE '2026-12-30', 1, 3, 'F', 1, 1, 1)"
    "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, SEQUENCIA_ABATE, DATA_ABATE, ID_LOTE_ABATE, ID_CARCACA_PESAGEM, SEXO, ID_IDADE, ID_CAMARA, CODIGO_EMPRESA) VALUES (4, 4, DATE '2026-12-30', 1, 4, 'F', NULL, 1, 1)")

host_flow_run(ON_SAME_DB EXPORT executa_ordem_compra)

set(pdf "${spool}/vorta/spool/1-Romaneio_Abate.pdf")
if(NOT EXISTS "${pdf}")
  file(GLOB havia "${spool}/vorta/spool/*")
  message(FATAL_ERROR "The romaneio was not printed: ${havia}\n${console}")
endif()
ler_palavras_pdf("${pdf}" 1)

# The carcasses' lines: under the column titles (the highest "Idade"),
# above the first total under them.
foreach(i RANGE ${ultima})
  if(t_${i} STREQUAL "Idade" AND (NOT DEFINED titulos OR y0_${i} LESS titulos))
    set(titulos ${y0_${i}})
  endif()
endforeach()
foreach(i RANGE ${ultima})
  if(t_${i} STREQUAL "Total" AND x0_${i} LESS 30000 AND y0_${i} GREATER titulos
     AND (NOT DEFINED total OR y0_${i} LESS total))
    set(total ${y0_${i}})
  endif()
endforeach()
if(NOT DEFINED titulos OR NOT DEFINED total)
  message(FATAL_ERROR "The romaneio's carcass lines were not found:\n${html}")
endif()

# Reads one column of the carcasses' lines (from its left edge to the next
# column's, in points past the page's edge: the margin's 18 pt and the
# column's millimetres) top to bottom, left to right, and fails unless it
# reads `esperado`; no word may reach past the column.
function(expect_column what esquerda direita esperado)
  set(chaves "")
  # A word starting within half a point of the edge is the next column's;
  # one ending a quarter of a point past it runs into it.
  math(EXPR fim "${direita} - 500")
  math(EXPR limite "${direita} + 250")
  foreach(i RANGE ${ultima})
    if(y0_${i} GREATER titulos AND y0_${i} LESS total AND NOT x0_${i} LESS esquerda
       AND x0_${i} LESS fim)
      if(x1_${i} GREATER limite)
        message(FATAL_ERROR "${what}: \"${t_${i}}\" runs into the next column")
      endif()
      math(EXPR chave_y "1000000000 + ${y0_${i}}")
      math(EXPR chave_x "1000000000 + ${x0_${i}}")
      list(APPEND chaves "${chave_y}_${chave_x}_${i}")
    endif()
  endforeach()
  list(SORT chaves)
  set(lido "")
  foreach(c IN LISTS chaves)
    string(REGEX REPLACE ".*_" "" i "${c}")
    string(APPEND lido " ${t_${i}}")
  endforeach()
  string(STRIP "${lido}" lido)
  if(NOT lido STREQUAL esperado)
    message(FATAL_ERROR "${what} is not printed whole:\n  ${lido}\nexpected:\n  ${esperado}")
  endif()
endfunction()

# No word of the carcasses' lines over another (boxes a quarter of a point
# smaller on every side: lines set close only touch).
set(linhas "")
foreach(i RANGE ${ultima})
  if(y0_${i} GREATER titulos AND y0_${i} LESS total)
    list(APPEND linhas ${i})
  endif()
endforeach()
foreach(i IN LISTS linhas)
  foreach(j IN LISTS linhas)
    if(i LESS j)
      math(EXPR largura "${x1_${j}} - ${x0_${i}} - 500")
      math(EXPR largura2 "${x1_${i}} - ${x0_${j}} - 500")
      math(EXPR altura "${y1_${j}} - ${y0_${i}} - 500")
      math(EXPR altura2 "${y1_${i}} - ${y0_${j}} - 500")
      if(largura GREATER 0 AND largura2 GREATER 0 AND altura GREATER 0 AND altura2 GREATER 0)
        message(FATAL_ERROR "\"${t_${i}}\" is printed over \"${t_${j}}\"")
      endif()
    endif()
  endforeach()
endforeach()

# Idade from 46 mm to 66 mm, Câmara from 172 mm to the page's 197 mm.
set(idade "36M - Acima de 36 meses")
set(camara "CF01 - Câmara fria de resfriamento 01")
expect_column("The age class" 148393 205086 "${idade} ${idade} ${idade} -")
expect_column("The chamber" 505559 576426 "${camara} ${camara} ${camara}")

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${spool}")
