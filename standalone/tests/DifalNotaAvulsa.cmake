# The item's DIFAL as the note keeps it: the base, the destination's share
# of the 5 % difference, and the origin's share, the poverty-fund rate and
# value, which are zero, stored as zero and not left empty; the form is the
# single base of a non-contributor.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
foreach(sql
    "UPDATE VORTA_VEN.ENTIDADE SET NAO_CONTRIBUINTE_ICMS = 1 WHERE ID_ENTIDADE = (SELECT ID_ENTIDADE FROM VORTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 11)")
  execute_process(COMMAND "${SQL}" --db "${DB}" -e "${sql}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE linhas ERROR_VARIABLE erros)
  if(NOT status EQUAL 0 OR linhas MATCHES "^0 row")
    message(FATAL_ERROR "${sql}: ${linhas}${erros}")
  endif()
endforeach()

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
string(CONCAT query
  "SELECT I.BASE_CALCULO_ICMS_UF_DESTINO BASE, I.ALIQ_ICMS_INTERNA_UF_DESTINO INTERNA, "
  "I.ALIQUOTA_ICMS_INTER INTERESTADUAL, I.PERCENTUAL_ICMS_INTER_PART PARTILHA, "
  "I.VALOR_ICMS_INTER_UF_DESTINO DESTINO, NVL(TO_CHAR(I.VALOR_ICMS_INTER_UF_REM), 'vazio') ORIGEM, "
  "NVL(TO_CHAR(I.PERCENTUAL_COMBATE_POBREZA), 'vazio') FCP, "
  "NVL(TO_CHAR(I.VALOR_COMBATE_POBREZA), 'vazio') VALOR_FCP, I.FORMA_CALCULO_DIFAL FORMA "
  "FROM VORTA_MAT.ITEM_NOTA_SERVICO I, VORTA_MAT.NOTA_SAIDA N "
  "WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND N.CODIGO_EMPRESA = 2 "
  "AND I.CODIGO_NATUREZA_OPERACAO = '6101'")
host_flow_expect_rows("The item's DIFAL" "${query}" [=[
BASE | INTERNA | INTERESTADUAL | PARTILHA | DESTINO | ORIGEM | FCP | VALOR_FCP | FORMA
-----+---------+---------------+----------+---------+--------+-----+-----------+------
 100 |      17 |            12 |      100 |       5 | 0      | 0   | 0         | U
(1 row)
]=])
