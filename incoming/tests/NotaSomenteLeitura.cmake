# A clerk without the right to change incoming notes opens one to view it:
# no tab gives him a button or a menu entry back, and the tab that saves
# the note stores nothing of what he typed.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

get_filename_component(trabalho "${DB}" DIRECTORY)
set(trabalho "${trabalho}/nota_somente_leitura")
file(REMOVE_RECURSE "${trabalho}")
file(MAKE_DIRECTORY "${trabalho}")
file(WRITE "${trabalho}/abre.script" "close\n")
host_flow_run(EXPORT executa_nota_entrada SCRIPT "${trabalho}/abre.script")
host_flow_sql_row(
  "INSERT INTO VORTA.DIREITO_USUARIO (USERNAME, FORM, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('DEMO', 'F_Nota_Entrada_Novo', 0, 1, 0)")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

set(cabecalho "Novo" "Grava" "Fechar Nota" "Pesquisar Empresa" "Pesquisar Fornecedor"
              "Pesquisar Categoria" "Pesquisar Moeda" "Adiciona Ordem Compra" "Exclui Ordem Compra")
set(botoes_Financeiro ${cabecalho} "Adiciona um novo registro" "Edita o registro corrente"
                      "Exclui o registro corrente")
set(botoes_Itens ${cabecalho} "Adiciona Item" "Modifica Item" "Exclui Item" "Selecionar Todos"
                 "Desmarcar Todos")
foreach(aba Financeiro Itens)
  host_flow_after(tela "> select PageControl1 ${aba}" 1)
  string(FIND "${tela}" "> select PageControl1" fim)
  if(NOT fim EQUAL -1)
    string(SUBSTRING "${tela}" 0 ${fim} tela)
  endif()
  foreach(botao IN LISTS botoes_${aba})
    host_flow_expect_seen("\"${botao}\" can be pressed on the viewed note after the tab ${aba}"
      "\\[${botao}\\] \\(disabled\\)" "${tela}")
  endforeach()
  host_flow_expect_seen("The orders' menu works on the viewed note after the tab ${aba}"
    "menu: Adiciona \\(Ins\\) \\(disabled\\) \\| Exclui \\(Ctrl\\+Del\\) \\(disabled\\)" "${tela}")
endforeach()
if(console MATCHES "Dados alterados")
  message(FATAL_ERROR "Leaving the viewed note asked to save it:\n${console}")
endif()
host_flow_expect_rows("The viewed note's header was saved"
  "SELECT SEQUENCIAL_NOTA_ENTRADA, PESO_BRUTO, SITUACAO FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501" [=[
SEQUENCIAL_NOTA_ENTRADA | PESO_BRUTO | SITUACAO
------------------------+------------+---------
                    501 |            | A
(1 row)
]=])
host_flow_expect_rows("The viewed note lost its purchase order"
  "SELECT SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = 501" [=[
SEQUENCIAL_NOTA_ENTRADA | ANO_ORDEM_COMPRA | NUMERO_ORDEM_COMPRA
------------------------+------------------+--------------------
                    501 |             2026 |                   1
(1 row)
]=])
