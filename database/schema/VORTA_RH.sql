-- Schema VORTA_RH: employees, linked to their database user.

CREATE TABLE VORTA_RH.FUNCIONARIO (
  CODIGO_FUNCIONARIO  NUMBER NOT NULL PRIMARY KEY,
  ID_ENTIDADE         NUMBER,
  NOME                VARCHAR2(100),
  USERNAME            VARCHAR2(30)
);
