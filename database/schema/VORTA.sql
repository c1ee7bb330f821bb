-- Schema VORTA: the tables every library shares (configuration, session
-- hand-over, audit log, preferences, notifications) and the host's users.
--
-- Script convention (the loader and vorta-sql read scripts the same way):
-- a statement ends with ";" at the end of a line, outside string literals
-- and comments; a PL/SQL block (BEGIN ... END; / DECLARE ...) ends with a
-- line holding only "/".

-- Oracle's one-row table. Update objects swap their modify statement for
-- "UPDATE DUAL SET DUMMY = DUMMY", so it must be a real, writable table.
CREATE TABLE VORTA.DUAL (
  DUMMY VARCHAR2(1)
);
INSERT INTO VORTA.DUAL (DUMMY) VALUES ('X');

-- Single-row configuration, read one column at a time by ValorConfiguracao.
-- Flags are numbers (1 on, 0 off); IMPRIME_* hold the export name of the
-- customer print layout chosen for the plant.
CREATE TABLE VORTA.CONFIG_VORTA (
  ATIVA_LOG_AUDITORIA            NUMBER,
  CONDICAO_PAGAMENTO_VISTA       NUMBER,
  CODIGO_PAIS_EMPRESA            NUMBER,
  MOEDA_NACIONAL                 NUMBER,
  CONTROLA_FORMULARIO            NUMBER,
  CALCULO_FATURAMENTO            VARCHAR2(20),
  CALCULO_MORA                   VARCHAR2(20),
  CALCULO_MULTA                  VARCHAR2(20),
  METODO_PIS_COFINS              VARCHAR2(20),
  FORMA_FATURAMENTO              VARCHAR2(1),
  UTILIZA_LIBERACAO_ROMANEIO     NUMBER,
  PLANO_CONTAS_UNIFICADO         NUMBER,
  UTILIZA_EMPRESA_LOCAL          NUMBER,
  IMPRIME_NOTA_SAIDA             VARCHAR2(100),
  IMPRIME_NOTA_ENTRADA           VARCHAR2(100),
  IMPRIME_NOTA_SERVICO_GADO      VARCHAR2(100),
  IMPRIME_CERTIFICADO_INSPECAO   VARCHAR2(100),
  IMPRIME_GUIA_TRANSITO          VARCHAR2(100),
  IMPRIME_DUPLICATA              VARCHAR2(100),
  IMPRIME_CTRC                   VARCHAR2(100),
  GERAR_TITULO_FRETE_CTRC        NUMBER,
  INSERE_TITULO_AUTOMATICO_NF    NUMBER,
  TABELA_PAUTA                   NUMBER,
  MASCARA_CNPJ                   VARCHAR2(30),
  MASCARA_CPF                    VARCHAR2(30),
  VALIDAR_CNPJ_CPF               NUMBER,
  UTILIZA_REPLICACAO_DADOS       NUMBER,
  UTILIZA_LIMITE_CREDITO_RPL     NUMBER,
  UTILIZA_ACADEMICO              NUMBER,
  UTILIZA_EXPORTACAO             NUMBER,
  UTILIZA_EMITENTE_TITULO        NUMBER,
  UTILIZA_OBJETO_CUSTO_ENTRADA   NUMBER,
  UTILIZA_MATERIAL_FORNECEDOR    NUMBER,
  UTILIZA_TABELA_PRECO           NUMBER,
  VALOR_UNITARIO_TABELA_PRECO    NUMBER,
  UTILIZA_RASTREABILIDADE        NUMBER,
  UTILIZA_ORDEM_RECEBIMENTO      NUMBER,
  UTILIZA_FECHAMENTO_FIN_FRETE   NUMBER,
  ATIVA_NOTA_ENTRADA_UNIFICADA   NUMBER,
  INICIO_IMPOSTO_ENTRADA_AUTO    DATE,
  INICIO_NOVA_DEV_FINANCEIRA     DATE,
  INICIO_FECHAMENTO_COMISSAO     DATE,
  DATA_SISTEMA_CUSTO_NE          DATE,
  GERAR_ITEM_ENTRADA             NUMBER,
  APROVACAO_PAGAMENTO            NUMBER,
  COMPRA_GRADE                   NUMBER,
  CONTROLA_LUCRO_PERDA           NUMBER,
  CONTROLA_NUMERACAO_PEDIDO      NUMBER,
  LIMITE_ITENS_PEDIDO            NUMBER,
  GRUPO_EMPENHO                  NUMBER,
  EMPENHO_A_VISTA                NUMBER,
  EMPENHO_A_PRAZO                NUMBER,
  EMITENTE_DEFAULT               NUMBER,
  CODIGO_COOPERATIVA             NUMBER,
  CONTA_CORRENTE_TITULO_RECEBER  NUMBER,
  FILTRA_AGENTE_TITULO_RECEBER   NUMBER,
  GERA_FATURAMENTO_ORDEM_COMPRA  NUMBER,
  LAYOUT_ROMANEIO_ORDEM_COMPRA   VARCHAR2(30),
  LAYOUT_PESAGEM_CARCACA         VARCHAR2(30),
  FATURAMENTO_MANUAL             NUMBER,
  EXPORTACAO_FRETE               NUMBER,
  GERAR_ROMANEIO_PEDIDO          NUMBER
);

