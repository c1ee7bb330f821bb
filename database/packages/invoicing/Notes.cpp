// Notes typed by hand (taxes, title, weight), agronomic prescriptions, and
// the documents of an invoiced romaneio (digitable lines, cargo manifest,
// counts and the nature of its notes).
#include <string>

#include "database/packages/invoicing/StandIns.h"
#include "platform/db/oracle/Functions.h"

namespace vorta::invoicing {

namespace {

using oracle::NumberText;

// ---- statements -------------------------------------------------------------------

constexpr const char* kSqlExcluiTributacao = R"sql(
DELETE FROM VORTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

// The ICMS base of the note's items per nature and rate, less the reduction.
// An item taken from the load's boxes stores neither its line total nor its
// rates: the line is priced as the note's item lists price it (weight, or
// quantity for a unit item, at the discounted price), and the nature and
// rates are the product's ICMS group's for the note's category and the
// client's region.
constexpr const char* kSqlBasesIcms = R"sql(
SELECT NATUREZA CODIGO_NATUREZA_OPERACAO, ALIQUOTA, SUM(TOTAL * (1 - REDUCAO / 100)) BASE
  FROM (SELECT NVL(I.CODIGO_NATUREZA_OPERACAO, G.CODIGO_NATUREZA_OPERACAO) NATUREZA,
               NVL(NVL(I.ALIQUOTA_ICMS, G.ALIQUOTA_ICMS), 0) ALIQUOTA,
               NVL(NVL(I.ALIQUOTA_REDUCAO, G.REDUCAO_BASE_ICMS), 0) REDUCAO,
               NVL(I.VALOR_TOTAL,
                   ROUND(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE, I.PESO) *
                         (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2))
                 TOTAL
          FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PRODUTO PR,
               VORTA_FIN.CLIENTE CL, VORTA_MAT.ESTADO ES, VORTA_VEN.ITEM_GRUPO_ICMS G
         WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA
           AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
           AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
           AND CL.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
           AND ES.UF (+) = CL.UF
           AND G.SEQUENCIAL_GRUPO_ICMS (+) = PR.SEQUENCIAL_GRUPO_ICMS
           AND G.SEQUENCIAL_CATEGORIA_PEDIDO (+) = NS.SEQUENCIAL_CATEGORIA_PEDIDO
           AND G.DESTINO (+) = ES.CODIGO_REGIAO_UF)
 GROUP BY NATUREZA, ALIQUOTA
 ORDER BY NATUREZA
)sql";

constexpr const char* kSqlInsereTributacao = R"sql(
INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA
  (SEQUENCIAL_NOTA_SAIDA, CODIGO_NATUREZA_OPERACAO, TIPO_IMPOSTO, TIPO_TRIBUTACAO,
   BASE_CALCULO, ALIQUOTA, VALOR_IMPOSTO)
VALUES
  (:NOTA, :NATUREZA, 1, 1,
   :BASE, :ALIQUOTA, :IMPOSTO)
)sql";

constexpr const char* kSqlNaturezaDaNota = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA
   SET CODIGO_NATUREZA_OPERACAO = NVL((SELECT MIN(CODIGO_NATUREZA_OPERACAO)
                                         FROM VORTA_VEN.ITEM_SAIDA_PRODUTO
                                        WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA),
                                      CODIGO_NATUREZA_OPERACAO)
 WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

constexpr const char* kSqlNota = R"sql(
SELECT CODIGO_EMPRESA, CODIGO_CLIENTE, NOTA_SAIDA, DATA_EMISSAO, VALOR_TOTAL, SEQUENCIAL_PEDIDO
  FROM VORTA_MAT.NOTA_SAIDA
 WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

constexpr const char* kSqlInsereTituloNota = R"sql(
INSERT INTO VORTA_FIN.TITULO_RECEBER
  (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, PARCELA,
   DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, ID_ESPECIE_COBRANCA, SITUACAO,
   CODIGO_REPRESENTANTE)
VALUES
  (:T, :E, :C, :NUMERO, 1,
   :EMISSAO, :EMISSAO + :DIAS, :EMISSAO + :DIAS, :VALOR, :ESPECIE, 'A', :AGENTE)
)sql";

constexpr const char* kSqlPesoDaNota = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA
   SET PESO_LIQUIDO = (SELECT NVL(SUM(PESO), 0) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO
                        WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA)
 WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

