# "Calcular" reads what the clerk typed in the DIFAL page's field the focus
# is still in: a rate typed computes the difference at once, and a share
# typed splits it 36 / 24 between the destination and the origin, on the
# screen and in the stored item.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row(
  "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, TIPO_NATUREZA, OPERACAO, NOME) VALUES ('6101', 'Venda de produção do estabelecimento', 'FE', 'S', 'Venda de produção do estabelecimento')"
  "UPDATE VORTA_VEN.ENTIDADE SET NAO_CONTRIBUINTE_ICMS = 1 WHERE ID_ENTIDADE = (SELECT ID_ENTIDADE FROM VORTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 11)")

# Every case is judged, so one missed shows with the others.
set(missed)
function(expect_shown case listing)
  foreach(shown ${ARGN})
    string(FIND "${listing}" "${shown}" at)
    if(at EQUAL -1)
      string(APPEND missed "${case}: no ${shown}\n")
    endif()
  endforeach()
  set(missed "${missed}" PARENT_SCOPE)
endfunction()

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_last_show(rate)
string(FIND "${rate}" "> click Grava" end)
string(SUBSTRING "${rate}" 0 ${end} rate)
expect_shown("The rate typed and \"Calcular\" pressed" "${rate}"
  "Base Calc. UF Término: \"1000\"" "Alíquota UF Término: \"18\""
  "Percentual Partilha: \"100\"" "Valor ICMS Término: \"60\"" "Valor ICMS Início: \"0\"")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa
  SCRIPT ${CMAKE_CURRENT_LIST_DIR}/difal_partilha_sem_sair.script)
host_flow_last_show(share)
string(FIND "${share}" "> click Grava" end)
string(SUBSTRING "${share}" 0 ${end} share)
expect_shown("The share typed and \"Calcular\" pressed" "${share}"
  "Percentual Partilha: \"60\"" "Valor ICMS Término: \"36\"" "Valor ICMS Início: \"24\"")

if(missed)
  message(FATAL_ERROR "${missed}--- the rate ---\n${rate}\n--- the share ---\n${share}")
endif()

string(CONCAT query
  "SELECT I.BASE_CALCULO_ICMS_UF_DESTINO BASE, I.ALIQ_ICMS_INTERNA_UF_DESTINO INTERNA, "
  "I.PERCENTUAL_ICMS_INTER_PART PARTILHA, I.VALOR_ICMS_INTER_UF_DESTINO DESTINO, "
  "I.VALOR_ICMS_INTER_UF_REM ORIGEM "
  "FROM VORTA_MAT.ITEM_NOTA_SERVICO I, VORTA_MAT.NOTA_SAIDA N "
  "WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND N.CODIGO_EMPRESA = 2 "
  "AND I.CODIGO_NATUREZA_OPERACAO = '6101' ORDER BY N.SEQUENCIAL_NOTA_SAIDA")
host_flow_expect_rows("The items' DIFAL" "${query}" [=[
BASE | INTERNA | PARTILHA | DESTINO | ORIGEM
-----+---------+----------+---------+-------
1000 |      18 |      100 |      60 |      0
1000 |      18 |       60 |      36 |     24
(2 rows)
]=])
