-- Schema VORTA_PDV: the plant's sale points and their consumer coupons,
-- issued as NFC-e (or as NF-e) through the document manager.

-- Company of the sale points, as the coupons' documents name it.
CREATE TABLE VORTA_PDV.CIDADE (
  ID_CIDADE                      NUMBER NOT NULL PRIMARY KEY,
  NOME                           VARCHAR2(60),
  UF                             VARCHAR2(2),
  CODIGO_IBGE                    NUMBER  -- the IBGE code the electronic documents write
);

CREATE TABLE VORTA_PDV.EMPRESA (
  CODIGO_EMPRESA                 NUMBER NOT NULL PRIMARY KEY,
  RAZAO_SOCIAL                   VARCHAR2(100),
  NOME_FANTASIA                  VARCHAR2(100),
  CNPJ                           VARCHAR2(20),
  INSCRICAO_ESTADUAL             VARCHAR2(20),
  ENDERECO                       VARCHAR2(100),
  NUMERO                         VARCHAR2(10),
  BAIRRO                         VARCHAR2(60),
  CEP                            VARCHAR2(10),
  TELEFONE                       VARCHAR2(20),
  REGIME_TRIBUTARIO              NUMBER,
  ID_CIDADE                      NUMBER
);
CREATE INDEX VORTA_PDV.IX_EMPRESA_ID_CIDADE ON VORTA_PDV.EMPRESA (ID_CIDADE);

-- The company's document-manager account and its NFC-e settings.
-- IDENTIFICACAO_AMBIENTE_NFCE 1 production, 2 homologation.
CREATE TABLE VORTA_PDV.PARAMETROS (
  CODIGO_EMPRESA                 NUMBER NOT NULL PRIMARY KEY,
  EDOC_USUARIO                   VARCHAR2(60),
  EDOC_HOST                      VARCHAR2(100),
  EDOC_PORTA                     VARCHAR2(10),
  EDOC_GRUPO                     VARCHAR2(20),
  EDOC_SENHA                     VARCHAR2(60),
  EDOC_SERIE_SCAN                VARCHAR2(3),
  EDOC_MOTIVOS_CONTINGENCIA      VARCHAR2(2000),
  EDOC_DELIMITADOR               VARCHAR2(5),
  VERSAO_XML_NFCE                VARCHAR2(5),
  VERSAO_XML                     VARCHAR2(5),
  IMPRESSORAS_EDOC               VARCHAR2(2000),
  IDENTIFICACAO_AMBIENTE_NFCE    NUMBER,
  SAT_DELIMITADOR                VARCHAR2(5),
  CNPJ_SOFTWARE_HOUSE            VARCHAR2(20),
  CNPJ_RESP_TECNICO              VARCHAR2(20),
  NOME_RESP_TECNICO              VARCHAR2(60),
  EMAIL_RESP_TECNICO             VARCHAR2(100),
  FONE_RESP_TECNICO              VARCHAR2(20)
);

-- The company's CF-e SAT document model.
CREATE TABLE VORTA_PDV.PARAMETRO_EMPRESA (
  CODIGO_EMPRESA                 NUMBER NOT NULL PRIMARY KEY,
  SAT_ID_MODELO_DOCUMENTO        NUMBER
);

CREATE TABLE VORTA_PDV.PARAMETROS_VENDA (
  CODIGO_EMPRESA                 NUMBER NOT NULL PRIMARY KEY,
  SERIE_NFE                      VARCHAR2(3)
);

-- Sale points. FORMA_IMPRESSAO 'E' the manager prints, 'P' its print
-- manager, 'L' printed here from the PDF.
CREATE TABLE VORTA_PDV.PDV (
  SEQUENCIAL_PDV                 NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER,
  ATIVO                          NUMBER,
  MODO_INTEGRACAO                VARCHAR2(10),
  TIPO_EMISSAO                   VARCHAR2(5),
  CONTINGENCIA_DATA              DATE,
  CONTINGENCIA_MOTIVO            VARCHAR2(256),
  CONTINGENCIA_FORMA             VARCHAR2(20),
  TIPO_EMISSAO_CONTINGENCIA      NUMBER,
  NFCE_IMPRESSORA                VARCHAR2(100),
  FORMA_IMPRESSAO                VARCHAR2(1),
  SERIE_NOTA                     VARCHAR2(3),
  SAT_SERIE                      VARCHAR2(10),
  SAT_PORTA                      VARCHAR2(10),
  SAT_IP                         VARCHAR2(60),
  SAT_VERSAO                     VARCHAR2(10),
  SAT_SIGN_AC                    VARCHAR2(400)
);
CREATE INDEX VORTA_PDV.IX_PDV_CODIGO_EMPRESA ON VORTA_PDV.PDV (CODIGO_EMPRESA);
-- The order number of a sale point's fiscal printer at its establishment.
ALTER TABLE VORTA_PDV.PDV ADD NUMERO_ECF NUMBER;

