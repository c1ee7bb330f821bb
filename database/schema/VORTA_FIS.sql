-- Schema VORTA_FIS: companies and the fiscal/accounting side.

CREATE TABLE VORTA_FIS.EMPRESA (
  CODIGO_EMPRESA      NUMBER NOT NULL PRIMARY KEY,
  RAZAO_SOCIAL        VARCHAR2(100),
  NOME_FANTASIA       VARCHAR2(60),
  CNPJ                VARCHAR2(18),
  INSCRICAO_ESTADUAL  VARCHAR2(20),
  ENDERECO            VARCHAR2(100),
  NUMERO              VARCHAR2(10),
  BAIRRO              VARCHAR2(60),
  CIDADE              VARCHAR2(60),
  UF                  CHAR(2),
  CEP                 VARCHAR2(9),
  TELEFONE            VARCHAR2(20),
  FAX                 VARCHAR2(20),
  RAMO_ATIVIDADE      VARCHAR2(4),
  LOGOTIPO            BLOB,
  CGC                 VARCHAR2(18),
  ID_PAIS             NUMBER,
  SIF                 VARCHAR2(10),
  SMTP                VARCHAR2(100),
  POP3                NUMBER,
  PORTA               NUMBER,
  MAIL_FATURAMENTO_SAIDA         VARCHAR2(200),
  SENHA_FATURAMENTO              VARCHAR2(100),
  POSSUI_CONEXAO_SEGURA_SSL      NUMBER,
  UTILIZA_AUTENTICACAO_SERVIDOR  NUMBER,
  GRAVAR_SENHA_AUTENTICACAO      NUMBER,
  HOME_PAGE                      VARCHAR2(100)
);

-- Inconsistencies the online accounting found in the session's last
-- operation, written by PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA for
-- the error handler to list, and deleted by it afterwards. Private to the
-- connection, as the handler deletes without a condition.
CREATE GLOBAL TEMPORARY TABLE VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO (
  CODIGO_EMPRESA  NUMBER,
  DATA            DATE,
  CHAVE           VARCHAR2(100),
  ESPECIE         VARCHAR2(30),
  DOCUMENTO       VARCHAR2(60),
  DESCRICAO_ERRO  CLOB
) ON COMMIT PRESERVE ROWS;

-- invoicing: billing dates, countries, freight modalities, tax situations,
-- CT-e and MDF-e of romaneios.

-- A billing day of a company: SITUACAO "A" open, "F" closed, "P" not yet
-- opened; kept by VORTA_MAT.PKG_NOTA_SAIDA.
CREATE TABLE VORTA_FIS.CONTROLE_DATA_FATURAMENTO (
  ID_CONTROLE_DATA_FATURAMENTO   NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER NOT NULL,
  DATA_FATURAMENTO               DATE NOT NULL,
  USUARIO_ABERTURA               VARCHAR2(30),
  DATA_ABERTURA                  DATE,
  USUARIO_FECHAMENTO             VARCHAR2(30),
  DATA_FECHAMENTO                DATE,
  SITUACAO                       VARCHAR2(1)
);
CREATE SEQUENCE VORTA_FIS.SQ_CONTROLE_DATA_FATURAMENTO START WITH 1 INCREMENT BY 1;

CREATE TABLE VORTA_FIS.PAIS (
  ID_PAIS                        NUMBER NOT NULL PRIMARY KEY,
  CODIGO_PAIS                    NUMBER,
  NOME                           VARCHAR2(60)
);

CREATE TABLE VORTA_FIS.MODALIDADE_FRETE_NFE (
  CODIGO_MODALIDADE_FRETE        NUMBER NOT NULL,
  DESCRICAO                      VARCHAR2(100),
  VERSAO_XML_NFE                 VARCHAR2(10)
);

CREATE TABLE VORTA_FIS.SITUACAO_TRIBUTARIA (
  CODIGO_SITUACAO_TRIBUTARIA     VARCHAR2(3) NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100),
  DIFERIMENTO                    NUMBER,
  CODIGO_TIPO_REDUCAO            NUMBER
);

