-- Schema VORTA_PCP: production planning.

-- invoicing: slaughter transfer orders; a romaneio named in TRANSF_ROMANEIO
-- was closed by the transfer and cannot be closed from the invoicing screen.
CREATE TABLE VORTA_PCP.ORDEM_TRANSFERENCIA (
  ID_ORDEM_TRANSFERENCIA         NUMBER NOT NULL PRIMARY KEY,
  TRANSF_ROMANEIO                NUMBER
);
