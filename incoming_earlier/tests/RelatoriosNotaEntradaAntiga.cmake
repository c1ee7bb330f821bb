# The earlier incoming-note list reaches the note's report between two
# companies and its materials receipt as the current list does: both land
# in the spool on the list's current note.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}" -e "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()
host_flow_sql(
  "UPDATE VORTA_MAT.ITEM_ENTRADA SET UNIDADE_ENTRADA = 'KG', VALOR_UNITARIO = 0.85, QUANTIDADE_CONFERIDA = 998.5 WHERE SEQUENCIAL_NOTA_ENTRADA = 501"
  "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, UNIDADE_ENTRADA, VALOR_TOTAL, VALOR_UNITARIO, QUANTIDADE_CONFERIDA) VALUES (9101, 501, 905, 901, 1200, 'PAR', 2100, 1.75, 1200)")
execute_process(
  COMMAND "${SQL}" --db "${DB}" -e "SELECT TO_CHAR(DATA_ENTRADA, 'DD/MM/YYYY') DATA FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501"
  OUTPUT_VARIABLE data)
string(REGEX MATCH "[0-9][0-9]/[0-9][0-9]/[0-9]+" entrada "${data}")

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_expect_seen("The report's dialog on the list's note"
  "> click Relatório\n== Nota de Entrada \\(TF_Rel_Nota_Entrada_Unica\\) ==\n[^=]*Nota de Entrada \\(disabled\\): \"501\"")
host_flow_expect_seen("The printer dialog after the receiving clerk's password"
  "> click Recibo\n== Login \\(TF_Login_Confirmacao\\) ==\n[^=]*Usuário \\(disabled\\): \"DEMO\"[^=]*> click OK\n-- TF_Login_Confirmacao closed\n<< TPrintDialog")

foreach(caso
    "Nota_de_Entrada|501 \\| 1 \\| 2 \\| ${entrada} \\| ${entrada} \\| 850,00 \\| 850,00\n[^\n]*\n[^\n]*\n00901 \\| Sal grosso \\| 901 \\| 1.000,00 \\| KG \\| 850,00 \\| 0,85\n00905 \\| Luva nitrílica cano longo \\| 901 \\| 1.200,00 \\| PAR \\| 2.100,00 \\| 1,75\n"
    "Recibo_Materiais|Nota: \\| 501 \\|[^\n]*\nFornecedor: \\| 901 \\| - \\| Sal e Cia Insumos Ltda \\|[^\n]*\nO.C.: \\| 1/2026. \nReceptor Compra: \\| DEMO\nDt. Entrada: \\| ${entrada}\n[^\n]*\n[^\n]*\n905 \\| Luva nitrílica cano longo \\| PAR \\| 1200 \\| 1.200,00\n901 \\| Sal grosso \\| KG \\| 1000 \\| 998,50\n")
  string(FIND "${caso}" "|" barra)
  string(SUBSTRING "${caso}" 0 ${barra} titulo)
  math(EXPR barra "${barra} + 1")
  string(SUBSTRING "${caso}" ${barra} -1 esperado)
  file(GLOB jobs "${spool}/*-${titulo}.txt")
  list(LENGTH jobs n)
  if(NOT n EQUAL 1)
    message(FATAL_ERROR "The spool does not hold ${titulo} once: ${jobs}\n${console}")
  endif()
  file(READ "${jobs}" impresso)
  if(NOT impresso MATCHES "${esperado}")
    message(FATAL_ERROR "${titulo} lacks \"${esperado}\":\n${impresso}")
  endif()
endforeach()
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
