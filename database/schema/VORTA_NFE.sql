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
