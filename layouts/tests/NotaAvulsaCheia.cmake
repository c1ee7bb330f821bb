# What the flows of the stand-alone note forms share: the demo's note 80001
# made as full as the forms take it (nota_avulsa_cheia.sql), printed by the
# host through a form's export, the clerk answering its dialogs, and the
# texts of the note the lines of the spool are read against.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)
unset(ENV{VORTA_PRINT_COMMAND})

# The clerk's answers: RDprint's set-up confirmed (the flow's script), the
# print dialog confirmed, or both (the print dialog first).
set(nota_configura "${SCRIPT}")
set(nota_dialogo "${DB}.dialogo.script")
set(nota_ambos "${DB}.ambos.script")
file(WRITE "${nota_dialogo}" "answer ok\n")
file(WRITE "${nota_ambos}" "answer ok\nclick OK\n")

# The demo is built once: the first run, on the untouched demo, is
# cancelled at the form's first dialog (`script`) and prints nothing; every
# case then starts from a copy of that database.
function(nota_avulsa_demo export script)
  set(ENV{XDG_DATA_HOME} "${DB}.demo")
  file(REMOVE_RECURSE "${DB}.demo")
  host_print(NEW ${export} 80001 "${script}")
  file(GLOB jobs "${DB}.demo/vorta/spool/*")
  if(jobs)
    message(FATAL_ERROR "The cancelled run printed: ${jobs}")
  endif()
  file(COPY_FILE "${DB}" "${DB}.demo.db")
endfunction()

# One case: the full note, then the statements given, printed through
# `export` with the clerk's `script`; its spool folder is left in `spool`.
function(nota_avulsa_imprime caso export script)
  file(COPY_FILE "${DB}.demo.db" "${DB}")
  execute_process(COMMAND "${SQL}" --db "${DB}" "${CMAKE_CURRENT_LIST_DIR}/nota_avulsa_cheia.sql"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR output MATCHES "ORA-" OR errors MATCHES "ORA-")
    message(FATAL_ERROR "The full note was refused:\n${output}${errors}")
  endif()
  if(ARGN)
    host_flow_sql(${ARGN})
  endif()
  set(ENV{XDG_DATA_HOME} "${DB}.${caso}")
  file(REMOVE_RECURSE "${DB}.${caso}")
  host_print(SAME ${export} 80001 "${script}")
  set(spool "${DB}.${caso}/vorta/spool" PARENT_SCOPE)
  set(console "${console}" PARENT_SCOPE)
endfunction()

# The note's texts as the fixture writes them: a prefix, then the numbered
# pieces of `letter` up to `last`, each with its dash ("OBSADIC A001-A002-").
function(nota_avulsa_texto out prefix letter last)
  set(text "${prefix}")
  foreach(i RANGE 1 ${last})
    string(LENGTH "${i}" digits)
    math(EXPR zeros "3 - ${digits}")
    string(REPEAT "0" ${zeros} pad)
    string(APPEND text "${letter}${pad}${i}-")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
nota_avulsa_texto(nota_adicionais "OBSADIC " A 109)
nota_avulsa_texto(nota_corpo "OBSCORPO " C 89)
nota_avulsa_texto(nota_grupo "GRPOBS1 " g 79)

# Characters [start, start + length) of a text of the note.
function(nota_avulsa_fatia out text start length)
  string(SUBSTRING "${text}" ${start} ${length} slice)
  set(${out} "${slice}" PARENT_SCOPE)
endfunction()

# Fails unless the text stands at the column of the line, whole: a blank
# (or the line's start) before it, and after it a blank or the line's end.
function(nota_avulsa_expect_at spool page line column text)
  host_print_line("${spool}" 1 ${page} ${line} printed)
  math(EXPR before "${column} - 1")
  string(LENGTH "${text}" length)
  string(LENGTH "${printed}" size)
  set(found "")
  if(size GREATER_EQUAL before)
    string(SUBSTRING "${printed}" ${before} ${length} found)
  endif()
  set(whole TRUE)
  if(before GREATER 0 AND size GREATER_EQUAL before)
    math(EXPR at "${before} - 1")
    string(SUBSTRING "${printed}" ${at} 1 left)
    if(NOT left STREQUAL " ")
      set(whole FALSE)
    endif()
  endif()
  math(EXPR after "${before} + ${length}")
  if(size GREATER after)
    string(SUBSTRING "${printed}" ${after} 1 right)
    if(NOT right STREQUAL " ")
      set(whole FALSE)
    endif()
  endif()
  if(NOT found STREQUAL text OR NOT whole)
    message(FATAL_ERROR
      "Page ${page}, line ${line} lacks \"${text}\" whole at column ${column}:\n[${printed}]")
  endif()
endfunction()

# Row k of the note's ICMS table (CFOP 510k, base k.000,00, tax k20,00) as
# host_print_expect_line takes it, the five fields from the columns given:
# the CFOP right in 7, the base right in 12, the text, the tax right in 12
# and the rate.
function(nota_avulsa_icms out k cfop base texto imposto aliquota)
  math(EXPR cfop "${cfop} + 3")
  math(EXPR base "${base} + 4")
  math(EXPR imposto "${imposto} + 6")
  set(${out} "${cfop}:510${k}" "${base}:${k}.000,00" "${texto}:TRIBOBS${k} EXTRA TEXT"
      "${imposto}:${k}20,00" "${aliquota}:12,00" PARENT_SCOPE)
endfunction()

# Fails unless line `line` of page `page` holds the note's entries C1..C9
# (code "-" NCM) from `first` to `last`, at the columns given.
function(nota_avulsa_expect_classificacoes spool page line first last)
  set(items)
  set(k ${first})
  foreach(column IN LISTS ARGN)
    if(k GREATER last)
      break()
    endif()
    list(APPEND items "${column}:C${k}-0201000${k}")
    math(EXPR k "${k} + 1")
  endforeach()
  host_print_expect_line("${spool}" 1 ${page} ${line} ${items})
endfunction()

# The statements that give the note ICMS rows 6 to `last` after the
# fixture's five, row k as nota_avulsa_icms reads it up to the ninth (CFOP
# 5100 + k, base k.000,00, tax k20,00).
function(nota_avulsa_icms_ate out last)
  set(sql)
  foreach(k RANGE 6 ${last})
    math(EXPR chave "85000 + ${k}")
    math(EXPR cfop "5100 + ${k}")
    math(EXPR base "${k} * 1000")
    math(EXPR imposto "${k} * 100 + 20")
    list(APPEND sql "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACOES) VALUES (${chave}, 80001, 1, 1, ${cfop}, ${base}, 12, ${imposto}, 'TRIBOBS${k} EXTRA TEXT LONG')")
  endforeach()
  set(${out} ${sql} PARENT_SCOPE)
endfunction()

# Fails unless the last case's run was refused for its lower blocks: the clerk is
# told, no job reaches the spool and the note is left unmarked.
function(nota_avulsa_expect_recusada spool)
  host_flow_expect_seen("The note that does not fit its form is not refused"
    "<< information: A nota possui mais linhas de impostos e observações do que o formulário comporta!\n")
  host_print_expect_jobs("${spool}" 0)
  host_flow_expect_rows("The refused note is marked"
    "SELECT NVL(SITUACAO, '-') SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 80001"
    "SITUACAO\n--------\n-\n(1 row)\n")
endfunction()
