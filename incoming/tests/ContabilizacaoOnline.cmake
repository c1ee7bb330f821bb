# The online accounting of an incoming note whose category posts to
# accounting: an item whose material group has no account is listed to the
# clerk as an inconsistency, printed from the list, and the note stays
# open; once the group has its account the note closes.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

function(sql)
  foreach(comando IN LISTS ARGN)
    execute_process(COMMAND "${SQL}" ${banco} -e "${comando}"
      RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
    if(NOT status EQUAL 0 OR NOT saida MATCHES "row")
      message(FATAL_ERROR "The demo was not prepared: ${comando}\n${saida}${erros}")
    endif()
  endforeach()
endfunction()

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
set(banco --demo "${DB}")
sql("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET CONTABILIZAR = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1")
set(banco --db "${DB}")

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
set(lista [=[
== Inconsistências Contábeis \(TF_ProcessarContabilizacaoInconsistencia\) ==
  menu: Sair \(Esc\)
  \[Sair\]
  \[Imprime\]
  cxGrid1 \(grid\) \(read-only\)
       \| Empresa \| Data \| Chave \| Espécie \| Documento \| Descrição \|
   >   1\| 1 \| [0-9/]+ \| 1 \| NFe \| 3310/1 \| Material 901 - Sal grosso: grupo sem conta contábil de despesa/estoque na empresa 1\. \|
focus: cxGrid1
]=])
host_flow_expect_seen("The close lists the accounting's inconsistency, not an error"
  "> click Fechar Nota\n${lista}> show\n${lista}> click Imprime\n")
host_flow_expect_seen("A second close lists it once again"
  "> click Sair\n-- TF_ProcessarContabilizacaoInconsistencia closed\n> click Fechar Nota\n${lista}> show\n${lista}> click Sair\n")
host_flow_expect_seen("The marker shows nothing when nothing was recorded, and in lower case is an ordinary error"
  "> type Emissão CTB_ONLINE\n> click Grava\n> type Emissão ctb_online\n> click Grava\n<< error: 'ctb_online' não é uma data e hora válida para o campo Emissão\n")

file(GLOB texto "${spool}/1-Relação_Inconsistências_Contabilização.txt")
if(NOT texto)
  file(GLOB jobs "${spool}/*")
  message(FATAL_ERROR "The list was not printed: ${jobs}\n${console}")
endif()
file(READ "${texto}" impresso)
host_flow_expect_seen("The print names the company, the day, the note and why"
  "^Empresa: \\| FRIGORÍFICO MODELO LTDA\nPeríodo: \\| [0-9/]+ a [0-9/]+\nEmpresa \\| Data \\| Chave \\| Espécie \\| Documento \\| Descrição\nRelação Inconsistências Contabilização\n1 \\| [0-9/]+ \\| 1 \\| NFe \\| 3310/1 \\| Material 901 - Sal grosso: grupo sem\nconta contábil de despesa/estoque na\nempresa 1\\.\nEmissão: \\| [0-9/]+ \\| Pag\\.: \\| 1\n?$"
  "${impresso}")
host_flow_expect_rows("The note the accounting refused stays open"
  "SELECT NOTA_ENTRADA, SITUACAO FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 3310" [=[
NOTA_ENTRADA | SITUACAO
-------------+---------
        3310 | A
(1 row)
]=])

sql("UPDATE VORTA_MAT.MATERIAL SET CODIGO_FAMILIA = 9, CODIGO_GRUPO = 1 WHERE CODIGO_MATERIAL = 901"
    "INSERT INTO VORTA_MAT.GRUPO_CONTA_CONTABIL (CODIGO_EMPRESA, CODIGO_FAMILIA, CODIGO_GRUPO, CONTA_DESPESA_ESTOQUE) VALUES (1, 9, 1, 1)")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/contabilizacao_fechamento.script")
if(console MATCHES "Inconsistências Contábeis|<< error")
  message(FATAL_ERROR "The note with its accounts was refused:\n${console}")
endif()
host_flow_expect_rows("The note posts and closes"
  "SELECT NOTA_ENTRADA, SITUACAO FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 3310" [=[
NOTA_ENTRADA | SITUACAO
-------------+---------
        3310 | F
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
