# The NF-e 4.00 mapping form's grid as the clerk types into it: the withheld
# ST's "Alíq Red." only on an ICMS situation with reduction, and an unknown
# material taken off its line.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/importa_xml_anterior.script")
host_flow_sql(
  "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0"
  "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO) VALUES ('020', 1, 1)")
set(nfe "${DB}.files/nfe/31261245678123000114550010000123901000123908-procNFe.xml")
file(READ "${nfe}" original)
string(REPLACE
  "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>579.00</vBC><pICMS>18.00</pICMS><vICMS>104.22</vICMS></ICMS00>"
  "<ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>10.00</pRedBC><vBC>521.10</vBC><pICMS>18.00</pICMS><vICMS>93.80</vICMS></ICMS20>"
  reduzido "${original}")
if(reduzido STREQUAL original)
  message(FATAL_ERROR "The demo's NF-e 12390 is no longer the one this flow edits")
endif()
file(WRITE "${nfe}" "${reduzido}")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

# Row 2's cells from its ICMS "PARA" to the end of the line.
function(linha_2 depois out)
  host_flow_after(tela "${depois}" 1)
  string(REGEX MATCH "\n   [> ]   2\\| HC-PER05 [^\n]*" linha "${tela}")
  string(REGEX MATCH "\\| 1101 \\|.*" linha "${linha}")
  set(${out} "${linha}" PARENT_SCOPE)
endfunction()

host_flow_after(recusa "> cell cxGrid1 2 \"Alíq Red.\" 50" 1)
host_flow_expect_seen("50 % of reduction on ICMS 000"
  "^<< error: Não é possível informar o % Redução para o ICMS Informado\\. Por Favor, Verifique!"
  "${recusa}")
linha_2("> answer ok\n> post cxGrid1\n> show" recusada)
host_flow_expect_seen("The refused reduction stayed on the line"
  "^\\| 1101 \\| 020 \\| 000 \\| 18,00 \\| 53 \\| 003 \\| 00,00 \\| 01 \\| 50 \\| 01,6500 \\| 07,6000 \\|  \\|  \\|  \\|  \\|  \\|$"
  "${recusada}")
linha_2("> cell cxGrid1 2 IcmsPara 020" aceita)
host_flow_expect_seen("50 % of reduction on ICMS 020"
  "^\\| 1101 \\| 020 \\| 020 \\| 18,00 \\| 53 \\| 003 \\| 00,00 \\| 01 \\| 50 \\| 01,6500 \\| 07,6000 \\|  \\|  \\|  \\| 50 \\|  \\|$"
  "${aceita}")

host_flow_after(material "> cell cxGrid1 1 ProdutoPara 99999" 1)
host_flow_expect_seen("Material 99999"
  "^<< box \"Material\": Material não existe ou está bloqueado!" "${material}")
host_flow_after(tela "> row cxGrid1 2\n> show" 1)
host_flow_expect_seen("Material 99999 stayed on its line"
  "\n       1\\| HC-ALC20 \\| DETERGENTE ALCALINO CLORADO BOMBONA 20L \\| 5,00 \\| BD \\| 185,00 \\| 925,00 \\| 925,00 \\|  \\|  \\|"
  "${tela}")
host_flow_after(grava "> click Grava" 1)
host_flow_expect_seen("The save of a line without material"
  "^<< [^\n]*Existe campo Para do produto que deve ser informado\\." "${grava}")
