# The coupon of a note whose NF-e is authorised stays as it was: its point
# of sale, number and date and their searches are locked after the show sets
# the note's mode.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row(
  "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET CUPOM_FISCAL_REFERENCIADO = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 40"
  "UPDATE VORTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = (SELECT MIN(ID_NOTA_FISCAL) FROM VORTA_NFE.NOTA_FISCAL WHERE SITUACAO = 'A') WHERE SEQUENCIAL_NOTA_SAIDA = 80001"
  "INSERT INTO VORTA_FIN.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, NOME_PDV, CODIGO_PDV, NOME, MODELO, NUMERO_SERIE) VALUES (1, 2, 'Caixa 1', 1, 'Caixa 1', 'ECF-X', 'S123')")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_last_show(nota)
foreach(travado "\n    ECF \\(disabled\\): \"\"\n    \\[\\] b_ecf \\(disabled\\)\n"
                "\n    Cupom Fiscal \\(disabled\\): \"\"\n    \\[\\] btnPesquisaCupom \\(disabled\\)\n"
                "\n    Data Emissão \\(disabled\\): ")
  host_flow_expect_seen("The coupon of the authorised NF-e can be changed" "${travado}" "${nota}")
endforeach()
