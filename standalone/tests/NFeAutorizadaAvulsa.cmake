# A note whose NF-e the tax authority authorised is not changed again: the
# release for a new print refuses it, and a note brought back to emission
# all the same is not reopened. Its NF-e stays authorised.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql(
  "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SERIE, EMITENTE, TIPO_DOCUMENTO, SEQUENCIAL_NOTA) VALUES (104, 'A', 2, 4, '2', 0, 1, 80004)")
host_flow_sql_row(
  "UPDATE VORTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 104, ESPECIE = 'NFe' WHERE SEQUENCIAL_NOTA_SAIDA = 80004")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_after(liberada "> click Libera Reimpressão" 1)
host_flow_expect_seen("The release did not refuse the note of an authorised NF-e"
  "^<< information: Nota com NF-e autorizada não pode ser liberada para uma nova impressão! Reimprima o DANFE pelo Emissor Vorta.\n"
  "${liberada}")
host_flow_expect_rows("The release sent the note of an authorised NF-e back to emission"
  "SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 80004" [=[
SITUACAO
--------
I
(1 row)
]=])

# Back at emission by any other road, the note is still not reopened.
host_flow_sql_row(
  "UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA = 80004")
file(WRITE "${DB}.reabre.script" [=[
click * Emitidas
click Localiza
row DBGrid1 4
click Altera
click Reabrir
answer ok
show
click Sair
click Sair
]=])
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa SCRIPT "${DB}.reabre.script")
file(REMOVE "${DB}.reabre.script")
host_flow_after(reaberta "> click Reabrir" 1)
host_flow_expect_seen("The note of an authorised NF-e was reopened"
  "^<< information: Nota com NF-e autorizada não pode ser reaberta!\n" "${reaberta}")
host_flow_expect_seen("The note of an authorised NF-e was opened for change"
  "\n    Observações \\(disabled\\): " "${reaberta}")

host_flow_expect_rows("The note of an authorised NF-e changed"
  "SELECT N.SITUACAO, N.OBSERVACOES_CORPO, F.SITUACAO NFE FROM VORTA_MAT.NOTA_SAIDA N, VORTA_NFE.NOTA_FISCAL F WHERE F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND N.SEQUENCIAL_NOTA_SAIDA = 80004" [=[
SITUACAO | OBSERVACOES_CORPO | NFE
---------+-------------------+----
G        |                   | A
(1 row)
]=])