-- Hand-over list from a screen to a print layout or a query of another
-- screen. Private to each connection: two clerks filling key 0 at once never
-- see each other's rows.
CREATE GLOBAL TEMPORARY TABLE VORTA.CLAUSULA_IN (
  CHAVE     NUMBER,
  NUMERO    NUMBER,
  DATA      DATE,
  CARACTER  VARCHAR2(4000)
) ON COMMIT PRESERVE ROWS;

-- Connection parameters the host leaves for DBSync: NAME is "*BDE*" plus the
-- parameter name, C_VALUE its text, N_VALUE the order of the rows.
CREATE GLOBAL TEMPORARY TABLE VORTA.VORTA_SESSION (
  NAME     VARCHAR2(100),
  N_VALUE  NUMBER,
  C_VALUE  VARCHAR2(4000)
) ON COMMIT PRESERVE ROWS;

-- Audit log written by GravaLogAuditoria.
CREATE TABLE VORTA.LOG_VORTA (
  USUARIO     VARCHAR2(30),
  DATA        DATE,
  FORM        VARCHAR2(100),
  ACTION      VARCHAR2(100),
  OBSERVACAO  VARCHAR2(4000),
  CAMPO           VARCHAR2(100),
  VALOR_ANTERIOR  VARCHAR2(4000),
  VALOR_ATUAL     VARCHAR2(4000)
);
CREATE INDEX VORTA.IX_LOG_VORTA_DATA ON VORTA.LOG_VORTA (DATA);

-- Check-box choices per user and form, an ini text in PREFERENCIA.
CREATE TABLE VORTA.PREFERENCIA_USUARIO (
  ID_PREFERENCIA_USUARIO  NUMBER NOT NULL PRIMARY KEY,
  USERNAME                VARCHAR2(30) NOT NULL,
  FORM                    VARCHAR2(100) NOT NULL,
  PREFERENCIA             BLOB
);
CREATE SEQUENCE VORTA.SQ_PREFERENCIA_USUARIO START WITH 1 INCREMENT BY 1;
CREATE INDEX VORTA.IX_PREFERENCIA_USUARIO_USERNAME ON VORTA.PREFERENCIA_USUARIO (USERNAME);

-- Installation name; callers switch customer-specific behaviour on it.
CREATE TABLE VORTA.PARAMETERS (
  NAME   VARCHAR2(100),
  VALUE  VARCHAR2(4000)
);

-- Notification processes (1 works with "FI" addresses, 2 with "CP").
CREATE TABLE VORTA.PROCESSO_NOTIFICACAO (
  ID_PROCESSO_NOTIFICACAO  NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                VARCHAR2(100),
  REMETENTE_DEFAULT        VARCHAR2(200)
);

-- Stored subjects and messages offered by the notification composer.
CREATE TABLE VORTA.AUTO_TEXTO (
  ID_AUTO_TEXTO            NUMBER NOT NULL PRIMARY KEY,
  ID_PROCESSO_NOTIFICACAO  NUMBER,
  ASSUNTO                  VARCHAR2(200),
  MENSAGEM                 VARCHAR2(4000)
);
CREATE INDEX VORTA.IX_AUTO_TEXTO_ID_PROCESSO_NOTIFICACAO ON VORTA.AUTO_TEXTO (ID_PROCESSO_NOTIFICACAO);

