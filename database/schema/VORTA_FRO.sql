-- Schema VORTA_FRO: the fleet.

-- invoicing: vehicles and their fleet types' weighing tolerances.
CREATE TABLE VORTA_FRO.TIPO_FROTA (
  ID_TIPO_FROTA                  NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100),
  PESO_MAXIMO_FROTA_BALANCAO     NUMBER,
  PESO_MINIMO_FROTA_BALANCAO     NUMBER,
  CAPACIDADE_KG                  NUMBER
);

CREATE TABLE VORTA_FRO.EQUIPAMENTO (
  CODIGO_EQUIPAMENTO             NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100),
  UF_PLACA                       CHAR(2),
  ID_TIPO_FROTA                  NUMBER,
  CAPACIDADE_CARGA               NUMBER,
  TARA                           NUMBER,
  ATIVO_INATIVO                  VARCHAR2(1) DEFAULT 'A',
  PLACA_CARRETA                  VARCHAR2(10),
  NUMERO_PLACA                   VARCHAR2(10),
  CODIGO_MARCA                   NUMBER,
  RNTRC                          VARCHAR2(20),
  CONDICAO                       VARCHAR2(1),  -- "P" the plant's own, else a third party's
  -- The fleet type the sales freight tables price.
  CODIGO_TIPO                    NUMBER
);
CREATE INDEX VORTA_FRO.IX_EQUIPAMENTO_ID_TIPO_FROTA ON VORTA_FRO.EQUIPAMENTO (ID_TIPO_FROTA);
CREATE INDEX VORTA_FRO.IX_EQUIPAMENTO_CODIGO_MARCA ON VORTA_FRO.EQUIPAMENTO (CODIGO_MARCA);

CREATE TABLE VORTA_FRO.MARCA (
  CODIGO_MARCA                   NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(60)
);

-- The group and family of materials a company books as fleet fuel.
CREATE TABLE VORTA_FRO.PARAMETRO_EMPRESA (
  CODIGO_EMPRESA                 NUMBER NOT NULL PRIMARY KEY,
  CODIGO_GRUPO_COMBUSTIVEL       NUMBER,
  CODIGO_FAMILIA_COMBUSTIVEL     NUMBER
);
-- A fleet vehicle's asset (its make) and the town its plate is registered in.
ALTER TABLE VORTA_FRO.EQUIPAMENTO ADD ID_BEM NUMBER;
ALTER TABLE VORTA_FRO.EQUIPAMENTO ADD CIDADE_PLACA VARCHAR2(60);

-- Fleet service orders: the open ones (no closing date) of a vehicle may
-- be charged by an incoming item's distribution.
CREATE TABLE VORTA_FRO.ORDEM_SERVICO (
  NUMERO_ORDEM_SERVICO           NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EQUIPAMENTO             NUMBER,
  DATA_ABERTURA                  DATE,
  DATA_ENCERRAMENTO              DATE
);
CREATE INDEX VORTA_FRO.IX_ORDEM_SERVICO_EQUIPAMENTO ON VORTA_FRO.ORDEM_SERVICO (CODIGO_EQUIPAMENTO, DATA_ENCERRAMENTO);
CREATE INDEX VORTA_FRO.IX_EQUIPAMENTO_ID_BEM ON VORTA_FRO.EQUIPAMENTO (ID_BEM);

-- ---- Freight platform (Multi CTe) -------------------------------------------------
-- A vehicle's registration, volume and purchase, and its body code
-- ("01".."05") as the freight platform reads it (the wheel-set code is the
-- trip monitoring's TIPO_RODADO).
ALTER TABLE VORTA_FRO.EQUIPAMENTO ADD RENAVAM VARCHAR2(11);
ALTER TABLE VORTA_FRO.EQUIPAMENTO ADD CAPACIDADE_M3 NUMBER;
ALTER TABLE VORTA_FRO.EQUIPAMENTO ADD DATA_AQUISICAO DATE;
ALTER TABLE VORTA_FRO.EQUIPAMENTO ADD TIPO_CARROCERIA VARCHAR2(2);

-- ---- Trip monitoring -------------------------------------------------------------------
-- The vehicle's wheel-set code and its code on the trip-monitoring platform.
ALTER TABLE VORTA_FRO.EQUIPAMENTO ADD TIPO_RODADO VARCHAR2(2);
ALTER TABLE VORTA_FRO.EQUIPAMENTO ADD ID_INTEGRACAO_TRAFEGUS NUMBER;

-- trip monitoring: a vehicle's owner (the carrier the route planner knows)
-- and the ids the planner gave the vehicle and its owner.
ALTER TABLE VORTA_FRO.EQUIPAMENTO ADD CODIGO_PROPRIETARIO NUMBER;
ALTER TABLE VORTA_FRO.EQUIPAMENTO ADD ID_INTEGRACAO_RAVEX VARCHAR2(60);
CREATE TABLE VORTA_FRO.PROPRIETARIO (
  CODIGO_PROPRIETARIO            NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100),
  CNPJ_CPF                       VARCHAR2(20),
  ID_INTEGRACAO_RAVEX            VARCHAR2(60)
);
-- trip monitoring: a fleet type's volume and the route planner's id of it.
ALTER TABLE VORTA_FRO.TIPO_FROTA ADD CAPACIDADE_M3 NUMBER;
ALTER TABLE VORTA_FRO.TIPO_FROTA ADD ID_INTEGRACAO_RAVEX VARCHAR2(60);
