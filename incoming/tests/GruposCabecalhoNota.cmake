# The header groups a category shows: the cattle and fuel orders' buttons
# read by their hints and their grids' menus work them, the cattle search
# opens on the rancher's first letters; the expense contract's fields read
# by their captions and its searches show values as money.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

function(demo)
  file(REMOVE "${DB}")
  file(REMOVE_RECURSE "${DB}.files")
  set(comandos)
  foreach(sql ${ARGN})
    list(APPEND comandos -e "${sql}")
  endforeach()
  execute_process(COMMAND "${SQL}" --demo "${DB}" ${comandos}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
  endif()
endfunction()
set(tela "(\n[^>][^\n]*)*")

# Category 1 asks for cattle and fuel orders; three cattle orders have a
# value, and supplier 901 has fuel orders 15 and 17 open, 16 cancelled.
demo("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET EXIGE_ORDEM_COMPRA_ANIMAIS = 1, EXIGE_ORDEM_ABASTECIMENTO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"
     "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET VALOR_TOTAL = ID_ORDEM_COMPRA_GADO * 1000 WHERE ID_ORDEM_COMPRA_GADO <= 3"
     "INSERT INTO VORTA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, DATA_EMISSAO) VALUES (71, TRUNC(SYSDATE) - 2)"
     "INSERT INTO VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, ID_CTE_VIAGEM, CODIGO_ORDEM_ABASTECIMENTO, CODIGO_FORNECEDOR) VALUES (1, 71, 15, 901)"
     "INSERT INTO VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, ID_CTE_VIAGEM, CODIGO_ORDEM_ABASTECIMENTO, CODIGO_FORNECEDOR, DATA_CANCELAMENTO) VALUES (2, 71, 16, 901, SYSDATE)"
     "INSERT INTO VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, ID_CTE_VIAGEM, CODIGO_ORDEM_ABASTECIMENTO, CODIGO_FORNECEDOR) VALUES (3, 71, 17, 901)")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
foreach(grade OrdemAbastecimento OrdCompAnimais)
  set(botoes "\\[btnAdicionaOrdemAbastecimento\\]\n    \\[Exclui registro\\] \\[btnExcluiOrdemAbastecimento\\]")
  if(grade STREQUAL "OrdCompAnimais")
    set(botoes "\\[btnAdicionaOc\\]\n    \\[Exclui registro\\] \\[btnExcluiOc\\]")
  endif()
  host_flow_expect_seen("The buttons of grd_${grade} by their hints, its menu"
    "\n    \\[Adiciona registro\\] ${botoes}\n    grd_${grade} \\(grid\\)\n[^\n]*\n      menu: Adiciona \\(Ins\\) \\| Exclui \\(Ctrl\\+Del\\)\n")
endforeach()
host_flow_expect_seen("The cattle search opens on the rancher's first letters"
  "> menu grd_OrdCompAnimais Adiciona\n== Pesquisa  \\(TF_PesquisaGlobal5\\) ==${tela}\n  ComboBox1: \"Pecuarista\"[^\n]*\n  ComboBox2: \"Iniciado\"")
host_flow_expect_seen("The menus linked the orders"
  "> click OK${tela}\n> show\n== Detalhes Nota Entrada [^\n]*${tela}\n    grd_OrdemAbastecimento \\(grid\\)\n[^\n]*\n     >   1\\| 00015 \\| 71 \\|[^\n]*${tela}\n    grd_OrdCompAnimais \\(grid\\)\n[^\n]*\n     >   1\\| 1 \\| Antônio Carlos da Silva \\|")
host_flow_expect_seen("and removed them"
  "> menu grd_OrdCompAnimais Exclui\n<< confirmation: Deseja excluir registro\\?\n[^>]*> answer yes\n> menu grd_OrdemAbastecimento Exclui\n<< confirmation: Deseja remover a Ordem de Abastecimento selecionada\\?\n")
host_flow_expect_rows("No order stays linked"
  "SELECT (SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO) GADO, (SELECT COUNT(*) FROM VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO WHERE SEQUENCIAL_NOTA_ENTRADA IS NOT NULL) ABASTECIMENTO FROM DUAL" [=[
GADO | ABASTECIMENTO
-----+--------------
   0 |             0
(1 row)
]=])

# Category 1 pays expense contracts: supplier 901's contract 31 has two open
# instalments of 500,00.
demo("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET CONTRATO_DESPESA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"
     "INSERT INTO VORTA_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, DESCRICAO) VALUES (1, 'Locação')"
     "INSERT INTO VORTA_FIN.CONTRATO (ID_CONTRATO, DESCRICAO, ID_TIPO_CONTRATO, CODIGO_FORNECEDOR, CODIGO_EMPRESA) VALUES (31, 'Locação de empilhadeira', 1, 901, 1)"
     "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, ID_CONTRATO, NUMERO_TITULO, VALOR, DATA_VENCIMENTO, CODIGO_FORNECEDOR, CODIGO_EMPRESA, ORIGEM) VALUES (961, 31, 'CT31-1', 500, TRUNC(SYSDATE) - 1, 901, 1, 'T')"
     "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, ID_CONTRATO, NUMERO_TITULO, VALOR, DATA_VENCIMENTO, CODIGO_FORNECEDOR, CODIGO_EMPRESA, ORIGEM) VALUES (962, 31, 'CT31-2', 500, TRUNC(SYSDATE) + 29, 901, 1, 'T')")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/grupos_contrato_despesa.script)
host_flow_expect_seen("The contract's fields by their captions, its lookups by their hints"
  "-- Contrato Despesas --\n    Contrato: \"\"\n    \\[Pesquisar Contrato\\]\n    txtContrato: \"\"\n    Parcela: \"\"\n    \\[Pesquisar Parcela\\]\n    Valor: \"\"\n    Vencimento: \"\"\n")
host_flow_expect_seen("The contract's pending value as money"
  "\n   >   1\\| 31 \\| Locação de empilhadeira \\| 1 \\| Locação \\| 1\\.000,00 \\|\n")
host_flow_expect_seen("The instalments' values as money"
  "\n   >   1\\| 962 \\| CT31-2 \\| [0-9/]+ \\| 500,00 \\|\n       2\\| 961 \\| CT31-1 \\| [0-9/]+ \\| 500,00 \\|\n")
host_flow_expect_seen("The instalment taken with its value and due date"
  "    Parcela: \"CT31-2\"\n    \\[Pesquisar Parcela\\]\n    Valor: \"500,00\"\n    Vencimento: \"[0-9]+/[0-9]+/[0-9]+\"\n")
