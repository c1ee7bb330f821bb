# A note with receivable titles keeps the client of its titles: the client
# edit and its search stay locked after the show sets the note's mode and
# whenever the mode is set again, and so does the rural property's search
# while its edit is locked.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT ex_nota_avulsa)

foreach(vez 1 2)
  host_flow_after(exibida "> show" ${vez})
  string(FIND "${exibida}" "\n> " fim)
  string(SUBSTRING "${exibida}" 0 ${fim} exibida)
  foreach(travado "\n  Cliente \\(disabled\\): \"11\"\n  \\[\\] b_cliente \\(disabled\\)\n"
                  "\n  Propriedade \\(disabled\\): \"\"\n  \\[\\] SpeedButton1 \\(disabled\\)\n")
    host_flow_expect_seen("A search writes past its locked edit (show ${vez})" "${travado}"
      "${exibida}")
  endforeach()
endforeach()

host_flow_expect_rows("The note keeps the client of its title"
  "SELECT N.CODIGO_CLIENTE, T.CODIGO_CLIENTE TITULO FROM VORTA_MAT.NOTA_SAIDA N, VORTA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_NOTA_SAIDA = 80001" [=[
CODIGO_CLIENTE | TITULO
---------------+-------
            11 |     11
(1 row)
]=])
