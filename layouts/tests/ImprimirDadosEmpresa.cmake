# The lower blocks of the customers' certificates and permits for a plant
# that prints its own data: the clerk emits the stand-alone NF-e of
# emitir_nota_avulsa.script up to its send, the flow switches the company's
# data on and configures each form, and the clerk prints the document from
# the e-Doc console. Read back from the spool, the company's city, name and
# inspection number stand once each, whole, and nothing prints over them or
# over the consignee.
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")

file(READ ${CMAKE_CURRENT_LIST_DIR}/../../standalone/tests/emitir_nota_avulsa.script emitir)
string(FIND "${emitir}" "\nclick Cancela\n" fim)
string(SUBSTRING "${emitir}" 0 ${fim} emite)
file(WRITE "${DB}.emite.script" "${emite}\nclick Sair\nclick Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.emite.script")
file(REMOVE "${DB}.emite.script")
host_flow_expect_seen("The console did not authorise the note" "NFe: 3 : Autorizado o uso da NF-e")

function(sql comando)
  execute_process(COMMAND "${SQL}" --db "${DB}" -e "${comando}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE linhas ERROR_VARIABLE erros)
  if(NOT status EQUAL 0 OR linhas MATCHES "^0 row")
    message(FATAL_ERROR "${comando}: ${linhas}${erros}")
  endif()
endfunction()
sql("UPDATE VORTA_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = 1")
sql("UPDATE VORTA_FIS.EMPRESA SET SIF = '1234' WHERE CODIGO_EMPRESA = 1")

file(READ ${SCRIPT} passos)
# Each case: billing method, certificate layout, permit layout and the
# document's choice; then the lines its block must hold, column by column.
set(cidade "Uberaba - MG")
set(empresa "Frigorífico Modelo Ltda")
set(casos
  "METODO_C|ex_impressao_certificado_sanitario_velmora||Certificado Sanitário"
  "METODO_A|ex_impressao_certificado_sanitario_velmora||Certificado Sanitário"
  "METODO_C||ex_impressao_guia_transito_teskaro|Guia Trânsito"
  "METODO_C|ex_impressao_certificado_sanitario_driscan||Certificado Sanitário"
  "METODO_C||ex_impressao_guia_transito_fenwald_urbenta|Guia Trânsito")
set(sif "S.I.F. 1234")
host_print_line_of(velmora_cidade "37:${cidade}" "103:${empresa}")
host_print_line_of(velmora_sif "47:${sif}" "103:${empresa}")
host_print_line_of(velmora_a "37:${cidade}" "95:Casa de Carnes Central Ltda")
host_print_line_of(driscan "41:${sif}" "53:${empresa}" "100:${empresa}")
host_print_line_of(urbenta "22:${empresa}" "46:Uberaba" "84:${empresa}")
host_print_line_of(teskaro "37:${cidade}" "50:${sif}" "103:${empresa}")
# Each line is looked for whole, as a pattern of the print.
foreach(nome velmora_cidade velmora_sif velmora_a driscan urbenta teskaro)
  string(REGEX REPLACE "([.*+?()])" "\\\\\\1" ${nome} "${${nome}}")
  set(${nome} "\n${${nome}}\n")
endforeach()
set(esperado_1 "${velmora_cidade}" "${velmora_sif}")
set(esperado_2 "${velmora_a}" "${velmora_sif}")
set(esperado_3 "${teskaro}")
set(esperado_4 "${driscan}")
set(esperado_5 "${urbenta}")
set(n 0)
foreach(caso IN LISTS casos)
  math(EXPR n "${n} + 1")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 metodo)
  list(GET caso 1 certificado)
  list(GET caso 2 guia)
  list(GET caso 3 tipo)
  sql("UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = '${metodo}', IMPRIME_CERTIFICADO_INSPECAO = '${certificado}', IMPRIME_GUIA_TRANSITO = '${guia}'")
  file(REMOVE_RECURSE "${spool}/vorta/spool")
  file(WRITE "${DB}.caso.script"
    "${passos}select \"Tipo Documento\" ${tipo}\nclick Imprime\nclick Sair\nclick Sair\nclick Sair\n")
  host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa SCRIPT "${DB}.caso.script")
  file(GLOB impresso "${spool}/vorta/spool/*-Gerado_por_RDprint.txt")
  list(LENGTH impresso quantos)
  if(NOT quantos EQUAL 1)
    message(FATAL_ERROR "${certificado}${guia} ${metodo}: one print was expected in the spool: ${impresso}")
  endif()
  file(READ "${impresso}" texto)
  foreach(linha IN LISTS esperado_${n})
    if(NOT texto MATCHES "${linha}")
      message(FATAL_ERROR
        "${certificado}${guia} ${metodo}: no line matches \"${linha}\":\n${texto}")
    endif()
  endforeach()
endforeach()

file(REMOVE "${DB}" "${DB}.caso.script")
file(REMOVE_RECURSE "${DB}.files" "${spool}")
