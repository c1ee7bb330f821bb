# A selection that mixes a meat-packing company's notes with notes of
# another branch prints the others on the Ulvenor forms, and the clerk is
# told which of his notes did not print and why; those keep their state.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(dados "${DB}.dados")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})

# The clerk distributes the wholesaler's romaneio 8 into three notes of its
# customer: 202 and 402 of the hindquarter, 602 of the forequarter.
function(nota_da_distribuicao produto quantidade out)
  set(${out} "click Gerar Nota\nanswer yes\ntype Produto ${produto}\nleave\ntype Quantidade ${quantidade}\nclick Grava\n" PARENT_SCOPE)
endfunction()
nota_da_distribuicao(101 14 a)
nota_da_distribuicao(101 14 b)
nota_da_distribuicao(102 21 c)
# The first note asks no confirmation: the customer has none that day yet.
string(REPLACE "click Gerar Nota\nanswer yes\n" "click Gerar Nota\n" a "${a}")
set(outra "click Nova Nota\ntype Cliente 13\nleave\n")
file(WRITE "${DB}.distribui.script"
  "tick grdRomaneio 3\nclick Distribuir\n${a}${outra}${b}${outra}${c}click Sair\nanswer yes\nclick Sair\n")
host_flow_run(SCRIPT "${DB}.distribui.script")
file(REMOVE "${DB}.distribui.script")
host_flow_expect_rows("romaneio 8 is distributed into three notes"
  "SELECT NOTA_SAIDA, SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 8 ORDER BY SEQUENCIAL_NOTA_SAIDA" [=[
NOTA_SAIDA | SITUACAO
-----------+---------
       202 | G
       402 | G
       602 | G
(3 rows)
]=])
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
  file(GLOB_RECURSE trabalhos "${dados}/*.txt")
  list(LENGTH trabalhos impressos)
  if(NOT impressos EQUAL 1)
    message(FATAL_ERROR "${exportacao}, ${outras}: not one job in the spool: ${trabalhos}")
  endif()
  set(tabela "NOTA_SAIDA | SITUACAO\n-----------+---------\n")
  string(REPLACE "," ";" depois "${depois}")
  foreach(nota IN LISTS depois)
    string(REPLACE " " " | " nota "${nota}")
    string(APPEND tabela "       ${nota}\n")
  endforeach()
  host_flow_expect_rows("${exportacao}, ${outras}: the notes afterwards"
    "SELECT NOTA_SAIDA, SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 8 ORDER BY SEQUENCIAL_NOTA_SAIDA"
    "${tabela}(3 rows)\n")
endforeach()
file(REMOVE "${DB}" "${DB}.distribuido")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