constexpr const char* kSqlArtEmAberto = R"sql(
SELECT MIN(ID_AGRONOMO_ART)
  FROM VORTA_AGR.AGRONOMO_ART
 WHERE ID_AGRONOMO = :A
   AND NVL(ENCERRADO, 0) = 0
)sql";

// The note's items not prescribed yet whose order item names a culture,
// with the material's first recommendation for it.
constexpr const char* kSqlItensAReceitar = R"sql(
SELECT I.ID_ITEM_SAIDA_PRODUTO,
       (SELECT MIN(R.ID_RECOMENDACAO_PRODUTO) FROM VORTA_AGR.RECOMENDACAO_PRODUTO R
         WHERE R.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
           AND R.ID_CULTURA = IP.ID_CULTURA) RECOMENDACAO
  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO PR
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA
   AND IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND IP.ID_CULTURA IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM VORTA_AGR.EMISSAO_RECEITUARIO E
                    WHERE E.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)
 ORDER BY I.ID_ITEM_SAIDA_PRODUTO
)sql";

constexpr const char* kSqlProximoReceituario = R"sql(
SELECT NVL(MAX(NUMERO_RECEITUARIO), 0) + 1 FROM VORTA_AGR.EMISSAO_RECEITUARIO
)sql";

constexpr const char* kSqlInsereReceituario = R"sql(
INSERT INTO VORTA_AGR.EMISSAO_RECEITUARIO
  (ID_EMISSAO_RECEITUARIO, NUMERO_RECEITUARIO, ID_ITEM_SAIDA_PRODUTO, ID_RECOMENDACAO_PRODUTO,
   ID_AGRONOMO, ID_AGRONOMO_ART, DATA_EMISSAO)
VALUES
  (:ID, :NUMERO, :ITEM, :RECOMENDACAO,
   :AGRONOMO, :ART, TRUNC(SYSDATE))
)sql";

// The NF-e of the notes of the romaneio's group in the company.
constexpr const char* kSqlNfesDoRomaneio = R"sql(
SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.ID_NOTA_FISCAL
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.ROMANEIO R
 WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
   AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :ROMANEIO
   AND NS.CODIGO_EMPRESA = :EMPRESA
   AND NS.ID_NOTA_FISCAL IS NOT NULL
)sql";

constexpr const char* kSqlLinhasDigitaveis = R"sql(
SELECT TR.LINHA_DIGITAVEL
  FROM VORTA_FIN.TITULO_RECEBER TR, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT
 WHERE RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER
   AND RT.SEQUENCIAL_NOTA_SAIDA = :NOTA
   AND TR.LINHA_DIGITAVEL IS NOT NULL
 ORDER BY TR.PARCELA, TR.SEQUENCIAL_TITULO_RECEBER
)sql";

constexpr const char* kSqlInformacaoComplementar = R"sql(
UPDATE VORTA_NFE.NOTA_FISCAL
   SET INFORMACAO_COMPLEMENTAR = :TEXTO
 WHERE ID_NOTA_FISCAL = :NFE
)sql";

constexpr const char* kSqlRomaneioDoManifesto = R"sql(
SELECT CODIGO_EMPRESA, PLACA_VEICULO, SQ_PRODUTO_PREDOMINANTE
  FROM VORTA_VEN.ROMANEIO
 WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO
)sql";

constexpr const char* kSqlManifestoDoRomaneio = R"sql(
SELECT 1 FROM VORTA_FIS.MDFE WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO
)sql";

// The group's notes that are not cancelled or denied.
constexpr const char* kSqlTotaisDoManifesto = R"sql(
SELECT NVL(SUM(NS.VALOR_TOTAL), 0) VALOR, NVL(SUM(NS.PESO_BRUTO), 0) PESO, COUNT(*) NOTAS
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.ROMANEIO R
 WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
   AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :ROMANEIO
   AND NS.SITUACAO NOT IN ('C', 'R')
)sql";

constexpr const char* kSqlProximoManifesto = R"sql(
SELECT NVL(MAX(NUMERO_MDFE), 0) + 1 FROM VORTA_FIS.MDFE WHERE CODIGO_EMPRESA = :EMPRESA
)sql";

