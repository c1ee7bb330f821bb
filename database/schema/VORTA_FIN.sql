-- Schema VORTA_FIN: clients, representatives, banks, accounts, receivable
-- and payable titles.

-- invoicing: what invoicing, its boleto step and the business checks read.

CREATE TABLE VORTA_FIN.CLIENTE (
  CODIGO_CLIENTE                 NUMBER NOT NULL PRIMARY KEY,
  ID_ENTIDADE                    NUMBER,
  RAZAO_SOCIAL                   VARCHAR2(100),
  NOME_FANTAZIA                  VARCHAR2(100),
  CGC                            VARCHAR2(18),
  INSCRICAO_ESTADUAL             VARCHAR2(20),
  ENDERECO                       VARCHAR2(100),
  BAIRRO                         VARCHAR2(60),
  CIDADE                         VARCHAR2(60),
  UF                             CHAR(2),
  CEP                            VARCHAR2(9),
  TELEFONE                       VARCHAR2(20),
  SEQUENCIAL_REGIAO_VENDA        NUMBER,
  ID_ARQUIVO_FATURAMENTO         NUMBER,
  ENDERECO_COBRANCA              VARCHAR2(100),
  SEQUENCIAL_SITUACAO_CLIENTE    NUMBER,
  TIPO_PESSOA                    VARCHAR2(1),
  CGC_MATRIZ                     VARCHAR2(18),
  IGNORAR_LIMITE_CREDITO_MATRIZ  NUMBER,
  BLOQUEIO_LIMITE                NUMBER,
  LIMITE_CREDITO                 NUMBER,
  LIMITE_PEDIDO                  NUMBER,
  TIPO_LIMITE_PEDIDO             VARCHAR2(1),
  ID_SETOR_ENTREGA               NUMBER,
  -- The client's own default price table.
  SEQUENCIAL_TABELA_PRECO        NUMBER
);

-- Latest row (by DATA, then ID_HISTORICO_BLOQUEIO) with TIPO "B" blocks the client.
CREATE TABLE VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (
  ID_HISTORICO_BLOQUEIO          NUMBER NOT NULL PRIMARY KEY,
  CODIGO_CLIENTE                 NUMBER NOT NULL,
  DATA                           DATE,
  TIPO                           VARCHAR2(1)
);

-- Commission types; COMPOSICAO "R" marks a representative that is the
-- client itself (the wholesaler distribution).
CREATE TABLE VORTA_FIN.TIPO_COMISSAO (
  ID_TIPO_COMISSAO               NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100),
  COMPOSICAO                     VARCHAR2(1)
);

CREATE TABLE VORTA_FIN.REPRESENTANTE (
  CODIGO_REPRESENTANTE           NUMBER NOT NULL PRIMARY KEY,
  ID_ENTIDADE                    NUMBER,
  RAZAO_SOCIAL                   VARCHAR2(100),
  ID_TIPO_COMISSAO               NUMBER,
  NOME_FANTASIA                  VARCHAR2(100)
);

-- Charge kinds: TIPO "CO" boleto, "CA" duplicata.
CREATE TABLE VORTA_FIN.ESPECIE_COBRANCA (
  ID_ESPECIE_COBRANCA            NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100),
  TIPO                           VARCHAR2(2),
  IMPRESSAO_VENCIMENTO_FAT       VARCHAR2(1)
);

-- TIPO_NUMERACAO_BOLETO "B" numbers boletos per bank, "C" per account.
CREATE TABLE VORTA_FIN.BANCO (
  CODIGO_BANCO                   NUMBER NOT NULL PRIMARY KEY,
  NOME                           VARCHAR2(100),
  NUMERO_BOLETO                  NUMBER,
  TIPO_NUMERACAO_BOLETO          VARCHAR2(1),
  SEQUENCIAL_CONTA_CORRENTE      NUMBER
);

CREATE TABLE VORTA_FIN.AGENCIA (
  SEQUENCIAL_AGENCIA             NUMBER NOT NULL PRIMARY KEY,
  CODIGO_BANCO                   NUMBER NOT NULL,
  NUMERO_AGENCIA                 VARCHAR2(10),
  NOME                           VARCHAR2(100)
);

