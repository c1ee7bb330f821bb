# The postcode search's limit is a whole number of at least one, 30 when
# the dialog opens: letters, a fraction, 0 or a negative are refused at the
# control before the service is asked, instead of listing nothing; the
# arrow key steps it.
include(${CMAKE_CURRENT_LIST_DIR}/../../invoicing/tests/HostFlow.cmake)

host_flow_run(EXPORT executa_pesquisa_cep)
host_flow_expect_seen("The limit did not open at 30" "\n  Limitar ao máximo: \"30\"\n")
host_flow_expect_seen("The limit 0 was not refused as it was left"
  "> focus Endereço\n<< error: '0' não é um valor válido para o campo Limitar ao máximo \\(mínimo 1\\)\n")
foreach(recusa
    "'abc' não é um número válido para o campo Limitar ao máximo"
    "'0' não é um valor válido para o campo Limitar ao máximo \\(mínimo 1\\)"
    "'-1' não é um valor válido para o campo Limitar ao máximo \\(mínimo 1\\)"
    "'2,5' não é um número válido para o campo Limitar ao máximo")
  host_flow_expect_seen("A limit that is none was not refused"
    "> click Localizar\n<< error: ${recusa}\n")
endforeach()
host_flow_expect_seen("The limit of one address"
  "Limitar ao máximo: \"1\"\n  cxGrid1 \\(grid\\)\n[^\n]*\n   >   1\\| 38010-000 [^\n]*\nhidden")
host_flow_last_show(listing)
host_flow_expect_seen("The limit stepped up to two"
  "Limitar ao máximo: \"2\"\n  cxGrid1 \\(grid\\)\n[^\n]*\n   >   1\\| 38010-000 [^\n]*\n       2\\| 38010-100 [^\n]*\nhidden" "${listing}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
