# Resolving a pending manifest the document manager does not know puts it
# back to entry and tells the clerk the manager's own refusal: there is no
# copy at the manager to discard, so no discard is asked for.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(COMMAND "${SQL}" --demo "${DB}" -e "UPDATE VORTA_FIS.MDFE SET SITUACAO_MDFE = 'P'"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()

host_flow_run(ON_SAME_DB)
host_flow_last_show(visto)
host_flow_expect_seen("The log ends with the manager's refusal of the resolve"
  "RichProgresso: \"Consultando MDFe \\.\\.\\. / Setando parâmetros \\.\\.\\. / Resolvendo MDFe\\.\\.\\. / EspdManMDFeHandleNotFoundException[^\"/]*MDF-e não foi encontrado: [0-9]+ / \""
  "${visto}")
host_flow_expect_rows("The manifest is back in entry"
  "SELECT NUMERO_MDFE, SITUACAO_MDFE FROM VORTA_FIS.MDFE ORDER BY 1" [=[
NUMERO_MDFE | SITUACAO_MDFE
------------+--------------
          1 | D
(1 row)
]=])
file(REMOVE_RECURSE "${DB}" "${DB}.files")
