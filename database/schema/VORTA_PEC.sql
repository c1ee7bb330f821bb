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
  CANCELADO                      NUMBER DEFAULT 0,
  UF_PLACA                       CHAR(2),
  DATA_PESO_TARA                 DATE,
  OBSERVACAO                     VARCHAR2(200)
);
CREATE SEQUENCE VORTA_PEC.SQ_PESAGEM START WITH 1 INCREMENT BY 1;

-- Freight documents (CTRC): "P" pending, "I" printed, "C" cancelled. A new
-- document is pending until printed; LIBERADO 1 marks it released for CT-e
-- emission.
CREATE TABLE VORTA_PEC.FRETE_CTRC (
  ID_FRETE_CTRC                  NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER,
  NUMERO_CTRC                    NUMBER,
  SERIE                          VARCHAR2(5),
  DATA_EMISSAO                   DATE,
  DATA_RETORNO                   DATE,
  DATA_PREVISAO_ENTREGA          DATE,
  SITUACAO                       VARCHAR2(1) DEFAULT 'P',
  LIBERADO                       NUMBER DEFAULT 0,
  SITUACAO_CTE                   VARCHAR2(1),
  TIPO_CONHECIMENTO              VARCHAR2(1),
  TIPO_SERVICO                   NUMBER,
  TIPO_FRETE                     VARCHAR2(1),
  TIPO_PRECO                     NUMBER,
  TIPO_VIAGEM                    VARCHAR2(1),
  QUEMPAGA                       NUMBER,
  ID_ENTIDADE_REMETENTE          NUMBER,
  ID_ENTIDADE_DESTINATARIO       NUMBER,
  ID_ENTIDADE_CONSIGNATARIO      NUMBER,
  PROPRIEDADE_RURAL_REMETENTE    NUMBER,
  PROPRIEDADE_RURAL_DESTINATARIO NUMBER,
  ID_PROPRIEDADE_REMETENTE       NUMBER,
  ID_PROPRIEDADE_DESTINATARIO    NUMBER,
  ENDERECO_DESTINATARIO          VARCHAR2(100),
  CIDADE_DESTINATARIO            VARCHAR2(60),
  UF_DESTINATARIO                CHAR(2),
  ENDERECO_CONSIGNATARIO         VARCHAR2(100),
  CIDADE_CONSIGNATARIO           VARCHAR2(60),
  UF_CONSIGNATARIO               CHAR(2),
  ID_CIDADE_COLETA               NUMBER,
  ID_CIDADE_ENTREGA              NUMBER,
  CODIGO_VEICULO                 NUMBER,
  MARCA_VEICULO                  VARCHAR2(15),
  PLACA                          VARCHAR2(10),
  PLACA_CARRETA                  VARCHAR2(10),
  UF_PLACA                       CHAR(2),
  ID_CIDADE_PLACA                NUMBER,
  CODIGO_MOTORISTA               NUMBER,
  TRANSPORTADORA                 NUMBER,
  ID_VIAGEM_TRANSPORTADORA       NUMBER,
  ID_NATUREZA_CARGA              NUMBER,
  QTDE_VOLUMES                   NUMBER,
  ESPECIE                        VARCHAR2(20),
  PESO_FATURA                    NUMBER,
  M3_LITROS                      NUMBER,
  TOTAL_FATURA                   NUMBER,
  UNIDADE_MEDIDA                 NUMBER,
  SEQUENCIAL_NOTA_SAIDA          NUMBER,
  NOTA_SAIDA_TRANSPORTADA        NUMBER,
  SERIE_NF_TRANSPORTADA          VARCHAR2(5),
  EMISSAO_NF_TRANSPORTADA        DATE,
  TOTAL_NF_TRANSPORTADA          NUMBER,
  MODELO_NF_TRANSPORTADA         VARCHAR2(2),
  NOTA_PROPRIA                   NUMBER,
  ID_PRECO_FRETE                 NUMBER,
  PESO_FRETE                     NUMBER,
  VALOR_SUBTOTAL                 NUMBER,
  VALOR_SEC_CAT                  NUMBER,
  VALOR_DESPESAS                 NUMBER,
  VALOR_PEDAGIO                  NUMBER,
  VALOR_OUTROS                   NUMBER,
  BASE_CALCULO                   NUMBER,
  ALIQUOTA                       NUMBER,
  VALOR_ICMS                     NUMBER,
  ALIQUOTA_REDUCAO               NUMBER,
  SITUACAO_TRIBUTACAO_ICMS       VARCHAR2(3),
  VALOR_TOTAL                    NUMBER,
  CODIGO_NATUREZA_OPERACAO       NUMBER,
  CODIGO_FRETE                   NUMBER,
  EMPRESA_ORIGEM_FRETE           NUMBER,
  OBSERVACAO                     VARCHAR2(200),
  NUMERO_RNTRC                   VARCHAR2(20),
  SEGURADORA                     VARCHAR2(60),
  NUMERO_APOLICE                 VARCHAR2(30),
  AVERBACAO                      VARCHAR2(30),
  RESPONSAVEL_SEGURO             NUMBER,
  ALTERADO                       NUMBER,
  USUARIO_ALTERACAO              VARCHAR2(30),
  DATA_INCLUSAO                  DATE,
  USUARIO_INCLUSAO               VARCHAR2(30),
  DATA_CANCELAMENTO              DATE,
  USUARIO_CANCELAMENTO           VARCHAR2(30),
  SEQUENCIAL_NOTA_ENTRADA        NUMBER,
  SEQUENCIAL_NOTA_SAIDA_FRETE    NUMBER,
  NOTAS_MANIFESTO                VARCHAR2(400),
  QUEM_PAGA                      NUMBER,
  SEQUENCIAL_TRANSPORTADORA      NUMBER,
  PESO                           NUMBER,
  VALOR_FRETE                    NUMBER
);
CREATE SEQUENCE VORTA_PEC.SQ_FRETE_CTRC START WITH 1 INCREMENT BY 1;

