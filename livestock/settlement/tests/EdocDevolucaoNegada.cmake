# "e&Doc" refuses to close a settlement whose return note is denied or
# cancelled: the clerk is told which, and the settlement stays open.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

# The settlement of order 7 with a return of three heads and its return
# note, as the returns flow leaves it.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click B_Sair\n")
host_flow_run(EXPORT Ex_F_Faturamento SCRIPT "${abre}")
host_flow_sql("UPDATE VORTA_PEC.PARAMETROS SET CATEGORIA_DEVOLUCAO_ENTRADA = 3, CATEGORIA_DEVOLUCAO_SAIDA = 3, NATUREZA_DEV_DENTRO_ESTADO = '1', NATUREZA_DEV_FORA_ESTADO = '2', SOMA_DEVOLUCAO_NOTA_ENTRADA = 1")
host_flow_sql("UPDATE VORTA_MAT.PARAMETRO_MATERIAIS SET GERAR_TITULO_RECEBER = 1, GERAR_OCORRENCIA = 1")
host_flow_sql("INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (601, 601, 'Antônio Carlos da Silva')")
host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/devolucao_cabecas.script)
host_flow_sql("INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, ESPECIE, SERIE) SELECT 950, 1, 'G', S.NOTA_SAIDA, 'NFE', '1' FROM VORTA_PEC.ACERTO A JOIN VORTA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO WHERE A.ID_ORDEM_COMPRA_GADO = 7")
host_flow_sql("UPDATE VORTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 950 WHERE SEQUENCIAL_NOTA_SAIDA = (SELECT SEQ_NOTA_SAIDA_DEVOLUCAO FROM VORTA_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 7)")

foreach(caso "G;denegada" "C;cancelada")
  list(GET caso 0 situacao)
  list(GET caso 1 palavra)
  host_flow_sql("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = '${situacao}' WHERE ID_NOTA_FISCAL = 950")
  host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento)
  host_flow_expect_seen("A return note ${palavra} did not stop the close"
    "> click eDoc\n<< box \"Atenção\": A NF de Devolução \\(S\\) está ${palavra}, portanto o Acerto não pode ser encerrado\n")
  if(console MATCHES "Gerenciador e-Doc")
    message(FATAL_ERROR "The console opened over a return note ${palavra}:\n${console}")
  endif()
  host_flow_expect_rows("The settlement with its return note ${palavra}"
    "SELECT NVL(ENCERRADO, 0) ENCERRADO FROM VORTA_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 7" [=[
ENCERRADO
---------
        0
(1 row)
]=])
endforeach()
