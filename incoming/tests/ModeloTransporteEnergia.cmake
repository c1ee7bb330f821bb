# The document model changed on a new note: model 06 shows the energy page
# (not the transport page its tab hid), and model 57 under a category that
# gives no freight type lists the freight types to choose from.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)

# What the console printed from one command of the script to the next one named.
function(trecho out de ate)
  string(FIND "${console}" "${de}" inicio)
  string(SUBSTRING "${console}" ${inicio} -1 resto)
  string(FIND "${resto}" "${ate}" fim)
  string(SUBSTRING "${resto}" 0 ${fim} resto)
  set(${out} "${resto}" PARENT_SCOPE)
endfunction()

trecho(energia "> type Modelo 06" "> type Modelo 57")
host_flow_expect_seen("Model 06: the energy page is the one shown"
                      "\n  PageControl2:  <Energia>\n" "${energia}")
trecho(transporte "> type Modelo 57" "> select")
host_flow_expect_seen("Model 57: the transport page lists the freight types"
  "\n  PageControl2:  <Transporte>\n    Tipo Frete: \"[^\"]*\"  \\{0 - Contratação do Frete por conta do Remetente \\(CIF\\) \\| 1 - [^}]* \\| 9 - Sem Ocorrência de Transporte\\}\n"
  "${transporte}")
host_flow_last_show(ultimo)
host_flow_expect_seen("The freight type chosen"
  "\n    Tipo Frete: \"1 - Contratação do Frete por conta do Destinatário \\(FOB\\)\"" "${ultimo}")
