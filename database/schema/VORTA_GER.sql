-- Schema VORTA_GER: management accounting.

-- Cost objects the titles of a freight document are charged to.
CREATE TABLE VORTA_GER.OBJETO_CUSTO (
  CODIGO_OBJETO_CUSTO            NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100),
  ATIVO                          NUMBER
);

CREATE TABLE VORTA_GER.GRUPO_EMPENHO (
  CODIGO_GRUPO_EMPENHO           NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100),
  TIPO                           VARCHAR2(1)
);

-- Accounts (empenhos) of payable and receivable titles.
CREATE TABLE VORTA_GER.EMPENHO (
  CODIGO_EMPENHO                 NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100),
  ATIVO                          NUMBER,
  TIPO_EMPENHO_FINANCEIRO        NUMBER,
  CODIGO_GRUPO_EMPENHO           NUMBER
);

-- ---- incoming notes ------------------------------------------------------------------
-- Workflow groups by base table (1: incoming notes).
CREATE TABLE VORTA_GER.GRUPO_WORKFLOW (
  ID_GRUPO_WORKFLOW              NUMBER NOT NULL PRIMARY KEY,
  ID_TABELA_BASE                 NUMBER,
  ATIVO                          NUMBER
);
CREATE INDEX VORTA_GER.IX_EMPENHO_CODIGO_GRUPO_EMPENHO ON VORTA_GER.EMPENHO (CODIGO_GRUPO_EMPENHO);

-- ---- Incoming-note item form ----------------------------------------------------------
-- Rate tables: an item's value spread over accounts and cost objects by percentage.
CREATE TABLE VORTA_GER.TABELA_RATEIO (
  ID_TABELA_RATEIO               NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100)
);
CREATE TABLE VORTA_GER.TABELA_RATEIO_ITEM (
  ID_TABELA_RATEIO_ITEM          NUMBER NOT NULL PRIMARY KEY,
  ID_TABELA_RATEIO               NUMBER NOT NULL,
  CODIGO_EMPENHO                 NUMBER,
  CODIGO_OBJETO_CUSTO            NUMBER,
  PERCENTUAL                     NUMBER
);
CREATE INDEX VORTA_GER.IX_TABELA_RATEIO_ITEM_TABELA ON VORTA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO);
-- The chart account a commitment stands for.
ALTER TABLE VORTA_GER.EMPENHO ADD CODIGO_CONTA_CONTABIL NUMBER;
CREATE INDEX VORTA_GER.IX_EMPENHO_CONTA_CONTABIL ON VORTA_GER.EMPENHO (CODIGO_CONTA_CONTABIL);
