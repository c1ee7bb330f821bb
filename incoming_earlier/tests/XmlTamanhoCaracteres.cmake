# A supplier's NF-e of 4,999 characters, three of them accented letters (so
# more than 5,000 bytes), is imported on the earlier list and keeps its
# document on the note; one of 5,000 characters does not.
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(chave 31261245678123000114550010000123901000123908)
set(xml "${DB}.files/nfe/${chave}-procNFe.xml")

# The document's characters: its bytes less the UTF-8 continuation bytes.
function(caracteres arquivo out)
  file(READ "${arquivo}" hex HEX)
  string(LENGTH "${hex}" digitos)
  math(EXPR bytes "${digitos} / 2")
  string(REGEX REPLACE "(..)" "\\1 " pares "${hex}")
  string(REGEX MATCHALL "[89ab][0-9a-f] " seguintes "${pares}")
  list(LENGTH seguintes n)
  math(EXPR total "${bytes} - ${n}")
  set(${out} ${total} PARENT_SCOPE)
endfunction()

foreach(caso "4999|   4999" "5000|")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 tamanho)
  list(LENGTH caso partes)
  set(guardado "")
  if(partes GREATER 1)
    list(GET caso 1 guardado)
  endif()
  host_flow_run(EXPORT executa_nota_entrada
                SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
  host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0")
  file(READ "${xml}" texto)
  if(NOT texto MATCHES "[ÀÁÂÃÇÉÊÍÓÔÕÚàáâãçéêíóôõú]")
    message(FATAL_ERROR "The demo's NF-e has no accented letter to count:\n${texto}")
  endif()
  string(REGEX REPLACE "[\r\n]+$" "" texto "${texto}")
  file(WRITE "${xml}" "${texto}")
  caracteres("${xml}" tem)
  math(EXPR falta "${tamanho} - ${tem} - 7")
  string(REPEAT "x" ${falta} enchimento)
  file(APPEND "${xml}" "<!--${enchimento}-->")
  caracteres("${xml}" tem)
  if(NOT tem EQUAL tamanho)
    message(FATAL_ERROR "The padded NF-e holds ${tem} characters, not ${tamanho}")
  endif()
  host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
  host_flow_expect_seen("The import of ${tamanho} characters was not saved"
    "Dados Importados com sucesso\\.")
  host_flow_expect_rows("The stored document of ${tamanho} characters"
    "SELECT LENGTH(ARQUIVO_XML) TAMANHO FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 12390"
    "TAMANHO\n-------\n${guardado}\n(1 row)\n")
endforeach()
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
