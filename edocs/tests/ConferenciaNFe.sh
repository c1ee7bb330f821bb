#!/bin/sh
# The conference copy of a typed NF-e, previewed on the e-Doc console through
# the host and printed from the preview, read back from the spool: its
# heading on top, the note's captions under it, the items under captions of
# their own, and no text printed over another.
# Usage: ConferenciaNFe.sh HOST SQL LIBRARY SCRIPT DB
# VORTA_PASSWORD comes from the test's environment.
set -eu
HOST=$1 SQL=$2 LIBRARY=$3 SCRIPT=$4 DB=$5
. "$(dirname "$0")/ImpressoPDF.sh"
rm -rf "$DB" "$DB.files" "$DB.dados"
XDG_DATA_HOME="$DB.dados" "$HOST" --demo "$DB" --script "$SCRIPT" "$LIBRARY" executa_faturamento \
  > "$DB.console" 2>&1 || { echo "vorta-host failed:"; cat "$DB.console"; exit 1; }
PDF=$(ls "$DB.dados"/vorta/spool/*Confer*.pdf 2>/dev/null | head -1)
[ -n "$PDF" ] || { echo "nothing was printed:"; cat "$DB.console"; exit 1; }
SOBRE=$(sobrepostos "$PDF")
[ -z "$SOBRE" ] || { echo "texts printed over others:"; echo "$SOBRE"; exit 1; }
PAGINA=$(linhas "$PDF" 1)
ESPERADO='Documento para Conferência
Documento Série Destinatário Emissão Valor Situação
1 1 Supermercado Bom Preço S/A DD/MM/AAAA 29.626,63 Digitação
Duplicata 1-1 DD/MM/AAAA 29.626,63
Produto Descrição Und. Quantidade Unitário Total
101 CARNE BOVINA TRASEIRO KG 980,000 22,1000 21.658,00
102 CARNE BOVINA DIANTEIRO KG 455,350 17,5000 7.968,63'
LIDO=$(printf '%s\n' "$PAGINA" | sed 's#[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9]#DD/MM/AAAA#g')
[ "$LIDO" = "$ESPERADO" ] || {
  echo "the conference copy reads:"; echo "$PAGINA"; echo "expected:"; echo "$ESPERADO"; exit 1; }
rm -rf "$DB" "$DB.files" "$DB.console" "$DB.dados"
