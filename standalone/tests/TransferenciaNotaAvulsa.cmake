# A note a transfer points to keeps its values: it opens with only its
# number, its observations, its carrier and its volumes writable, also once
# the show has set its mode, and a page change keeps it so.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql(
  "INSERT INTO VORTA_MAT.TRANSFERENCIA (CODIGO_ALMOXARIFADO_DESTINO, SEQUENCIAL_NOTA_SAIDA) VALUES (1, 80001)")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_after(aberta "> click Altera" 1)
foreach(travado "\n  Série: \"2\" \\(read-only\\)\n" "\n  Espécie: \"NF\" \\(read-only\\)\n"
                "\n    Emissão \\(disabled\\): "
                "\n    Valor Produtos: \"100,00\" \\(read-only\\)\n"
                "\n    Moeda: \"1\" \\(read-only\\)\n" "\n    \\[\\] b_moeda \\(disabled\\)\n")
  host_flow_expect_seen("A value of the transfer's note is writable" "${travado}" "${aberta}")
endforeach()
foreach(livre "\n  Número: \"1\"\n" "\n    Observações: \"\"\n" "\n  \\[Grava\\]\n")
  host_flow_expect_seen("The transfer's note does not open its number and observations"
    "${livre}" "${aberta}")
endforeach()
host_flow_last_show(transporte)
foreach(livre "\n    Transportadora: \"\"\n" "\n    Espécie Volumes: \"\"\n"
              "\n    \\[\\] b_transportadora\n")
  host_flow_expect_seen("The transfer's note does not open its transport" "${livre}"
    "${transporte}")
endforeach()
host_flow_expect_seen("The freight mode of the transfer's note is writable"
  "\n    Modalidade Frete \\(disabled\\): " "${transporte}")

host_flow_expect_rows("The note keeps its values and takes its observations and volumes"
  "SELECT TOTAL_PRODUTOS, SERIE, OBSERVACOES_CORPO, ESPECIE_VOLUMES FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 80001" [=[
TOTAL_PRODUTOS | SERIE | OBSERVACOES_CORPO | ESPECIE_VOLUMES
---------------+-------+-------------------+----------------
           100 | 2     | obs transf        | CX
(1 row)
]=])
