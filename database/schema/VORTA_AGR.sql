-- Schema VORTA_AGR: the agricultural branch.

-- Rural properties of clients, where notes of the agricultural branch deliver.
-- COMPLEMENTO holds the way there (the itinerary of the delivery order).
CREATE TABLE VORTA_AGR.PROPRIEDADE_RURAL (
  ID_PROPRIEDADE_RURAL           NUMBER NOT NULL PRIMARY KEY,
  CODIGO_CLIENTE                 NUMBER,
  NOME                           VARCHAR2(100),
  ENDERECO                       VARCHAR2(100),
  COMPLEMENTO                    VARCHAR2(200),
  CEP                            VARCHAR2(9),
  CIDADE                         VARCHAR2(60),
  UF                             CHAR(2)
);
