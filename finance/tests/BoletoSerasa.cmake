# The clerk opens the branch's first stand-alone note, and on its "Títulos"
# tab the note's receivable title, which went to the credit bureau in a
# closed remittance; on the title's "Serasa/PEFIN" tab he views the bureau
# item's boleto. The boleto is made and kept on the item, shown to him, and
# the title it was printed on is gone again.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# What the desktop opens is copied into a folder of the run's own.
set(abertos "${DB}.abertos")
file(REMOVE_RECURSE "${abertos}")
file(MAKE_DIRECTORY "${abertos}")
# The opener runs beside the host, which does not wait for it: the copy is
# whole before it shows (moved into place), and the flow waits for it below.
file(WRITE "${DB}.abre" "#!/bin/sh\ncp \"$1\" \"${abertos}/.copia\" && mv \"${abertos}/.copia\" \"${abertos}/$(basename \"$1\")\"\n")
file(CHMOD "${DB}.abre" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{VORTA_OPENER} "${DB}.abre")
host_flow_run(EXPORT ex_nota_avulsa)

host_flow_expect_seen("The title's bureau tab: the item's titles and its boleto"
  "<Serasa/PEFIN>[^<]*GridOrigemSerasa \\(grid\\)[^<]*\\| 80001 \\|[^<]*\\[Visualiza\\][^<]*GridBoletoSerasa \\(grid\\)[^\n]*\n[^\n]*Número Título Banco[^\n]*\n[^\n]*\\| PEFIN-1 \\|")

string(CONCAT query
  "SELECT I.ID_SERASA_PEFIN_ITEM ITEM, CASE WHEN I.NOME_ARQUIVO LIKE 'Tit%.pdf' THEN 'Tit...' END ARQUIVO, "
  "CASE WHEN LENGTH(I.BOLETO_IMPRESSO) > 0 THEN 'sim' END GUARDADO, I.SEQUENCIAL_TITULO_GERADO GERADO, "
  "(SELECT COUNT(*) FROM VORTA_FIN.TITULO_RECEBER T WHERE T.NUMERO_TITULO = I.NUMERO_TITULO) TITULOS, "
  "(SELECT COUNT(*) FROM VORTA_FIN.TITULO_RECEBER_BOLETO) BOLETOS "
  "FROM VORTA_FIN.SERASA_PEFIN_ITEM I")
host_flow_expect_rows("The item with its boleto, and no title left for it" "${query}" [=[
ITEM | ARQUIVO | GUARDADO | GERADO | TITULOS | BOLETOS
-----+---------+----------+--------+---------+--------
   1 | Tit...  | sim      |        |       0 |       0
(1 row)
]=])

# The boleto shown is the item's: its number, the customer and what the
# item charges.
foreach(tentativa RANGE 100)
  file(GLOB abertos_pdf "${abertos}/*.pdf")
  if(abertos_pdf)
    break()
  endif()
  execute_process(COMMAND sleep 0.1)
endforeach()
list(LENGTH abertos_pdf quantos)
if(NOT quantos EQUAL 1)
  message(FATAL_ERROR "One boleto was to be shown, got: ${abertos_pdf}")
endif()
execute_process(COMMAND pdftotext -layout ${abertos_pdf} - OUTPUT_VARIABLE texto RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pdftotext could not read ${abertos_pdf}")
endif()
foreach(visto "Número do Documento" "PEFIN-1" "1.000,00" "Casa de Carnes Central Ltda")
  string(FIND "${texto}" "${visto}" onde)
  if(onde EQUAL -1)
    message(FATAL_ERROR "The boleto shown lacks \"${visto}\":\n${texto}")
  endif()
endforeach()
