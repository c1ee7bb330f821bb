# The forms that list their own notes (Dalverin, Amastel) print only the
# notes of branches other than the meat-packing ones: a selection of
# nothing else is refused with the reason, and a mixed one prints the
# others and names the notes that stayed out, which keep their state.
include(${CMAKE_CURRENT_LIST_DIR}/NotasMistasRomaneio.cmake)
# Each note loaded on the shipment as goods, as these forms select them;
# company 2 of another branch.
host_flow_sql(
  "INSERT INTO VORTA_VEN.ITEM_ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, TIPO_ITEM, SEQUENCIAL_PEDIDO) SELECT 8, SEQUENCIAL_NOTA_SAIDA, 1, 1, 1, 'GE', SEQUENCIAL_PEDIDO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 8"
  "UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'COME' WHERE CODIGO_EMPRESA = 2")
file(COPY_FILE "${DB}" "${DB}.distribuido")

# Each case: the form; the notes moved to company 2, of the other branch
# (none: every note is the meat-packing company's); what the clerk is told
# after the click (the set-up confirmed first when something prints); the
# romaneio's notes afterwards, in the order they were distributed. Dalverin
# keeps a note's number, Amastel numbers it from the sequence of its
# order's company, the meat-packing one at 2.
set(recusa "error: Nenhuma nota foi impressa")
set(casos
  "ex_impressao_nota_saida_dalverin|0|${recusa}|202 G,402 G,602 G"
  "ex_impressao_nota_saida_amastel|0|${recusa}|202 G,402 G,602 G"
  "ex_impressao_nota_saida_dalverin|602|warning: As notas 202, 402 não foram impressas|202 G,402 G,602 I"
  "ex_impressao_nota_saida_amastel|602|warning: As notas 202, 402 não foram impressas|202 G,402 G,3 I"
  "ex_impressao_nota_saida_dalverin|402,602|warning: A nota 202 não foi impressa|202 G,402 I,602 I"
  "ex_impressao_nota_saida_amastel|402,602|warning: A nota 202 não foi impressa|202 G,3 I,4 I")
foreach(caso IN LISTS casos)
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 exportacao)
  list(GET caso 1 outras)
  list(GET caso 2 aviso)
  list(GET caso 3 depois)
  file(COPY_FILE "${DB}.distribuido" "${DB}")
  file(REMOVE_RECURSE "${dados}")
  host_flow_sql(
    "UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 2 WHERE NOTA_SAIDA IN (${outras})"
    "UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = '${exportacao}'")
  # A refused selection asks for no set-up: the clerk reads the refusal, as
  # on the Ulvenor forms.
  if(aviso STREQUAL recusa)
    set(script ${CMAKE_CURRENT_LIST_DIR}/imprimir_nota_ulvenor_frigorifico.script)
    set(depois_do "> click Nota Fiscal\n")
    set(impressos 0)
  else()
    set(script ${CMAKE_CURRENT_LIST_DIR}/imprimir_nota_propria_mista.script)
    set(depois_do "> click OK\n-- TF_Configura_Impressora closed\n")
    set(impressos 1)
  endif()
  host_flow_run(ON_SAME_DB SCRIPT "${script}")
  host_flow_expect_seen("${exportacao}, ${outras}: the clerk is not told which notes stayed out"
    "${depois_do}<< ${aviso}: este formulário imprime somente notas, não canceladas nem denegadas, de empresas fora dos ramos de atividade FRIG e SOAP\\.\n")
  notas_mistas_expect_jobs("${exportacao}, ${outras}" ${impressos})
  notas_mistas_expect_notas("${exportacao}, ${outras}" "${depois}")
endforeach()
file(REMOVE "${DB}" "${DB}.distribuido")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
