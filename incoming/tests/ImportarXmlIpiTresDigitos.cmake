# Every mapping form learns the plant's IPI situation in the three digits
# the imports look it up in, whichever form the clerk typed: 03 typed on
# the NF-e 2.00, 3.10 and 4.00 forms is learned for the supplier's 053 as
# 003. The plant's register holds the situation in both forms, so that
# either is accepted where it is typed.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# The demo is built by a first run that only opens "Dados XML" and leaves.
file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT executa_dados_xml SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql(
  "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('03', 'Entrada não tributada', 'E', 2)")
file(GLOB nfe "${DB}.files/nfe/*.xml")
file(READ "${nfe}" documento)
file(COPY_FILE "${DB}" "${DB}.demo")

# The layout; the form's save button.
foreach(caso "2.00|Grava" "3.10|Importar" "4.00|Importar")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 versao)
  list(GET caso 1 grava)
  file(COPY_FILE "${DB}.demo" "${DB}")
  string(REPLACE "versao=\"4.00\"" "versao=\"${versao}\"" xml "${documento}")
  file(WRITE "${nfe}" "${xml}")
  file(READ "${SCRIPT}" script)
  string(REPLACE "click Grava\n" "click ${grava}\n" script "${script}")
  file(WRITE "${DB}.importa.script" "${script}")
  host_flow_run(ON_SAME_DB EXPORT executa_dados_xml SCRIPT "${DB}.importa.script")
  file(REMOVE "${DB}.importa.script")
  host_flow_expect_seen("${versao}: the import was not saved"
    "<< box \"Informação\": (Documento 12390 - )?Dados Importados com sucesso\\.")
  host_flow_expect_rows("${versao}: the IPI situation learned for 053"
    "SELECT CODIGO_SITUACAO_IPI_DE DE, CODIGO_SITUACAO_IPI_PARA PARA FROM VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1" [=[
DE  | PARA
----+-----
053 | 003
(1 row)
]=])
endforeach()
file(WRITE "${nfe}" "${documento}")
file(REMOVE "${DB}.demo")