CREATE TABLE VORTA_FIS.TIPO_ITEM_EFD (
  ID_TIPO_ITEM_EFD               NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100)
);

-- Taxes of an outgoing note per nature of operation.
CREATE TABLE VORTA_FIS.TRIBUTACAO_SAIDA (
  SEQUENCIAL_NOTA_SAIDA          NUMBER NOT NULL,
  CODIGO_NATUREZA_OPERACAO       VARCHAR2(10),
  TIPO_IMPOSTO                   NUMBER,
  TIPO_TRIBUTACAO                NUMBER,
  BASE_CALCULO                   NUMBER,
  ALIQUOTA                       NUMBER,
  VALOR_IMPOSTO                  NUMBER,
  OBSERVACAO                     VARCHAR2(400)
);

-- CT-e orders of carriers and the CT-e of a romaneio's notes.
CREATE TABLE VORTA_FIS.CTE_PEDIDO (
  ID_CTE_PEDIDO                  NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_TRANSPORTADORA      NUMBER,
  DESCRICAO                      VARCHAR2(100),
  SITUACAO                       VARCHAR2(1),
  -- The issuer: the carrier whose entity this is.
  ID_ENTIDADE_EMITENTE           NUMBER,
  -- What PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE answers; the database keeps it.
  SALDO                          NUMBER,
  DATA_EMISSAO                   DATE,
  ID_REMETENTE                   NUMBER,
  CODIGO_EMPRESA                 NUMBER
);

CREATE TABLE VORTA_FIS.CTE (
  ID_CTE                         NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER,
  SITUACAO                       VARCHAR2(1),
  CHAVE_ACESSO                   VARCHAR2(44)
);

CREATE TABLE VORTA_FIS.CTE_VIAGEM (
  ID_CTE_VIAGEM                  NUMBER NOT NULL PRIMARY KEY,
  ID_CTE                         NUMBER,
  SEQUENCIAL_ROMANEIO            NUMBER
);

CREATE TABLE VORTA_FIS.CTE_VIAGEM_PEDIDO (
  ID_CTE_VIAGEM                  NUMBER NOT NULL,
  SEQUENCIAL_PEDIDO              NUMBER,
  SEQUENCIAL_NOTA_SAIDA          NUMBER
);

-- Cargo manifests. SITUACAO_MDFE "D" open, "P" processing, "A" issued,
-- "G" denied, "C" cancelled, "E" closed.
CREATE TABLE VORTA_FIS.MDFE (
  ID_MDFE                        NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER,
  SEQUENCIAL_ROMANEIO            NUMBER,
  NUMERO_MDFE                    NUMBER,
  SERIE                          VARCHAR2(3),
  MODELO_CODIGO_DOCUMENTO        VARCHAR2(2),
  SITUACAO_MDFE                  VARCHAR2(1),
  SITUACAO_FECHAMENTO            VARCHAR2(1),
  FORMA_EMISSAO                  NUMBER,
  DATA_EMISSAO                   DATE,
  TIPO_TRANSPORTADOR             VARCHAR2(3),
  PLACA                          VARCHAR2(10),
  TOTAL_VALOR_MERCADORIA_TRANSP  NUMBER,
  TOTAL_PESO_BRUTO_CARGA         NUMBER,
  SQ_PRODUTO_PREDOMINANTE        NUMBER
);
CREATE SEQUENCE VORTA_FIS.SQ_MDFE START WITH 1 INCREMENT BY 1;

CREATE VIEW VORTA_FIS.V_MDFE AS SELECT * FROM VORTA_FIS.MDFE;

-- invoicing: the NCM of a fiscal classification.
CREATE TABLE VORTA_FIS.CLASSIFICACAO_FISCAL (
  ID_CLASSIFICACAO_FISCAL        NUMBER NOT NULL PRIMARY KEY,
  CODIGO_NCM                     VARCHAR2(10)
);

