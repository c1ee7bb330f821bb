# The promissory notes name as issuer only the employee the print form
# accepted: a refused code prints empty issuer lines, on the settlement's
# notes as on the calculation's. With country 5860 the receipt prints no
# mask for a producer registration the property does not have.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")
host_flow_run(EXPORT Ex_F_Faturamento)

# Each preview shows its page once; the four issuer blocks of each preview
# are its two copies.
set(valido "Emitente \\| Usuário de demonstração / CPF/CNPJ \\| 000\\.000\\.001-91 / Endereço \\| Rua da Indústria 100 /")
set(vazio "Emitente / CPF/CNPJ / Endereço /")
set(recusado "> answer ok\n> click B_Visualiza\n[^>]*")
string(REGEX MATCHALL "${recusado}" previas "${console}")
list(LENGTH previas n)
if(NOT n EQUAL 2)
  message(FATAL_ERROR "Expected two previews after a refused issuer, saw ${n}:\n${console}")
endif()
foreach(previa IN LISTS previas)
  host_flow_expect_seen("A refused issuer was printed on the promissory note"
    "${vazio}.*${vazio}" "${previa}")
  if(previa MATCHES "Emitente \\| ")
    message(FATAL_ERROR "A refused issuer was printed on the promissory note:\n${previa}")
  endif()
endforeach()
host_flow_expect_seen("The accepted issuer was not printed"
  "> click Documentos Financeiros\n[^>]*> click B_Visualiza\n[^>]*${valido}.*${valido}")
host_flow_expect_seen("The accepted issuer was not printed on the calculation's note"
  "> type Emitente 6190\n> leave\n> click B_Visualiza\n[^>]*${valido}.*${valido}")

execute_process(
  COMMAND "${SQL}" --db "${DB}" -e "UPDATE VORTA.CONFIG_VORTA SET CODIGO_PAIS_EMPRESA = 5860"
  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}")
endif()
set(recibo "${DB}.recibo.script")
file(WRITE "${recibo}" "click B_Altera\nclick Documentos Financeiros\nclick Recibo\nclick B_Visualiza\nclick Sair\nclick B_Sair\nclick B_Sair\nclick B_Sair\n")
host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento SCRIPT "${recibo}")
host_flow_expect_seen("The receipt did not print the seller's state"
  "\\.E\\.Nº  \\| UF \\| MG")
if(console MATCHES "\\.E\\.Nº  \\|[ ]+-")
  message(FATAL_ERROR "An empty producer registration printed the mask:\n${console}")
endif()
