# A PIX key refused at Grava and corrected is saved by the next Grava, the
# corrected text read although the clerk never left the key's field.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)
host_flow_expect_seen("The key without \"@\" is refused"
  "> click B_Grava\n<< error: O padrão do Tipo Chave E-mail está incorreto" "${console}")
host_flow_expect_seen("The corrected key is saved at once"
  "> type memoChave pagamentos@salecia.com.br\n> click B_Grava\n-- TF_Titulo_Pagar_Detalhe_Modalidade closed\n"
  "${console}")
host_flow_expect_rows("The modality keeps the corrected key"
  "SELECT M.TIPO_CHAVE, M.CHAVE_PIX FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE M, VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR AND T.NUMERO_TITULO = '501-1/1'" [=[
TIPO_CHAVE | CHAVE_PIX
-----------+--------------------------
02         | pagamentos@salecia.com.br
(1 row)
]=])
