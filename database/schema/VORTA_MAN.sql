-- Schema VORTA_MAN: industrial maintenance.

-- The plant's industrial objects (machines, lines) are assets; maintenance
-- orders are open until they have a closing date.
CREATE TABLE VORTA_MAN.OBJETO_INDUSTRIA (
  ID_OBJETO_INDUSTRIA            NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  ID_BEM                         NUMBER,
  DESCRICAO                      VARCHAR2(100)
);
CREATE INDEX VORTA_MAN.IX_OBJETO_INDUSTRIA_BEM ON VORTA_MAN.OBJETO_INDUSTRIA (ID_BEM);
CREATE TABLE VORTA_MAN.ORDEM_SERVICO (
  SEQUENCIAL_ORDEM_SERVICO       NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(400),
  DATA_ABERTURA                  DATE,
  DATA_ENCERRAMENTO              DATE
);
CREATE INDEX VORTA_MAN.IX_ORDEM_SERVICO_ENCERRAMENTO ON VORTA_MAN.ORDEM_SERVICO (DATA_ENCERRAMENTO);
