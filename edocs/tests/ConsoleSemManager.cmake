# A console the manager could not be reached from when it was shown: the
# failure panel stands in the manager group's place, the log stays, send,
# resolve and cancel refuse with their "Processo sem Controle." warnings and
# change nothing, and what needs no manager (here the notes' observations)
# still works.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(COMMAND "${SQL}" --demo "${DB}" -e
  "UPDATE VORTA_NFE.PARAMETROS SET EDOC_DELIMITADOR = NULL WHERE CODIGO_EMPRESA = 1"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "^1 row")
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB)
string(FIND "${console}" "> click Envia" envia)
string(SUBSTRING "${console}" 0 ${envia} abertura)
string(FIND "${abertura}" "> show" show REVERSE)
string(SUBSTRING "${abertura}" ${show} -1 tela)
host_flow_expect_seen("The failure panel shows with the log"
  "MemoMensagemFalhaComunicacao: \" /  / Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo\\.\"[^\n]*\n  -- Progresso --\n    RichProgresso:"
  "${tela}")
if(tela MATCHES "\\(disabled\\)")
  message(FATAL_ERROR "The console disabled its buttons:\n${tela}")
endif()
foreach(botao_aviso
    "Envia|Envio do Documento Fiscal"
    "Resolve|Evento de Resolver"
    "Cancela|Cancelamento do Documento Fiscal")
  string(REPLACE "|" ";" par "${botao_aviso}")
  list(GET par 0 botao)
  list(GET par 1 aviso)
  host_flow_expect_seen("${botao} refuses without control"
    "> click ${botao}\n<< warning: Atenção! \"Não poder ser efetuado o ${aviso}\"! Processo sem Controle\\.\n")
endforeach()
host_flow_expect_rows("The notes stay in entry, unsent, with the observation typed"
  "SELECT NS.NOTA_SAIDA, NF.SITUACAO, NS.OBSERVACOES_CORPO, CASE WHEN NF.ARQUIVO_TX2 IS NULL THEN 'N' ELSE 'S' END TX2 FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND NS.SEQUENCIAL_ROMANEIO = 2 ORDER BY 1"
  [=[
NOTA_SAIDA | SITUACAO | OBSERVACOES_CORPO        | TX2
-----------+----------+--------------------------+----
         3 | D        | Entregar pela portaria 2 | N
         4 | D        | Entregar pela portaria 2 | N
(2 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
