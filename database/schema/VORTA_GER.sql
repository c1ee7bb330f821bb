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
  ID_GRUPO_WORKFLOW              NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  ID_TABELA_BASE                 NUMBER,
  ATIVO                          NUMBER
);
CREATE INDEX VORTA_GER.IX_EMPENHO_CODIGO_GRUPO_EMPENHO ON VORTA_GER.EMPENHO (CODIGO_GRUPO_EMPENHO);

-- ---- Approval levels: who approves the titles of a kind -----------------------
CREATE TABLE VORTA_GER.TIPO_ALCADA (
  ID_TIPO_ALCADA                 NUMBER NOT NULL PRIMARY KEY,
  ID_ALCADA                      NUMBER
);
CREATE TABLE VORTA_GER.ALCADA (
  ID_ALCADA                      NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100)
);
CREATE TABLE VORTA_GER.ALCADA_HIERARQUIA (
  ID_ALCADA_HIERARQUIA           NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  ID_ALCADA                      NUMBER NOT NULL,
  CODIGO_FUNCIONARIO             NUMBER NOT NULL,
  TIPO                           VARCHAR2(1)
);
CREATE INDEX VORTA_GER.IX_ALCADA_HIERARQUIA_ALCADA ON VORTA_GER.ALCADA_HIERARQUIA (ID_ALCADA, CODIGO_FUNCIONARIO);

-- ---- incoming notes: financial distribution --------------------------------------------
-- An empenho's own account, when it names one.
ALTER TABLE VORTA_GER.EMPENHO ADD CODIGO_CONTA_CONTABIL NUMBER;
-- The cost objects an empenho may be charged with in a company, and the
-- account that charge goes to.
CREATE TABLE VORTA_GER.EMPENHO_CONTA (
  CODIGO_EMPENHO                 NUMBER NOT NULL,
  CODIGO_EMPRESA                 NUMBER NOT NULL,
  CODIGO_OBJETO_CUSTO            NUMBER NOT NULL,
  CODIGO_CONTA_CONTABIL          NUMBER
);
CREATE INDEX VORTA_GER.IX_EMPENHO_CONTA ON VORTA_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_EMPRESA, CODIGO_OBJETO_CUSTO);
-- The cost objects each employee may charge.
CREATE TABLE VORTA_GER.OBJETO_CUSTO_FUNCIONARIO (
  CODIGO_OBJETO_CUSTO            NUMBER NOT NULL,
  CODIGO_FUNCIONARIO             NUMBER NOT NULL
);
CREATE INDEX VORTA_GER.IX_OBJETO_CUSTO_FUNCIONARIO ON VORTA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_FUNCIONARIO, CODIGO_OBJETO_CUSTO);

-- ---- Incoming-note item form ----------------------------------------------------------
-- Rate tables: an item's value spread over accounts and cost objects by percentage.
CREATE TABLE VORTA_GER.TABELA_RATEIO (
  ID_TABELA_RATEIO               NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100)
);
CREATE TABLE VORTA_GER.TABELA_RATEIO_ITEM (
  ID_TABELA_RATEIO_ITEM          NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  ID_TABELA_RATEIO               NUMBER NOT NULL,
  CODIGO_EMPENHO                 NUMBER,
  CODIGO_OBJETO_CUSTO            NUMBER,
  PERCENTUAL                     NUMBER
);
CREATE INDEX VORTA_GER.IX_TABELA_RATEIO_ITEM_TABELA ON VORTA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO);
CREATE INDEX VORTA_GER.IX_EMPENHO_CONTA_CONTABIL ON VORTA_GER.EMPENHO (CODIGO_CONTA_CONTABIL);

-- ---- Cattle purchase orders: the approval annex of an order --------------------------
-- Documents the approval workflow shows with a record: table 8 is the cattle
-- purchase order, keyed by its number.
CREATE TABLE VORTA_GER.WORKFLOW_ANEXO (
  ID_WORKFLOW_ANEXO              NUMBER NOT NULL PRIMARY KEY,
  ID_TABELA_BASE                 NUMBER NOT NULL,
  CHAVE                          NUMBER NOT NULL,
  DATA_CRIACAO                   DATE,
  USUARIO_CRIACAO                VARCHAR2(30),
  NOME_ANEXO                     VARCHAR2(200),
  ANEXO                          BLOB
);
CREATE INDEX VORTA_GER.IX_WORKFLOW_ANEXO_TABELA_CHAVE ON VORTA_GER.WORKFLOW_ANEXO (ID_TABELA_BASE, CHAVE);
CREATE SEQUENCE VORTA_GER.SQ_WORKFLOW_ANEXO START WITH 1 INCREMENT BY 1;

-- ---- Payables ------------------------------------------------------------------
-- Invoice settlements waiting for their approval ('P' pending).
CREATE TABLE VORTA_GER.PAGAMENTO_FATURA_WF (
  ID_PAGAMENTO_FATURA            NUMBER NOT NULL PRIMARY KEY,  -- as the approved settlement's
  SEQUENCIAL_TITULO_PAGAR        NUMBER NOT NULL,
  SEQUENCIAL_TITULO_RECEBER      NUMBER,  -- the invoice's title, which names the document
  SITUACAO                       VARCHAR2(1),
  DATA                           DATE,
  USUARIO                        VARCHAR2(30),
  DATA_CRIACAO                   DATE,
  ACRESCIMO1                     NUMBER,
  ACRESCIMO2                     NUMBER,
  DESCONTO1                      NUMBER,
  DESCONTO2                      NUMBER,
  VALOR_LIQUIDO                  NUMBER,
  VALOR_BRUTO                    NUMBER,
  CODIGO_TIPO_BAIXA              NUMBER
);
CREATE INDEX VORTA_GER.IX_PAGAMENTO_FATURA_WF_TITULO ON VORTA_GER.PAGAMENTO_FATURA_WF (SEQUENCIAL_TITULO_PAGAR, SITUACAO);

-- ---- Receivable titles: invoice receipts awaiting approval (rcv-titulos) ----
-- A receipt of a receivable title waiting in the approval flow (SITUACAO 'P');
-- once approved it becomes a VORTA_FIN.RECEBIMENTO_FATURA row.
CREATE TABLE VORTA_GER.RECEBIMENTO_FATURA_WF (
  ID_RECEBIMENTO_FATURA_WF       NUMBER NOT NULL PRIMARY KEY, -- the request's own key
  SEQUENCIAL_TITULO_RECEBER      NUMBER NOT NULL,
  CODIGO_TIPO_BAIXA              NUMBER,
  DATA                           DATE,
  VALOR_BRUTO                    NUMBER,
  VALOR_LIQUIDO                  NUMBER,
  ACRESCIMO1                     NUMBER,
  ACRESCIMO2                     NUMBER,
  DESCONTO1                      NUMBER,
  DESCONTO2                      NUMBER,
  OBSERVACAO                     VARCHAR2(4000),
  SITUACAO                       VARCHAR2(1),
  USUARIO                        VARCHAR2(30),
  DATA_CRIACAO                   DATE,
  NUMERO_COMPROVANTE_RETENCAO    VARCHAR2(50),
  DATA_PAGAMENTO                 DATE,
  NUMERO_FATURA                  VARCHAR2(30)
);
CREATE INDEX VORTA_GER.IX_RECEBIMENTO_FATURA_WF_TITULO ON VORTA_GER.RECEBIMENTO_FATURA_WF (SEQUENCIAL_TITULO_RECEBER, SITUACAO);
