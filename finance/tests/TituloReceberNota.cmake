# The receivables detail reached from the stand-alone notes: a new title
# shows its client's name beside the note's client; a comment just saved
# shows its text in the comments grid; a contract's title, as loaded, hides
# "Documento Origem" and keeps the emitter locked where the company uses no
# emitters.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row("UPDATE VORTA_FIN.TITULO_RECEBER SET ORIGEM = 'T' WHERE SEQUENCIAL_TITULO_RECEBER = 80002")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)

# The console between two of its commands.
function(entre de ate out)
  string(FIND "${console}" "${de}" i)
  if(i EQUAL -1)
    message(FATAL_ERROR "No \"${de}\" in:\n${console}")
  endif()
  string(SUBSTRING "${console}" ${i} -1 resto)
  string(FIND "${resto}" "${ate}" j)
  string(SUBSTRING "${resto}" 0 ${j} trecho)
  set(${out} "${trecho}" PARENT_SCOPE)
endfunction()

entre("> select PageControl1 Títulos\n> click Adiciona\n" "> click Sair" novo)
host_flow_expect_seen("A new title of the note shows its client's name"
  "\n  Cliente: \"11\"\n[^\n]*\n  DBText_DBEdit_Cliente: \"Casa de Carnes Central Ltda\" \\(read-only\\)\n"
  "${novo}")
entre("> click Grava\n" "> click Sair" comentario)
host_flow_expect_seen("The comment just saved shows its text"
  "\\| Data \\| Comentário \\| Próx. Acompanhamento \\| Usuário \\|\n *>   1\\| [0-9/]+ [0-9:]+ \\| Ligar na sexta-feira \\|  \\| DEMO \\|"
  "${comentario}")
host_flow_last_show(contrato)
host_flow_expect_seen("The contract's title as loaded"
  "\\(o\\) Contrato \\(disabled\\)" "${contrato}")
host_flow_expect_seen("A contract's title keeps the emitter locked"
  "\n  Emitente: \"\" \\(read-only\\)\n  \\[Pesquisa\\] \\(disabled\\)\n" "${contrato}")
host_flow_expect_seen("A contract's title has no origin document"
  "\nhidden: [^\n]*DBText_DocumentoOrigem" "${contrato}")
if(contrato MATCHES "Documento Origem:")
  message(FATAL_ERROR "A contract's title shows an origin document:\n${contrato}")
endif()

host_flow_expect_rows("The comment is stored"
  "SELECT SEQUENCIAL_TITULO_RECEBER CHAVE, COMENTARIO, USUARIO FROM VORTA_FIN.COMENTARIO_TITULO_RECEBER" [=[
CHAVE | COMENTARIO           | USUARIO
------+----------------------+--------
80001 | Ligar na sexta-feira | DEMO
(1 row)
]=])
