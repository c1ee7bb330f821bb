/*
 * Prints a note over as many sheets as its items need, the sheet breaks being worked out by
 * TransportaItens. AreaItensPirulan gives it the sheet size, the item printer and the steps that
 * close a sheet, and stores the number of sheets it returns in n.Folhas. TransportePirulan reads
 * that count afterwards, so the items must be printed before the carrier's block. CabecalhoPirulan
 * serves the first sheet through the form's description and the further ones through the closing
 * step.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Pirulan.h"

#include "frame/RotinasTexto.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/CamposLinha.h"
#include "layouts/devolucao/ItensPedidoDevolucao.h"
#include "layouts/devolucao/NotaDevolucaoLayout.h"
#include "layouts/devolucao/TransporteDevolucao.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

inline constexpr const char* kSqlColunasCabecalhoPirulan = R"sql(
     , DEVOLUCAO_CLIENTE.OBSERVACAO, CLIENTE.DATA_VALIDADE_SUFRAMA
)sql";

constexpr int kItensFolha = 15;

void CabecalhoPirulan(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  rd.Imp(4, 125, "XX");
  rd.Imp(4, 155, n.NumeroImpresso());
  ImpCamposLinha(rd, {{{11, 2}, Copy(n.Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 40)},
                      {{11, 62}, CfopComPonto(n.Texto("CODIGO_NATUREZA_OPERACAO"))},
                      {{15, 2}, n.Texto("RAZAO_SOCIAL_CLIENTE")},
                      {{15, 110}, DocumentoPedidoDevolucao(n)},
                      {{15, 151}, n.Data("DATA_EMISSAO")},
                      {{17, 2}, n.Texto("ENDERECO_CLIENTE")},
                      {{17, 90}, n.Texto("BAIRRO_CLIENTE")},
                      {{17, 130}, n.Texto("CEP_CLIENTE")},
                      {{17, 151}, n.Data("DATA_ENTRADA")},
                      {{20, 2}, n.Texto("CIDADE_CLIENTE")},
                      {{20, 75}, n.Texto("FONE_CLIENTE")},
                      {{20, 103}, n.Texto("UF_CLIENTE")},
                      {{20, 115}, InscricaoPedidoDevolucao(n)}});
}

std::string QuantiaPirulan(double valor) {
  return RetRec(FormatFloat("###,###,##0.00", valor), 10);
}

void ItemPirulan(TNotaDevolucao& n, int linha) {
  TRDprint& rd = n.RD;
  TQuery& q = n.Itens;
  auto t = [&](const char* c) { return q.FieldByName(c)->AsString(); };
  auto v = [&](const char* c) { return q.FieldByName(c)->AsFloat(); };
  const bool produto = !t("CODIGO_PRODUTO").empty();
  if (produto) rd.Imp(linha, 1, RetRec(FormatFloat("#####", v("CODIGO_PRODUTO")), 5));
  // Without a product the description may take 50 characters, to column 60, still short of the
  // weight's column at 69.
  rd.Imp(linha, 11, Copy(t("DESCRICAO_PRODUTO"), 1, produto ? 27 : 50));
  if (produto) rd.Imp(linha, 69, RetRec(FormatFloat("##,###.000", v("PESO")), 12));
  rd.Imp(linha, 87, Copy(t("CLASSIFICACAO_FISCAL"), 1, 4));
  rd.Imp(linha, 93, t("CODIGO_SITUACAO_TRIBUTARIA"));
  rd.Imp(linha, 100, Copy(t("CODIGO_UNIDADE_MEDIDA"), 1, 2));
  if (produto) {
    rd.Imp(linha, 103, RetRec(FormatFloat("##,###.000", v("QUANTIDADE")), 12));
    rd.Imp(linha, 122, RetRec(FormatFloat("###,###,##0.00", v("VALOR_UNITARIO")), 9));
    rd.Imp(linha, 145, QuantiaPirulan(v("VALOR_TOTAL_PRODUTO")));
    // A Suframa client's goods carry no ICMS.
    if (n.Texto("SUFRAMA").empty()) rd.Imp(linha, 160, FormatFloat("#0", v("ALIQUOTA_ICMS")));
  } else if (!q.FieldByName("VALOR_TOTAL_PRODUTO")->IsNull()) {
    // A row of plain text has a null value and leaves the column empty; a value of zero still
    // prints as 0.00.
    rd.Imp(linha, 145, QuantiaPirulan(v("VALOR_TOTAL_PRODUTO")));
  }
}

void Rotulo(TNotaDevolucao& n, int folha, int folhas) {
  n.RD.Imp(89, 153, FormatFloat("00", folha) + " / " + FormatFloat("00", folhas));
}

// Called by ContinuaPirulan for a sheet being closed and through f.Adicional for the last one, so
// the number stands at the foot of both.
void NumeroPePirulan(TNotaDevolucao& n) { n.RD.Imp(90, 151, n.NumeroImpresso()); }

// A sheet the note goes on from: its boxes starred out.
void ContinuaPirulan(TNotaDevolucao& n, int folha, int folhas) {
  TRDprint& rd = n.RD;
  // The starred lines, 60, 63, 67, 69 and 72, are those kRodape gives the totals and the carrier;
  // change the two together.
  ImprimeAsteriscos(rd, {60, 63}, {3, 40, 77, 115, 145}, 10);
  ImprimeAsteriscos(rd, {{67, 3, 20},
                         {67, 89, 2},
                         {67, 105, 10},
                         {67, 124, 2},
                         {67, 135, 10},
                         {69, 3, 20},
                         {69, 75, 20},
                         {69, 124, 2},
                         {69, 135, 10},
                         {72, 3, 2}});
  ImprimeAsteriscos(rd, {72}, {30, 45, 75, 105, 150}, 10);
  Rotulo(n, folha, folhas);
  NumeroPePirulan(n);
}

void AreaItensPirulan(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  TTransporteDevolucao regras;
  regras.Inicio = 31;
  regras.Primeira = regras.Seguintes = kItensFolha;
  // The line arrives by reference, but ItemPirulan takes a copy, so a row cannot move the count on
  // by itself.
  regras.Item = [&](int& linha) { ItemPirulan(n, linha); };
  TransporteComPontos(regras, rd);
  // Set after TransporteComPontos, so this assignment stands. The stars, label and number belong
  // to the sheet being left and must go out before Novapagina, the header after it.
  regras.Fecha = [&](int folha, int folhas) {
    ContinuaPirulan(n, folha, folhas);
    rd.Novapagina();
    CabecalhoPirulan(n);
  };
  int linha = 0;
  n.Folhas = TransportaItens(n.Itens, regras, linha);
}

// Filled by position: a field added to or moved within TRodapePedidoDevolucao shifts the meaning
// of the values after it. The totals and the carrier's block share this one table.
const TRodapePedidoDevolucao kRodape{60,  3,     40, 145, 63, 3,   40,  110, 145, 67, 2,  89, 105,
                                     135, false, 69, 2,   75, 124, 135, 72,  6,   30, 90, 150};

void TotaisPirulan(TNotaDevolucao& n) { ImprimeTotaisPedidoDevolucao(n, kRodape); }

void TransportePirulan(TNotaDevolucao& n) {
  ImprimeTransportePedidoDevolucao(n, kRodape);
  // The last sheet is never closed by ContinuaPirulan, so its label is printed here: 03 / 03 for
  // three sheets. A note on a single sheet gets none.
  if (n.Folhas > 1) Rotulo(n, n.Folhas, n.Folhas);
}

TFolhaDevolucao FolhaPirulan() {
  TFolhaDevolucao f;
  f.Linhas = 96;
  f.Colunas = 175;
  f.Espacamento = Oito;
  f.Fonte = S20cpp;
  f.Preview = true;
  // The printer's set-up is offered, but the note prints whatever the
  // clerk answers.
  f.SetupInterrompe = false;
  f.Substituicao = false;
  f.ColunasCabecalho = kSqlColunasCabecalhoPirulan;
  f.SqlItens = ItensPedidoDevolucao();
  f.SituacaoDaNota = true;
  f.Numero = {0, 0};  // with the rest of the header, on every sheet
  f.Cabecalho = CabecalhoPirulan;
  f.AreaItens = AreaItensPirulan;
  f.Totais = TotaisPirulan;
  f.Transporte = TransportePirulan;
  f.PrimeiraReferencia = f.LinhaTitulo = 50;
  f.UltimaReferencia = 56;
  f.ColReferencia = 2;
  f.Adicional = NumeroPePirulan;
  return f;
}

}  // namespace

void Impressao_Nota_Devolucao_Pirulan(TComponent* Owner, TRDprint* RD) {
  static const TFolhaDevolucao folha = FolhaPirulan();
  ImprimeNotasDevolucao(Owner, RD, folha);
}

}  // namespace vorta
