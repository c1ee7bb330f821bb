# What a note's titles already pay is not titled again: an advance attached
# to the note, a title saved by hand and the carrier's instalments each
# leave only the rest to propose, and a note they cover gets no title.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(titulos "SELECT NUMERO_TITULO, VALOR, ORIGEM FROM VORTA_FIN.TITULO_PAGAR \
WHERE SEQUENCIAL_NOTA_ENTRADA = 501 ORDER BY VALOR, NUMERO_TITULO")

host_flow_run(EXPORT executa_nota_entrada)
# The console's lines up to the next command.
set(tela "(\n[^>][^\n]*)*")
host_flow_expect_seen("The payables detail proposed what the advance left"
  "> click Sair${tela}\n== Título Pagar Detalhe [^\n]*${tela}\n  Valor: \"425,00\"\n")
host_flow_expect_seen("The attached advance was not offered again, the rest proposed again"
  "> answer no${tela}\n> click Adiciona um novo registro\n== Título Pagar Detalhe [^\n]*${tela}\n  Valor: \"425,00\"\n")
host_flow_expect_seen("A paid note got neither an advance nor a title"
  "> click Grava${tela}\n> menu grd_Titulo_Pagar Adiciona\n> show\n== Detalhes Nota Entrada ")
host_flow_expect_seen("The grid's menu opens the title"
  "> menu grd_Titulo_Pagar Modifica\n== Título Pagar Detalhe [^\n]*${tela}\n  Número: \"501/2\"\n")
host_flow_expect_seen("A double click on its row opens it too"
  "> dblclick grd_Titulo_Pagar 2\n== Título Pagar Detalhe [^\n]*${tela}\n  Número: \"501/2\"\n")
host_flow_expect_rows("The note's titles" "${titulos}" [=[
NUMERO_TITULO | VALOR | ORIGEM
--------------+-------+-------
501/2         |   425 | M
AD-901        |   425 | A
(2 rows)
]=])

# The supplier of note 501 is a carrier whose rule pays in two instalments;
# the category closes freight financially.
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}"
          -e "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, CODIGO_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL, ID_TRANSP_PARAMETROS_REGRAS, CRITERIO_APROVACAO_PARCELAS) VALUES (9901, 9901, 901, 'Sal e Cia Insumos Ltda', 5, 'S')"
          -e "INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES (51, 5, 1, 30, 10)"
          -e "INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES (52, 5, 2, 70, 40)"
          -e "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"
          -e "UPDATE VORTA.CONFIG_VORTA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1"
          -e "UPDATE VORTA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 100.01, VALOR_TOTAL = 100.01 WHERE SEQUENCIAL_NOTA_ENTRADA = 501"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/titulos_cobertos_frete.script)
host_flow_expect_seen("The second click made nothing more"
  "> click Sair${tela}\n> click Adiciona um novo registro\n> show\n== Detalhes Nota Entrada ")
host_flow_expect_rows("The carrier's instalments, once" "${titulos}" [=[
NUMERO_TITULO | VALOR | ORIGEM
--------------+-------+-------
501/1         |    30 | M
501/2         | 70.01 | M
(2 rows)
]=])
