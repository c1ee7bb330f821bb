# An invoiced note's NF-e text prices every item as the note did: an item
# sold by the kilo carries its kilograms as its commercial quantity, one sold
# by the unit its units, so that quantity x unit value is the item's value to
# the cent. Romaneio 2 is invoiced with product 103 boxed ("CX"): order 5002
# buys it by the kilo, order 5003 by the box. The same clerk then prints the
# notes' documents, and the list of pending stubs that follows has its title
# above its column captions.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(COMMAND "${SQL}" --demo "${DB}"
  -e "UPDATE VORTA_VEN.PRODUTO SET UNIDADE = 'CX', CODIGO_UNIDADE_MEDIDA = 'CX' WHERE CODIGO_PRODUTO = 103"
  -e "UPDATE VORTA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'U', VALOR_UNITARIO = 405.5 WHERE SEQUENCIAL_PEDIDO = 3 AND SEQUENCIAL_PRODUTO = 3"
  -e "UPDATE VORTA_VEN.PARAMETROS SET IMPRIME_CANHOTO_PENDENTE_FAT = 1, CANHOTO_PENDENTE_DIAS = 2 WHERE CODIGO_EMPRESA = 1"
  -e "UPDATE VORTA_MAT.NOTA_SAIDA SET DATA_EMISSAO = TRUNC(SYSDATE) - 10, NUMERO_CANHOTO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 1"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "^(1 row[^\n]*\n)+$")
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()
set(ENV{XDG_DATA_HOME} "${DB}.dados")
file(REMOVE_RECURSE "${DB}.dados")
host_flow_run(ON_SAME_DB)
host_flow_expect_seen("The console did not authorise both notes"
  "NFe: 3 : Autorizado o uso da NF-e / NFe: 4 : Autorizado o uso da NF-e")

# "6.5000" -> 65000: a decimal text of the NF-e in units of 1/10000.
function(decimos texto out)
  string(REGEX MATCH "^([0-9]+)\\.([0-9]+)$" ok "${texto}")
  if(NOT ok)
    message(FATAL_ERROR "Not a decimal: ${texto}")
  endif()
  set(inteiro "${CMAKE_MATCH_1}")
  set(fracao "${CMAKE_MATCH_2}0000")
  string(SUBSTRING "${fracao}" 0 4 fracao)
  string(REGEX REPLACE "^0+([0-9])" "\\1" fracao "${fracao}")
  math(EXPR valor "${inteiro} * 10000 + ${fracao}")
  set(${out} ${valor} PARENT_SCOPE)
endfunction()

foreach(nota 3 4)
  execute_process(COMMAND "${SQL}" --db "${DB}" -e
    "SELECT REPLACE(REPLACE(ARQUIVO_TX2, CHR(13), ''), CHR(10), '|') TX2 FROM VORTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = ${nota}"
    RESULT_VARIABLE status OUTPUT_VARIABLE texto ERROR_VARIABLE erros)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vorta-sql ended with ${status}:\n${erros}")
  endif()
  set(tx2_${nota} "${texto}")
  # One item a line, and no list separator inside one.
  string(REPLACE ";" "," itens "${texto}")
  string(REPLACE "|SALVARITEM|" "|\n|" itens "${itens}")
  string(REGEX MATCHALL "\\|INCLUIRITEM\\|[^\n]*" itens "${itens}")
  list(LENGTH itens quantos)
  if(NOT quantos EQUAL 2)
    message(FATAL_ERROR "Note ${nota} was to have two items:\n${texto}")
  endif()
  foreach(item IN LISTS itens)
    string(REGEX MATCH "\\|qCom_I10=([^|]*)\\|vUnCom_I10a=([^|]*)\\|vProd_I11=([^|]*)\\|" ok "${item}")
    if(NOT ok)
      message(FATAL_ERROR "An item of note ${nota} lacks its commercial values:\n${item}")
    endif()
    set(qcom "${CMAKE_MATCH_1}")
    set(vuncom "${CMAKE_MATCH_2}")
    set(vprod "${CMAKE_MATCH_3}")
    decimos("${qcom}" q)
    decimos("${vuncom}" v)
    decimos("${vprod}" p)
    # q and v in 1/10000: their product in 1/10^8, rounded to the cent.
    math(EXPR centavos "(${q} * ${v} + 500000) / 1000000")
    math(EXPR esperado "${p} / 100")
    if(NOT centavos EQUAL esperado)
      message(FATAL_ERROR "Note ${nota}: qCom x vUnCom is not vProd ${vprod}:\n${item}")
    endif()
  endforeach()
endforeach()
host_flow_expect_seen("Product 103 sold by the kilo goes by its kilograms"
  "\\|cProd_I02=103\\|[^\n]*\\|uCom_I09=KG\\|qCom_I10=310\\.8000\\|vUnCom_I10a=15\\.9000\\|vProd_I11=4941\\.72\\|[^\n]*\\|uTrib_I13=KG\\|qTrib_I14=310\\.8000\\|"
  "${tx2_3}")
host_flow_expect_seen("Product 103 sold by the box goes by its boxes, taxed by its kilograms"
  "\\|cProd_I02=103\\|[^\n]*\\|uCom_I09=CX\\|qCom_I10=8\\.0000\\|vUnCom_I10a=405\\.5000\\|vProd_I11=3244\\.00\\|[^\n]*\\|uTrib_I13=KG\\|qTrib_I14=200\\.0000\\|"
  "${tx2_4}")

host_flow_expect_seen("The pending stubs' title comes before the column captions"
  "> click Documentos\n(  [^\n]*\n|[^>\n][^\n]*\n)*  Página: \"Relação de Canhotos Pendentes / Cliente \\| Nota \\| Série \\| Emissão \\| Valor \\| Romaneio / Supermercado Bom Preço S/A \\| 1 \\| 1 \\| [0-9/]+ \\| 29\\.626,63 \\| 5\"")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${DB}.dados")