-- invoicing: the cargo types of the MDF-e.
CREATE VIEW VORTA_FIS.V_TIPO_CARGA AS
  SELECT '01' TIPO_CARGA, 'Granel sólido' DESCRICAO FROM DUAL UNION ALL
  SELECT '02', 'Granel líquido' FROM DUAL UNION ALL
  SELECT '03', 'Frigorificada' FROM DUAL UNION ALL
  SELECT '04', 'Conteinerizada' FROM DUAL UNION ALL
  SELECT '05', 'Carga Geral' FROM DUAL UNION ALL
  SELECT '06', 'Neogranel' FROM DUAL UNION ALL
  SELECT '07', 'Perigosa (granel sólido)' FROM DUAL UNION ALL
  SELECT '08', 'Perigosa (granel líquido)' FROM DUAL UNION ALL
  SELECT '09', 'Perigosa (carga frigorificada)' FROM DUAL UNION ALL
  SELECT '10', 'Perigosa (conteinerizada)' FROM DUAL UNION ALL
  SELECT '11', 'Perigosa (carga geral)' FROM DUAL;

-- The chart of accounts of a company: CONTA is the financial account
-- (VORTA_GER.EMPENHO) it stands for when the chart is unified; an account
-- with children (ID_CONTA_PAI) cannot take entries.
CREATE TABLE VORTA_FIS.CONTA_CONTABIL (
  CODIGO_CONTA_CONTABIL          NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER,
  CONTA                          NUMBER,
  DESCRICAO                      VARCHAR2(100),
  POSSUI_CENTRO_CUSTO            NUMBER,
  ID_CONTA_PAI                   NUMBER
);

-- The cost objects an account may be charged to.
CREATE TABLE VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (
  CODIGO_CONTA_CONTABIL          NUMBER NOT NULL,
  CODIGO_OBJETO_CUSTO            NUMBER NOT NULL
);

-- A branch and its head company.
CREATE TABLE VORTA_FIS.FILIAL (
  CODIGO_EMPRESA                 NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA_MATRIZ          NUMBER
);

-- How a romaneio's freight is paid to the transport provider: the
-- responsible entity, cash (0) or instalments (1), the contract and its
-- components, the advance, and a bank account or a payment institution's
-- CNPJ with a PIX key.
CREATE TABLE VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE (
  ID_ROMANEIO_PAGAMENTO_FRETE    NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_ROMANEIO            NUMBER,
  ID_RESPONSAVEL_PAGAMENTO       NUMBER,
  TIPO_PAGAMENTO                 NUMBER,
  VALOR_TOTAL_FRETE              NUMBER,
  CNPJ_EPEF                      VARCHAR2(18),
  CODIGO_BANCO                   NUMBER,
  AGENCIA                        VARCHAR2(10),
  DIGITO_AGENCIA                 VARCHAR2(2),
  CHAVE_PIX                      VARCHAR2(60),
  VALOR_CONTRATO                 NUMBER,
  VALOR_ADIANTAMENTO             NUMBER,
  TRANSPORTE_ALTO_DESEMPENHO     NUMBER,
  PERMITE_ANTECIPAR_ADIANTAMENTO NUMBER,
  ANTECIPACAO_PARCELA            NUMBER
);
CREATE SEQUENCE VORTA_FIS.SQ_ROMANEIO_PAGAMENTO_FRETE START WITH 1 INCREMENT BY 1;

CREATE TABLE VORTA_FIS.ROM_COMPONENTES_PAG_FRETE (
  ID_ROM_COMPONENTES_PAG_FRETE   NUMBER NOT NULL PRIMARY KEY,
  ID_ROMANEIO_PAGAMENTO_FRETE    NUMBER,
  TIPO_COMPONENTE                VARCHAR2(2),
  VALOR_COMPONENTE               NUMBER,
  DESCRICAO                      VARCHAR2(60)
);
CREATE SEQUENCE VORTA_FIS.SQ_ROM_COMPONENTES_PAG_FRETE START WITH 1 INCREMENT BY 1;

