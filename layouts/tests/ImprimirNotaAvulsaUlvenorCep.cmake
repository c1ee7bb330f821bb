# The Ulvenor stand-alone forms print the client's CEP on every sheet of a
# six-sheet note: the first as the register keeps it, the sheets after it
# punctuated from its digits, whether the register keeps the hyphen or not.
include(${CMAKE_CURRENT_LIST_DIR}/NotaAvulsaCheia.cmake)

file(WRITE "${DB}.cancela.script" "answer cancel\n")
file(WRITE "${DB}.nada.script" "")
nota_avulsa_demo(ex_impressao_nota_avulsa_nestavo "${DB}.cancela.script")
set(sql
  "DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 80001 AND SEQUENCIAL_ITEM_NOTA_SERVICO > 90014"
  "UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'L' || SEQUENCIAL_ITEM_NOTA_SERVICO || ' ' || RPAD('z', 194, 'z') WHERE SEQUENCIAL_NOTA_SAIDA = 80001"
  "UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 80001")

# The CEP as the client's register keeps it|as the first sheet prints it
foreach(export ex_impressao_nota_avulsa_ulvenor ex_ImpressaoNotaAvulsaUlvenorNovo)
  foreach(caso "38010-000|38010-000" "38010000|38010000  ")
    string(REPLACE "|" ";" caso "${caso}")
    list(GET caso 0 guardado)
    list(GET caso 1 primeira)
    nota_avulsa_imprime(${export}_${guardado} ${export} "${DB}.nada.script" ${sql}
      "UPDATE VORTA_VEN.ENTIDADE SET CEP = '${guardado}' WHERE ID_ENTIDADE = 11"
      "UPDATE VORTA_FIN.CLIENTE SET CEP = '${guardado}' WHERE CODIGO_CLIENTE = 11")
    host_print_expect_pages("${spool}" 1 6)
    host_print_expect_at("${spool}" 1 1 13 109 "${primeira}")
    foreach(pagina RANGE 2 6)
      host_print_expect_at("${spool}" 1 ${pagina} 13 109 "38010-000 ")
    endforeach()
  endforeach()
endforeach()
