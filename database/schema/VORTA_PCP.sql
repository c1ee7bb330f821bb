-- Schema VORTA_PCP: production planning.

-- invoicing: slaughter transfer orders; a romaneio named in TRANSF_ROMANEIO
-- was closed by the transfer and cannot be closed from the invoicing screen.
CREATE TABLE VORTA_PCP.ORDEM_TRANSFERENCIA (
  ID_ORDEM_TRANSFERENCIA         NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  TRANSF_ROMANEIO                NUMBER
);

-- The tare weighed with an entry batch sold on an order-item batch line.
CREATE TABLE VORTA_PCP.LOTE_ENTRADA (
  ID_LOTE_ENTRADA                NUMBER NOT NULL PRIMARY KEY,
  ID_ITEM_PEDIDO_LOTE            NUMBER,
  TARA_TOTAL                     NUMBER
);
CREATE INDEX VORTA_PCP.IX_LOTE_ENTRADA_ID_ITEM_PEDIDO_LOTE ON VORTA_PCP.LOTE_ENTRADA (ID_ITEM_PEDIDO_LOTE);

-- The order detail: the order a transfer generated.
ALTER TABLE VORTA_PCP.ORDEM_TRANSFERENCIA ADD TRANSF_SEQUENCIAL_PEDIDO NUMBER;
CREATE INDEX VORTA_PCP.IX_ORDEM_TRANSFERENCIA_PEDIDO ON VORTA_PCP.ORDEM_TRANSFERENCIA (TRANSF_SEQUENCIAL_PEDIDO);

-- The order item form: the boxes in stock and the pallets they lie on.
ALTER TABLE VORTA_PCP.LOTE_ENTRADA ADD NUMERO_CAIXA NUMBER;
ALTER TABLE VORTA_PCP.LOTE_ENTRADA ADD SEQUENCIAL_PRODUTO NUMBER;
ALTER TABLE VORTA_PCP.LOTE_ENTRADA ADD QUANTIDADE NUMBER;
ALTER TABLE VORTA_PCP.LOTE_ENTRADA ADD DATA_IMPRESSA DATE;
ALTER TABLE VORTA_PCP.LOTE_ENTRADA ADD DATA_ETIQUETA DATE;
ALTER TABLE VORTA_PCP.LOTE_ENTRADA ADD DATA_PRODUCAO DATE;
ALTER TABLE VORTA_PCP.LOTE_ENTRADA ADD DATA_VALIDADE DATE;
ALTER TABLE VORTA_PCP.LOTE_ENTRADA ADD ID_PALLET NUMBER;
ALTER TABLE VORTA_PCP.LOTE_ENTRADA ADD ID_ENDERECO_ALMOXARIFADO NUMBER;
ALTER TABLE VORTA_PCP.LOTE_ENTRADA ADD EXPEDIDO NUMBER;
ALTER TABLE VORTA_PCP.LOTE_ENTRADA ADD CANCELADO NUMBER;
CREATE INDEX VORTA_PCP.IX_LOTE_ENTRADA_PRODUTO ON VORTA_PCP.LOTE_ENTRADA (SEQUENCIAL_PRODUTO);
CREATE INDEX VORTA_PCP.IX_LOTE_ENTRADA_PALLET ON VORTA_PCP.LOTE_ENTRADA (ID_PALLET);
-- SITUACAO 'C' closed, 'I' open.
CREATE TABLE VORTA_PCP.PALLET (
  ID_PALLET                      NUMBER NOT NULL PRIMARY KEY,
  ID_ENDERECO_ALMOXARIFADO       NUMBER,
  SITUACAO                       VARCHAR2(1)
);