CREATE TABLE VORTA_FIS.ROMANEIO_PAGAMENTO_PRAZO (
  ID_ROMANEIO_PAGAMENTO_PRAZO    NUMBER NOT NULL PRIMARY KEY,
  ID_ROMANEIO_PAGAMENTO_FRETE    NUMBER,
  DATA_VENCIMENTO                DATE,
  VALOR_PARCELA                  NUMBER
);
CREATE SEQUENCE VORTA_FIS.SQ_ROMANEIO_PAGAMENTO_PRAZO START WITH 1 INCREMENT BY 1;

CREATE VIEW VORTA_FIS.V_TIPO_PAGAMENTO_FRETE AS
  SELECT 0 CODIGO, 'Pagamento a Vista' DESCRICAO FROM DUAL
  UNION ALL SELECT 1, 'Pagamento a Prazo' FROM DUAL;

CREATE VIEW VORTA_FIS.V_ANTECIPACAO_PARCELA AS
  SELECT 0 CODIGO, 'Não permite antecipar ' DESCRICAO FROM DUAL
  UNION ALL SELECT 1, 'Permite antecipar as parcelas' FROM DUAL
  UNION ALL SELECT 2, 'Permite antecipar as parcelas mediante confirmação' FROM DUAL;

-- Freight payment components; "99" is the free-text one.
CREATE TABLE VORTA_FIS.TIPO_COMPONENTE_FRETE (
  CODIGO                         VARCHAR2(2) NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100)
);
CREATE VIEW VORTA_FIS.V_TIPO_COMPONENTE_FRETE AS SELECT * FROM VORTA_FIS.TIPO_COMPONENTE_FRETE;

-- Toll vouchers bought for a romaneio's trip.
CREATE TABLE VORTA_FIS.ROMANEIO_VALE_PEDAGIO (
  ID_ROMANEIO_VALE_PEDAGIO       NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_ROMANEIO            NUMBER,
  FORNECEDOR_CNPJ                VARCHAR2(18),
  NUM_COMPROVANTE                VARCHAR2(30),
  RESPONSAVEL_CNPJ               VARCHAR2(18),
  VALOR                          NUMBER,
  TIPO                           VARCHAR2(2),
  COMBINACAO_VEICULAR            VARCHAR2(2)
);
CREATE SEQUENCE VORTA_FIS.SQ_ROMANEIO_VALE_PEDAGIO START WITH 1 INCREMENT BY 1;

CREATE TABLE VORTA_FIS.TIPO_VALE_PEDAGIO (
  CODIGO                         VARCHAR2(2) NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100)
);
CREATE VIEW VORTA_FIS.V_TIPO_VALE_PEDAGIO AS SELECT * FROM VORTA_FIS.TIPO_VALE_PEDAGIO;

CREATE TABLE VORTA_FIS.COMBINACAO_VEICULAR (
  CODIGO                         VARCHAR2(2) NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100)
);
CREATE VIEW VORTA_FIS.V_COMBINACAO_VEICULAR AS SELECT * FROM VORTA_FIS.COMBINACAO_VEICULAR;

-- ---- e-Doc console -----------------------------------------------------------------
-- The issuer's municipality (IBGE code) and tax regime (CRT: 1 simple national).
ALTER TABLE VORTA_FIS.EMPRESA ADD CODIGO_MUNICIPIO NUMBER;
ALTER TABLE VORTA_FIS.EMPRESA ADD CODIGO_REGIME_TRIBUTARIO NUMBER;

-- Fiscal document models of the tax records ("55" NF-e, "65" NFC-e ...).
CREATE TABLE VORTA_FIS.MODELO_DOCUMENTO_EFD (
  ID_MODELO_DOCUMENTO_EFD        NUMBER NOT NULL PRIMARY KEY,
  CODIGO                         VARCHAR2(2),
  DESCRICAO                      VARCHAR2(100)
);

-- ---------------------------------------------------------------------------
-- The order print's IPI: the fiscal classification's rate, charged when the
-- configuration recovers IPI and the company is liable to it.
-- ---------------------------------------------------------------------------
ALTER TABLE VORTA_FIS.CLASSIFICACAO_FISCAL ADD ALIQUOTA_IPI NUMBER;
ALTER TABLE VORTA_FIS.EMPRESA ADD INCIDE_IPI NUMBER;
