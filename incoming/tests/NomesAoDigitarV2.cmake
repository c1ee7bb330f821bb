# On the 3.10 mapping form a title's supplier, a share's account and its
# cost object are named as their codes are typed, and an unknown supplier
# is refused then, the title keeping the one it had.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# What the n-th "show" printed, up to the next command.
function(mostrado out n)
  host_flow_after(resto "> show" ${n})
  string(FIND "${resto}" "\n> " fim)
  string(SUBSTRING "${resto}" 0 ${fim} resto)
  set(${out} "${resto}" PARENT_SCOPE)
endfunction()

set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_dados_xml SCRIPT "${abre}")
host_flow_sql("UPDATE VORTA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 907")
file(READ "${SCRIPT}" roteiro)
string(REPLACE "@PASTA@" "${DB}.files/cte" roteiro "${roteiro}")
file(WRITE "${DB}.roteiro.script" "${roteiro}")
host_flow_run(ON_SAME_DB EXPORT executa_dados_xml SCRIPT "${DB}.roteiro.script")

mostrado(nomeado 1)
host_flow_expect_seen("The title's new supplier is not named as it is typed"
  "\n[ >*]+1\\| 903 \\| Higiclean Química Industrial Ltda \\|" "${nomeado}")
host_flow_expect_seen("An unknown supplier of a title was not refused as it was typed"
  "> cell cxGridTitulos 1 Fornecedor 99999\n<< box \"Títulos\":  - Fornecedor não existe!\n")
mostrado(mantido 2)
host_flow_expect_seen("The refused supplier stands in the title"
  "\n[ >*]+1\\| 903 \\| Higiclean Química Industrial Ltda \\|" "${mantido}")
mostrado(partilha 3)
host_flow_expect_seen("The share's account and cost object are not named as they are typed"
  "\n[ >*]+1\\| 41 \\| [^ |][^|]* \\| 20 \\| Produção \\|" "${partilha}")
file(REMOVE "${abre}" "${DB}.roteiro.script")