CREATE TABLE VORTA_PDV.PDV_LOG_TIPO_EMISSAO (
  ID_PDV_LOG_TIPO_EMISSAO        NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_PDV                 NUMBER,
  DATA                           DATE,
  MOTIVO                         VARCHAR2(256),
  TIPO_EMISSAO                   VARCHAR2(5),
  USUARIO                        VARCHAR2(60),
  ID_USUARIO                     NUMBER,
  CONTINGENCIA_FORMA             VARCHAR2(20)
);
CREATE SEQUENCE VORTA_PDV.SQ_PDV_LOG_TIPO_EMISSAO START WITH 1 INCREMENT BY 1;
CREATE INDEX VORTA_PDV.IX_PDV_LOG_TIPO_EMISSAO_PDV ON VORTA_PDV.PDV_LOG_TIPO_EMISSAO (SEQUENCIAL_PDV);

CREATE TABLE VORTA_PDV.CLIENTE (
  CODIGO_CLIENTE                 NUMBER NOT NULL PRIMARY KEY,
  RAZAO_SOCIAL                   VARCHAR2(100),
  ENDERECO                       VARCHAR2(100),
  NUMERO                         VARCHAR2(10),
  BAIRRO                         VARCHAR2(60),
  ID_CIDADE                      NUMBER,
  CEP                            VARCHAR2(10),
  TELEFONE                       VARCHAR2(20),
  SUFRAMA                        VARCHAR2(20)
);
CREATE INDEX VORTA_PDV.IX_CLIENTE_ID_CIDADE ON VORTA_PDV.CLIENTE (ID_CIDADE);

CREATE TABLE VORTA_PDV.PRODUTO (
  CODIGO_PRODUTO                 NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(120),
  UNIDADE                        VARCHAR2(6),
  NCM                            VARCHAR2(12),
  CEST                           VARCHAR2(10)
);

CREATE TABLE VORTA_PDV.NATUREZA_OPERACAO (
  CODIGO_NATUREZA_OPERACAO       NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100)
);

CREATE TABLE VORTA_PDV.MODELO_DOCUMENTO_EFD (
  ID_MODELO_DOCUMENTO_EFD        NUMBER NOT NULL PRIMARY KEY,
  CODIGO                         VARCHAR2(2)
);

CREATE TABLE VORTA_PDV.CATEGORIA_PEDIDO (
  SEQUENCIAL_CATEGORIA_PEDIDO    NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(60),
  UTILIZA_INTERMEDIADOR          NUMBER,
  CNPJ_INTERMEDIADOR             VARCHAR2(20),
  IDENTIFICACAO_PERFIL           VARCHAR2(60)
);

