-- Schema VORTA_VEN: sales, entities (customers, suppliers, carriers).

CREATE TABLE VORTA_VEN.ENTIDADE (
  ID_ENTIDADE      NUMBER NOT NULL PRIMARY KEY,
  CODIGO_ENTIDADE  NUMBER,
  NOME             VARCHAR2(100),
  E_MAIL           VARCHAR2(200),
  CNPJ_CPF         VARCHAR2(18),
  TIPO_ENTIDADE    CHAR(1)
);

-- Further addresses of an entity, by kind ("FI" financial, "FA" invoicing,
-- "CO" commercial, "EX" export, "PE" personal, "CP" purchasing).
CREATE TABLE VORTA_VEN.ENTIDADE_EMAIL (
  ID_ENTIDADE_EMAIL  NUMBER NOT NULL PRIMARY KEY,
  ID_ENTIDADE        NUMBER NOT NULL,
  TIPO_MAIL          VARCHAR2(2),
  EMAIL              VARCHAR2(200)
);
CREATE SEQUENCE VORTA_VEN.SQ_ENTIDADE_EMAIL START WITH 1 INCREMENT BY 1;

-- RotinasNegocio: order categories, which may be switched off.
CREATE TABLE VORTA_VEN.CATEGORIA_PEDIDO (
  SEQUENCIAL_CATEGORIA_PEDIDO  NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                    VARCHAR2(100),
  ATIVA                        NUMBER(1)
);