-- Queued e-mails; a sender outside the libraries sends them and sets ENVIADO.
CREATE TABLE VORTA.NOTIFICACAO (
  ID_NOTIFICACAO           NUMBER NOT NULL PRIMARY KEY,
  ID_PROCESSO_NOTIFICACAO  NUMBER,
  DATA_CRIACAO             DATE,
  USUARIO_CRIACAO          VARCHAR2(30),
  TIPO                     VARCHAR2(1),
  REMETENTE                VARCHAR2(200),
  DESTINATARIO             VARCHAR2(4000),
  ASSUNTO                  VARCHAR2(400),
  MENSAGEM                 CLOB,
  ENVIADO                  NUMBER DEFAULT 0,
  DATA_ENVIO               DATE,
  TABELA                   VARCHAR2(100),
  CHAVE                    NUMBER,
  CODIGO_EMPRESA           NUMBER
);
CREATE SEQUENCE VORTA.SQ_NOTIFICACAO START WITH 1 INCREMENT BY 1;
CREATE INDEX VORTA.IX_NOTIFICACAO_ID_PROCESSO_NOTIFICACAO ON VORTA.NOTIFICACAO (ID_PROCESSO_NOTIFICACAO);
CREATE INDEX VORTA.IX_NOTIFICACAO_CODIGO_EMPRESA ON VORTA.NOTIFICACAO (CODIGO_EMPRESA);

CREATE TABLE VORTA.NOTIFICACAO_ANEXO (
  ID_NOTIFICACAO_ANEXO  NUMBER NOT NULL PRIMARY KEY,
  ID_NOTIFICACAO        NUMBER NOT NULL,
  ANEXO                 BLOB,
  NOME_ARQUIVO          VARCHAR2(260)
);
CREATE SEQUENCE VORTA.SQ_NOTIFICACAO_ANEXO START WITH 1 INCREMENT BY 1;
CREATE INDEX VORTA.IX_NOTIFICACAO_ANEXO_ID_NOTIFICACAO ON VORTA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO);

-- The host's users. A second connection (login confirmation, the service
-- modules) is accepted when the typed password hashes to SENHA_HASH with
-- SENHA_SALT; the clear password is never stored. USER_ID is what UID gives.
CREATE TABLE VORTA.USUARIO (
  USERNAME    VARCHAR2(30) NOT NULL PRIMARY KEY,
  USER_ID     NUMBER NOT NULL,
  NOME        VARCHAR2(100),
  SENHA_SALT  VARCHAR2(64) NOT NULL,  -- the salt of the login's hash: a password is never kept in the clear
  SENHA_HASH  VARCHAR2(128) NOT NULL,  -- the login's salted hash: a password is never kept in the clear
  ATIVO       NUMBER DEFAULT 1
);
-- The database dictionary's list of users, as the screens read it.
CREATE VIEW ALL_USERS AS
SELECT USERNAME, USER_ID FROM VORTA.USUARIO;

-- Rights of a user on a screen, as the access control of the host grants
-- them: 1 denies the action, no row allows everything. The package getters
-- read the row of the session's user and current screen.
CREATE TABLE VORTA.DIREITO_USUARIO (
  USERNAME   VARCHAR2(30) NOT NULL,
  FORM       VARCHAR2(100) NOT NULL,
  NO_INSERT  NUMBER DEFAULT 0,
  NO_UPDATE  NUMBER DEFAULT 0,
  NO_DELETE  NUMBER DEFAULT 0
);
CREATE INDEX VORTA.IX_DIREITO_USUARIO_USERNAME ON VORTA.DIREITO_USUARIO (USERNAME);