-- Consumer coupons. SITUACAO 'D' typing, 'P' processing, 'A' authorised,
-- 'G' denied, 'C' cancelled, 'B' not transmitted, 'I' ignored.
CREATE TABLE VORTA_PDV.CUPOM (
  ID_CUPOM                       NUMBER NOT NULL PRIMARY KEY,
  ESPECIE                        VARCHAR2(5),
  VALOR_LIQUIDO                  NUMBER(15,2),
  CODIGO_EMPRESA                 NUMBER,
  SEQUENCIAL_PDV                 NUMBER,
  NUMERO_CUPOM                   NUMBER,
  SERIE                          VARCHAR2(3),
  SERIE_NFE                      VARCHAR2(10),
  NUMERO_DOCUMENTO               NUMBER,
  TIPO_NOTA                      VARCHAR2(4),
  CODIGO_MODELO_DOCUMENTO        VARCHAR2(2),
  ID_MODELO_DOCUMENTO_EFD        NUMBER,
  SITUACAO                       VARCHAR2(1),
  CHAVE_ACESSO                   VARCHAR2(44),
  SENHA_CHAVE_ACESSO             VARCHAR2(8),
  CRIACAO_USER                   VARCHAR2(30),
  CRIACAO_DATA                   DATE,
  TIPO_EMISSAO_NFCE              NUMBER,
  ID_TRANSMITIDO                 NUMBER,
  DATA_EMISSAO                   DATE,
  DATA_AUTORIZACAO               DATE,
  NUMERO_PROTOCOLO               VARCHAR2(20),
  TXT2                           CLOB,
  XML_SEFAZ                      CLOB,
  RETORNO_SEFAZ                  CLOB,
  LOG_OPERACAO_VENDA             CLOB,
  LOG_OPERACAO_ENVIO             VARCHAR2(4000),
  RESOLVER_CONTINGENCIA_OFFLINE  NUMBER,
  SITUACAO_CUPOM_IGNORADO        VARCHAR2(1),
  SITUACAO_WS_OFFLINE            VARCHAR2(1),
  EMAIL                          VARCHAR2(200),
  CPF                            VARCHAR2(14),
  CODIGO_CLIENTE                 NUMBER,
  SEQUENCIAL_CATEGORIA_PEDIDO    NUMBER,
  OBSERVACOES                    VARCHAR2(2000),
  VALOR_TROCO                    NUMBER,
  VALOR_APROXIMADO_TRIBUTOS      NUMBER,
  VALOR_TOTAL_TRIBUTOS           NUMBER,
  DESC_MEIO_PAGAMENTO_SEFAZ      VARCHAR2(60),
  CANCELAMENTO_DATA              DATE,
  CANCELAMENTO_MOTIVO            VARCHAR2(255),
  CANCELAMENTO_USER              VARCHAR2(30),
  CANCELAMENTO_PROTOCOLO         VARCHAR2(20)
);
CREATE INDEX VORTA_PDV.IX_CUPOM_SEQUENCIAL_PDV ON VORTA_PDV.CUPOM (SEQUENCIAL_PDV);
CREATE INDEX VORTA_PDV.IX_CUPOM_CODIGO_EMPRESA ON VORTA_PDV.CUPOM (CODIGO_EMPRESA);
CREATE INDEX VORTA_PDV.IX_CUPOM_CHAVE_ACESSO ON VORTA_PDV.CUPOM (CHAVE_ACESSO);
CREATE INDEX VORTA_PDV.IX_CUPOM_CODIGO_CLIENTE ON VORTA_PDV.CUPOM (CODIGO_CLIENTE);
CREATE SEQUENCE VORTA_PDV.SQ_NUMERO_LOTE_NFCE START WITH 1 INCREMENT BY 1;
CREATE SEQUENCE VORTA_PDV.SQ_NUMERO_LOTE_NFE START WITH 1 INCREMENT BY 1;

CREATE TABLE VORTA_PDV.CUPOM_ITEM (
  ID_CUPOM_ITEM                  NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  ID_CUPOM                       NUMBER NOT NULL,
  SEQUENCIAL_INS                 NUMBER,
  CODIGO_PRODUTO                 NUMBER,
  CODIGO_BARRA                   VARCHAR2(20),
  QUANTIDADE                     NUMBER,
  VALOR_UNITARIO                 NUMBER,
  VALOR_BRUTO                    NUMBER,
  VALOR_DESCONTO                 NUMBER,
  VALOR_DESCONTO_VENDA           NUMBER,
  VALOR_ACRESCIMO                NUMBER,
  VALOR_ACRESCIMO_VENDA          NUMBER,
  CODIGO_NATUREZA_OPERACAO       NUMBER,
  ICMS_CST                       VARCHAR2(3),
  ORIGEM                         NUMBER,
  ICMS_BASE_CALCULO              NUMBER,
  ICMS_ALIQUOTA                  NUMBER,
  ICMS_VALOR                     NUMBER,
  ICMS_ST_BASE_CALCULO           NUMBER,
  ICMS_ST_VALOR                  NUMBER,
  IPI_VALOR                      NUMBER,
  PIS_CST                        VARCHAR2(2),
  PIS_BASE_CALCULO               NUMBER,  -- the item's PIS and COFINS base and rate the NFC-e and SAT texts carry
  PIS_ALIQUOTA                   NUMBER,  -- the item's PIS and COFINS base and rate the NFC-e and SAT texts carry
  PIS_VALOR                      NUMBER,
  COFINS_CST                     VARCHAR2(2),
  COFINS_BASE_CALCULO            NUMBER,  -- the item's PIS and COFINS base and rate the NFC-e and SAT texts carry
  COFINS_ALIQUOTA                NUMBER,  -- the item's PIS and COFINS base and rate the NFC-e and SAT texts carry
  COFINS_VALOR                   NUMBER,
  VALOR_APROXIMADO_TRIBUTOS      NUMBER,
  VALOR_TOTAL_TRIBUTOS           NUMBER,
  VALOR_DESONERACAO_BENEFICIO    NUMBER,
  CODIGO_BENEFICIO_ICMS          VARCHAR2(10)
);
CREATE INDEX VORTA_PDV.IX_CUPOM_ITEM_ID_CUPOM ON VORTA_PDV.CUPOM_ITEM (ID_CUPOM);
CREATE INDEX VORTA_PDV.IX_CUPOM_ITEM_CODIGO_PRODUTO ON VORTA_PDV.CUPOM_ITEM (CODIGO_PRODUTO);

