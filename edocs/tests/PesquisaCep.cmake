# The postcode search on its own, against the demo's postcode service: the
# addresses found are listed as the service answers them, the chosen
# postcode joins the postcode table of its town; a search that finds nothing
# leaves no postcode to take.
include(${CMAKE_CURRENT_LIST_DIR}/../../invoicing/tests/HostFlow.cmake)

host_flow_run(EXPORT executa_pesquisa_cep)
host_flow_expect_seen("The service's addresses of the street in the state"
  "\\| CEP \\| Endereco \\| Bairro \\| Municipio \\| UF \\|\n +> +1\\| 38010-100 \\| RUA ARTUR MACHADO \\| CENTRO \\| Uberaba \\| MG \\|\n +2\\| 38020-200 \\| RUA ARTUR DE MELO \\| ABADIA \\| Uberaba \\| MG \\|\n")
host_flow_expect_seen("The chosen postcode's address"
  "<< information: 38020-200\n +RUA ARTUR DE MELO ABADIA Uberaba-MG\n")
host_flow_expect_rows("The postcode joined the table, in the town already there"
  "SELECT CEP, CODIGO_CIDADE, LOGRADOURO, BAIRRO FROM VORTA_FIN.CEP WHERE CEP = '38020-200'" [=[
CEP       | CODIGO_CIDADE | LOGRADOURO        | BAIRRO
----------+---------------+-------------------+-------
38020-200 |       3170107 | RUA ARTUR DE MELO | ABADIA
(1 row)
]=])

host_flow_run(ON_SAME_DB EXPORT executa_pesquisa_cep
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/pesquisa_cep_nenhum.script")
host_flow_expect_seen("Nothing found, nothing taken"
  "> click OK\n-- TF_CEP closed\n<< warning: CEP não encontrado!\n")