constexpr const char* kSqlInsereManifesto = R"sql(
INSERT INTO VORTA_FIS.MDFE
  (ID_MDFE, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, NUMERO_MDFE, SERIE, MODELO_CODIGO_DOCUMENTO,
   SITUACAO_MDFE, SITUACAO_FECHAMENTO, FORMA_EMISSAO, DATA_EMISSAO, PLACA,
   TOTAL_VALOR_MERCADORIA_TRANSP, TOTAL_PESO_BRUTO_CARGA, SQ_PRODUTO_PREDOMINANTE)
VALUES
  (VORTA_FIS.SQ_MDFE.NEXTVAL, :EMPRESA, :ROMANEIO, :NUMERO, '1', '58',
   'D', 'A', 1, SYSDATE, :PLACA,
   :VALOR, :PESO, :PRODUTO)
)sql";

constexpr const char* kSqlNotasDoRomaneio = R"sql(
SELECT COUNT(*)
  FROM VORTA_MAT.NOTA_SAIDA
 WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND NVL(SITUACAO, 'G') NOT IN ('C', 'R')
)sql";

constexpr const char* kSqlPedidosDoRomaneio = R"sql(
SELECT COUNT(*) FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO
)sql";

constexpr const char* kSqlCodigoNatureza = R"sql(
SELECT CODIGO_NATUREZA_OPERACAO
  FROM VORTA_MAT.NOTA_SAIDA
 WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

constexpr const char* kSqlDescricaoNatureza = R"sql(
SELECT N.DESCRICAO
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_MAT.NATUREZA_OPERACAO N
 WHERE N.CODIGO_NATUREZA_OPERACAO = NS.CODIGO_NATUREZA_OPERACAO
   AND NS.SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

}  // namespace

// ---- notes typed by hand ----------------------------------------------------------

// The ICMS lines of a note: one per nature of operation and rate of its
// items, over their line totals less the base reduction;
// the note takes the nature of its first item. IPI and substitution are not
// modelled.
void NoteTaxes(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "TRIBUTACAO");
  BindValues nota{{"NOTA", args[0].Value}};
  Exec(c, kSqlExcluiTributacao, nota);
  for (const Record r : Rows(c, kSqlBasesIcms, nota)) {
    const double base = Cents(r["BASE"].AsFloat());
    Exec(c, kSqlInsereTributacao,
         {{"NOTA", args[0].Value},
          {"NATUREZA", r["CODIGO_NATUREZA_OPERACAO"]},
          {"BASE", Variant(base)},
          {"ALIQUOTA", r["ALIQUOTA"]},
          {"IMPOSTO", Variant(Cents(base * r["ALIQUOTA"].AsFloat() / 100))}});
  }
  Exec(c, kSqlNaturezaDaNota, nota);
}

// One title for the note's total, due the condition's days after its issue,
// numbered after the note, sold by the agent given and tied to the note and
// its order.
void NoteTitle(Connection& c, Args& args) {
  CheckArity(args, 4, 4, "GERA_TITULO");
  Records notas = Rows(c, kSqlNota, {{"NOTA", args[0].Value}});
  if (notas.empty()) AppError("Nota fiscal de saída não encontrada!");
  const Record n = notas.front();
  const double dias = ConditionDays(c, args[3].Value);
  const double titulo = Sequence(c, "VORTA_FIN.SQ_TITULO_RECEBER");
  Exec(c, kSqlInsereTituloNota,
       {{"T", Variant(titulo)},
        {"E", n["CODIGO_EMPRESA"]},
        {"C", n["CODIGO_CLIENTE"]},
        {"NUMERO", Variant(n["NOTA_SAIDA"].AsString() + "-1")},
        {"EMISSAO", n["DATA_EMISSAO"]},
        {"DIAS", Variant(dias)},
        {"VALOR", n["VALOR_TOTAL"]},
        {"ESPECIE", args[2].Value},
        {"AGENTE", args[1].Value}});
  RelateTitle(c, Variant(titulo), n["SEQUENCIAL_PEDIDO"], args[0].Value);
}

// A note invoiced by weight weighs what its items weigh.
void NoteWeight(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "CALCULA_PESO_B");
  Exec(c, kSqlPesoDaNota, {{"NOTA", args[0].Value}});
}

// ---- agronomic prescriptions ------------------------------------------------------

