# The fixture the mixed-selection flows share: romaneio 8 distributed into
# three notes of the wholesaler's customer, the spool of the run in the
# flow's own folder, and the checks of what went to the spool and of the
# notes' state afterwards.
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

# The jobs the run put in the spool (each as its text and its PDF) must be
# `impressos`.
function(notas_mistas_expect_jobs rotulo impressos)
  file(GLOB_RECURSE trabalhos "${dados}/*.txt" "${dados}/*.pdf")
  list(TRANSFORM trabalhos REPLACE "\\.(txt|pdf)$" "")
  list(REMOVE_DUPLICATES trabalhos)
  list(LENGTH trabalhos n)
  if(NOT n EQUAL impressos)
    message(FATAL_ERROR "${rotulo}: ${n} jobs in the spool, not ${impressos}: ${trabalhos}")
  endif()
endfunction()

# The romaneio's notes afterwards, in the order they were distributed:
# `depois` lists "number state" pairs, comma-separated.
function(notas_mistas_expect_notas rotulo depois)
  set(tabela "NOTA_SAIDA | SITUACAO\n-----------+---------\n")
  string(REPLACE "," ";" depois "${depois}")
  foreach(nota IN LISTS depois)
    string(REPLACE " " ";" nota "${nota}")
    list(GET nota 0 numero)
    list(GET nota 1 situacao)
    string(LENGTH "${numero}" largura)
    math(EXPR largura "10 - ${largura}")
    string(REPEAT " " ${largura} margem)
    string(APPEND tabela "${margem}${numero} | ${situacao}\n")
  endforeach()
  host_flow_expect_rows("${rotulo}: the notes afterwards"
    "SELECT NOTA_SAIDA, SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 8 ORDER BY SEQUENCIAL_NOTA_SAIDA"
    "${tabela}(3 rows)\n")
endfunction()
