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
  SALDO                          NUMBER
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
