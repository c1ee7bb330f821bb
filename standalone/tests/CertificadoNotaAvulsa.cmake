# The e-Doc console's "Certificados" opens the certificate and transit-permit
# form of the layouts through the host. The console shows the button for the
# authorised NF-e of a stand-alone note: the clerk emits the stand-alone NF-e
# of emitir_nota_avulsa.script up to its send, opens the console on it again
# and presses the button.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(READ ${CMAKE_CURRENT_LIST_DIR}/emitir_nota_avulsa.script emitir)
string(FIND "${emitir}" "\nclick Cancela\n" fim)
string(SUBSTRING "${emitir}" 0 ${fim} emite)
file(WRITE "${DB}.emite.script" "${emite}\nclick Sair\nclick Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.emite.script")
file(REMOVE "${DB}.emite.script")
host_flow_expect_seen("The console did not authorise the note" "NFe: 3 : Autorizado o uso da NF-e")
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_expect_seen("Certificados opens the certificate form"
  "> click Certificados\n== Parâmetros de Impressão do Certificado / Guia \\(TF_Rel_Nota_Avulsa_Certificado_Inspecao\\) ==\n")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
