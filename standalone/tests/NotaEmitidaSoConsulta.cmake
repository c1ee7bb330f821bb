# An issued note opened from the list stays as it was issued: Ctrl+R
# neither reopens it nor sends it back to emission, the form stays locked,
# and no second electronic document is made for it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT ex_nota_avulsa)

host_flow_after(depois "> key Ctrl+R" 2)
foreach(travado "Reabrir \\(Ctrl\\+R\\)\n" "\n  \\[Reabrir\\] \\(disabled\\)\n"
                "\n    Observações \\(disabled\\): \"\"\n")
  host_flow_expect_seen("The form is no longer locked after Ctrl+R" "${travado}" "${depois}")
endforeach()

host_flow_expect_rows("The note is still issued, unchanged"
  "SELECT N.SITUACAO, N.ID_NOTA_FISCAL, N.OBSERVACOES_CORPO, (SELECT COUNT(*) FROM VORTA_NFE.NOTA_FISCAL) NFES FROM VORTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = 80004" [=[
SITUACAO | ID_NOTA_FISCAL | OBSERVACOES_CORPO | NFES
---------+----------------+-------------------+-----
I        |                |                   |    2
(1 row)
]=])
