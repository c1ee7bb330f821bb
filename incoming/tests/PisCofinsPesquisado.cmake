# A PIS/COFINS situation picked with the mapping grid's search button takes
# the situation's default rates, and the saved item credits them.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# The demo is built by a first run that only opens "Dados XML" and leaves.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_dados_xml SCRIPT "${abre}")

# The document manager's NF-e, its detergent's PIS and COFINS not taxed.
file(GLOB nfe "${DB}.files/nfe/*.xml")
file(READ "${nfe}" xml)
string(REPLACE
  "<PISAliq><CST>01</CST><vBC>925.00</vBC><pPIS>1.65</pPIS><vPIS>15.26</vPIS></PISAliq>"
  "<PISNT><CST>07</CST></PISNT>" novo "${xml}")
string(REPLACE
  "<COFINSAliq><CST>01</CST><vBC>925.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>70.30</vCOFINS></COFINSAliq>"
  "<COFINSNT><CST>07</CST></COFINSNT>" novo "${novo}")
if(novo STREQUAL xml)
  message(FATAL_ERROR "The demo's NF-e no longer holds the detergent's PIS/COFINS groups")
endif()
file(WRITE "${nfe}" "${novo}")

host_flow_run(ON_SAME_DB EXPORT executa_dados_xml)
host_flow_expect_seen("The picked situation did not bring its default rates"
  "> show\n[^>]*\n   >   1\\| HC-ALC20 \\|[^\n]*\\| 07 \\| 50 \\| 01,6500 \\| 07,6000 \\|")
host_flow_expect_seen("The import was not reported saved"
  "<< box \"Informação\": Documento 12390 - Dados Importados com sucesso\\.")

string(CONCAT query
  "SELECT I.SITUACAO_TRIBUTARIA_PIS PIS, I.ALIQUOTA_PERCENTUAL_PIS ALIQ_PIS, "
  "I.ALIQUOTA_PERCENTUAL_COFINS ALIQ_COFINS, I.VALOR_PIS_NFE, I.VALOR_COFINS_NFE "
  "FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N "
  "WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 12390 "
  "AND I.CODIGO_MATERIAL = 903")
host_flow_expect_rows("The detergent's PIS/COFINS credit" "${query}" [=[
PIS | ALIQ_PIS | ALIQ_COFINS | VALOR_PIS_NFE | VALOR_COFINS_NFE
----+----------+-------------+---------------+-----------------
50  |     1.65 |         7.6 |         15.26 |             70.3
(1 row)
]=])
