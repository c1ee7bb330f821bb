# A recorded settlement, a cash one and a deposit's title, opened again by
# "Modifica" to correct its accounts: the detail shows its amounts as
# money, as it does when the title is settled.
include(${CMAKE_CURRENT_LIST_DIR}/LiquidacaoDemo.cmake)

liquidacao_prepara()
liquidacao_executa("${SCRIPT}")

foreach(caso IN ITEMS "1|5/1|500,00" "2|1/1|100,00")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 vez)
  list(GET caso 1 numero)
  list(GET caso 2 valor)
  host_flow_after(detalhe "> click Modifica" ${vez})
  string(FIND "${detalhe}" "> click Sair" fim)
  string(SUBSTRING "${detalhe}" 0 ${fim} detalhe)
  host_flow_expect_seen("The settlement of ${numero} is not the one opened"
    "DBText_Numero: \"${numero}\"" "${detalhe}")
  foreach(campo IN ITEMS "Valor: \"${valor}\"" "Valor em Aberto: \"0,00\""
                         "Valor Bruto[^\n]*: \"${valor}\"" "Valor Líquido[^\n]*: \"${valor}\""
                         "Acréscimo 1[^\n]*: \"0,00\"" "Desconto 1[^\n]*: \"0,00\"")
    host_flow_expect_seen("The settlement of ${numero} does not show ${campo}" "${campo}"
      "${detalhe}")
  endforeach()
endforeach()
