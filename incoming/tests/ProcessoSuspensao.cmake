# The plant's judicial process 0001234-56.2026.4.01.0001, which suspends
# the social-security retention since a preliminary injunction, on a new
# demo database.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

macro(demo_processo_suspensao)
  file(REMOVE "${DB}")
  file(REMOVE_RECURSE "${DB}.files")
  execute_process(
    COMMAND "${SQL}" --demo "${DB}"
            -e "INSERT INTO VORTA_FIS.REINF_PROCESSO (ID_REINF_PROCESSO, NUMERO_PROCESSO, CODIGO_TIPO_PROCESSO, INICIO_VALIDADE, CODIGO_EMPRESA) VALUES (1, '00012345620264010001', 2, TRUNC(SYSDATE) - 200, 1)"
            -e "INSERT INTO VORTA_FIS.REINF_PROCESSO_SUSPENSAO (ID_REINF_PROCESSO_SUSPENSAO, ID_REINF_PROCESSO, CODIGO_SUSPENSAO, CODIGO_INDICATIVO_SUSPENSAO, DATA_DECISAO) VALUES (1, 1, '1', '01', TRUNC(SYSDATE) - 100)"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
  endif()
endmacro()
