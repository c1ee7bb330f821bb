#!/bin/sh
# The trip documents of the demo's CT-e 1, sent and printed from the CT-e
# console's "Documentos" through the host, read back from the spool: the
# freight letter of a subcontracted owner with four vehicles, without and
# with a CIOT registration, prints no text over another; the fuel orders
# printed from their preview cut under the first and third orders, as a
# direct print does.
# Usage: CartaFreteCTe.sh HOST SQL LIBRARY DB
# VORTA_PASSWORD comes from the test's environment.
set -eu
HOST=$1 SQL=$2 LIBRARY=$3 DB=$4
. "$(dirname "$0")/ImpressoPDF.sh"
rm -rf "$DB.demo" "$DB.demo.files"
"$SQL" --demo "$DB.demo" -e "SELECT 1 FROM DUAL" > /dev/null

# caso NAME SCRIPT SQL...: the person sends the CT-e, ticks it, opens its
# documents and goes on with SCRIPT; PDF is the print left in the spool.
caso() {
  nome=$1 roteiro=$2; shift 2
  rm -rf "$DB" "$DB.files" "$DB.dados"
  cp "$DB.demo" "$DB"; cp -r "$DB.demo.files" "$DB.files"
  for q in "$@"; do "$SQL" --db "$DB" -e "$q" > /dev/null; done
  printf 'click Envia\ntick cxGridCTeAvulso 1\nclick Documentos\n%s\nclick Sair\nclick Sair\n' "$roteiro" \
    > "$DB.script"
  XDG_DATA_HOME="$DB.dados" "$HOST" --db "$DB" --script "$DB.script" "$LIBRARY" executa_edoc_cte \
    > "$DB.console" 2>&1 || { echo "vorta-host failed ($nome):"; cat "$DB.console"; exit 1; }
  PDF=$(ls "$DB.dados"/vorta/spool/*.pdf 2>/dev/null | head -1)
  [ -n "$PDF" ] || { echo "nothing was printed ($nome):"; cat "$DB.console"; exit 1; }
}

# The letter of carrier 904 for the CT-e, whose driver and three more
# vehicles (the demo's own is the first) it lists.
CARTA="INSERT INTO VORTA_FIS.CTE_CARTA_FRETE VALUES (7, 1, 1500, 1400, 2240, 0.5, 'T', 25)"
SUBCONTRATADO="UPDATE VORTA_FIS.CTE SET SUBCONTRATADO_ID_ENTIDADE = 904, SUBCONTRATADO_ADIANTAMENTO = 300, SUBCONTRATADO_VALOR_INSS = 33, SUBCONTRATADO_VALOR_SEST_SENAT = 3.3, SUBCONTRATADO_VALOR_IRRF = 10, EMITENTE_ID_ENTIDADE = 1"
veiculo() {
  echo "INSERT INTO VORTA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, CODIGO_EQUIPAMENTO, RENAVAM, PLACA, TARA, CAPACIDADE_KG, TIPO_PROPRIEDADE_VEICULO, TIPO_RODADO, TIPO_CARROCERIA, UF) VALUES (10$1, 1, 'REBOQUE0$1', '1234$1', 'ABC1D2$1', 5000, 20000, 'P', '00', '02', 'GO')"
}
IMPRIME='click Imprime
answer ok'

# letra NAME NOTICE...: the letter's vehicles all printed, each line of its
# first copy's notice whole, and no text over another.
letra() {
  nome=$1; shift
  LINHAS=$(linhas "$PDF" 1)
  for texto in REBOQUE02 REBOQUE03 REBOQUE04 "$@"; do
    echo "$LINHAS" | grep -qF "$texto" || { echo "$nome: the letter lacks $texto:"; echo "$LINHAS"; exit 1; }
  done
  SOBRE=$(sobrepostos "$PDF")
  [ -z "$SOBRE" ] || { echo "$nome: texts printed over others:"; echo "$SOBRE"; exit 1; }
}

caso veiculos "$IMPRIME" "$CARTA" "$SUBCONTRATADO" "$(veiculo 2)" "$(veiculo 3)" "$(veiculo 4)"
letra "four vehicles" "A T E N Ç Ã O" "NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL," \
  "PLACA E DADOS DO MOTORISTA"

caso ciot "$IMPRIME" "$CARTA" "$SUBCONTRATADO" "$(veiculo 2)" "$(veiculo 3)" "$(veiculo 4)" \
  "INSERT INTO VORTA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM, SEQUENCIAL_PEDIDO, ID_CTE_VIAGEM_PEDIDO, ID_CTE, REGISTRO_CIOT, VALOR_SEGURO_CARTA_FRETE, VALOR_PEDAGIO_CARTA_FRETE) VALUES (1, 2, 1, 1, '123456789012', 12.5, 40)" \
  "UPDATE VORTA_FIS.CTE SET ID_CTE_VIAGEM_PEDIDO = 1"
letra "CIOT" "A T E N Ç Ã O" "NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS" \
  "REGISTRO NO CIOT: 123456789012"

# Three fuel orders of the trip, previewed and printed from the preview.
abastecimento() {
  echo "INSERT INTO VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, ID_CTE_VIAGEM, CODIGO_ORDEM_ABASTECIMENTO, ID_ENTIDADE_POSTO, PLACA, COMPLETAR_TANQUE, QUANTIDADE, COMBUSTIVEL) VALUES ($1, 1, 50$1, 21, 'QWE4R56', $2, $3, 'Diesel S10')"
}
caso abastecimento 'click Visualiza
click Imprime
answer ok
click Sair
answer ok' "$(abastecimento 1 1 NULL)" "$(abastecimento 2 0 150)" "$(abastecimento 3 0 80)"
# Per page, the order it holds and how many lines are stroked on it.
PAGINAS=$(for p in 1 2 3; do
  echo "$(linhas "$PDF" $p | sed -n 's/^Nº //p') $(pdftocairo -svg -f $p -l $p "$PDF" - | grep -c 'stroke-width' || true)"
done)
[ "$PAGINAS" = "501 1
502 0
503 1" ] || { echo "the fuel orders and their dividing lines (order, lines):"; echo "$PAGINAS"; exit 1; }
rm -rf "$DB" "$DB.files" "$DB.dados" "$DB.demo" "$DB.demo.files" "$DB.script" "$DB.console"
