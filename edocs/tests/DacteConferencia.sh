#!/bin/sh
# The conference copies of a typed CT-e, previewed on the CT-e console
# through the host and printed from the preview: the electronic DACTE (two
# drivers, three components) and the manual conhecimento with its rate.
# Read back from the spool: the components stand in their own block under
# its captions, before the tax block, and no text is printed over another.
# Usage: DacteConferencia.sh HOST SQL LIBRARY DB
# VORTA_PASSWORD comes from the test's environment.
set -eu
HOST=$1 SQL=$2 LIBRARY=$3 DB=$4
. "$(dirname "$0")/ImpressoPDF.sh"
rm -rf "$DB.demo" "$DB.demo.files"
"$SQL" --demo "$DB.demo" -e "SELECT 1 FROM DUAL" > /dev/null

# caso NAME SCRIPT SQL...: the demo's CT-e 1 with a second driver, the
# components 150 and 200 beside the demo's 1.850 and a cargo of 12 t, the
# SQL given, and the person's script on the CT-e console.
caso() {
  nome=$1 roteiro=$2; shift 2
  rm -rf "$DB" "$DB.files" "$DB.dados"
  cp "$DB.demo" "$DB"; cp -r "$DB.demo.files" "$DB.files"
  for q in \
    "INSERT INTO VORTA_FIS.CTE_MOTORISTA (ID_CTE_MOTORISTA, ID_CTE, NOME, CPF) VALUES (2, 1, 'Antônio Pereira Lima', '111.444.777-35')" \
    "INSERT INTO VORTA_FIS.CTE_COMPONENTE_TRANSPORTE VALUES (2, 901)" \
    "INSERT INTO VORTA_FIS.CTE_SERVICO_COMPONENTE VALUES (2, 1, 2, 150)" \
    "INSERT INTO VORTA_FIS.CTE_SERVICO_COMPONENTE VALUES (3, 1, 1, 200)" \
    "UPDATE VORTA_FIS.CTE_CARGA SET QUANTIDADE = 12000" "$@"; do
    "$SQL" --db "$DB" -e "$q" > /dev/null
  done
  printf '%s\nclick Sair\nclick Sair\n' "$roteiro" > "$DB.script"
  XDG_DATA_HOME="$DB.dados" "$HOST" --db "$DB" --script "$DB.script" "$LIBRARY" executa_edoc_cte \
    > "$DB.console" 2>&1 || { echo "vorta-host failed ($nome):"; cat "$DB.console"; exit 1; }
  PDF=$(ls "$DB.dados"/vorta/spool/*.pdf 2>/dev/null | head -1)
  [ -n "$PDF" ] || { echo "nothing was printed ($nome):"; cat "$DB.console"; exit 1; }
  SOBRE=$(sobrepostos "$PDF")
  [ -z "$SOBRE" ] || { echo "texts printed over others ($nome):"; echo "$SOBRE"; exit 1; }
}

# confere NAME PAGE EXPECTED: the page's lines from the components' heading
# to the tax block's.
confere() {
  BLOCO=$(linhas "$PDF" "$2" | sed -n '/^COMPONENTES DO VALOR/,/^INFORMAÇÕES RELATIVAS AO IMPOSTO/p')
  [ "$BLOCO" = "$3" ] || {
    echo "$1, page $2, from the components to the tax:"; echo "$BLOCO"; echo "expected:"; echo "$3"
    exit 1; }
}

# The typed CT-e is ticked as the console opens; one page per driver.
caso eletronico 'click Preview
click Imprime
answer ok'
COMPONENTES='COMPONENTES DO VALOR DA PRESTAÇÃO DE SERVIÇO
NOME VALOR
Frete peso 1.850,00
Sal grosso 150,00
Frete peso 200,00
VALOR TOTAL DO SERVIÇO 1.850,00
VALOR A RECEBER 1.850,00
INFORMAÇÕES RELATIVAS AO IMPOSTO'
confere "DACTE" 1 "$COMPONENTES"
confere "DACTE" 2 "$COMPONENTES"
linhas "$PDF" 1 | grep -qx 'RNTC DA EMPRESA CIOT LOTAÇÃO DATA PREVISTA DE ENTREGA ESSE CONHECIMENTO DE TRANSPORTE ATENDE À LEGISLAÇÃO DE TRANSPORTE' || {
  echo "the road modal's captions:"; linhas "$PDF" 1 | grep -A1 'RNTC'; exit 1; }

# The manual conhecimento, ticked by hand, adds its rate: 2.200,00 over 12 t.
caso manual 'tick cxGridCTeAvulso 1
click Preview
click Imprime
answer ok' \
  "INSERT INTO VORTA_FIS.CATEGORIA_CTE VALUES (2, 'Conhecimento manual', 1, 0)" \
  "UPDATE VORTA_FIS.CTE SET ESPECIE = 'CT', ID_CATEGORIA_CTE = 2"
confere "CT" 1 'COMPONENTES DO VALOR DA PRESTAÇÃO DE SERVIÇO
NOME VALOR
Frete peso 1.850,00
Sal grosso 150,00
Frete peso 200,00
TARIFA 183,33
VALOR TOTAL DO SERVIÇO 1.850,00
VALOR A RECEBER 1.850,00
INFORMAÇÕES RELATIVAS AO IMPOSTO'
rm -rf "$DB" "$DB.files" "$DB.dados" "$DB.demo" "$DB.demo.files" "$DB.script" "$DB.console"
