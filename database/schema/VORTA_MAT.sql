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
  CODIGO_INDICE            NUMBER,
  CODIGO_EMPRESA           NUMBER,
  NOTA_ENTRADA             NUMBER,
  DATA_ENTRADA             DATE,
  CODIGO_FORNECEDOR              NUMBER,
  DATA_EMISSAO                   DATE
);

CREATE TABLE VORTA_MAT.ITEM_ENTRADA (
  SEQUENCIAL_ITEM_ENTRADA  NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_NOTA_ENTRADA  NUMBER NOT NULL,
  VALOR_TOTAL              NUMBER(15,2),
  DESCONTO_NOTA            NUMBER(15,2),
  DESPESAS_ACESSORIAS      NUMBER(15,2),
  CODIGO_MATERIAL              NUMBER,
  QUANTIDADE                   NUMBER,
  VALOR_ICMS_ST_RETIDO         NUMBER(15,2),
  BASE_CALCULO_ICMS_ST_RETIDO  NUMBER(15,2)
);

-- invoicing: outgoing notes and what invoicing reads beside them.

-- Outgoing notes. SITUACAO: "G" generated, "I" printed, "C" cancelled,
-- "R" denied. ORIGEM "A" invoicing, "M" a stand-alone note. A note belongs
-- to an order through SQ_PEDIDO_REMESSA_CONTA_ORDEM, else SEQUENCIAL_PEDIDO.
CREATE TABLE VORTA_MAT.NOTA_SAIDA (
  SEQUENCIAL_NOTA_SAIDA          NUMBER NOT NULL PRIMARY KEY,
  NOTA_SAIDA                     NUMBER,
  SEQUENCIAL_PEDIDO              NUMBER,
  SQ_PEDIDO_REMESSA_CONTA_ORDEM  NUMBER,
  SEQUENCIAL_PEDIDO_FATURADO     NUMBER,
  CODIGO_EMPRESA                 NUMBER,
  ESPECIE                        VARCHAR2(5),
  SERIE                          VARCHAR2(3),
  DATA_EMISSAO                   DATE,
  DATA_SAIDA                     DATE,
  TOTAL_PRODUTOS                 NUMBER,
  VALOR_TOTAL                    NUMBER,
  QUANTIDADE_VOLUMES             NUMBER,
  ESPECIE_VOLUMES                VARCHAR2(60),
  MARCA                          VARCHAR2(60),
  SITUACAO                       VARCHAR2(1),
  SEQUENCIAL_ROMANEIO            NUMBER,
  PESO_LIQUIDO                   NUMBER,
  PESO_BRUTO                     NUMBER,
  CODIGO_CLIENTE                 NUMBER,
  ID_PROPRIEDADE_RURAL           NUMBER,  -- where the goods are delivered, when not the client's address
  SEQUENCIAL_TRANSPORTADORA      NUMBER,
  TIPO_FRETE                     VARCHAR2(1),
  FRETE                          NUMBER,
  ALIQUOTA_FRETE                 NUMBER,
  OBSERVACOES                    VARCHAR2(4000),
  OBSERVACOES_CORPO              VARCHAR2(4000),
  OBSERVACOES_LIVROS_FISCAIS     VARCHAR2(4000),
  SEQUENCIAL_CATEGORIA_PEDIDO    NUMBER,
  SELO_FISCAL                    VARCHAR2(30),
  SELO_FISCAL_NUMERO             VARCHAR2(10),
  SELO_FISCAL_DIGITO             VARCHAR2(2),
  SELO_FISCAL_SERIE              VARCHAR2(5),
  SEQUENCIAL_CONDICAO_PAGAMENTO  NUMBER,
  CODIGO_NATUREZA_OPERACAO       VARCHAR2(10),
  ID_NOTA_FISCAL                 NUMBER,
  ORIGEM                         VARCHAR2(1)
);
CREATE SEQUENCE VORTA_MAT.SQ_NOTA_SAIDA START WITH 1 INCREMENT BY 1;

-- Last note number used per company and series.
CREATE TABLE VORTA_MAT.NOTA_SAIDA_SEQUENCIA (
  CODIGO_EMPRESA                 NUMBER NOT NULL,
  SERIE                          VARCHAR2(3),
  SEQUENCIA_NOTA                 NUMBER
);

-- Return notes against an outgoing note.
CREATE TABLE VORTA_MAT.NOTA_DEVOLUCAO (
  SEQUENCIAL_NOTA_DEVOLUCAO      NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_NOTA_SAIDA          NUMBER
);

-- NF-e text files already generated for a note (its titles keep their numbers).
CREATE TABLE VORTA_MAT.ARQUIVO_TEXTO_NFE (
  SEQUENCIAL_NOTA_SAIDA          NUMBER NOT NULL,
  DATA_GERACAO                   DATE
);

