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

CREATE TABLE VORTA_AGR.AGRONOMO_ART (
  ID_AGRONOMO_ART                NUMBER NOT NULL PRIMARY KEY,
  ID_AGRONOMO                    NUMBER NOT NULL,
  NUMERO_ART                     VARCHAR2(20),
  ENCERRADO                      NUMBER
);

CREATE TABLE VORTA_AGR.CULTURA (
  ID_CULTURA                     NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(60)
);

CREATE TABLE VORTA_AGR.PRAGA (
  ID_PRAGA                       NUMBER NOT NULL PRIMARY KEY,
  NOME_COMUM                     VARCHAR2(100)
);

-- How a material is applied on a culture against a pest. DOSE is in
-- UNIDADE_DOSE per UNIDADE_AREA (a unit of VORTA_MAT.UNIDADE_MEDIDA).
CREATE TABLE VORTA_AGR.RECOMENDACAO_PRODUTO (
  ID_RECOMENDACAO_PRODUTO        NUMBER NOT NULL PRIMARY KEY,
  CODIGO_MATERIAL                NUMBER NOT NULL,
  ID_CULTURA                     NUMBER NOT NULL,
  ID_PRAGA                       NUMBER,
  NOME_COMERCIAL                 VARCHAR2(100),
  DOSE                           NUMBER,
  UNIDADE_DOSE                   VARCHAR2(6),
  UNIDADE_AREA                   VARCHAR2(6),
  NUMERO_APLICACOES              NUMBER,
  FORMULACAO                     VARCHAR2(60),
  FORMA_APLICACAO                VARCHAR2(60),
  CONCENTRACAO                   VARCHAR2(60),
  EPOCA_APLICACAO                VARCHAR2(60),
  INTERVALO_SEGURANCA            VARCHAR2(60),
  -- Lines separated by line breaks.
  MANUSEIO                       VARCHAR2(4000),
  RECOMENDACAO                   VARCHAR2(4000)
);

-- A prescription issued for an item of an outgoing note.
CREATE TABLE VORTA_AGR.EMISSAO_RECEITUARIO (
  ID_EMISSAO_RECEITUARIO         NUMBER NOT NULL PRIMARY KEY,
  NUMERO_RECEITUARIO             NUMBER,
  ID_ITEM_SAIDA_PRODUTO          NUMBER NOT NULL,
  ID_RECOMENDACAO_PRODUTO        NUMBER,
  ID_AGRONOMO                    NUMBER,
  ID_AGRONOMO_ART                NUMBER,
  DATA_EMISSAO                   DATE
);
CREATE SEQUENCE VORTA_AGR.SQ_EMISSAO_RECEITUARIO START WITH 1 INCREMENT BY 1;
