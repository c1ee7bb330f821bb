#!/bin/sh
# Romaneio 2 whose only load was cancelled on the platform: the
# freight-service screen opens on it as on a romaneio never sent (its
# carrier and vehicle shown, "Envia", Resolve and Cancela disabled), and
# "Envia" sends a new load, recorded beside the cancelled one.
# Usage: ReenviarCargaCancelada.sh HOST SQL LIBRARY PLATFORM SCRIPTS DB
set -eu
HOST=$1 SQL=$2 LIBRARY=$3 PLATFORM=$4 SCRIPTS=$5 DB=$6
ANTES_DA_TELA_SQL="INSERT INTO VORTA_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE,
  SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO, SITUACAO_CARGA_MULTICTE, SITUACAO_CANCELAMENTO,
  DATA_CANCELAMENTO, MOTIVO_CANCELAMENTO, USUARIO_CANCELAMENTO)
  VALUES (90, 2, '1999', 'AgNFe', 'C', SYSDATE, 'Carga enviada errada', 'DEMO')"
RESOLVE_SCRIPT=$SCRIPTS/reenviar_carga_cancelada.script
. "$(dirname "$0")/MultiCTeHost.sh"
ABERTA=$(sed -n '/^== Multi CTe/,/^> click Envia/p' "$DB.console")
for visto in 'Romaneio: "2"' 'Placa: "QWE4R56"' 'Sitação Carga: "Aguardando Envio"' '\[Envia\]' \
  'Resolve\] (disabled)' 'Cancela\] (disabled)'; do
  echo "$ABERTA" | grep -q "$visto" || {
    echo "the screen did not open showing \"$visto\":"; cat "$DB.console"; exit 1; }
done
DEPOIS=$(sed -n '/^> click Envia/,$p' "$DB.console")
for visto in 'Sitação Carga: "Aguardando NFe"' '\[Reenvia\]' 'NFe: 4 adicionada a carga com sucesso!'; do
  echo "$DEPOIS" | grep -q "$visto" || {
    echo "after the send the console did not show \"$visto\":"; cat "$DB.console"; exit 1; }
done
if echo "$DEPOIS" | grep -q 'configurar a API'; then
  echo "the send was refused as unconfigured:"; cat "$DB.console"; exit 1
fi

ROWS=$("$SQL" --db "$DB" -e "SELECT PROTOCOLO_INTEGRACAO PROTOCOLO, SITUACAO_CARGA_MULTICTE SIT,
  NVL(SITUACAO_CANCELAMENTO, '-') CANC
  FROM VORTA_VEN.ROMANEIO_MULTICTE WHERE SEQUENCIAL_ROMANEIO = 2 ORDER BY ID_ROMANEIO_MULTICTE")
EXPECTED='PROTOCOLO | SIT   | CANC
----------+-------+-----
2000      | AgNFe | -
1999      | AgNFe | C
(2 rows)'
if [ "$ROWS" != "$EXPECTED" ]; then
  echo "romaneio 2's loads after the send:"; echo "$ROWS"; echo "expected:"; echo "$EXPECTED"; exit 1
fi
rm -rf "$DB" "$DB.files" "$DB.platform" "$DB.console"
