# The clerk opens the branch's first stand-alone note, and on its "Títulos"
# tab the note's receivable title, charged by boleto on the branch's
# homologated account; on the title's "Boleto" tab he asks for a new boleto,
# gives the reason and prints it. The title then holds its bank number (the
# account's next) and the digitable line; the boleto is stored; the printed
# PDF carries the bank number with its check digit, the same digitable line,
# the customer and the value.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# The printer is a copy into a folder of the run's own.
set(impressos "${DB}.impressos")
file(REMOVE_RECURSE "${impressos}")
file(MAKE_DIRECTORY "${impressos}")
file(WRITE "${DB}.imprime" "#!/bin/sh\ncp \"$1\" \"${impressos}/\"\n")
file(CHMOD "${DB}.imprime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{VORTA_PRINT_COMMAND} "${DB}.imprime")
host_flow_run(EXPORT ex_nota_avulsa)

host_flow_expect_seen("The title's boleto tab with its actions"
  "Detalhes do Título a Receber[^>]*Espécie Cobrança: \"1\"[^>]*<Boleto>[^>]*\\[Atualizar\\]")

host_flow_last_show(listing)
host_flow_expect_seen("The tab lists the new boleto, made by hand, with its reason"
  "cxGridBoleto \\(grid\\)[^\n]*\n[^\n]*Origem[^\n]*\n[^\n]*\\| DEMO \\| Manual \\| 100,00 \\| Primeira via do boleto \\| Tit501"
  "${listing}")

string(CONCAT query
  "SELECT T.SEQUENCIAL_TITULO_RECEBER CHAVE, T.NUMERO_TITULO_BANCO, B.ORIGEM, B.VALOR_BOLETO, "
  "B.JUSTIFICATIVA, CASE WHEN B.NOME_ARQUIVO LIKE 'Tit501%.pdf' THEN 'Tit501...' END ARQUIVO, "
  "LENGTH(T.LINHA_DIGITAVEL_BOLETO) DIGITOS "
  "FROM VORTA_FIN.TITULO_RECEBER T JOIN VORTA_FIN.TITULO_RECEBER_BOLETO B "
  "ON B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER")
host_flow_expect_rows("The title's boleto" "${query}" [=[
CHAVE | NUMERO_TITULO_BANCO | ORIGEM | VALOR_BOLETO | JUSTIFICATIVA          | ARQUIVO   | DIGITOS
------+---------------------+--------+--------------+------------------------+-----------+--------
80001 | 501                 | M      |          100 | Primeira via do boleto | Tit501... |      47
(1 row)
]=])

# The digitable line as the boleto prints it, from the one the title keeps
# (its due-date factor moves with the day the demo is built).
execute_process(
  COMMAND "${SQL}" --db "${DB}" -e
          "SELECT LINHA_DIGITAVEL_BOLETO FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 80001"
  OUTPUT_VARIABLE linhas RESULT_VARIABLE status)
string(REPEAT "[0-9]" 47 digitos)
string(REGEX MATCH "${digitos}" linha "${linhas}")
if(NOT status EQUAL 0 OR linha STREQUAL "")
  message(FATAL_ERROR "The title keeps no digitable line:\n${linhas}")
endif()
set(impressa "")
foreach(parte "0;5;." "5;5; " "10;5;." "15;6; " "21;5;." "26;6; " "32;1; " "33;14;")
  list(GET parte 0 inicio)
  list(GET parte 1 tamanho)
  list(LENGTH parte n)
  string(SUBSTRING "${linha}" ${inicio} ${tamanho} pedaco)
  string(APPEND impressa "${pedaco}")
  if(n EQUAL 3)
    list(GET parte 2 separador)
    string(APPEND impressa "${separador}")
  endif()
endforeach()

file(GLOB pdfs "${impressos}/*.pdf")
list(LENGTH pdfs quantos)
if(NOT quantos EQUAL 1)
  message(FATAL_ERROR "One print was expected, got: ${pdfs}")
endif()
execute_process(COMMAND pdftotext -layout ${pdfs} - OUTPUT_VARIABLE texto RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pdftotext could not read ${pdfs}")
endif()
# The bank's number with its portfolio (09) and digit; the agency and the
# account with its digit, as the bank's layout prints them; the branch's CNPJ.
foreach(esperado "${impressa}" "09/00000000501-3" "Casa de Carnes Central Ltda" "100,00"
        "Cobrança Filial CNPJ: 11.222.333/0002-62" "0123 / 0056781-3")
  string(FIND "${texto}" "${esperado}" onde)
  if(onde EQUAL -1)
    message(FATAL_ERROR "The printed boleto lacks \"${esperado}\":\n${texto}")
  endif()
endforeach()
file(REMOVE_RECURSE "${impressos}")
file(REMOVE "${DB}.imprime")
