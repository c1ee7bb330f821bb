# The receipts and the stub list of the notes the plant invoices from a
# romaneio: the receipt names the shipment's driver, and the stub list has
# one stub per NF-e under its romaneio.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

host_flow_run(SCRIPT "${CMAKE_CURRENT_LIST_DIR}/comprovantes_duas_notas_envio.script")
host_flow_expect_seen("The console did not authorise both notes"
  "NFe: 3 : Autorizado o uso da NF-e / NFe: 4 : Autorizado o uso da NF-e")
file(REMOVE_RECURSE "${spool}")
host_flow_run(ON_SAME_DB)

function(impresso titulo out)
  file(GLOB achados "${spool}/*${titulo}.txt")
  list(LENGTH achados quantos)
  if(NOT quantos EQUAL 1)
    message(FATAL_ERROR "The spool holds ${quantos} prints of ${titulo}: ${achados}\n${console}")
  endif()
  file(READ "${achados}" texto)
  set(${out} "${texto}" PARENT_SCOPE)
endfunction()

impresso(Comprovante_de_Entrega recibo)
host_flow_expect_seen("The receipt names the driver of romaneio 2"
  "Motorista: \\| 31 - José Carlos da Silva \\|" "${recibo}")

impresso(Relação_de_Canhotos canhotos)
string(REGEX MATCHALL "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR" stubs "${canhotos}")
list(LENGTH stubs quantos)
if(NOT quantos EQUAL 2)
  message(FATAL_ERROR "The stub list was to hold a stub for each of the two notes:\n${canhotos}")
endif()
host_flow_expect_seen("The stubs stand under romaneio 2 with their notes' numbers"
  "Romaneio: \\| 2.*No\\. 3.*No\\. 4" "${canhotos}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