CREATE TABLE VORTA_PDV.FORMA_PAGAMENTO (
  ID_FORMA_PAGAMENTO             NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  DESCRICAO                      VARCHAR2(60),
  CODIGO_FORMA_PGTO_SEFAZ        VARCHAR2(2),
  ATIVO                          NUMBER
);

CREATE TABLE VORTA_PDV.ENTIDADE (
  ID_ENTIDADE                    NUMBER NOT NULL PRIMARY KEY,
  CPF_CNPJ                       VARCHAR2(20)
);

CREATE TABLE VORTA_PDV.CARTAO_OPERADORA (
  ID_CARTAO_OPERADORA            NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  DESCRICAO                      VARCHAR2(60),
  ID_ENTIDADE                    NUMBER
);

-- Receipts of a coupon: 'T' made at the card terminal, 'M' (or none) typed.
CREATE TABLE VORTA_PDV.CUPOM_RECEBIMENTO (
  ID_CUPOM_RECEBIMENTO           NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  ID_CUPOM                       NUMBER NOT NULL,
  ID_FORMA_PAGAMENTO             NUMBER,  -- ties the row to VORTA_PDV.FORMA_PAGAMENTO by its key
  ID_CARTAO_OPERADORA            NUMBER,  -- ties the row to VORTA_PDV.CARTAO_OPERADORA by its key
  VALOR                          NUMBER,
  ORIGEM                         VARCHAR2(1),
  NOME_ADM_CARTAO                VARCHAR2(60),
  PROTOCOLO_AUTORIZACAO          VARCHAR2(30),
  RECEBIMENTO_ENVIADO            NUMBER
);
CREATE INDEX VORTA_PDV.IX_CUPOM_RECEBIMENTO_ID_CUPOM ON VORTA_PDV.CUPOM_RECEBIMENTO (ID_CUPOM);
CREATE INDEX VORTA_PDV.IX_CUPOM_RECEBIMENTO_FORMA ON VORTA_PDV.CUPOM_RECEBIMENTO (ID_FORMA_PAGAMENTO);

CREATE TABLE VORTA_PDV.TEF_OPERACAO (
  ID_TEF_OPERACAO                NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  ID_CUPOM_RECEBIMENTO           NUMBER,  -- ties the row to VORTA_PDV.CUPOM_RECEBIMENTO by its key
  TEF_TIPO                       VARCHAR2(3)
);
CREATE INDEX VORTA_PDV.IX_TEF_OPERACAO_RECEBIMENTO ON VORTA_PDV.TEF_OPERACAO (ID_CUPOM_RECEBIMENTO);

-- Cash closings of the sale points.
CREATE TABLE VORTA_PDV.FECHAMENTO (
  ID_FECHAMENTO                  NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  SEQUENCIAL_PDV                 NUMBER,
  DATA_FECHAMENTO                DATE
);
CREATE INDEX VORTA_PDV.IX_FECHAMENTO_PDV_DATA ON VORTA_PDV.FECHAMENTO (SEQUENCIAL_PDV, DATA_FECHAMENTO);

-- ---- coupon as NF-e: recipient's registration, rural delivery place, item taxes ----------
-- A coupon may deliver to a rural property of the customer (VORTA_PEC.PROPRIEDADE_RURAL);
-- its state registration, when typed, wins over the customer's.
ALTER TABLE VORTA_PDV.CUPOM ADD ID_PROPRIEDADE_RURAL NUMBER;
ALTER TABLE VORTA_PDV.CUPOM ADD INSCRICAO_ESTADUAL VARCHAR2(20);
ALTER TABLE VORTA_PDV.CLIENTE ADD INSCRICAO_ESTADUAL VARCHAR2(20);
ALTER TABLE VORTA_PDV.CLIENTE ADD ID_ENTIDADE NUMBER;
CREATE INDEX VORTA_PDV.IX_CLIENTE_ID_ENTIDADE ON VORTA_PDV.CLIENTE (ID_ENTIDADE);
ALTER TABLE VORTA_PDV.ENTIDADE ADD NAO_CONTRIBUINTE_ICMS NUMBER;
ALTER TABLE VORTA_PDV.CUPOM_ITEM ADD ICMS_ALIQUOTA_REDUCAO NUMBER;
ALTER TABLE VORTA_PDV.CUPOM_ITEM ADD ICMS_MODALIDADE NUMBER;
ALTER TABLE VORTA_PDV.CUPOM_ITEM ADD ICMS_ST_MARGEM_LUCRO NUMBER;
ALTER TABLE VORTA_PDV.CUPOM_ITEM ADD IPI_CST VARCHAR2(3);
ALTER TABLE VORTA_PDV.CUPOM_ITEM ADD IPI_BASE_CALCULO NUMBER;
ALTER TABLE VORTA_PDV.CUPOM_ITEM ADD IPI_ALIQUOTA NUMBER;
