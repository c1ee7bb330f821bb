#!/bin/sh
# Romaneio 2 with its second NF-e (note 4) cancelled after authorisation:
# "Envia" sends the one authorised note as the last of the load, which the
# platform closes; the load's protocol is stored, its situation refreshed
# and Resolve enabled.
# Usage: EnviarComNotaCancelada.sh HOST SQL LIBRARY PLATFORM SCRIPTS DB
set -eu
HOST=$1 SQL=$2 LIBRARY=$3 PLATFORM=$4 SCRIPTS=$5 DB=$6
ANTES_DA_TELA_SQL="UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = 4"
RESOLVE_SCRIPT=$SCRIPTS/enviar_com_nota_cancelada.script
. "$(dirname "$0")/MultiCTeHost.sh"
# The screen as shown after the send.
DEPOIS=$(sed -n '/^> click Envia/,$p' "$DB.console")
for visto in 'Sitação Carga: "Aguardando NFe"' '\[Reenvia\]' '\[Resolve\]$' '\[Cancela\]$'; do
  echo "$DEPOIS" | grep -q "$visto" || {
    echo "after the send the console did not show \"$visto\":"; cat "$DB.console"; exit 1; }
done

ROWS=$("$SQL" --db "$DB" -e "SELECT PROTOCOLO_INTEGRACAO PROTOCOLO, SITUACAO_CARGA_MULTICTE SIT
  FROM VORTA_VEN.ROMANEIO_MULTICTE WHERE SEQUENCIAL_ROMANEIO = 2")
EXPECTED='PROTOCOLO | SIT
----------+------
2000      | AgNFe
(1 row)'
if [ "$ROWS" != "$EXPECTED" ]; then
  echo "romaneio 2's load after the send:"; echo "$ROWS"; echo "expected:"; echo "$EXPECTED"; exit 1
fi
ROWS=$("$SQL" --db "$DB" -e "SELECT SEQUENCIAL_PEDIDO PEDIDO, PROTOCOLO_INTEGRACAO_CARGA CARGA
  FROM VORTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = 2 ORDER BY 1")
EXPECTED='PEDIDO | CARGA
-------+------
     2 | 2000
(1 row)'
if [ "$ROWS" != "$EXPECTED" ]; then
  echo "romaneio 2's items after the send:"; echo "$ROWS"; echo "expected:"; echo "$EXPECTED"; exit 1
fi
rm -rf "$DB" "$DB.files" "$DB.platform" "$DB.console"
