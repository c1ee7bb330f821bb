# The payee of the carrier's CT-e 4471 title (404,50 to supplier 904)
# typed over on the earlier import forms (2.00 on the first, 3.00 on the
# second): a code that is no supplier's is refused in "Títulos" and the
# title keeps its payee, shown and saved; a supplier's code is taken.
include(${CMAKE_CURRENT_LIST_DIR}/CTe4471Anterior.cmake)

set(titulos
  "SELECT T.NUMERO_TITULO, T.VALOR, T.CODIGO_FORNECEDOR FROM VORTA_FIN.TITULO_PAGAR T JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA WHERE N.NOTA_ENTRADA = 4471 ORDER BY T.NUMERO_TITULO")

# layout | code typed | the title's payee after it | the row shown then
set(casos
  "2.00|99999|904|Rodoviário Triângulo Ltda"
  "3.00|99999|904|[^|]*"
  "2.00|abc|904|Rodoviário Triângulo Ltda"
  "2.00|901|901|Sal e Cia Insumos Ltda"
  "3.00|901|901|Sal e Cia Insumos Ltda")
foreach(caso IN LISTS casos)
  string(REPLACE "|" ";" campos "${caso}")
  list(GET campos 0 versao)
  list(GET campos 1 codigo)
  list(GET campos 2 pagador)
  list(GET campos 3 nome)
  cte_4471_nova_base(${versao})
  cte_4471_importado(importado)
  if(pagador STREQUAL codigo)
    set(resposta "post cxGrid2\n")
  else()
    set(resposta "answer ok\n")
  endif()
  file(WRITE "${DB}.caso.script" "${importado}cell cxGrid2 1 Fornecedor ${codigo}
${resposta}show
click Grava
answer ok
close
close
")
  host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${DB}.caso.script")
  host_flow_after(digitado "> cell cxGrid2 1 Fornecedor ${codigo}" 1)
  if(pagador STREQUAL codigo)
    host_flow_expect_seen("CT-e ${versao}, supplier ${codigo} refused" "^> post cxGrid2\n"
      "${digitado}")
  else()
    host_flow_expect_seen("CT-e ${versao}, ${codigo} not refused"
      "^<< box \"Títulos\": Fornecedor não existe!\n" "${digitado}")
  endif()
  host_flow_last_show(grade)
  host_flow_expect_seen("CT-e ${versao}, the title after ${codigo}"
    "\n     >[* ]  1\\| ${pagador} \\| ${nome} \\| 02/12/2026 \\| [0-9,]+ \\|\n" "${grade}")
  host_flow_expect_rows("CT-e ${versao}, the title saved after ${codigo}" "${titulos}" "\
NUMERO_TITULO | VALOR | CODIGO_FORNECEDOR
--------------+-------+------------------
4471-1        | 404.5 |               ${pagador}
(1 row)
")
endforeach()
