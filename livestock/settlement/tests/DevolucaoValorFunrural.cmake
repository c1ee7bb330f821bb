# The funrural a company shows on the notes counts against a firm's notes
# on the returns tab and as the item screen closes, for the notes the
# settlement booked itself.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

# The demo is built by a first run that only opens the settlement list; the
# company then has its return categories and natures, shows the funrural on
# the notes and settles returns by receivable title or occurrence, and the
# seller is a client.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click B_Sair\n")
host_flow_run(EXPORT Ex_F_Faturamento SCRIPT "${abre}")
host_flow_sql(
    "UPDATE VORTA_PEC.PARAMETROS SET CATEGORIA_DEVOLUCAO_ENTRADA = 3, CATEGORIA_DEVOLUCAO_SAIDA = 3, NATUREZA_DEV_DENTRO_ESTADO = '1', NATUREZA_DEV_FORA_ESTADO = '2', DESTACA_FUNRURAL_NOTA = 2"
    "UPDATE VORTA_MAT.PARAMETRO_MATERIAIS SET GERAR_TITULO_RECEBER = 1, GERAR_OCORRENCIA = 1"
    "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (601, 601, 'Antônio Carlos da Silva')")

host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento)
host_flow_expect_seen("A return of value was offered what the funrural takes"
  "> cell DBGrid5 new Tipo Valor\n> click DBGrid5 new Espécie\n<< box \"Atenção\": Atenção! Não existe valor para ser devolvido!\n")
if(console MATCHES "Valor da Devolução Divergente")
  message(FATAL_ERROR "The close found a divergence of returns:\n${console}")
endif()
host_flow_expect_rows("The settlement's returns"
  "SELECT COUNT(*) N FROM VORTA_PEC.ACERTO_DEVOLUCAO" [=[
N
-
0
(1 row)
]=])