-- The notes a freight document carries, all of one model ("55" NF-e, "1A").
CREATE TABLE VORTA_PEC.FRETE_CTRC_NOTA (
  ID_FRETE_CTRC_NOTA             NUMBER NOT NULL PRIMARY KEY,
  ID_FRETE_CTRC                  NUMBER NOT NULL,
  MODELO_NF                      VARCHAR2(2),
  NOTA_FISCAL_PROPRIA            NUMBER,
  SEQUENCIAL_NOTA_SAIDA          NUMBER,
  NUMERO_DOCUMENTO               NUMBER,
  SERIE                          VARCHAR2(5),
  DATA_EMISSAO                   DATE,
  CODIGO_NATUREZA_OPERACAO       VARCHAR2(10),
  BASE_CALCULO_ICMS              NUMBER,
  VALOR_ICMS                     NUMBER,
  BASE_CALCULO_ICMS_ST           NUMBER,
  VALOR_ICMS_ST                  NUMBER,
  VALOR_PRODUTOS                 NUMBER,
  VALOR_TOTAL_NF                 NUMBER,
  CHAVE_ACESSO_NFE               VARCHAR2(44)
);
CREATE SEQUENCE VORTA_PEC.SQ_FRETE_CTRC_NOTA START WITH 1 INCREMENT BY 1;

-- Freight price per destination city and company.
CREATE TABLE VORTA_PEC.PRECO_FRETE (
  ID_PRECO_FRETE                 NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER,
  CIDADE_DESTINO                 VARCHAR2(60),
  UF_DESTINO                     CHAR(2),
  PRECO                          NUMBER,
  VALOR_FRETE                    NUMBER,
  VALOR_PEDAGIO                  NUMBER,
  COMPLEMENTO_CIDADE             VARCHAR2(100),
  TIPO_FRETE                     NUMBER
);

-- What a freight document carries; a nature may fix the accounts and cost
-- objects of the document's titles.
CREATE TABLE VORTA_PEC.NATUREZA_CARGA (
  ID_NATUREZA_CARGA              NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100),
  SITUACAO                       VARCHAR2(1),
  INCLUI_TITULO_PAGAR            NUMBER,
  CODIGO_EMPENHO_PAGAR           NUMBER,
  CODIGO_EMPENHO_RECEBER         NUMBER,
  OBJETO_CUSTO_PAGAR             NUMBER,
  OBJETO_CUSTO_RECEBER           NUMBER
);

