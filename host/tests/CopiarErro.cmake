# The error dialog's pop-up menu is reached before its answer: "Copiar
# informações técnicas" puts the shown and the technical message on the
# clipboard, which the console shows; "Fechar" answers the dialog.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(COMMAND "${SQL}" --demo "${DB}" -e "DROP TABLE VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
host_flow_expect_seen("The copy holds the shown and the technical message"
  "> click SpeedButton17\n<< error: Tabela ou visão inexistente no banco de dados\\.\n   answers: ok\n> menu Copiar informações técnicas\n<< clipboard: \\*\\*\\*\\*\\*\\* Mensagem Exibida \\*\\*\\*\\*\\*\\*\n   Tabela ou visão inexistente no banco de dados\\.\n   \n   \\*\\*\\*\\*\\*\\* Mensagem Técnica \\*\\*\\*\\*\\*\\*\n   ORA-00942: table or view does not exist \\(VORTA_VEN\\.MOTIVO_DEVOLUCAO_VENDA\\)\n> answer ok\n")
host_flow_expect_seen("Fechar answers the dialog"
  "> menu Fechar\n> click Cancelar\n-- TF_DevolucaoMercadoriaAssistente closed\n")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
