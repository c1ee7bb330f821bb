# The demo prints what it invoices: the distributed note on the form the
# configuration names (IMPRIME_NOTA_SAIDA), which marks it printed; the
# invoiced notes' "Boleto" opens its print dialog, as the stand-alone notes'
# does; the note's freight document prints with its supplier set up, which
# marks it printed too.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")

set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
host_flow_run()

host_flow_expect_seen("The note's printer set-up offers the printer, the copies and the preview"
  "> click Nota Fiscal\n== Configuração da Impressora[^\n]*\\(TF_Configura_Impressora\\) ==\n[^=]*  Cópias: \"1\"\n  \\[ \\] Visualizar\n[^=]*> click OK\n")
host_flow_expect_seen("The invoiced notes' Boleto opens the boleto print"
  "> click Boleto\n== Detalhe Nota Faturada \\(TF_Nota_Faturada_Detalhe_Impressao\\) ==")
host_flow_expect_seen("The note is listed printed"
  "> show\n== Notas Faturadas[^\n]*\n.*\\| Boi Gordo \\| [^|]*\\| 24\\.586,00 \\| Impressa \\|")

host_flow_expect_rows("The note and its freight document, printed"
  "SELECT (SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 8) NOTA, (SELECT SITUACAO FROM VORTA_PEC.FRETE_CTRC) FRETE FROM DUAL" [=[
NOTA | FRETE
-----+------
I    | I
(1 row)
]=])

set(spool "${dados}/vorta/spool")
file(GLOB textos "${spool}/*.txt")
set(impresso "")
foreach(t ${textos})
  file(READ "${t}" texto)
  string(APPEND impresso "${texto}")
endforeach()
# The customer, a company, prints its CNPJ with the CNPJ mask.
foreach(esperado "Açougue Boi Gordo ME" "60.701.190/0001-04" "CARNE BOVINA TRASEIRO" "15.330,00"
        "Frigorífico Modelo Ltda" "1220,00" "24586,00")
  string(FIND "${impresso}" "${esperado}" onde)
  if(onde EQUAL -1)
    message(FATAL_ERROR "The prints lack \"${esperado}\":\n${impresso}")
  endif()
endforeach()
# The freight document's cargo line: each text in its box of the form, the
# nature stopping short of the volumes.
file(GLOB fretes "${spool}/*Fretes*.txt")
file(READ "${fretes}" frete)
if(NOT frete MATCHES "\n    Carne bovina r 0 +1220,00 +000003 +24586,00\n")
  message(FATAL_ERROR "The freight document's cargo line is not in its boxes:\n${frete}")
endif()
file(REMOVE_RECURSE "${dados}")

# The stand-alone notes' "Boleto" opens the same boleto print, on the
# branch's open notes.
file(WRITE "${DB}.avulsa.script" "click Boleto\nshow\nclick Sair\nclick Sair\n")
set(COMPANY 2)
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.avulsa.script")
file(REMOVE "${DB}.avulsa.script")
host_flow_expect_seen("The stand-alone notes' Boleto opens the boleto print"
  "> click Boleto\n== Detalhe Nota Faturada \\(TF_Nota_Faturada_Detalhe_Impressao\\) ==.*\\| 237 \\| 1 \\| [^|\n]*\\| 100,00 \\|")