-- Cargo manifests: the paper list of the outgoing notes travelling under one
-- freight document. "G" generated, "I" printed, "C" cancelled.
CREATE TABLE VORTA_PEC.MANIFESTO_CARGA (
  ID_MANIFESTO_CARGA             NUMBER NOT NULL PRIMARY KEY,
  NUMERO_MANIFESTO               NUMBER,
  DATA_EMISSAO                   DATE,
  SITUACAO                       VARCHAR2(1),
  USUARIO_EMISSAO                VARCHAR2(30),
  USUARIO_CANCELAMENTO           VARCHAR2(30),
  DATA_CANCELAMENTO              DATE,
  MOTIVO_CANCELAMENTO            VARCHAR2(200),
  USUARIO_REEMISSAO              VARCHAR2(30),
  OBSERVACAO                     VARCHAR2(400),
  ID_FRETE_CTRC                  NUMBER,
  CODIGO_EMPRESA                 NUMBER
);
CREATE SEQUENCE VORTA_PEC.SQ_MANIFESTO_CARGA START WITH 1 INCREMENT BY 1;

CREATE TABLE VORTA_PEC.ITEM_MANIFESTO_CARGA (
  ID_ITEM_MANIFESTO_CARGA        NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_NOTA_SAIDA          NUMBER,
  VALOR_NOTA                     NUMBER,
  ID_MANIFESTO_CARGA             NUMBER
);
CREATE SEQUENCE VORTA_PEC.SQ_ITEM_MANIFESTO_CARGA START WITH 1 INCREMENT BY 1;

-- Rural properties of entities, where a freight document may pick up or
-- deliver; their town comes from their postcode.
CREATE TABLE VORTA_PEC.PROPRIEDADE_RURAL (
  ID_PROPRIEDADE_RURAL           NUMBER NOT NULL PRIMARY KEY,
  ID_ENTIDADE                    NUMBER,
  DESCRICAO                      VARCHAR2(100),
  ENDERECO                       VARCHAR2(100),
  NUMERO                         VARCHAR2(10),
  CEP                            VARCHAR2(9),
  INSCRICAO_PRODUTOR             VARCHAR2(20),
  CNPJ_PROPRIEDADE               VARCHAR2(18)
);

-- ---- incoming notes ------------------------------------------------------------------
-- Cattle producers and their properties, as the incoming notes identify
-- the issuer of a producer's note.
CREATE TABLE VORTA_PEC.PECUARISTA (
  ID_PECUARISTA                  NUMBER NOT NULL PRIMARY KEY,
  ID_ENTIDADE                    NUMBER,
  POSSUI_CNPJ                    NUMBER,
  CPF_CNPJ                       VARCHAR2(20),
  CNPJ                           VARCHAR2(20)
);
ALTER TABLE VORTA_PEC.PROPRIEDADE_RURAL ADD ID_PECUARISTA NUMBER;
CREATE VIEW VORTA_VEN.V_PROPRIEDADE_RURAL AS
SELECT P.ID_PROPRIEDADE_RURAL, P.ID_ENTIDADE, P.DESCRICAO, P.ENDERECO, P.NUMERO, P.CEP,
       P.INSCRICAO_PRODUTOR, P.CNPJ_PROPRIEDADE, P.ID_PECUARISTA
  FROM VORTA_PEC.PROPRIEDADE_RURAL P;

-- Cattle settlements: the payable titles that pay one and its notes.
CREATE TABLE VORTA_PEC.ACERTO (
  ID_ACERTO                      NUMBER NOT NULL PRIMARY KEY
);
CREATE TABLE VORTA_PEC.ACERTO_FORMA_PAGAMENTO (
  ID_ACERTO                      NUMBER NOT NULL,
  SEQUENCIAL_TITULO_PAGAR        NUMBER
);
CREATE INDEX VORTA_PEC.IX_ACERTO_FORMA_PAG_TITULO ON VORTA_PEC.ACERTO_FORMA_PAGAMENTO (SEQUENCIAL_TITULO_PAGAR);
CREATE INDEX VORTA_PEC.IX_ACERTO_FORMA_PAG_ACERTO ON VORTA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO);
CREATE TABLE VORTA_PEC.ACERTO_NOTA_FISCAL (
  ID_ACERTO                      NUMBER NOT NULL,
  SEQUENCIAL_NOTA_ENTRADA        NUMBER
);
CREATE INDEX VORTA_PEC.IX_ACERTO_NOTA_FISCAL_NOTA ON VORTA_PEC.ACERTO_NOTA_FISCAL (SEQUENCIAL_NOTA_ENTRADA);