-- The order detail's configuration.
ALTER TABLE VORTA.CONFIG_VORTA ADD MULTI_TABELA_APP_PEDIDO NUMBER;
ALTER TABLE VORTA.CONFIG_VORTA ADD TOTAL_ITENS_NOTA NUMBER;
ALTER TABLE VORTA.CONFIG_VORTA ADD MOEDA_ESTRANGEIRA1 NUMBER;
ALTER TABLE VORTA.CONFIG_VORTA ADD VERSAO_ESTOQUE_COMERCIAL NUMBER;
ALTER TABLE VORTA.CONFIG_VORTA ADD UTILIZA_COMISSAO_PEDIDO NUMBER;
ALTER TABLE VORTA.CONFIG_VORTA ADD UTILIZA_PEDIDO_PLATAFORMA VARCHAR2(1);

-- ---- e-Doc console -----------------------------------------------------------------
-- A user's printer for the document manager's own printing (1: prints through
-- the manager's printers).
CREATE TABLE VORTA.USUARIO_PREFERENCIAS (
  ID_USUARIO_PREFERENCIAS        NUMBER NOT NULL PRIMARY KEY,
  UTILIZA_IMPRESSAO_EDOC         NUMBER,
  IMPRESSORA                     VARCHAR2(200),
  ID_ENTIDADE                    NUMBER
);
CREATE SEQUENCE VORTA.SQ_USUARIO_PREFERENCIAS START WITH 1 INCREMENT BY 1;
CREATE INDEX VORTA.IX_EDOC_USUARIO_PREF_ENTIDADE ON VORTA.USUARIO_PREFERENCIAS (ID_ENTIDADE);

-- ---- incoming notes ------------------------------------------------------------------
-- The detail screen's optional header fields and the start of purchase
-- commission closings.
ALTER TABLE VORTA.CONFIG_VORTA ADD VISUALIZA_NUMERO_COMPLEMENTO NUMBER;
ALTER TABLE VORTA.CONFIG_VORTA ADD DOCUMENTO_NOTA_ENTRADA NUMBER;
ALTER TABLE VORTA.CONFIG_VORTA ADD INI_FECHAMENTO_COMISSAO_COMPRA DATE;
-- ---- Taxpayer registry answers, kept for a day --------------------------------
CREATE TABLE VORTA.CACHE_CADASTRO (
  CNPJ                           VARCHAR2(20) NOT NULL,
  UF                             VARCHAR2(2) NOT NULL,
  XML                            VARCHAR2(4000),
  DATA                           DATE
);
CREATE INDEX VORTA.IX_CACHE_CADASTRO_CNPJ_UF ON VORTA.CACHE_CADASTRO (CNPJ, UF, DATA);
CREATE INDEX VORTA.IX_CACHE_CADASTRO_DATA ON VORTA.CACHE_CADASTRO (DATA);

-- ---------------------------------------------------------------------------
-- The order print: IPI recovered on sales, and the maker's name its page
-- footer shows (none when empty).
-- ---------------------------------------------------------------------------
ALTER TABLE VORTA.CONFIG_VORTA ADD RECUPERA_IPI NUMBER;
ALTER TABLE VORTA.CONFIG_VORTA ADD NOME_FABRICANTE VARCHAR2(100);

-- ---- Companies the session may work in ------------------------------------------
-- The companies the host grants each of its users (CODIGO_EMPRESA null: every
-- company); the screens read the session user's through EMPRESAS_PERMITIDAS.
CREATE TABLE VORTA.EMPRESA_USUARIO (
  USERNAME                       VARCHAR2(30) NOT NULL,
  CODIGO_EMPRESA                 NUMBER
);
CREATE INDEX VORTA.IX_EMPRESA_USUARIO_USERNAME ON VORTA.EMPRESA_USUARIO (USERNAME, CODIGO_EMPRESA);
CREATE VIEW VORTA.EMPRESAS_PERMITIDAS AS
SELECT E.CODIGO_EMPRESA
  FROM VORTA_FIS.EMPRESA E
 WHERE EXISTS (SELECT 1 FROM VORTA.EMPRESA_USUARIO U
                WHERE U.USERNAME = USER
                  AND (U.CODIGO_EMPRESA = E.CODIGO_EMPRESA OR U.CODIGO_EMPRESA IS NULL));

-- The employees' function that drives the trucks (MDF-e driver search).
ALTER TABLE VORTA.CONFIG_VORTA ADD CODIGO_FUNCAO_MOTORISTA NUMBER;

-- ---- document models ------------------------------------------------------------------
-- Documents users design and keep with the queries that fill them: an office
-- document (ODF or Office Open XML) whose "<<FIELD>>" placeholders take the
-- rows' values, or (TIPO 'R') a report template in the reports' own format.
-- A user sees the models of the folders of the groups he belongs to.
CREATE TABLE VORTA.GRUPO_DOCUMENTO (
  ID_GRUPO_DOCUMENTO             NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100)
);
CREATE TABLE VORTA.GRUPO_DOCUMENTO_PASTA (
  ID_GRUPO_DOCUMENTO_PASTA       NUMBER NOT NULL PRIMARY KEY,
  ID_GRUPO_DOCUMENTO             NUMBER NOT NULL,
  DESCRICAO                      VARCHAR2(100)
);
CREATE INDEX VORTA.IX_GRUPO_DOCUMENTO_PASTA_GRUPO ON VORTA.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO);
CREATE TABLE VORTA.GRUPO_DOCUMENTO_USUARIO (
  ID_GRUPO_DOCUMENTO             NUMBER NOT NULL,
  USUARIO                        VARCHAR2(30) NOT NULL
);
CREATE INDEX VORTA.IX_GRUPO_DOCUMENTO_USUARIO_GRUPO ON VORTA.GRUPO_DOCUMENTO_USUARIO (ID_GRUPO_DOCUMENTO, USUARIO);
CREATE TABLE VORTA.MODELO_DOCUMENTO (
  ID_MODELO_DOCUMENTO            NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100),
  NOME_ARQUIVO                   VARCHAR2(200),
  MODELO                         BLOB,
  TIPO                           VARCHAR2(1),
  ID_GRUPO_DOCUMENTO_PASTA       NUMBER
);
CREATE INDEX VORTA.IX_MODELO_DOCUMENTO_PASTA ON VORTA.MODELO_DOCUMENTO (ID_GRUPO_DOCUMENTO_PASTA);
-- The model's queries: read-only statements; PESQUISA 1 for a parameter's
-- lookup, which never feeds the document.
CREATE TABLE VORTA.MODELO_DOCUMENTO_QUERY (
  ID_MODELO_DOCUMENTO_QUERY      NUMBER NOT NULL PRIMARY KEY,
  ID_MODELO_DOCUMENTO            NUMBER NOT NULL,
  NOME                           VARCHAR2(30),
  COMANDO_SQL                    CLOB,
  ID_QUERY_MASTER                NUMBER,
  PESQUISA                       NUMBER
);
CREATE INDEX VORTA.IX_MODELO_DOCUMENTO_QUERY_MODELO ON VORTA.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO);
CREATE TABLE VORTA.MODELO_DOCUMENTO_PARAMETRO (
  ID_MODELO_DOCUMENTO_PARAMETRO  NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  ID_MODELO_DOCUMENTO            NUMBER NOT NULL,
  NOME                           VARCHAR2(30),
  LABEL                          VARCHAR2(60),
  TIPO                           VARCHAR2(30),
  VALOR_DEFAULT                  VARCHAR2(200),
  TAMANHO                        NUMBER,
  ORDEM                          NUMBER,
  PESQUISA_DESCRICAO             NUMBER,
  PARAMETRO_INTERNO              NUMBER,
  ID_MODELO_DOCUMENTO_QUERY      NUMBER
);
CREATE INDEX VORTA.IX_MODELO_DOCUMENTO_PARAMETRO_MODELO ON VORTA.MODELO_DOCUMENTO_PARAMETRO (ID_MODELO_DOCUMENTO);

