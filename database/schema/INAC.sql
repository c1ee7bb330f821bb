-- Schema INAC: an outside system that takes the plant's slaughter schedule.
-- It owns the database user INAC; while that user exists, a day exported
-- for a company is locked in the schedule change of the purchase orders.
CREATE TABLE INAC.HISTORICO_EXPORTACAO_ESCALA (
  ID_HISTORICO_EXPORTACAO_ESCALA NUMBER NOT NULL PRIMARY KEY,  -- the row's own key (the Parts name the table, not its key)
  DATA_ABATE                     DATE,
  CODIGO_EMPRESA                 NUMBER,
  DATA_EXPORTACAO                DATE  -- when the schedule was exported, kept with its export record
);
CREATE INDEX INAC.IX_HISTORICO_EXPORTACAO_ESCALA_DATA ON INAC.HISTORICO_EXPORTACAO_ESCALA (DATA_ABATE);