CREATE TABLE VORTA_MAT.MATERIAL (
  CODIGO_MATERIAL                NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100),
  ID_TIPO_ITEM_EFD               NUMBER,
  TIPO                           VARCHAR2(1),
  CODIGO_BARRA                   VARCHAR2(20),
  PADRAO_CODIGO_BARRA            VARCHAR2(5),
  -- The unit the material is counted in; its single-unit product has it.
  UNIDADE                        VARCHAR2(6)
);

-- Units of measure by the code products carry in UNIDADE.
CREATE TABLE VORTA_MAT.UNIDADE_MEDIDA (
  CODIGO_UNIDADE_MEDIDA          VARCHAR2(6) NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(60)
);

-- States with the region code ICMS groups use as destination.
CREATE TABLE VORTA_MAT.ESTADO (
  UF                             CHAR(2) NOT NULL PRIMARY KEY,
  NOME                           VARCHAR2(60),
  CODIGO_REGIAO_UF               VARCHAR2(10),
  CODIGO_IBGE                    NUMBER
);

CREATE TABLE VORTA_MAT.NATUREZA_OPERACAO (
  CODIGO_NATUREZA_OPERACAO       VARCHAR2(10) NOT NULL,
  DESCRICAO                      VARCHAR2(100),
  TIPO_NATUREZA                  VARCHAR2(2),
  OPERACAO_ST_DIEF               VARCHAR2(10),
  OPERACAO_ST_DIEF_SEM           VARCHAR2(10),
  OPERACAO                       VARCHAR2(1),
  NOME                           VARCHAR2(100),
  REMESSA_FORMACAO_LOTE          NUMBER
);

-- Discounts given on an outgoing note as a whole.
CREATE TABLE VORTA_MAT.NOTA_SAIDA_DESCONTO (
  SEQUENCIAL_NOTA_SAIDA          NUMBER NOT NULL,
  VALOR                          NUMBER,
  ID_NOTA_SAIDA_DESCONTO         NUMBER NOT NULL PRIMARY KEY,
  TIPO                           VARCHAR2(2)
);

-- Suppliers; the sales parameters name the freight supplier.
CREATE TABLE VORTA_MAT.FORNECEDOR (
  CODIGO_FORNECEDOR              NUMBER NOT NULL PRIMARY KEY,
  ID_ENTIDADE                    NUMBER,
  RAZAO_SOCIAL                   VARCHAR2(100)
);
CREATE SEQUENCE VORTA_MAT.SQ_NOTA_SAIDA_DESCONTO START WITH 1 INCREMENT BY 1;

-- invoicing: bar-code ranges homologated for the company: a code of PADRAO
-- digits made of CONTRATO and a product number within the range.
CREATE TABLE VORTA_MAT.EAN_HOMOLOGADO (
  ID_EAN_HOMOLOGADO              NUMBER NOT NULL PRIMARY KEY,
  CONTRATO                       VARCHAR2(12),
  FAIXA_PRODUTO_INICIAL          NUMBER,
  FAIXA_PRODUTO_FINAL            NUMBER,
  PADRAO                         NUMBER
);

-- The order detail: incoming notes an order's return refers to.
ALTER TABLE VORTA_MAT.NOTA_ENTRADA ADD SERIE VARCHAR2(3);
ALTER TABLE VORTA_MAT.NOTA_ENTRADA ADD ESPECIE VARCHAR2(5);
ALTER TABLE VORTA_MAT.NOTA_ENTRADA ADD SITUACAO VARCHAR2(1);
ALTER TABLE VORTA_MAT.NOTA_ENTRADA ADD CODIGO_CLIENTE NUMBER;
ALTER TABLE VORTA_MAT.NOTA_ENTRADA ADD SEQUENCIAL_CATEGORIA_ENTRADA NUMBER;
CREATE TABLE VORTA_MAT.CATEGORIA_NOTA_ENTRADA (
  SEQUENCIAL_CATEGORIA_ENTRADA   NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100),
  SOLICITAR_BOLETIM_OCORRENCIA   NUMBER
);
ALTER TABLE VORTA_MAT.MATERIAL ADD TIPO_MATERIAL VARCHAR2(1);
CREATE TABLE VORTA_MAT.HISTORICO_BLOQUEIO_MATERIAL (
  CODIGO_MATERIAL                NUMBER NOT NULL,
  DATA                           DATE,
  TIPO                           VARCHAR2(1)
);
CREATE INDEX VORTA_MAT.IX_HIST_BLOQUEIO_MATERIAL_MAT ON VORTA_MAT.HISTORICO_BLOQUEIO_MATERIAL (CODIGO_MATERIAL);

-- incoming: what the routines of an incoming-note item read of materials,
-- suppliers and note categories.
ALTER TABLE VORTA_MAT.MATERIAL ADD ID_CLASSIFICACAO_FISCAL NUMBER;
ALTER TABLE VORTA_MAT.FORNECEDOR ADD FORMA_CALCULO_DIFAL VARCHAR2(2);
ALTER TABLE VORTA_MAT.CATEGORIA_NOTA_ENTRADA ADD RESSARCIMENTO_ST NUMBER;
