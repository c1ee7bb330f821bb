# The demo keeps its ICMS group items by region (the Centre-West for Goiás),
# as an installation does. The clerk prints romaneio 8's note, whose client
# is of Goiás and which is taxed at 12 %, on each form that reads the item
# rate and the group's tax observations: every product row carries the
# group's 12 % and the group's observation is printed once, whatever the
# form, and what the group holds for another category of order stays off.
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row(
  "UPDATE VORTA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = 'ICMS CONFORME DECRETO 4852 ART. 12' WHERE DESTINO = 'CO'")
# The same group for the Centre-West under the indirect-export category,
# which is not the order's: neither its rate nor its text is the note's.
host_flow_sql(
  "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS, CALCULA_ICMSST_RETIDO_ANT, CODIGO_NATUREZA_OPERACAO, OBSERVACAO) VALUES (3, 1, 3, 'CO', '000', 4, 0, '6501', 'EXPORTACAO INDIRETA - REMESSA COM FIM DE EXPORTACAO')")
# Every form prints the same note as the clerk invoiced it.
file(REMOVE_RECURSE "${DB}.inicial")
file(COPY_FILE "${DB}" "${DB}.inicial")
file(REMOVE_RECURSE "${DB}.inicial.files")
file(COPY "${DB}.files/" DESTINATION "${DB}.inicial.files")

file(READ "${SCRIPT}" passos)
# Each case: the form, the rate as it prints it, and whether the printer
# dialog comes in place of the set-up window.
set(casos
  "ex_impressao_nota_saida_gorvane|12,0|"
  "ex_impressao_nota_saida_gorvane_continuo|12,0|"
  "ex_impressao_nota_saida_plimvar|12,0|"
  "ex_impressao_nota_saida_gorvane_hostrava|12,0|"
  "ex_impressao_nota_saida_velmora|12,00|dialogo")
foreach(caso ${casos})
  string(REPLACE "|" ";" campos "${caso}")
  list(GET campos 0 forma)
  list(GET campos 1 aliquota)
  list(GET campos 2 dialogo)
  file(COPY_FILE "${DB}.inicial" "${DB}")
  file(REMOVE_RECURSE "${DB}.files" "${DB}.dados")
  file(COPY "${DB}.inicial.files/" DESTINATION "${DB}.files")
  host_flow_sql_row("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = '${forma}'")
  set(script "${DB}.imprime.script")
  if(dialogo)
    string(REPLACE "click Nota Fiscal\nclick OK\n" "click Nota Fiscal\nanswer ok\n" texto "${passos}")
    file(WRITE "${script}" "${texto}")
  else()
    file(WRITE "${script}" "${passos}")
  endif()
  set(ENV{XDG_DATA_HOME} "${DB}.dados")
  host_flow_run(ON_SAME_DB SCRIPT "${script}")
  file(REMOVE "${script}")
  file(GLOB textos "${DB}.dados/vorta/spool/*.txt")
  set(impresso "")
  foreach(t ${textos})
    file(READ "${t}" texto)
    string(APPEND impresso "${texto}")
  endforeach()
  foreach(produto "CARNE BOVINA TRASEIRO" "CARNE BOVINA DIANTEIRO")
    if(NOT impresso MATCHES "${produto}[^\n]* ${aliquota}\n")
      message(FATAL_ERROR "${forma}: the row of ${produto} does not end with the group's rate ${aliquota}:\n${impresso}")
    endif()
  endforeach()
  string(REGEX MATCHALL "ICMS CONFORME DECRETO 4852 ART\\. 12" vezes "${impresso}")
  list(LENGTH vezes quantas)
  if(NOT quantas EQUAL 1)
    message(FATAL_ERROR "${forma}: the group's observation is printed ${quantas} times:\n${impresso}")
  endif()
  string(FIND "${impresso}" "EXPORTACAO INDIRETA" outra)
  if(NOT outra EQUAL -1)
    message(FATAL_ERROR "${forma}: the observation of another category is printed:\n${impresso}")
  endif()
endforeach()
file(REMOVE_RECURSE "${DB}.inicial" "${DB}.inicial.files" "${DB}.dados")
