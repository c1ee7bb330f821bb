-- Schema VORTA_AGR: the agricultural branch.

-- Rural properties of clients, where notes of the agricultural branch deliver.
-- COMPLEMENTO holds the way there (the itinerary of the delivery order).
CREATE TABLE VORTA_AGR.PROPRIEDADE_RURAL (
  ID_PROPRIEDADE_RURAL           NUMBER NOT NULL PRIMARY KEY,
  CODIGO_CLIENTE                 NUMBER,
  NOME                           VARCHAR2(100),
  ENDERECO                       VARCHAR2(100),
  COMPLEMENTO                    VARCHAR2(200),
  CEP                            VARCHAR2(9),
  CIDADE                         VARCHAR2(60),
  UF                             CHAR(2)
);
CREATE INDEX VORTA_AGR.IX_PROPRIEDADE_RURAL_CODIGO_CLIENTE ON VORTA_AGR.PROPRIEDADE_RURAL (CODIGO_CLIENTE);
CREATE INDEX VORTA_AGR.IX_PROPRIEDADE_RURAL_CEP ON VORTA_AGR.PROPRIEDADE_RURAL (CEP);
CREATE INDEX VORTA_AGR.IX_PROPRIEDADE_RURAL_UF ON VORTA_AGR.PROPRIEDADE_RURAL (UF);

-- Agronomists who sign prescriptions, and their technical-responsibility
-- records (ART); only one not closed (ENCERRADO 0) lets them sign.
CREATE TABLE VORTA_AGR.AGRONOMO (
  ID_AGRONOMO                    NUMBER NOT NULL PRIMARY KEY,
  NOME                           VARCHAR2(100),
  CPF                            VARCHAR2(14),
  CREA                           VARCHAR2(20),
  VISTO                          VARCHAR2(20),
  ENDERECO                       VARCHAR2(100),
  BAIRRO                         VARCHAR2(60),
  CIDADE                         VARCHAR2(60),
  UF                             CHAR(2)
);
CREATE INDEX VORTA_AGR.IX_AGRONOMO_UF ON VORTA_AGR.AGRONOMO (UF);

CREATE TABLE VORTA_AGR.AGRONOMO_ART (
  ID_AGRONOMO_ART                NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  ID_AGRONOMO                    NUMBER NOT NULL,
  NUMERO_ART                     VARCHAR2(20),  -- the agronomist's ART number the prescription prints
  ENCERRADO                      NUMBER
);
CREATE INDEX VORTA_AGR.IX_AGRONOMO_ART_ID_AGRONOMO ON VORTA_AGR.AGRONOMO_ART (ID_AGRONOMO);

CREATE TABLE VORTA_AGR.CULTURA (
  ID_CULTURA                     NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(60)
);

CREATE TABLE VORTA_AGR.PRAGA (
  ID_PRAGA                       NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  NOME_COMUM                     VARCHAR2(100)  -- the pest's common name the prescription prints
);

-- How a material is applied on a culture against a pest. DOSE is in
-- UNIDADE_DOSE per UNIDADE_AREA (a unit of VORTA_MAT.UNIDADE_MEDIDA).
CREATE TABLE VORTA_AGR.RECOMENDACAO_PRODUTO (
  ID_RECOMENDACAO_PRODUTO        NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  CODIGO_MATERIAL                NUMBER NOT NULL,
  ID_CULTURA                     NUMBER NOT NULL,
  ID_PRAGA                       NUMBER,  -- ties the row to VORTA_AGR.PRAGA by its key
  NOME_COMERCIAL                 VARCHAR2(100),  -- printed on the note's agronomic prescription
  DOSE                           NUMBER,
  UNIDADE_DOSE                   VARCHAR2(6),  -- printed on the note's agronomic prescription
  UNIDADE_AREA                   VARCHAR2(6),  -- printed on the note's agronomic prescription
  NUMERO_APLICACOES              NUMBER,  -- printed on the note's agronomic prescription
  FORMULACAO                     VARCHAR2(60),  -- printed on the note's agronomic prescription
  FORMA_APLICACAO                VARCHAR2(60),  -- printed on the note's agronomic prescription
  CONCENTRACAO                   VARCHAR2(60),  -- printed on the note's agronomic prescription
  EPOCA_APLICACAO                VARCHAR2(60),  -- printed on the note's agronomic prescription
  INTERVALO_SEGURANCA            VARCHAR2(60),  -- printed on the note's agronomic prescription
  -- Lines separated by line breaks.
  MANUSEIO                       VARCHAR2(4000),  -- printed on the note's agronomic prescription
  RECOMENDACAO                   VARCHAR2(4000)  -- printed on the note's agronomic prescription
);
CREATE INDEX VORTA_AGR.IX_RECOMENDACAO_PRODUTO_CODIGO_MATERIAL ON VORTA_AGR.RECOMENDACAO_PRODUTO (CODIGO_MATERIAL);
CREATE INDEX VORTA_AGR.IX_RECOMENDACAO_PRODUTO_ID_CULTURA ON VORTA_AGR.RECOMENDACAO_PRODUTO (ID_CULTURA);
CREATE INDEX VORTA_AGR.IX_RECOMENDACAO_PRODUTO_ID_PRAGA ON VORTA_AGR.RECOMENDACAO_PRODUTO (ID_PRAGA);

-- A prescription issued for an item of an outgoing note.
CREATE TABLE VORTA_AGR.EMISSAO_RECEITUARIO (
  ID_EMISSAO_RECEITUARIO         NUMBER NOT NULL PRIMARY KEY,
  NUMERO_RECEITUARIO             NUMBER,  -- the prescription's number, drawn when it is issued
  ID_ITEM_SAIDA_PRODUTO          NUMBER NOT NULL,
  ID_RECOMENDACAO_PRODUTO        NUMBER,  -- ties the row to VORTA_AGR.RECOMENDACAO_PRODUTO by its key
  ID_AGRONOMO                    NUMBER,
  ID_AGRONOMO_ART                NUMBER,  -- ties the row to VORTA_AGR.AGRONOMO_ART by its key
  DATA_EMISSAO                   DATE
);
CREATE SEQUENCE VORTA_AGR.SQ_EMISSAO_RECEITUARIO START WITH 1 INCREMENT BY 1;
CREATE INDEX VORTA_AGR.IX_EMISSAO_RECEITUARIO_ID_ITEM_SAIDA_PRODUTO ON VORTA_AGR.EMISSAO_RECEITUARIO (ID_ITEM_SAIDA_PRODUTO);
CREATE INDEX VORTA_AGR.IX_EMISSAO_RECEITUARIO_ID_RECOMENDACAO_PRODUTO ON VORTA_AGR.EMISSAO_RECEITUARIO (ID_RECOMENDACAO_PRODUTO);
CREATE INDEX VORTA_AGR.IX_EMISSAO_RECEITUARIO_ID_AGRONOMO ON VORTA_AGR.EMISSAO_RECEITUARIO (ID_AGRONOMO);
CREATE INDEX VORTA_AGR.IX_EMISSAO_RECEITUARIO_ID_AGRONOMO_ART ON VORTA_AGR.EMISSAO_RECEITUARIO (ID_AGRONOMO_ART);

-- ---- NF-e text file ---------------------------------------------------------------
-- A farm's own state registration and phone: an agricultural company's notes
-- go to the farm.
ALTER TABLE VORTA_AGR.PROPRIEDADE_RURAL ADD INSCRICAO_ESTADUAL VARCHAR2(20);
ALTER TABLE VORTA_AGR.PROPRIEDADE_RURAL ADD TELEFONE VARCHAR2(20);