-- ---- Stock inventories (a finished one freezes the incoming notes before it) ----
-- The kind of an inventory: TIPO_OPERACAO 'C' a count; a count may go by
-- address (REALIZAR_CONTAGEM_ENDERECO = 1) or by pallet
-- (REALIZAR_CONTAGEM_PALLET = 1) instead of by product.
CREATE TABLE VORTA_PCP.OPERACAO_INVENTARIO (
  ID_OPERACAO_INVENTARIO         NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(60),
  TIPO_OPERACAO                  VARCHAR2(1),
  REALIZAR_CONTAGEM_ENDERECO     NUMBER,
  REALIZAR_CONTAGEM_PALLET       NUMBER
);
CREATE TABLE VORTA_PCP.INVENTARIO (
  ID_INVENTARIO                  NUMBER NOT NULL PRIMARY KEY,
  CODIGO_ALMOXARIFADO            NUMBER,
  SITUACAO                       NUMBER,
  DATA_BASE_ESTOQUE              DATE,
  DATA_FIM_CONTAGEM              DATE,
  ID_OPERACAO_INVENTARIO         NUMBER
);
CREATE INDEX VORTA_PCP.IX_INVENTARIO_ALMOXARIFADO ON VORTA_PCP.INVENTARIO (CODIGO_ALMOXARIFADO);
CREATE TABLE VORTA_PCP.INVENTARIO_PRODUTO (
  ID_INVENTARIO                  NUMBER NOT NULL,
  SEQUENCIAL_PRODUTO             NUMBER NOT NULL
);
CREATE INDEX VORTA_PCP.IX_INVENTARIO_PRODUTO_PRODUTO ON VORTA_PCP.INVENTARIO_PRODUTO (SEQUENCIAL_PRODUTO);
CREATE INDEX VORTA_PCP.IX_INVENTARIO_PRODUTO_INVENTARIO ON VORTA_PCP.INVENTARIO_PRODUTO (ID_INVENTARIO);
-- ---- Cattle purchase orders -------------------------------------------------------------
-- A company's production lines; the slaughter lines (process 'M') are the
-- ones cattle are bought for, with how their receptions weigh and whether
-- their orders come through the integration API.
CREATE TABLE VORTA_PCP.LINHA_PRODUCAO (
  ID_LINHA_PRODUCAO              NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER,
  DESCRICAO                      VARCHAR2(60),
  TIPO_PROCESSO                  VARCHAR2(1),
  ATIVA                          NUMBER,
  PESAGEM_ITEM_RECEBIMENTO       NUMBER,
  UTILIZA_INTEG_API_CORVELLA     NUMBER
);
CREATE INDEX VORTA_PCP.IX_LINHA_PRODUCAO_EMPRESA ON VORTA_PCP.LINHA_PRODUCAO (CODIGO_EMPRESA);
CREATE TABLE VORTA_PCP.PARAMETROS (
  CODIGO_EMPRESA                 NUMBER NOT NULL PRIMARY KEY,
  UTILIZA_DATA_BASE_INVENTARIO   NUMBER
);
-- ---- e-Doc console: SIGSIF slaughter statements --------------------------------------------
-- A day's slaughter statement for the inspection service and the batches it
-- reports; once closed (FECHAMENTO_DATA) and not reopened ('A'), the notes
-- of those batches' settlements are not cancelled.
CREATE TABLE VORTA_PCP.SIGSIF_APURACAO_ABATE (
  ID_SIGSIF_APURACAO_ABATE       NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  CODIGO_EMPRESA                 NUMBER,
  DATA_ABATE                     DATE,
  FECHAMENTO_DATA                DATE,
  SITUACAO                       VARCHAR2(1)
);
CREATE INDEX VORTA_PCP.IX_SIGSIF_APURACAO_ABATE_DATA ON VORTA_PCP.SIGSIF_APURACAO_ABATE (DATA_ABATE);
CREATE TABLE VORTA_PCP.SIGSIF_APURACAO_ABATE_LOTE (
  ID_SIGSIF_APURACAO_ABATE       NUMBER NOT NULL,  -- ties the row to VORTA_PCP.SIGSIF_APURACAO_ABATE by its key
  ID_LOTE_ABATE                  NUMBER NOT NULL
);
CREATE INDEX VORTA_PCP.IX_SIGSIF_APURACAO_ABATE_LOTE_APURACAO ON VORTA_PCP.SIGSIF_APURACAO_ABATE_LOTE (ID_SIGSIF_APURACAO_ABATE);
CREATE INDEX VORTA_PCP.IX_SIGSIF_APURACAO_ABATE_LOTE_LOTE ON VORTA_PCP.SIGSIF_APURACAO_ABATE_LOTE (ID_LOTE_ABATE);

-- Sales contracts of the plant's production, which cattle purchase orders
-- are bought for: situation 1 awaiting release, 2 in production, 3
-- suspended, 4 done; kind 'I' home consumption, 'E' export.
CREATE TABLE VORTA_PCP.CONTRATO (
  ID_CONTRATO                    NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100),
  DATA                           DATE,
  VALOR                          NUMBER(15,2),
  SITUACAO                       NUMBER,
  TIPO                           VARCHAR2(1),
  CODIGO_INDICE                  NUMBER,
  CODIGO_CLIENTE                 NUMBER,
  CODIGO_REPRESENTANTE           NUMBER
);
CREATE INDEX VORTA_PCP.IX_CONTRATO_CLIENTE ON VORTA_PCP.CONTRATO (CODIGO_CLIENTE);
CREATE INDEX VORTA_PCP.IX_CONTRATO_REPRESENTANTE ON VORTA_PCP.CONTRATO (CODIGO_REPRESENTANTE);

-- The peripherals of a workstation of a company; the readers' serial port
-- settings are the ones read here.
CREATE TABLE VORTA_PCP.PARAMETRO_BALANCA (
  CODIGO_EMPRESA                 NUMBER,
  ESTACAO                        VARCHAR2(60),
  TIPO_LEITOR                    VARCHAR2(1),
  PORTA_LEITOR                   VARCHAR2(20),
  BITS_SEGUNDOS_LEITOR           NUMBER,
  BITS_DADOS_LEITOR              NUMBER,
  BITS_PARADA_LEITOR             NUMBER,
  PARIDADE_LEITOR                VARCHAR2(10),
  CONTROLE_FLUXO_LEITOR          VARCHAR2(10)
);
CREATE INDEX VORTA_PCP.IX_PARAMETRO_BALANCA_EMPRESA_ESTACAO ON VORTA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO);

