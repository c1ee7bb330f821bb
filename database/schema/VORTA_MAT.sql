-- Schema VORTA_MAT: materials, notes and the registry of outside services.

-- Outside services; a service counts as configured when its URL is set.
CREATE TABLE VORTA_MAT.INTEGRACAO_API (
  ID_INTEGRACAO_API  NUMBER NOT NULL PRIMARY KEY,
  NOME               VARCHAR2(100),
  URL                VARCHAR2(400),
  USUARIO            VARCHAR2(100),
  TOKEN              VARCHAR2(400)
);

-- Resources of a service that the installation has enabled.
CREATE TABLE VORTA_MAT.INTEGRACAO_RECURSO (
  ID_INTEGRACAO_RECURSO  NUMBER NOT NULL PRIMARY KEY,
  ID_INTEGRACAO_API      NUMBER NOT NULL,
  NOME_RECURSO           VARCHAR2(100)
);

-- RotinasNegocio: incoming notes and their items, as far as the ICMS of an
-- item and the apportioning of the note's discount and expenses read them.
CREATE TABLE VORTA_MAT.NOTA_ENTRADA (
  SEQUENCIAL_NOTA_ENTRADA  NUMBER NOT NULL PRIMARY KEY,
  CODIGO_INDICE            NUMBER
);

CREATE TABLE VORTA_MAT.ITEM_ENTRADA (
  SEQUENCIAL_ITEM_ENTRADA  NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_NOTA_ENTRADA  NUMBER NOT NULL,
  VALOR_TOTAL              NUMBER(15,2),
  DESCONTO_NOTA            NUMBER(15,2),
  DESPESAS_ACESSORIAS      NUMBER(15,2)
);
