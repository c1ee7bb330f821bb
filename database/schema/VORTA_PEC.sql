-- Schema VORTA_PEC: truck weighings, freight documents and freight prices.

-- invoicing: the truck weighing of a romaneio and its category.
CREATE TABLE VORTA_PEC.CATEGORIA_PESAGEM (
  ID_CATEGORIA_PESAGEM           NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100),
  CONFERE_FATURAMENTO            NUMBER
);

-- One weighing may serve several romaneios. With a partial gross weight
-- (PESAGEM_LOCAL_EMBARQUE 1) each loading place (1 boxes, 2 rail) is weighed
-- on its own.
CREATE TABLE VORTA_PEC.PESAGEM (
  ID_PESAGEM                     NUMBER NOT NULL PRIMARY KEY,
  ID_CATEGORIA_PESAGEM           NUMBER,
  CODIGO_EMPRESA                 NUMBER,
  PLACA                          VARCHAR2(10),
  DATA_CRIACAO                   DATE,
  DATA_PESO_BRUTO                DATE,
  PESO_BRUTO                     NUMBER,
  TARA                           NUMBER,
  PESO_LIQUIDO                   NUMBER,
  PESO_BRUTO_PARCIAL             NUMBER,
  PESAGEM_LOCAL_EMBARQUE         NUMBER,
  LOCAL_PESAGEM_PARCIAL          NUMBER,
  LOCAL_PESAGEM_FINAL            NUMBER,
  CANCELADO                      NUMBER DEFAULT 0
);
CREATE SEQUENCE VORTA_PEC.SQ_PESAGEM START WITH 1 INCREMENT BY 1;

-- Freight documents (CTRC): "P" pending, "I" printed, "C" cancelled.
CREATE TABLE VORTA_PEC.FRETE_CTRC (
  SEQUENCIAL_FRETE_CTRC          NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER,
  SEQUENCIAL_NOTA_SAIDA          NUMBER,
  SEQUENCIAL_ROMANEIO            NUMBER,
  PLACA                          VARCHAR2(10),
  SITUACAO                       VARCHAR2(1),
  -- What the freight generation records of the document.
  ID_FRETE_CTRC                  NUMBER,
  NUMERO_CTRC                    NUMBER,
  DATA_EMISSAO                   DATE,
  ID_VIAGEM_TRANSPORTADORA       NUMBER,
  ID_ENTIDADE_REMETENTE          NUMBER,
  ID_PRECO_FRETE                 NUMBER,
  ID_NATUREZA_CARGA              NUMBER,
  QUEM_PAGA                      NUMBER,
  OBSERVACAO                     VARCHAR2(200),
  SEQUENCIAL_TRANSPORTADORA      NUMBER,
  PESO                           NUMBER,
  VALOR_FRETE                    NUMBER,
  TIPO_FRETE                     NUMBER
);
CREATE SEQUENCE VORTA_PEC.SQ_FRETE_CTRC START WITH 1 INCREMENT BY 1;

CREATE TABLE VORTA_PEC.FRETE_CTRC_NOTA (
  SEQUENCIAL_FRETE_CTRC          NUMBER NOT NULL,
  SEQUENCIAL_NOTA_SAIDA          NUMBER NOT NULL
);

-- Freight price per destination city and company.
CREATE TABLE VORTA_PEC.PRECO_FRETE (
  ID_PRECO_FRETE                 NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER,
  CIDADE_DESTINO                 VARCHAR2(60),
  UF_DESTINO                     CHAR(2),
  PRECO                          NUMBER,
  -- TIPO_FRETE 1 'CARNE', 2 'FARINHA', 3 'SEBO'.
  COMPLEMENTO_CIDADE             VARCHAR2(100),
  TIPO_FRETE                     NUMBER,
  VALOR_FRETE                    NUMBER
);

-- Cargo natures; SITUACAO 'I' inactive.
CREATE TABLE VORTA_PEC.NATUREZA_CARGA (
  ID_NATUREZA_CARGA              NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100),
  SITUACAO                       VARCHAR2(1)
);