-- Bank accounts with their nosso-número range and boleto remittance kind
-- (TIPO_REMESSA "PM" or "PA": boletos registered through the bank's API).
CREATE TABLE VORTA_FIN.CONTA_CORRENTE (
  SEQUENCIAL_CONTA_CORRENTE      NUMBER NOT NULL PRIMARY KEY,
  CODIGO_BANCO                   NUMBER,
  SEQUENCIAL_AGENCIA             NUMBER,
  CODIGO_EMPRESA                 NUMBER,
  NUMERO_CONTA                   VARCHAR2(20),
  DIGITO                         VARCHAR2(2),
  NOME                           VARCHAR2(100),
  NUMERO_BOLETO                  NUMBER,
  NOSSO_NUMERO_INI               NUMBER,
  NOSSO_NUMERO_FIM               NUMBER,
  FLAG_MENSAGEM                  NUMBER,
  QUANTIDADE_RESTA_MSG           NUMBER,
  TIPO_REMESSA                   VARCHAR2(2)
);

-- Collection accounts of a charge kind per company.
CREATE TABLE VORTA_FIN.CONTA_CORRENTE_ESPECIE (
  SEQUENCIAL_CONTA_CORRENTE      NUMBER NOT NULL,
  ID_ESPECIE_COBRANCA            NUMBER NOT NULL,
  CODIGO_EMPRESA                 NUMBER
);

-- Boleto printing homologated for a charge kind and account.
CREATE TABLE VORTA_FIN.HOMOLOGACAO_BOLETO (
  ID_HOMOLOGACAO_BOLETO          NUMBER NOT NULL PRIMARY KEY,
  ID_ESPECIE_COBRANCA            NUMBER NOT NULL,
  SEQUENCIAL_CONTA_CORRENTE      NUMBER NOT NULL,
  VERSAO_PATCH                   VARCHAR2(30),
  HOMOLOGADO                     NUMBER,
  CHAVE_BOLETO                   VARCHAR2(100)
);

CREATE TABLE VORTA_FIN.TITULO_RECEBER (
  SEQUENCIAL_TITULO_RECEBER      NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER,
  CODIGO_CLIENTE                 NUMBER,
  NUMERO_TITULO                  VARCHAR2(30),
  PARCELA                        NUMBER,
  DATA_EMISSAO                   DATE,
  DATA_VENCIMENTO                DATE,
  DATA_VENCIMENTO_ORIGINAL       DATE,
  VALOR                          NUMBER,
  VALOR_ICMSST_ANTECIPADO        NUMBER,
  ID_ESPECIE_COBRANCA            NUMBER,
  CODIGO_BANCO                   NUMBER,
  SEQUENCIAL_CONTA_CORRENTE      NUMBER,
  SEQ_CONTA_CORRESPONDENTE       NUMBER,
  TITULO_ADIANTAMENTO            NUMBER DEFAULT 0,
  NOSSO_NUMERO                   VARCHAR2(30),
  LINHA_DIGITAVEL                VARCHAR2(60),
  SITUACAO                       VARCHAR2(1),
  OBSERVACAO                     VARCHAR2(4000),
  CODIGO_EMPRESA_LOCAL           NUMBER,
  DATA_LIQUIDACAO                DATE,
  -- A title in an index (a foreign currency) is worth VALOR times the
  -- index's value of the day.
  CODIGO_INDICE                  NUMBER
);
CREATE SEQUENCE VORTA_FIN.SQ_TITULO_RECEBER START WITH 1 INCREMENT BY 1;

CREATE TABLE VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (
  SEQUENCIAL_TITULO_RECEBER      NUMBER NOT NULL,
  SEQUENCIAL_PEDIDO              NUMBER,
  SEQUENCIAL_NOTA_SAIDA          NUMBER
);

CREATE TABLE VORTA_FIN.TITULO_PAGAR (
  SEQUENCIAL_TITULO_PAGAR        NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER,
  CODIGO_FORNECEDOR              NUMBER,
  NUMERO_TITULO                  VARCHAR2(30),
  DATA_VENCIMENTO                DATE,
  VALOR                          NUMBER,
  SITUACAO                       VARCHAR2(1)
);

CREATE TABLE VORTA_FIN.RELACIONAMENTO_TITULO_PAGAR (
  SEQUENCIAL_TITULO_PAGAR        NUMBER NOT NULL,
  SEQUENCIAL_PEDIDO              NUMBER,
  SEQUENCIAL_NOTA_SAIDA          NUMBER
);

-- Due dates of payable titles released past the payment rules, per user:
-- what PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR looks up.
CREATE TABLE VORTA_FIN.LIBERACAO_VENCIMENTO_PAGAR (
  CODIGO_EMPRESA                 NUMBER NOT NULL,
  CODIGO_FORNECEDOR              NUMBER NOT NULL,
  NUMERO_TITULO                  VARCHAR2(30) NOT NULL,
  USUARIO_LIBERADO               VARCHAR2(30) NOT NULL,
  DATA_VENCIMENTO                DATE NOT NULL
);

-- The agents that serve a client.
CREATE TABLE VORTA_FIN.CLIENTE_REPRESENTANTE (
  CODIGO_CLIENTE                 NUMBER NOT NULL,
  CODIGO_REPRESENTANTE           NUMBER NOT NULL
);

-- Documents attached to a client; the registry consultation of an order
-- carries the order's number from character 39 of OBSERVACAO.
CREATE TABLE VORTA_FIN.ANEXO_CLIENTE (
  ID_ANEXO_CLIENTE               NUMBER NOT NULL PRIMARY KEY,
  CODIGO_CLIENTE                 NUMBER NOT NULL,
  OBSERVACAO                     VARCHAR2(4000)
);

-- invoicing: post-dated cheques and their movements (TIPO 2 with a reason:
-- returned); an unsettled returned cheque is an overdue debt of the client.
CREATE TABLE VORTA_FIN.CHEQUE_PRE (
  SEQUENCIAL_CHEQUE_PRE          NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER,
  CODIGO_CLIENTE                 NUMBER,
  DATA_VENCIMENTO                DATE,
  VALOR                          NUMBER,
  DATA_LIQUIDACAO                DATE
);

CREATE TABLE VORTA_FIN.MOVIMENTO_CHEQUE_PRE (
  ID_MOVIMENTO_CHEQUE_PRE        NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_CHEQUE_PRE          NUMBER NOT NULL,
  TIPO                           NUMBER,
  MOTIVO_DEVOLUCAO               VARCHAR2(100)
);

-- Payment conditions allowed for a client situation.
CREATE TABLE VORTA_FIN.CONDICAO_SITUACAO (
  SEQUENCIAL_CONDICAO_PAGAMENTO  NUMBER NOT NULL,
  SEQUENCIAL_SITUACAO_CLIENTE    NUMBER NOT NULL
);

-- Towns, for the pick-up and delivery places of freight documents.
CREATE TABLE VORTA_FIN.CIDADE (
  ID_CIDADE                      NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(60),
  UF                             CHAR(2)
);

CREATE TABLE VORTA_FIN.CEP (
  CEP                            VARCHAR2(9) NOT NULL PRIMARY KEY,
  CODIGO_CIDADE                  NUMBER,
  LOGRADOURO                     VARCHAR2(100)
);

-- What a client's situation is called ("NORMAL", "EM ATRASO"...).
CREATE TABLE VORTA_FIN.SITUACAO_CLIENTE (
  SEQUENCIAL_SITUACAO_CLIENTE    NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(60)
);

-- The value of an index on a day.
CREATE TABLE VORTA_FIN.VALOR_INDICE (
  CODIGO_INDICE                  NUMBER NOT NULL,
  DATA                           DATE NOT NULL,
  VALOR                          NUMBER
);

-- The sales regions whose orders a user sees when not allowed to see all.
CREATE TABLE VORTA_FIN.REGIAO_USUARIO (
  SEQUENCIAL_REGIAO_VENDA        NUMBER NOT NULL,
  USUARIO                        VARCHAR2(30) NOT NULL
);

-- The sales-order list: how a card charge kind reaches its checkout.
ALTER TABLE VORTA_FIN.ESPECIE_COBRANCA ADD TIPO_INTEGRACAO_API NUMBER;
-- The payment condition a client situation proposes first.
ALTER TABLE VORTA_FIN.CONDICAO_SITUACAO ADD PRINCIPAL NUMBER;

-- The price tables granted to a client; PADRAO marks its default.
CREATE TABLE VORTA_FIN.CLIENTE_TABELA_PRECO (
  CODIGO_CLIENTE                 NUMBER NOT NULL,
  SEQUENCIAL_TABELA_PRECO        NUMBER NOT NULL,
  PADRAO                         NUMBER
);
CREATE INDEX VORTA_FIN.IX_CLIENTE_TABELA_PRECO_CLIENTE ON VORTA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE);
