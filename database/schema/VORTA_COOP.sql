-- Schema VORTA_COOP: the cooperative's milk reception, as the NF-e text of a
-- member's incoming note reads it.

-- Kinds of milk; only those printed on notes are written.
CREATE TABLE VORTA_COOP.TIPO_LEITE (
  ID_TIPO_LEITE                  NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  CODIGO                         VARCHAR2(20),
  DESCRICAO                      VARCHAR2(60),
  NCM                            VARCHAR2(10),
  IMPRIME_NOTA                   NUMBER
);

-- A member's milk received, under the incoming note that buys it, and its
-- composition by kind of milk and price.
CREATE TABLE VORTA_COOP.ITEM_RECEBIMENTO (
  ID_ITEM_RECEBIMENTO            NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  SEQUENCIAL_NOTA_ENTRADA        NUMBER NOT NULL,
  DATA_RECEBIMENTO               DATE  -- the day the milk was received, which dates its composition rows
);
CREATE INDEX VORTA_COOP.IX_ITEM_RECEBIMENTO_NOTA ON VORTA_COOP.ITEM_RECEBIMENTO (SEQUENCIAL_NOTA_ENTRADA);
CREATE TABLE VORTA_COOP.COMPOSICAO_RECEBIMENTO (
  ID_COMPOSICAO_RECEBIMENTO      NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  ID_ITEM_RECEBIMENTO            NUMBER NOT NULL,  -- ties the row to VORTA_COOP.ITEM_RECEBIMENTO by its key
  ID_TIPO_LEITE                  NUMBER NOT NULL,  -- ties the row to VORTA_COOP.TIPO_LEITE by its key
  QUANTIDADE                     NUMBER,
  PRECO                          NUMBER
);
CREATE INDEX VORTA_COOP.IX_COMPOSICAO_RECEBIMENTO_ITEM ON VORTA_COOP.COMPOSICAO_RECEBIMENTO (ID_ITEM_RECEBIMENTO);

-- A member's rural property: the address printed on the notes of its
-- deliveries.
CREATE TABLE VORTA_COOP.PROPRIEDADE_RURAL (
  ID_PROPRIEDADE_RURAL           NUMBER NOT NULL PRIMARY KEY,
  ENDERECO                       VARCHAR2(100),
  BAIRRO                         VARCHAR2(60),
  CIDADE                         VARCHAR2(60),
  CEP                            VARCHAR2(9),
  UF                             CHAR(2),
  CNPJ                           VARCHAR2(18),
  INSCRICAO_ESTADUAL             VARCHAR2(20),
  INSCRICAO_PRODUTOR             VARCHAR2(20)
);
-- ---- Incoming-note print parameters: a customer's rural properties
ALTER TABLE VORTA_COOP.PROPRIEDADE_RURAL ADD ID_ENTIDADE NUMBER;
CREATE INDEX VORTA_COOP.IX_PROPRIEDADE_RURAL_ENTIDADE ON VORTA_COOP.PROPRIEDADE_RURAL (ID_ENTIDADE);

-- ---- Outgoing-note print layouts ----------------------------------------------------
-- The phone a note addressed to a rural property prints for its client (the
-- return notes print it too).
ALTER TABLE VORTA_COOP.PROPRIEDADE_RURAL ADD TELEFONE VARCHAR2(20);