-- ---- Service integrations ------------------------------------------------------------
-- A production table (OPERACAO 'C' reclassifies products; a deboning table
-- takes carcass quarters), its production orders and its items, and the
-- entry lots its items produced: the reclassification webhook and the
-- traceability document read them.
CREATE TABLE VORTA_PCP.TABELA_PCP (
  ID_TABELA_PCP                  NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER,
  OPERACAO                       VARCHAR2(1),
  DATA_CRIACAO                   DATE,
  -- The family of products the table works (its description is the quarter's name).
  ID_FAMILIA                     NUMBER  -- the product family the planning row is for
);
CREATE INDEX VORTA_PCP.IX_TABELA_PCP_EMPRESA ON VORTA_PCP.TABELA_PCP (CODIGO_EMPRESA);
CREATE TABLE VORTA_PCP.ORDEM_PRODUCAO (
  ID_ORDEM_PRODUCAO              NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  ID_TABELA_PCP                  NUMBER,
  SEQUENCIAL_PRODUTO             NUMBER,
  DATA_ABATE                     DATE,
  SIF                            VARCHAR2(20)
);
CREATE INDEX VORTA_PCP.IX_ORDEM_PRODUCAO_TABELA ON VORTA_PCP.ORDEM_PRODUCAO (ID_TABELA_PCP);
CREATE TABLE VORTA_PCP.ITEM_TABELA_PCP (
  ID_ITEM_TABELA_PCP             NUMBER NOT NULL PRIMARY KEY,
  ID_TABELA_PCP                  NUMBER,
  SEQUENCIAL_PRODUTO             NUMBER
);
CREATE INDEX VORTA_PCP.IX_ITEM_TABELA_PCP_TABELA ON VORTA_PCP.ITEM_TABELA_PCP (ID_TABELA_PCP);
-- The table item and table that produced a lot, where it is stored and what
-- it weighs; its slaughter date and plant, the reception item it came in
-- with, and the pallet it was shipped on.
ALTER TABLE VORTA_PCP.LOTE_ENTRADA ADD ID_ITEM_TABELA_PCP NUMBER;
ALTER TABLE VORTA_PCP.LOTE_ENTRADA ADD ID_TABELA_PCP NUMBER;
ALTER TABLE VORTA_PCP.LOTE_ENTRADA ADD ID_ORDEM_PRODUCAO NUMBER;
ALTER TABLE VORTA_PCP.LOTE_ENTRADA ADD CODIGO_ALMOXARIFADO NUMBER;
ALTER TABLE VORTA_PCP.LOTE_ENTRADA ADD PESO NUMBER;
ALTER TABLE VORTA_PCP.LOTE_ENTRADA ADD DATA_ABATE DATE;
ALTER TABLE VORTA_PCP.LOTE_ENTRADA ADD CODIGO_SIF VARCHAR2(20);
ALTER TABLE VORTA_PCP.LOTE_ENTRADA ADD ID_ITEM_RECEPCAO_PRODUTO NUMBER;
ALTER TABLE VORTA_PCP.LOTE_ENTRADA ADD ID_PALLET_EXPEDICAO NUMBER;
CREATE INDEX VORTA_PCP.IX_LOTE_ENTRADA_ITEM_TABELA ON VORTA_PCP.LOTE_ENTRADA (ID_ITEM_TABELA_PCP);
CREATE INDEX VORTA_PCP.IX_LOTE_ENTRADA_ORDEM_PRODUCAO ON VORTA_PCP.LOTE_ENTRADA (ID_ORDEM_PRODUCAO);

-- Production table items: the SIF a lot was received under.
ALTER TABLE VORTA_PCP.ITEM_TABELA_PCP ADD SIF VARCHAR2(10);

-- ---- Traceability: what a deboning consumed, back to the slaughtered animal ------------
-- A slaughtered animal's quarter as it entered deboning: its band (1 or 2).
CREATE TABLE VORTA_PCP.QUARTEIO (
  ID_QUARTEIO                    NUMBER NOT NULL PRIMARY KEY,  -- the deboning weighing's ID_QUARTEIO
  ID_REGISTRO_ABATE              NUMBER,  -- the slaughter record of the animal the quarter is of
  BANDA                          NUMBER
);
CREATE INDEX VORTA_PCP.IX_QUARTEIO_REGISTRO_ABATE ON VORTA_PCP.QUARTEIO (ID_REGISTRO_ABATE);
-- The product families of the production tables; a deboning table's names the quarter.
CREATE TABLE VORTA_PCP.FAMILIA (
  ID_FAMILIA                     NUMBER NOT NULL PRIMARY KEY,  -- the production table's ID_FAMILIA
  DESCRICAO                      VARCHAR2(60)
);
