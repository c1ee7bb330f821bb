# The item saved after "Calcular" keeps the DIFAL base the page showed, for a
# contributor final consumer on the double base: with the internal rate and
# the poverty fund at the whole value or more the fund stays out of the
# divisor and the base is rounded to the cent as shown (8800, not a negative
# base; 29333.33),
# with an internal rate of 100 % the base is the value less its ICMS, and the
# ordinary rates keep their base (1100).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row(
  "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, TIPO_NATUREZA, OPERACAO, NOME) VALUES ('6101', 'Venda de produção do estabelecimento', 'FE', 'S', 'Venda de produção do estabelecimento')"
  "UPDATE VORTA_VEN.ENTIDADE SET NAO_CONTRIBUINTE_ICMS = 0, RG_INSCRICAO = '0623079040081' WHERE ID_ENTIDADE = (SELECT ID_ENTIDADE FROM VORTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 11)"
  "UPDATE VORTA_FIN.CLIENTE SET CONSUMIDOR_FINAL = 1 WHERE CODIGO_CLIENTE = 11"
  "UPDATE VORTA_VEN.ITEM_GRUPO_ICMS SET FORMA_DIFAL_CONSUMIDOR_FINAL = 'D' WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 40 AND DESTINO = 'SE'")

file(READ "${SCRIPT}" roteiro)
set(missed)
# rates typed | the page after "Calcular"
foreach(caso
    "90;20;8800;7600;200"
    "97;10;29333,33;28233,33;100"
    "100;0;880;760;0"
    "18;2;1100;80;20")
  list(GET caso 0 interna)
  list(GET caso 1 fcp)
  list(GET caso 2 base)
  list(GET caso 3 destino)
  list(GET caso 4 valorFcp)
  string(REPLACE "\"Alíquota UF Término\" 90" "\"Alíquota UF Término\" ${interna}" texto "${roteiro}")
  string(REPLACE "\"Percentual Combate Pobreza\" 20" "\"Percentual Combate Pobreza\" ${fcp}"
         texto "${texto}")
  file(WRITE "${DB}.caso.script" "${texto}")
  host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa SCRIPT "${DB}.caso.script")
  host_flow_last_show(pagina)
  string(FIND "${pagina}" "> click Grava" fim)
  string(SUBSTRING "${pagina}" 0 ${fim} pagina)
  foreach(mostrado "Base Calc. UF Término: \"${base}\"" "Valor ICMS Término: \"${destino}\""
                   "Valor Combate Pobreza: \"${valorFcp}\"")
    string(FIND "${pagina}" "${mostrado}" em)
    if(em EQUAL -1)
      string(APPEND missed "${interna} % + ${fcp} %: no ${mostrado} in\n${pagina}\n")
    endif()
  endforeach()
endforeach()
file(REMOVE "${DB}.caso.script")
if(missed)
  message(FATAL_ERROR "${missed}")
endif()

string(CONCAT query
  "SELECT I.BASE_CALCULO_ICMS_UF_DESTINO BASE, I.ALIQ_ICMS_INTERNA_UF_DESTINO INTERNA, "
  "I.PERCENTUAL_COMBATE_POBREZA FCP, I.VALOR_ICMS_INTER_UF_DESTINO DESTINO, "
  "I.VALOR_COMBATE_POBREZA VALOR_FCP, I.FORMA_CALCULO_DIFAL FORMA "
  "FROM VORTA_MAT.ITEM_NOTA_SERVICO I, VORTA_MAT.NOTA_SAIDA N "
  "WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND N.CODIGO_EMPRESA = 2 "
  "AND I.CODIGO_NATUREZA_OPERACAO = '6101' ORDER BY N.SEQUENCIAL_NOTA_SAIDA")
host_flow_expect_rows("The saved items' DIFAL" "${query}" [=[
BASE     | INTERNA | FCP | DESTINO  | VALOR_FCP | FORMA
---------+---------+-----+----------+-----------+------
    8800 |      90 |  20 |     7600 |       200 | D
29333.33 |      97 |  10 | 28233.33 |       100 | D
     880 |     100 |   0 |      760 |         0 | D
    1100 |      18 |   2 |       80 |        20 | D
(4 rows)
]=])
