# What the flows of a note's reclassification share: note 501 of the demo
# made a kit whose picanha the supplier's reception took in, the
# reclassification service's address, and the requests the service heard.
# The caller has run the host on a new demo database first.

# Note 501's item is a kit whose picanha the supplier's reception took in;
# the service's peer writes the requests it hears to `diario`.
macro(nota_kit_reclassificacao)
  host_flow_sql(
    "INSERT INTO VORTA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, DESCRICAO) VALUES (1, 'MERCADORIA PARA REVENDA')"
    "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, ID_TIPO_ITEM_EFD, \
  SITUACAO, TIPO_MATERIAL, CODIGO_ALMOXARIFADO) VALUES (20, 'KIT CHURRASCO', 'UN', 1, 'D', 'M', 901)"
    "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, ID_TIPO_ITEM_EFD, \
  SITUACAO, TIPO_MATERIAL, CODIGO_ALMOXARIFADO) VALUES (21, 'PICANHA', 'KG', 1, 'D', 'M', 901)"
    "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, \
  ROMANEIO_COMPOSICAO) VALUES (7, 700, 'KIT CHURRASCO', 20, 1)"
    "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, \
  ROMANEIO_COMPOSICAO) VALUES (8, 800, 'PICANHA', 21, 0)"
    "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (7, 8, 2)"
    "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (20, 901, 1)"
    "UPDATE VORTA_MAT.ITEM_ENTRADA SET CODIGO_MATERIAL = 20 WHERE SEQUENCIAL_ITEM_ENTRADA = 9001"
    "INSERT INTO VORTA_MAT.CONTA_CORRENTE_ESTOQUE (SEQUENCIAL_MATERIAL, CODIGO_MATERIAL, \
  CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE) VALUES (500, 21, 901, 501, 3.5)"
    "INSERT INTO VORTA_MAT.ITEM_ENTRADA_COMPOSTO (ID_ITEM_ENTRADA_COMPOSTO, SEQUENCIAL_ITEM_ENTRADA, \
  SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, SEQUENCIAL_ESTOQUE) VALUES (1, 9001, 501, 21, 500)"
    "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) \
  VALUES (15, 'CorvellaWebhooks', 'http://127.0.0.1:1/webhooks', 'vorta', 'demo-webhooks')"
    "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) \
  VALUES (1501, 15, 'Reclassificacao')"
    "INSERT INTO VORTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, ID_ENTIDADE, NUMERO_NOTA_ENTRADA, SERIE) \
  VALUES (1, 901, 501, '1')"
    "INSERT INTO VORTA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, \
  SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, CODIGO_ALMOXARIFADO) VALUES (1, 1, 8, 1, 3.5, 901)")
  set(diario "${DB}.pares")
  file(REMOVE "${diario}")
  set(ENV{VORTA_PARES_DIARIO} "${diario}")
  # A connector of its own connection runs under the application role.
  set(ENV{VORTA_ROLE_PASSWORD} demo)
endmacro()

# The requests the service heard so far.
function(recebidas out)
  set(texto "")
  if(EXISTS "${diario}")
    file(READ "${diario}" texto)
  endif()
  set(${out} "${texto}" PARENT_SCOPE)
endfunction()

# The unified screen's flows start on a new demo the host has opened once
# and left ("click Sair", kept in `sai` for the flows that leave again).
macro(nota_kit_reclassificacao_na_demo)
  set(sai "${DB}.sai.script")
  file(WRITE "${sai}" "click Sair\n")
  host_flow_run(EXPORT executa_nota_entrada SCRIPT "${sai}")
  nota_kit_reclassificacao()
endmacro()
