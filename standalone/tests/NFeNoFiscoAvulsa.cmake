# A closed note whose NF-e the tax authority holds (sent and awaiting its
# answer, or answered: denied, cancelled) is neither reopened nor released
# for a new print: changed meanwhile, it would no longer be the note its
# NF-e stands for. One whose NF-e is still in typing is reopened.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql(
  "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SERIE, EMITENTE, TIPO_DOCUMENTO, SEQUENCIAL_NOTA) VALUES (103, 'P', 2, 3, '2', 0, 1, 80003)")
host_flow_sql_row(
  "UPDATE VORTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 103, ESPECIE = 'NFe' WHERE SEQUENCIAL_NOTA_SAIDA = 80003")

# state of the NF-e | how the refusals name it | what the release adds
set(casos
  "P|em processamento| Resolva a NF-e pelo Emissor Vorta."
  "G|denegada|"
  "C|cancelada|")
foreach(caso IN LISTS casos)
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 situacao)
  list(GET caso 1 nome)
  list(LENGTH caso partes)
  set(dica)
  if(partes GREATER 2)
    list(GET caso 2 dica)
  endif()
  host_flow_sql_row(
    "UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = '${situacao}' WHERE ID_NOTA_FISCAL = 103")
  host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
  host_flow_after(reaberta "> click Reabrir" 1)
  host_flow_expect_seen("The note of an NF-e in '${situacao}' was reopened"
    "^<< information: Nota com NF-e ${nome} não pode ser reaberta!\n" "${reaberta}")
  host_flow_expect_seen("The note of an NF-e in '${situacao}' was opened for change"
    "\n    Observações \\(disabled\\): " "${reaberta}")
  host_flow_after(liberada "> click Libera Reimpressão" 1)
  host_flow_expect_seen("The note of an NF-e in '${situacao}' was released for a new print"
    "^<< information: Nota com NF-e ${nome} não pode ser liberada para uma nova impressão!${dica}\n"
    "${liberada}")
  host_flow_expect_rows("The note of an NF-e in '${situacao}' left emission"
    "SELECT N.SITUACAO || '/' || F.SITUACAO ESTADOS FROM VORTA_MAT.NOTA_SAIDA N, VORTA_NFE.NOTA_FISCAL F WHERE F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND N.SEQUENCIAL_NOTA_SAIDA = 80003"
    "ESTADOS\n-------\nG/${situacao}\n(1 row)\n")
endforeach()

# In typing, the NF-e has not left the plant: the note is reopened.
host_flow_sql_row("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = 103")
file(WRITE "${DB}.digitacao.script" [=[
row DBGrid1 3
click Altera
click Reabrir
show
click Sair
click Sair
]=])
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa SCRIPT "${DB}.digitacao.script")
file(REMOVE "${DB}.digitacao.script")
host_flow_after(reaberta "> click Reabrir" 1)
host_flow_expect_seen("The note of an NF-e in typing was not reopened"
  "^> show\n.*\n  \\[Fechar\\]\n.*\n    Observações: " "${reaberta}")
host_flow_expect_rows("The note of an NF-e in typing was not reopened"
  "SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 80003" [=[
SITUACAO
--------

(1 row)
]=])
