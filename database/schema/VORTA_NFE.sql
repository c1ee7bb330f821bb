-- Schema VORTA_NFE: the electronic fiscal documents of outgoing notes.

-- invoicing: one NF-e per outgoing note. SITUACAO "D" typing, "P" processing,
-- "A" authorised, "G" denied, "C" cancelled; FORMA_EMISSAO 1 normal,
-- 2 to 5 contingency.
CREATE TABLE VORTA_NFE.NOTA_FISCAL (
  ID_NOTA_FISCAL                 NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER,
  SITUACAO                       VARCHAR2(1),
  FORMA_EMISSAO                  NUMBER,
  CHAVE_ACESSO                   VARCHAR2(44),
  MODELO                         VARCHAR2(2),
  SERIE                          VARCHAR2(3),
  NUMERO                         NUMBER,
  DATA_EMISSAO                   DATE,
  INFORMACAO_COMPLEMENTAR        VARCHAR2(4000),
  ID_INTEGRACAO_MONITORAMENTO    NUMBER,
  NUMERO_DOCUMENTO               NUMBER,
  ESPECIE                        VARCHAR2(5),
  NOME_DEST                      VARCHAR2(100),
  SEQUENCIAL_NOTA                NUMBER
);
CREATE SEQUENCE VORTA_NFE.SQ_NOTA_FISCAL START WITH 1 INCREMENT BY 1;

-- Items of an NF-e; the trip-monitoring platform's id once sent.
CREATE TABLE VORTA_NFE.ITEM_NOTA (
  ID_ITEM_NOTA                   NUMBER NOT NULL PRIMARY KEY,
  ID_NOTA_FISCAL                 NUMBER NOT NULL,
  CODIGO_PRODUTO                 NUMBER,
  QUANTIDADE                     NUMBER,
  ID_INTEGRACAO_MONITORAMENTO    NUMBER,
  CODIGO_MATERIAL                NUMBER,
  CFOP                           NUMBER,
  UNIDADE_MEDIDA                 VARCHAR2(6)
);

-- The order detail: the kind of document an NF-e row is (1 an NF-e).
ALTER TABLE VORTA_NFE.NOTA_FISCAL ADD TIPO_DOCUMENTO NUMBER;

-- ---- incoming notes ------------------------------------------------------------------
-- Recipient-manifest events sent for an access key, with the tax
-- authority's answer; the latest has the highest id.
CREATE TABLE VORTA_NFE.HISTORICO_MANIFESTO (
  ID_HISTORICO_MANIFESTO         NUMBER NOT NULL PRIMARY KEY,
  CHAVE_ACESSO                   VARCHAR2(44),
  EVENTO                         VARCHAR2(2),
  DATA_EVENTO                    DATE,
  USUARIO                        VARCHAR2(30),
  JUSTIFICATIVA                  VARCHAR2(1000),
  WEBSERVICE_RETORNO             VARCHAR2(4000)
);
CREATE INDEX VORTA_NFE.IX_HISTORICO_MANIFESTO_CHAVE ON VORTA_NFE.HISTORICO_MANIFESTO (CHAVE_ACESSO, ID_HISTORICO_MANIFESTO);
CREATE SEQUENCE VORTA_NFE.SQ_HISTORICO_MANIFESTO START WITH 1 INCREMENT BY 1;

-- EMITENTE 0: the document was issued by the company itself; who created
-- it and when.
ALTER TABLE VORTA_NFE.NOTA_FISCAL ADD EMITENTE NUMBER;
ALTER TABLE VORTA_NFE.NOTA_FISCAL ADD USUARIO_CRIACAO VARCHAR2(30);
ALTER TABLE VORTA_NFE.NOTA_FISCAL ADD DATA_CRIACAO DATE;

-- The electronic-document settings of a company. The XML server's login
-- (XML_USUARIO, XML_SENHA) is a secret of the company: it travels only in
-- the requests that need it and is never shown.
CREATE TABLE VORTA_NFE.PARAMETROS (
  CODIGO_EMPRESA                 NUMBER NOT NULL PRIMARY KEY,
  EDOC_DELIMITADOR               VARCHAR2(5),
  EDOC_SERIE_SCAN                VARCHAR2(3),
  EDOC_MOTIVOS_CONTINGENCIA      VARCHAR2(2000),
  IDENTIFICACAO_AMBIENTE_NFE     NUMBER
);
ALTER TABLE VORTA_NFE.PARAMETROS ADD XML_HOST VARCHAR2(100);
ALTER TABLE VORTA_NFE.PARAMETROS ADD XML_PORTA NUMBER;
ALTER TABLE VORTA_NFE.PARAMETROS ADD XML_GRUPO VARCHAR2(30);
ALTER TABLE VORTA_NFE.PARAMETROS ADD XML_USUARIO VARCHAR2(60);
ALTER TABLE VORTA_NFE.PARAMETROS ADD XML_SENHA VARCHAR2(100);
