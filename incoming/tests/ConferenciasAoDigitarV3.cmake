# On the current mapping form a tax situation and a title's supplier are
# checked as they are typed: the refused code never stands in the row, and
# the supplier's name follows its code at once.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# What the n-th "show" printed, up to the next command.
function(mostrado out n)
  host_flow_after(resto "> show" ${n})
  string(FIND "${resto}" "\n> " fim)
  string(SUBSTRING "${resto}" 0 ${fim} resto)
  set(${out} "${resto}" PARENT_SCOPE)
endfunction()

host_flow_run(EXPORT executa_dados_xml)
foreach(caso "IcmsPara 999|ICMS inválido\\." "IpiPara 53|IPI inválido\\." "CofinsPara 01|PIS/Cofins inválido\\.")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 celula)
  list(GET caso 1 mensagem)
  host_flow_expect_seen("${celula} was not refused as its cell was left"
    "> cell cxGrid1 1 ${celula}\n<< error: ${mensagem}\n")
endforeach()
mostrado(linhas 1)
# The row keeps the situations it had (DE and PARA): ICMS 000 and 000,
# IPI 53 and 003, PIS/COFINS 01 and 50.
host_flow_expect_seen("A refused situation stands in the row"
  "\n +>?\\*? +1\\| HC-ALC20 \\|[^\n]*\\| 000 \\| 000 \\| 18,00 \\| 53 \\| 003 \\| 00,00 \\| 01 \\| 50 \\|" "${linhas}")
host_flow_expect_seen("An unknown supplier of a title was not refused as it was typed"
  "> cell cxGridTitulos 1 Fornecedor 9999\n<< error: Fornecedor não existe!\n")
mostrado(titulo 2)
host_flow_expect_seen("The refused supplier stands in the title"
  "\n[ >*]+1\\| 903 \\| Higiclean Química Industrial Ltda \\|" "${titulo}")
mostrado(outro 3)
host_flow_expect_seen("The title's new supplier is not named as it is typed"
  "\n[ >*]+1\\| 901 \\| [^|]*Ltda[^|]*\\|" "${outro}")
