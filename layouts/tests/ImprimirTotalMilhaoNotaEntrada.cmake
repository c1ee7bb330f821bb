# An item of a million on the incoming-note forms whose total box ends just
# before the ICMS rate: the total keeps its right edge and grows left, a
# blank parts it from the rate, and the rate keeps its column.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)
set(dados "${DB}.dados")
set(spool "${dados}/vorta/spool")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})

# export|the note's company (the form it hands the note to)|item line|
# columns of the code, description, unit, quantity, unit price, total, rate
foreach(caso "imprime_nota_entrada_gorvane|4|22|9|16|82|91|110|120|134"
             "imprime_nota_entrada_lumbrel|3|30|1|11|77|87|103|117|131"
             "ImprimeNotaEntradaEkron|1|26|11|21|99|109|130|143|157"
             "ImpressaoNotaEntradaKantremoIlvaro|1|24|2|11|79|86|111|135|149")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 forma)
  list(GET caso 1 empresa)
  list(GET caso 2 linha)
  list(SUBLIST caso 3 -1 colunas)
  file(REMOVE_RECURSE "${dados}")
  host_flow_run(EXPORT executa_nota_entrada
                SCRIPT "${CMAKE_CURRENT_LIST_DIR}/../../incoming_earlier/tests/nota_entrada_recusada.script")
  host_flow_sql(
    "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0, IMPRIME_NOTA_ENTRADA = 'ex_${forma}'"
    "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, ID_PAIS) SELECT ${empresa}, 'Frigorifico Filial', ID_PAIS FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1 AND ${empresa} > 2"
    "UPDATE VORTA_MAT.NOTA_ENTRADA SET CODIGO_EMPRESA = ${empresa} WHERE SEQUENCIAL_NOTA_ENTRADA = 501"
    "UPDATE VORTA_MAT.ITEM_ENTRADA SET UNIDADE_ENTRADA = 'KG', VALOR_TOTAL = 1234567.89, ICMS = 7.5 WHERE SEQUENCIAL_NOTA_ENTRADA = 501")
  host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
  host_print_expect_jobs("${spool}" 1)
  list(GET colunas 0 codigo)
  list(GET colunas 1 descricao)
  list(GET colunas 2 unidade)
  list(GET colunas 3 quantidade)
  list(GET colunas 4 unitario)
  list(GET colunas 5 total)
  list(GET colunas 6 aliquota)
  host_print_expect_line("${spool}" 1 1 ${linha} "${codigo}:901" "${descricao}:Sal grosso"
                         "${unidade}:KG" "${quantidade}:1000" "${unitario}:0,85"
                         "${total}:1.234.567,89" "${aliquota}:7,5")
endforeach()
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
