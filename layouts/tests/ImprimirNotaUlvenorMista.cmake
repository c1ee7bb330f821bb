# A selection that mixes a meat-packing company's notes with notes of
# another branch prints the others on the Ulvenor forms, and the clerk is
# told which of his notes did not print and why; those keep their state.
include(${CMAKE_CURRENT_LIST_DIR}/NotasMistasRomaneio.cmake)
host_flow_sql(
  "UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'COME' WHERE CODIGO_EMPRESA = 2"
  "INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SERIE, SEQUENCIA_NOTA) VALUES (2, '1', 700)")
file(COPY_FILE "${DB}" "${DB}.distribuido")

# Each case: the form; the notes moved to company 2, of the other branch;
# what the clerk is told; the romaneio's notes afterwards, in the order they
# were distributed (the other branch's numbered from its sequence).
set(casos
  "ex_impressao_nota_saida_ulvenor|602|As notas 202, 402 não foram impressas|202 G,402 G,701 I"
  "ex_ImpressaoNotaSaidaUlvenorNovo|602|As notas 202, 402 não foram impressas|202 G,402 G,701 I"
  "ex_impressao_nota_saida_ulvenor|402,602|A nota 202 não foi impressa|202 G,701 I,702 I"
  "ex_ImpressaoNotaSaidaUlvenorNovo|402,602|A nota 202 não foi impressa|202 G,701 I,702 I")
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
  host_flow_run(ON_SAME_DB)
  host_flow_expect_seen("${exportacao}, ${outras}: the clerk is not told which notes stayed out"
    "> click Nota Fiscal\n<< warning: ${aviso}: este formulário imprime somente notas, não canceladas nem denegadas, de empresas fora dos ramos de atividade FRIG e SOAP\\.\n")
  notas_mistas_expect_jobs("${exportacao}, ${outras}" 1)
  notas_mistas_expect_notas("${exportacao}, ${outras}" "${depois}")
endforeach()
file(REMOVE "${DB}" "${DB}.distribuido")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
