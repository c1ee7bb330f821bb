# The document model decides the transport tab of an earlier incoming note
# and its freight: a transport document (57) shows the tab with the freight
# type and transport modality its category imposes (their panels disabled),
# written into the note;
# going back to a model that carries no transport hides the tab and lets go
# of both, the modality's id included, so that the stored note keeps
# neither; the second pass sets them again.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
foreach(sql
    "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0"
    "INSERT INTO VORTA_MAT.MODALIDADE_TRANSPORTE (ID_MODALIDADE_TRANSPORTE, CODIGO_MODALIDADE_TRANSPORTE, DESCRICAO_MODALIDADE_TRANSP, UTILIZA_PLACA) VALUES (1, '01', 'Rodoviário', 1)"
    "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET TIPO_FRETE = 'F', ID_MODALIDADE_TRANSPORTE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"
    "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (904, 904, 'Rodoviário Triângulo Ltda')")
  execute_process(COMMAND "${SQL}" --db "${DB}" -e "${sql}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE linhas ERROR_VARIABLE erros)
  if(NOT status EQUAL 0 OR linhas MATCHES "^0 row")
    message(FATAL_ERROR "${sql}: ${linhas}${erros}")
  endif()
endforeach()

# The transport tab as the last "show" of each model left it, up to the tab
# strip's next section.
function(aba_transporte depois out)
  string(FIND "${console}" "${depois}" inicio)
  if(inicio EQUAL -1)
    message(FATAL_ERROR "The console never reached \"${depois}\":\n${console}")
  endif()
  string(SUBSTRING "${console}" ${inicio} -1 resto)
  string(FIND "${resto}" "\nfocus: " fim)
  string(SUBSTRING "${resto}" 0 ${fim} tela)
  set(${out} "${tela}" PARENT_SCOPE)
endfunction()
set(com_transporte
  "PageControl2:  <Transporte>\n[^\n]*Transportadora: \"904\"\n[^\n]*\n[^\n]*\"Rodoviário Triângulo Ltda\"\n[^\n]*Modalidade Frete \\(disabled\\): \"1 - Contratação do Frete por conta do Destinatário \\(FOB\\)\"[^\n]*\n[^\n]*Modalidade Transporte \\(disabled\\): \"1\"\n[^\n]*\n[^\n]*DBTextModalidade \\(disabled\\): \"Rodoviário\"")

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
aba_transporte("> type Categoria 1\n> leave\n> show\n" categoria)
if(categoria MATCHES "PageControl2:")
  message(FATAL_ERROR "The NF-e of the category shows a transport tab:\n${categoria}")
endif()
aba_transporte("> select PageControl2 Transporte\n" cte)
host_flow_expect_seen("Model 57 did not bring the category's freight and modality"
  "${com_transporte}" "${cte}")
set(nota
  "SELECT N.ID_MODELO_DOCUMENTO_EFD MODELO, N.TIPO_FRETE, N.ID_MODALIDADE_TRANSPORTE MODALIDADE, "
  "N.SEQUENCIAL_TRANSPORTADORA TRANSPORTADORA FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.NOTA_ENTRADA = 4471")
string(CONCAT nota ${nota})
host_flow_expect_rows("The stored CT-e" "${nota}" [=[
MODELO | TIPO_FRETE | MODALIDADE | TRANSPORTADORA
-------+------------+------------+---------------
    57 | F          |          1 |            904
(1 row)
]=])

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/modelo_transporte_papel.script")
aba_transporte("> type \"Modelo Documento\" 01\n> leave\n> show\n" papel)
if(papel MATCHES "PageControl2:")
  message(FATAL_ERROR "The paper note still shows its transport tab:\n${papel}")
endif()
aba_transporte("> type \"Modelo Documento\" 57\n> leave\n> select PageControl2 Transporte\n" devolta)
host_flow_expect_seen("Model 57 again did not bring the freight and modality back"
  "${com_transporte}" "${devolta}")
host_flow_expect_rows("The stored paper note" "${nota}" [=[
MODELO | TIPO_FRETE | MODALIDADE | TRANSPORTADORA
-------+------------+------------+---------------
     1 |            |            |            904
(1 row)
]=])
