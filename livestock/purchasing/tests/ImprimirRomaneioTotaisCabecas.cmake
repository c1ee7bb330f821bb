# Layout N's romaneio: in "Resumo do Abate" and in the negotiation the heads
# total stands under its own column, from the column's left edge as the
# heads of the rows above it do, and ends before the next column starts.
include(${CMAKE_CURRENT_LIST_DIR}/RomaneioLayoutN.cmake)

# Order 4's batch 1: four carcasses registered, one with an occurrence.
host_flow_sql(
  "UPDATE VORTA_PEC.RECEBIMENTO_GADO SET ID_PROPRIEDADE_RURAL=601, ID_ENTIDADE=601 WHERE ID_RECEBIMENTO_GADO=1"
  "UPDATE VORTA_PEC.PARAMETROS SET AGRUPAR_ITENS_VALOR_UNITARIO=1"
  "INSERT INTO VORTA_PEC.IDADE (ID_IDADE, DESCRICAO, CODIGO) VALUES (1, 'Acima de 36 meses', '36M')"
  "INSERT INTO VORTA_PEC.CAMARA (ID_CAMARA, CODIGO, DESCRICAO) VALUES (1, 'CF01', 'Câmara fria de resfriamento 01')"
  "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, SEQUENCIA_ABATE, DATA_ABATE, ID_LOTE_ABATE, ID_CARCACA_PESAGEM, SEXO, ID_IDADE, ID_CAMARA, CODIGO_EMPRESA) VALUES (1, 1, DATE '2026-12-30', 1, 1, 'M', 1, 1, 1)"
  "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, SEQUENCIA_ABATE, DATA_ABATE, ID_LOTE_ABATE, ID_CARCACA_PESAGEM, SEXO, ID_IDADE, ID_CAMARA, CODIGO_EMPRESA) VALUES (2, 2, DATE '2026-12-30', 1, 2, 'M', 1, NULL, 1)"
  "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, SEQUENCIA_ABATE, DATA_ABATE, ID_LOTE_ABATE, ID_CARCACA_PESAGEM, SEXO, ID_IDADE, ID_CAMARA, CODIGO_EMPRESA) VALUES (3, 3, DATE '2026-12-30', 1, 3, 'F', 1, 1, 1)"
  "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, SEQUENCIA_ABATE, DATA_ABATE, ID_LOTE_ABATE, ID_CARCACA_PESAGEM, SEXO, ID_IDADE, ID_CAMARA, CODIGO_EMPRESA) VALUES (4, 4, DATE '2026-12-30', 1, 4, 'F', NULL, 1, 1)"
  "INSERT INTO VORTA_PEC.TIPO_OCORRENCIA_QUALIDADE (ID_TIPO_OCORRENCIA_QUALIDADE, DESCRICAO) VALUES (1, 'Hematoma no quarto traseiro')"
  "INSERT INTO VORTA_PEC.OCORRENCIA_QUALIDADE (ID_OCORRENCIA_QUALIDADE, ID_TIPO_OCORRENCIA_QUALIDADE, CODIGO, DESCONTO_QUILO) VALUES (1, 1, 'HEM', 2)"
  "INSERT INTO VORTA_PEC.REGISTRO_ABATE_OCORRENCIA (ID_REGISTRO_ABATE_OCORRENCIA, ID_REGISTRO_ABATE, DESCONTO_QUILOS, ID_OCORRENCIA_QUALIDADE) VALUES (1, 3, 3.5, 1)"
  "UPDATE VORTA_PEC.LOTE_ABATE SET PESO_FAZENDA = 1900, DESCONTO_QUILOS_LOTE = 10 WHERE ID_LOTE_ABATE = 1"
)

host_flow_run(ON_SAME_DB EXPORT executa_ordem_compra)

set(pdf "${spool}/vorta/spool/1-Romaneio_Abate.pdf")
if(NOT EXISTS "${pdf}")
  file(GLOB havia "${spool}/vorta/spool/*")
  message(FATAL_ERROR "The romaneio was not printed: ${havia}\n${console}")
endif()
ler_palavras_pdf("${pdf}" 1)

# The top of the first word `palavra` below `depois` that `seguinte`
# follows (any word when empty): where a section starts.
function(topo_secao out palavra seguinte depois)
  foreach(i RANGE ${ultima})
    math(EXPR j "${i} + 1")
    if(t_${i} STREQUAL "${palavra}" AND y0_${i} GREATER depois
       AND ("${seguinte}" STREQUAL "" OR "${t_${j}}" STREQUAL "${seguinte}"))
      set(${out} ${y0_${i}} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "The romaneio has no \"${palavra} ${seguinte}\":\n${html}")
endfunction()

# Between the tops `de` and `ate`: the heads column's title, the next
# column's title on its line, and the total line (the section's lowest);
# fails unless the total line's first word in the heads column starts where
# its title starts and ends before the next title.
function(expect_total_cabecas what de ate)
  foreach(i RANGE ${ultima})
    if(y0_${i} GREATER de AND y0_${i} LESS ate)
      if(t_${i} STREQUAL "Cabeças" AND NOT DEFINED titulo)
        set(titulo ${i})
      endif()
      if(NOT DEFINED baixa OR y0_${i} GREATER baixa)
        set(baixa ${y0_${i}})
      endif()
    endif()
  endforeach()
  if(NOT DEFINED titulo)
    message(FATAL_ERROR "${what}: no \"Cabeças\" column:\n${html}")
  endif()
  foreach(i RANGE ${ultima})
    if(y0_${i} EQUAL y0_${titulo} AND x0_${i} GREATER x1_${titulo}
       AND (NOT DEFINED proxima OR x0_${i} LESS x0_${proxima}))
      set(proxima ${i})
    endif()
  endforeach()
  math(EXPR desde "${x0_${titulo}} - 500")
  foreach(i RANGE ${ultima})
    if(y0_${i} EQUAL baixa AND NOT x0_${i} LESS desde
       AND (NOT DEFINED total OR x0_${i} LESS x0_${total}))
      set(total ${i})
    endif()
  endforeach()
  math(EXPR afastado "${x0_${total}} - ${x0_${titulo}}")
  if(afastado GREATER 500 OR NOT x1_${total} LESS x0_${proxima})
    message(FATAL_ERROR "${what}: the heads total \"${t_${total}}\" stands at ${x0_${total}}-"
                        "${x1_${total}}, its column's title at ${x0_${titulo}} and the next "
                        "column's \"${t_${proxima}}\" at ${x0_${proxima}}")
  endif()
endfunction()

topo_secao(resumo "Resumo" "do" 0)
topo_secao(negociacao "Negociação" "" ${resumo})
topo_secao(rodape "CORVELLA" "" ${negociacao})
expect_total_cabecas("Resumo do Abate" ${resumo} ${negociacao})
expect_total_cabecas("The negotiation" ${negociacao} ${rodape})

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${spool}")
