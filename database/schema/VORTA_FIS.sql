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
  RAMO_ATIVIDADE      VARCHAR2(4),
  LOGOTIPO            BLOB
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