-- ---- Closing of incoming notes --------------------------------------------------
-- 1 = an NF-e key must be authorised at the tax authority before its incoming
-- note closes; the stock-control version (2 = physical-reception divergences
-- cannot be written off).
ALTER TABLE VORTA.CONFIG_VORTA ADD VALIDA_SITUACAO_NE_FECHAMENTO NUMBER;
ALTER TABLE VORTA.CONFIG_VORTA ADD VERSAO_CONTROLE_ESTOQUE NUMBER;
-- Notes entered from this day on leave their orders to the closing's own
-- write-off; earlier ones (or all, when empty) receive on the order at once.
ALTER TABLE VORTA.CONFIG_VORTA ADD INICIO_BAIXA_OC_FECHAMENTO DATE;

-- The second foreign currency a cattle purchase order may be negotiated in.
ALTER TABLE VORTA.CONFIG_VORTA ADD MOEDA_ESTRANGEIRA2 NUMBER;

-- ---- Payables ------------------------------------------------------------------
-- Whether the company counts settlements in foreign currency by the title's
-- own settlement currencies (1) or by the configured foreign currencies.
ALTER TABLE VORTA.CONFIG_VORTA ADD CONTA_MOEDA_INTERNACIONAL NUMBER;

-- ---- Settlement of receivable titles --------------------------------------------------
-- 1: a bank movement's number is drawn when its dialog opens and offered as
-- its document number.
ALTER TABLE VORTA.CONFIG_VORTA ADD GERA_DOC_SEQUENCIAL_BANCARIO NUMBER;
-- 1: the workstations read cheques' CMC-7 lines with a reader.
ALTER TABLE VORTA.CONFIG_VORTA ADD UTILIZA_LEITOR_CHEQUE NUMBER;
-- The titles a clerk is settling, with the amounts to settle, until the
-- settlement is recorded. Private to each connection (two clerks settling at
-- once never see each other's rows) and kept across commits: the settlement
-- screens fill it, commit, and read it back in later steps.
CREATE GLOBAL TEMPORARY TABLE WORK_RECEBIMENTO (
  SEQUENCIAL_MOVIMENTO_BANCARIO  NUMBER,
  SEQUENCIAL_CHEQUE_PRE          NUMBER,
  SEQUENCIAL_TITULO_RECEBER      NUMBER,
  CONTA_ACRESCIMO1               NUMBER,
  CODIGO_TIPO_BAIXA              NUMBER(3),
  VALOR_BRUTO                    NUMBER(12,2),
  VALOR_LIQUIDO                  NUMBER(12,2),
  ACRESCIMO1                     NUMBER(8,2),
  ACRESCIMO2                     NUMBER(8,2),
  DESCONTO1                      NUMBER(8,2),
  DESCONTO2                      NUMBER(8,2),
  DATA                           DATE,
  CONTA_ACRESCIMO2               NUMBER,
  CONTA_DESCONTO1                NUMBER,
  CONTA_DESCONTO2                NUMBER,
  OBSERVACAO                     VARCHAR2(512)
) ON COMMIT PRESERVE ROWS;

-- ---- Print layouts of customers' forms -------------------------------------------
-- Not a table of the system: the texts a customer's pre-printed form has the
-- layout print or compare as fixed (a firm's legal name, a plant's town),
-- kept per installation instead of in the program, by layout and key.
CREATE TABLE VORTA.TEXTO_LAYOUT (
  NOME_LAYOUT                    VARCHAR2(100) NOT NULL,
  CHAVE                          VARCHAR2(30) NOT NULL,
  TEXTO                          VARCHAR2(200)
);
CREATE UNIQUE INDEX VORTA.UK_TEXTO_LAYOUT ON VORTA.TEXTO_LAYOUT (NOME_LAYOUT, CHAVE);

-- The livestock settlement's incoming-note detail: 1 when a note's total is
-- its products less discounts and withheld taxes plus freight, expenses and
-- IPI; 1 when the INAC integration's other taxes are kept on the notes.
ALTER TABLE VORTA.CONFIG_VORTA ADD VALOR_LIQUIDO_TOTAL_NOTA NUMBER;
ALTER TABLE VORTA.CONFIG_VORTA ADD INTEGRACAO_INAC NUMBER;

-- Traceability: the plants of the group and the database link that reaches
-- each one's own database (where its slaughter records are).
CREATE TABLE VORTA.UNIDADE (
  ID_UNIDADE                     NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  CODIGO_EMPRESA                 NUMBER,
  DBLINK                         VARCHAR2(128)
);
CREATE INDEX VORTA.IX_UNIDADE_EMPRESA ON VORTA.UNIDADE (CODIGO_EMPRESA);
-- Stand-alone note print layouts: which due date a printed title shows.
ALTER TABLE VORTA.CONFIG_VORTA ADD IMPRESSAO_VENCIMENTO_FAT VARCHAR2(1);
