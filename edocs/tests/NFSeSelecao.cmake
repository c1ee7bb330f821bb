# The NFS-e page sends the notes its ticks show, and the selection panel's
# buttons turn those ticks: cleared, inverted, all selected again.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

function(sql)
  set(args)
  foreach(statement IN LISTS ARGN)
    list(APPEND args -e "${statement}")
  endforeach()
  execute_process(COMMAND "${SQL}" --demo "${DB}" ${args}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
  endif()
endfunction()

# Two stand-alone service notes of company 1 in entry, 55 and 56.
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
set(notas)
foreach(n IN ITEMS 0 1)
  math(EXPR numero "55 + ${n}")
  math(EXPR valor "1500 - 1000 * ${n}")
  list(APPEND notas "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, SERIE, ESPECIE, DATA_EMISSAO, ID_ENTIDADE_DEST, FORMA_EMISSAO) VALUES (90${n}, 1, 'D', ${numero}, 'A1', 'NFS', TRUNC(SYSDATE), 11, 1)"
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, ESPECIE, SERIE, CODIGO_CLIENTE, ID_NOTA_FISCAL, CODIGO_ATIVIDADE_SERVICO, SITUACAO, DATA_EMISSAO, ORIGEM, CODIGO_INDICE, VALOR_TOTAL) VALUES (90${n}, ${numero}, 1, 'NFS', 'A1', 11, 90${n}, '0107', 'P', TRUNC(SYSDATE), 'M', 1, ${valor}.5)"
      "INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ISSQN_NFE, PIS_BASE_CALCULO, PIS_ALIQUOTA, COFINS_BASE_CALCULO, COFINS_ALIQUOTA, CSLL, IRRF, INSS) VALUES (90${n}, 90${n}, 'DESOSSA DE CARCACA', 10, 100, 1000, '5933', 5, 1000, 0.65, 1000, 3, 1, 1.5, 0)")
endforeach()
sql(${notas})

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)

# What the grid showed after each press: the console from one command to
# the next.
function(depois comando out)
  string(FIND "${console}" "> ${comando}\n> show\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The script never showed the grid after ${comando}:\n${console}")
  endif()
  string(SUBSTRING "${console}" ${at} -1 resto)
  string(FIND "${resto}" "focus:" fim)
  string(SUBSTRING "${resto}" 0 ${fim} trecho)
  set(${out} "${trecho}" PARENT_SCOPE)
endfunction()

set(linha55 "\\| NFS \\| A1 \\| 55 \\|")
set(linha56 "\\| NFS \\| A1 \\| 56 \\|")
depois("click Desmarcar Todos" grade)
host_flow_expect_seen("Desmarcar Todos clears both ticks"
  "\\[ \\] ${linha55}.*\\[ \\] ${linha56}" "${grade}")
depois("click Inverter Seleção" grade)
host_flow_expect_seen("Inverter Seleção ticks both again"
  "\\[x\\] ${linha55}.*\\[x\\] ${linha56}" "${grade}")
depois("tick cxGridNFSe 1\n> click Inverter Seleção" grade)
host_flow_expect_seen("Inverter Seleção leaves only note 55 ticked"
  "\\[x\\] ${linha55}.*\\[ \\] ${linha56}" "${grade}")
host_flow_expect_seen("Only the ticked note goes into the batch"
  "NFSe 55 adicionada ao lote\\.")
if(console MATCHES "NFSe 56 adicionada")
  message(FATAL_ERROR "The unticked note 56 was sent:\n${console}")
endif()
depois("click Selecionar Todos" grade)
host_flow_expect_seen("Selecionar Todos ticks every note of the reloaded list"
  "\\[x\\] ${linha55}[^\n]*\\| 1\\.500,50 \\|.*\\[x\\] ${linha56}" "${grade}")
host_flow_expect_rows("Note 55 went to the municipality, note 56 stayed in entry"
  "SELECT NUMERO_DOCUMENTO, SITUACAO FROM VORTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (900, 901) ORDER BY 1"
  [=[
NUMERO_DOCUMENTO | SITUACAO
-----------------+---------
              55 | A
              56 | D
(2 rows)
]=])
file(REMOVE_RECURSE "${DB}" "${DB}.files")