// One prescription per item of the note whose order item names a culture
// the material has a recommendation for (the first one), signed by the
// agronomist under their oldest open ART and numbered on from the highest.
// Items already prescribed are left alone.
void IssuePrescriptions(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "IMPRIME_RECEITUARIO");
  const Variant agronomo = args[0].Value;
  const Variant art = One(c, kSqlArtEmAberto, {{"A", agronomo}});
  if (art.IsNull()) AppError("Agrônomo sem ART em aberto.");
  const Records itens = Rows(c, kSqlItensAReceitar, {{"NOTA", args[1].Value}});
  for (const Record item : itens) {
    if (item["RECOMENDACAO"].IsNull()) continue;
    const double numero = One(c, kSqlProximoReceituario).AsFloat();
    Exec(c, kSqlInsereReceituario,
         {{"ID", Variant(Sequence(c, "VORTA_AGR.SQ_EMISSAO_RECEITUARIO"))},
          {"NUMERO", Variant(numero)},
          {"ITEM", item["ID_ITEM_SAIDA_PRODUTO"]},
          {"RECOMENDACAO", item["RECOMENDACAO"]},
          {"AGRONOMO", agronomo},
          {"ART", art}});
  }
}

// ---- documents of a romaneio ------------------------------------------------------

// The digitable lines of the romaneio's boletos go into the complementary
// information of each note's NF-e, where the note print shows them.
void UpdateDigitableLines(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "ATUALIZA_LINHA_DIGITAVEL");
  Records notas =
      Rows(c, kSqlNfesDoRomaneio, {{"ROMANEIO", args[0].Value}, {"EMPRESA", args[1].Value}});
  for (const Record nota : notas) {
    std::string linhas;
    for (const Record t : Rows(c, kSqlLinhasDigitaveis, {{"NOTA", nota["SEQUENCIAL_NOTA_SAIDA"]}}))
      linhas += (linhas.empty() ? "" : "; ") + t["LINHA_DIGITAVEL"].AsString();
    if (linhas.empty()) continue;
    Exec(c, kSqlInformacaoComplementar,
         {{"TEXTO", Variant("Linha digitável: " + linhas)}, {"NFE", nota["ID_NOTA_FISCAL"]}});
  }
}

// Creates the romaneio's cargo manifest, open ("D"), with the totals of its
// notes that are not cancelled or denied.
void CreateManifest(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "FATURAR_MDFE_ROMANEIO");
  BindValues romaneio{{"ROMANEIO", args[0].Value}};
  Records r = Rows(c, kSqlRomaneioDoManifesto, romaneio);
  const std::string texto = NumberText(args[0].Value.AsFloat());
  if (r.empty()) AppError("Romaneio " + texto + " não encontrado!");
  if (!Rows(c, kSqlManifestoDoRomaneio, romaneio).empty())
    AppError("O Romaneio " + texto + " já possui MDF-e!");
  const Record totais = Rows(c, kSqlTotaisDoManifesto, romaneio).front();
  if (totais["NOTAS"].AsFloat() == 0)
    AppError("O Romaneio " + texto + " não possui notas fiscais!");
  const Record cabecalho = r.front();
  const double numero =
      One(c, kSqlProximoManifesto, {{"EMPRESA", cabecalho["CODIGO_EMPRESA"]}}).AsFloat();
  Exec(c, kSqlInsereManifesto,
       {{"EMPRESA", cabecalho["CODIGO_EMPRESA"]},
        {"ROMANEIO", args[0].Value},
        {"NUMERO", Variant(numero)},
        {"PLACA", cabecalho["PLACA_VEICULO"]},
        {"VALOR", totais["VALOR"]},
        {"PESO", totais["PESO"]},
        {"PRODUTO", cabecalho["SQ_PRODUTO_PREDOMINANTE"]}});
}

// Notes not cancelled nor denied, and orders, of a romaneio.
Variant RomaneioNotes(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "QUANTIDADE_NOTAS_ROMANEIO");
  return One(c, kSqlNotasDoRomaneio, {{"ROMANEIO", args[0].Value}});
}

Variant RomaneioOrders(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "QUANTIDADE_PEDIDOS_ROMANEIO");
  return One(c, kSqlPedidosDoRomaneio, {{"ROMANEIO", args[0].Value}});
}

Variant NatureCode(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "CODIGO_NATUREZA");
  return One(c, kSqlCodigoNatureza, {{"NOTA", args[0].Value}});
}

Variant NatureDescription(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESCRICAO_NATUREZA");
  return One(c, kSqlDescricaoNatureza, {{"NOTA", args[0].Value}});
}

}  // namespace vorta::invoicing
