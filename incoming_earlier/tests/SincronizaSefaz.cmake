# The synchronisation with the tax authority through the document manager,
# for each answer the manager can give: "nothing more" and "more documents"
# look the key up again, an abuse refusal and the manager's own error do
# not, and the error shows a field a line.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0"
              "INSERT INTO VORTA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, CONSULTA_CHAVE_ACESSO_SEFAZ) VALUES (1, 1)")

set(de_novo "${CMAKE_CURRENT_LIST_DIR}/sincroniza_sefaz.script")
set(sem_consulta "${CMAKE_CURRENT_LIST_DIR}/sincroniza_sefaz_sem_consulta.script")
# status | script | the label's text after the answer
set(casos
  "137|de_novo|Sincronismo OK. Não existem mais documentos para sincronizar."
  "138|de_novo|Existem mais documentos, por favor repita a operação."
  "656|sem_consulta|Consumo indevido, tente mais tarde."
  "Certificado digital vencido|sem_consulta|EXCEPTION / EspdManException / Certificado digital vencido")
foreach(caso IN LISTS casos)
  string(REPLACE "|" ";" campos "${caso}")
  list(GET campos 0 status)
  list(GET campos 1 roteiro)
  list(GET campos 2 rotulo)
  set(ENV{VORTA_EDOC_DFE_STATUS} "${status}")
  host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${${roteiro}}")
  host_flow_last_show(tela)
  string(FIND "${tela}" "\n    ${rotulo}\n" achou)
  if(achou EQUAL -1)
    message(FATAL_ERROR "Answer ${status}: the label does not read \"${rotulo}\":\n${tela}")
  endif()
endforeach()
unset(ENV{VORTA_EDOC_DFE_STATUS})
