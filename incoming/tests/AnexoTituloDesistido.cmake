# A new attachment given up on the row of a payable title's document: the
# buttons are that row's again, so the title's document is neither
# described again nor removed from the note's screen, and nothing is
# written.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(anexo "${DB}.boleto.txt")
file(WRITE "${anexo}" "Boleto 341 - vencimento 15/01/2027 - R$ 850,00\n")
set(ANEXO "${anexo}")
configure_file("${SCRIPT}" "${DB}.script" @ONLY)

# A first run builds the demo; the rows of the case follow.
file(WRITE "${DB}.sair.script" "click Sair\n")
host_flow_run(EXPORT executa_nota_entrada SCRIPT "${DB}.sair.script")
host_flow_sql(
    "INSERT INTO VORTA_MAT.NOTA_ENTRADA_ANEXOS (ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, NOME_ARQUIVO) VALUES (5, 501, 'Contrato', 'c.txt')"
    "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_VENCIMENTO, VALOR, SEQUENCIAL_NOTA_ENTRADA, ORIGEM, SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, DATA_EMISSAO) VALUES (950, 1, 901, 'NF-501/1', DATE '2027-01-15', 850, 501, 'T', 1, 1, DATE '2026-12-31')"
    "INSERT INTO VORTA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO) VALUES (77, 950, 'Boleto do título', 'titulo.txt')")

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${DB}.script")

set(botoes_titulo "\
    \\[Adiciona Anexo\\]
    \\[Modifica Anexo\\] \\(disabled\\)
    \\[Exclui Anexo\\] \\(disabled\\)
    grd_Anexos \\(grid\\)
[^\n]*
         1\\| Nota Entrada \\| Contrato \\| c.txt \\|
     >[ *]  2\\| Título - NF-501/1 \\| Boleto do título \\| titulo.txt \\|
")
# What the console printed from one command of the script to the next one named.
function(trecho out de ate)
  string(FIND "${console}" "${de}" inicio)
  string(SUBSTRING "${console}" ${inicio} -1 resto)
  string(FIND "${resto}" "${ate}" fim)
  string(SUBSTRING "${resto}" 0 ${fim} resto)
  set(${out} "${resto}" PARENT_SCOPE)
endfunction()

trecho(antes "> row grd_Anexos 2" "> click Adiciona Anexo")
trecho(depois "> answer no" "> row grd_Anexos 1")
foreach(quando antes depois)
  host_flow_expect_seen("The title's row keeps its document out of reach (${quando} the new one)"
                        "${botoes_titulo}" "${${quando}}")
endforeach()
trecho(nota "> row grd_Anexos 1" "> click Sair")
host_flow_expect_seen("The note's own row can be described again and removed" "\
    \\[Modifica Anexo\\]
    \\[Exclui Anexo\\]
    grd_Anexos \\(grid\\)
[^\n]*
     >[ *]  1\\| Nota Entrada \\| Contrato \\| c.txt \\|
" "${nota}")

host_flow_expect_rows("The attachments as they were"
  "SELECT 'N' TIPO, DESCRICAO FROM VORTA_MAT.NOTA_ENTRADA_ANEXOS WHERE SEQUENCIAL_NOTA_ENTRADA = 501 \
UNION ALL SELECT 'T', DESCRICAO FROM VORTA_FIN.TITULO_PAGAR_ANEXOS WHERE SEQUENCIAL_TITULO_PAGAR = 950" "\
TIPO | DESCRICAO
-----+-----------------
N    | Contrato
T    | Boleto do título
(2 rows)
")
