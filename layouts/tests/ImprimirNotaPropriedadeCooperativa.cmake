# The incoming note's print dialog of a plant billing by the cooperative's
# properties ("METODO_A"): a property code that is no number only finds no
# property when the field is left, and is refused on OK; a property of the
# customer shows its address and is stored on the note with the customer.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}" -e "UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = 'METODO_A'"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()
host_flow_sql_row(
  "INSERT INTO VORTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, ID_ENTIDADE) VALUES (71, 'Estrada do Cedro km 12', (SELECT ID_ENTIDADE FROM VORTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 11))")

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_expect_seen("Leaving a property code that is no number"
  "> type Propriedade abc\n> leave\n> show\n== Impressão \\(TF_Nota_Entrada_Impressao\\) ==\n[^=]*Propriedade: \"abc\"\n[^=]*> click OK\n<< error: 'abc' não é um número válido\n")
host_flow_expect_seen("The customer's property"
  "> type Propriedade 71\n> leave\n> show\n[^>]*Propriedade: \"71\"\n  \\[\\] b_propriedade\n  Estrada do Cedro km 12\n")
host_flow_expect_rows("The note, kept with its customer and property"
  "SELECT CODIGO_CLIENTE, ID_PROPRIEDADE_RURAL FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501" [=[
CODIGO_CLIENTE | ID_PROPRIEDADE_RURAL
---------------+---------------------
            11 |                   71
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
