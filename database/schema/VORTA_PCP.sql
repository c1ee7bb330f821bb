-- Schema VORTA_PCP: production planning.

-- invoicing: slaughter transfer orders; a romaneio named in TRANSF_ROMANEIO
-- was closed by the transfer and cannot be closed from the invoicing screen.
CREATE TABLE VORTA_PCP.ORDEM_TRANSFERENCIA (
  ID_ORDEM_TRANSFERENCIA         NUMBER NOT NULL PRIMARY KEY,
  TRANSF_ROMANEIO                NUMBER
);

-- The tare weighed with an entry batch sold on an order-item batch line.
CREATE TABLE VORTA_PCP.LOTE_ENTRADA (
  ID_LOTE_ENTRADA                NUMBER NOT NULL PRIMARY KEY,
  ID_ITEM_PEDIDO_LOTE            NUMBER,
  TARA_TOTAL                     NUMBER
);

-- The order detail: the order a transfer generated.
ALTER TABLE VORTA_PCP.ORDEM_TRANSFERENCIA ADD TRANSF_SEQUENCIAL_PEDIDO NUMBER;
CREATE INDEX VORTA_PCP.IX_ORDEM_TRANSFERENCIA_PEDIDO ON VORTA_PCP.ORDEM_TRANSFERENCIA (TRANSF_SEQUENCIAL_PEDIDO);
