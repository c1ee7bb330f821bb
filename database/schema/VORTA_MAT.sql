-- Schema VORTA_MAT: materials, notes and the registry of outside services.

-- Outside services; a service counts as configured when its URL is set.
CREATE TABLE VORTA_MAT.INTEGRACAO_API (
  ID_INTEGRACAO_API  NUMBER NOT NULL PRIMARY KEY,
  NOME               VARCHAR2(100),
  URL                VARCHAR2(400),
  USUARIO            VARCHAR2(100),
  TOKEN              VARCHAR2(400)
);

-- Resources of a service that the installation has enabled.
CREATE TABLE VORTA_MAT.INTEGRACAO_RECURSO (
  ID_INTEGRACAO_RECURSO  NUMBER NOT NULL PRIMARY KEY,
  ID_INTEGRACAO_API      NUMBER NOT NULL,
  NOME_RECURSO           VARCHAR2(100)
);
