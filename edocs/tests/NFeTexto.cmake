# The pipe-separated NF-e text of the plant's outside emitter, printed from
# the invoiced notes of a romaneio: a note the text cannot be made of is
# listed to the clerk (the list view of the notes left out), and none is
# stored; once the company's data is mended the same print writes the
# file and keeps the note's copy.
include(${CMAKE_CURRENT_LIST_DIR}/../../invoicing/tests/HostFlow.cmake)

set(pasta "${DB}.nfe")
file(REMOVE_RECURSE "${pasta}")
file(MAKE_DIRECTORY "${pasta}")

# Company 1 writes the text itself (emitter type 2) into the flow's folder;
# its postcode is one the register does not have.
faturamento_prepara("UPDATE VORTA_VEN.PARAMETROS SET TIPO_EMISSOR = 2, PASTA_DESTINO_NFE = '${pasta}' WHERE CODIGO_EMPRESA = 1"
    "UPDATE VORTA_FIS.EMPRESA SET CEP = '99999-999' WHERE CODIGO_EMPRESA = 1")

host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nfe_texto_nao_gerado.script")
host_flow_expect_seen("The list names the note left out, its series and its customer"
  "== Atenção \\(TF_NFe_Msg\\) ==\n  Não foi gerado arquivo NF-e para a\\(s\\) nota\\(s\\) abaixo:\n  StringGrid1 \\(list\\)\n[^\n]*\n +1\\| Nota: 000000202 \\| Série: 00U \\| Destinatário: 13 - Açougue Boi Gordo ME \\|\n")
host_flow_expect_seen("The hint tells why"
  "> click Dica >>\n> show\n[^>]*Memo_Dica: \"Possivelmente as notas acima não foram geradas[^\n]*verifique se o campo CEP está relacionado a um CEP  / cadastrado no sistema;[^\n]*\" \\(7 lines\\)\n  \\[Dica <<\\]")
file(GLOB escritos "${pasta}/*")
if(escritos)
  message(FATAL_ERROR "No text was to be written, got: ${escritos}")
endif()
host_flow_expect_rows("No copy of the note's text" "SELECT COUNT(*) COPIAS FROM VORTA_MAT.ARQUIVO_TEXTO_NFE" [=[
COPIAS
------
     0
(1 row)
]=])

faturamento_sql("UPDATE VORTA_FIS.EMPRESA SET CEP = '38000-000' WHERE CODIGO_EMPRESA = 1")
host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nfe_texto_gerado.script")
host_flow_expect_seen("The plant is told where the text went"
  "<< information: Arquivo NFe_202-202_DEMO_[0-9]+\\(Romaneio_8\\)\\.txt gerado com sucesso!\n   Salvo em: ${pasta}\n")
file(GLOB escritos "${pasta}/NFe_202-202_DEMO_*(Romaneio_8).txt")
list(LENGTH escritos quantos)
if(NOT quantos EQUAL 1)
  message(FATAL_ERROR "One text was to be written, got: ${escritos}")
endif()
file(READ "${escritos}" texto)
string(REPLACE "\r" "\n" texto "${texto}")
foreach(registro "^NOTA FISCAL\\|1\\|\n" "\nA\\|4\\.00\\|NFe[0-9]+\\|\n" "\nB\\|31\\|[^\n]*\\|202\\|"
        "\nE\\|Acougue Boi Gordo ME\\|" "\nI\\|101\\| \\|CARNE BOVINA TRASEIRO")
  if(NOT texto MATCHES "${registro}")
    message(FATAL_ERROR "The text lacks ${registro}:\n${texto}")
  endif()
endforeach()
host_flow_expect_rows("The note's copy of its text" "SELECT N.NOTA_SAIDA, SUBSTR(A.NFE, 1, 14) INICIO FROM VORTA_MAT.ARQUIVO_TEXTO_NFE A, VORTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = A.SEQUENCIAL_NOTA_SAIDA" [=[
NOTA_SAIDA | INICIO
-----------+---------------
       202 | NOTA FISCAL|1|
(1 row)
]=])
