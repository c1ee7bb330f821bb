/*
 * Prints a note on a narrow form of 10 letters an inch, carrying it over to further sheets and
 * fitting long texts by smaller type. FolhaTavessa describes the form; AreaItensTavessa hands
 * TransportaItens the sheet sizes, the item printer and the closing step, and keeps the resulting
 * sheet count in n.Folhas for TransporteTavessa. RodapeTavessa comes after these, since it needs
 * n.LinhasReferencias and rewinds the items. The stub is printed on closed sheets by the closing
 * step and on the last one by RodapeTavessa.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Tavessa.h"

#include "frame/RotinasBD.h"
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

inline constexpr const char* kSqlColunasCabecalhoTavessa = R"sql(
     , DEVOLUCAO_CLIENTE.OBSERVACAO, CLIENTE.DATA_VALIDADE_SUFRAMA
)sql";

// Sorts by position, the 11th and then the 1st column of the list in ItensPedidoDevolucao, so a
// column added or moved there changes the order. It also decides which row comes first, and
// RodapeTavessa takes its outgoing note from that row.
inline constexpr const char* kSqlOrdemItensTavessa = R"sql(
 ORDER BY 11, 1
)sql";

// The tax notes of the ICMS groups of one outgoing note's products, each
// once.
inline constexpr const char* kSqlObservacoesFiscaisTavessa = R"sql(
SELECT DISTINCT (REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,450),CHR(13),'')) OBSERVACAO
  FROM VORTA_VEN.ITEM_GRUPO_ICMS, VORTA_MAT.ESTADO, VORTA_VEN.ITEM_SAIDA_PRODUTO,
       VORTA_MAT.NOTA_SAIDA, VORTA_VEN.PEDIDO, VORTA_FIN.CLIENTE, VORTA_VEN.PRODUTO
 WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA
   AND PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO
   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND ESTADO.UF = CLIENTE.UF
   AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO
   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS
   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF
   AND TRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL
)sql";

constexpr const char* kAutorizacaoTavessa =
    "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

// A continued sheet gives line 25 to the carried total, so it holds 10 rows
// and its carried-out line stays clear of the authorisation text on 37.
constexpr int kItensPrimeiraFolha = 11, kItensFolhaSeguinte = 10;

// The tax notes end above the sheet's page text (65) and its stub (69).
constexpr int kUltimaLinhaObservacoes = 64;

void CabecalhoTavessa(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  rd.Imp(6, 61, "XX");
  rd.ImpF(6, 70, n.NumeroImpresso(), {expandido});
  // The cuts allow for the smaller type: 77 letters of the address at 17 an inch take about 45
  // columns of 10, so from column 2 they end near 47, before the district at 49.
  ImpCamposLinha(rd,
                 {{{11, 2}, Copy(n.Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 40), {comp17}},
                  {{11, 28}, CfopComPonto(n.Texto("CODIGO_NATUREZA_OPERACAO")), {comp20}},
                  {{14, 2}, Copy(n.Texto("RAZAO_SOCIAL_CLIENTE"), 1, 94), {comp17}},
                  {{14, 53}, DocumentoPedidoDevolucao(n)},
                  {{14, 73}, n.Data("DATA_EMISSAO")},
                  {{16, 2}, Copy(n.Texto("ENDERECO_CLIENTE"), 1, 77), {comp17}},
                  {{16, 49}, Copy(n.Texto("BAIRRO_CLIENTE"), 1, 23), {comp17}},
                  {{16, 62}, n.Texto("CEP_CLIENTE")},
                  {{16, 73}, n.Data("DATA_ENTRADA")},
                  {{18, 2}, n.Texto("CIDADE_CLIENTE")},
                  {{18, 38}, n.Texto("FONE_CLIENTE"), {comp17}},
                  {{18, 49}, n.Texto("UF_CLIENTE")},
                  {{18, 53}, InscricaoPedidoDevolucao(n)}},
                 {}, CorteEstilo::NoPasso);
}

// The receipt stub, on every sheet.
void Canhoto(TNotaDevolucao& n) {
  // 17 letters an inch on a form of 10: the name ends a blank before the
  // value on the paper, as the header's texts before their next field.
  ImpCamposLinha(n.RD,
                 {{{69, 24}, Copy(n.Texto("RAZAO_SOCIAL_CLIENTE"), 1, 60), {comp17}},
                  {{69, 57}, RetRec(FormatFloat("#0.00", n.Valor("VALOR_TOTAL")), 10)},
                  {{69, 71}, n.NumeroImpresso(), {expandido}}},
                 {}, CorteEstilo::NoPasso);
}

std::string QuantiaTavessa(double valor) {
  return RetRec(FormatFloat("###,###,##0.00", valor), 10);
}

void ItemTavessa(TNotaDevolucao& n, int linha) {
  TRDprint& rd = n.RD;
  TQuery& q = n.Itens;
  auto t = [&](const char* c) { return q.FieldByName(c)->AsString(); };
  auto v = [&](const char* c) { return q.FieldByName(c)->AsFloat(); };
  // Item texts go out at 12 letters an inch on columns of 10. The 27 letters of a description take
  // 22.5 columns and, from 8, end just short of 31; the 12 characters of the quantity take 10
  // columns, from 45 up to the unit value at 55.
  auto imp = [&](int coluna, const std::string& texto) { rd.ImpF(linha, coluna, texto, {comp12}); };
  const bool produto = !t("CODIGO_PRODUTO").empty();
  const bool kg = t("CODIGO_UNIDADE_MEDIDA") == "KG";
  if (produto) {
    imp(2, RetRec(FormatFloat("#####", v("CODIGO_PRODUTO")), 5));
    imp(8,
        kg ? Copy(t("DESCRICAO_PRODUTO"), 1, 20) + " - " + FormatFloat("00#.###", v("QUANTIDADE"))
           : Copy(t("DESCRICAO_PRODUTO"), 1, 27));
  } else {
    imp(8, Copy(t("DESCRICAO_PRODUTO"), 1, 50));
  }
  imp(31, Copy(t("CODIGO_NATUREZA_OPERACAO"), 1, 25));
  imp(36, Copy(t("CLASSIFICACAO_FISCAL"), 1, 4));
  imp(40, t("CODIGO_SITUACAO_TRIBUTARIA"));
  imp(44, Copy(t("CODIGO_UNIDADE_MEDIDA"), 1, 2));
  if (produto) {
    // Goods in KG show their weight here, because their quantity already stands after the
    // description.
    imp(45, RetRec(FormatFloat("##,###.000", v(kg ? "PESO" : "QUANTIDADE")), 12));
    imp(55, RetRec(FormatFloat("###,###,##0.00", v("VALOR_UNITARIO")), 9));
    imp(65, QuantiaTavessa(v("VALOR_TOTAL_PRODUTO")));
    // A Suframa client's goods carry no ICMS.
    if (n.Texto("SUFRAMA").empty()) imp(76, FormatFloat("#0", v("ALIQUOTA_ICMS")));
  } else if (!q.FieldByName("VALOR_TOTAL_PRODUTO")->IsNull()) {
    imp(65, QuantiaTavessa(v("VALOR_TOTAL_PRODUTO")));
  }
}

// The marks of a sheet the note goes on from: its boxes starred out.
void ContinuaTavessa(TNotaDevolucao& n, int folha, int folhas) {
  TRDprint& rd = n.RD;
  rd.Imp(37, 8, kAutorizacaoTavessa);
  // The starred lines, 47 and 49 here and 52, 54 and 56 below, are those of kRodapeTavessa; a box
  // moved in one must move in the other.
  ImprimeAsteriscos(rd, {47, 49}, {2, 20, 36, 50, 67}, 10);
  ImprimeAsteriscos(rd, {{52, 2, 20},
                         {52, 53, 10},
                         {52, 63, 2},
                         {52, 67, 10},
                         {54, 2, 20},
                         {54, 44, 20},
                         {54, 63, 2},
                         {54, 67, 10},
                         {56, 2, 2}});
  ImprimeAsteriscos(rd, {56}, {15, 33, 44, 57, 71}, 10);
  rd.Imp(
      65, 13,
      "Folha " + FormatFloat("00", folha) + " / " + FormatFloat("00", folhas) + " - Continua...");
}

void AreaItensTavessa(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  TTransporteDevolucao regras;
  regras.Inicio = 24;
  regras.Primeira = kItensPrimeiraFolha;
  regras.Seguintes = kItensFolhaSeguinte;
  regras.Item = [&](int& linha) { ItemTavessa(n, linha); };
  TransporteComPontos(regras, rd);
  // The stars and the stub must be printed before Novapagina to land on the sheet being closed,
  // while the header opens the new one.
  regras.Fecha = [&](int folha, int folhas) {
    ContinuaTavessa(n, folha, folhas);
    Canhoto(n);
    rd.Novapagina();
    CabecalhoTavessa(n);
  };
  int linha = 0;
  n.Folhas = TransportaItens(n.Itens, regras, linha);
}

// Filled by position, so the order has to follow the fields of TRodapePedidoDevolucao exactly;
// both the totals and the carrier's block read it.
const TRodapePedidoDevolucao kRodapeTavessa{47, 3,    20, 70, 49, 3,  36, 50, 70, 52, 2,  50, 53,
                                            65, true, 54, 2,  44, 63, 66, 56, 6,  19, 56, 70};

void TotaisTavessa(TNotaDevolucao& n) { ImprimeTotaisPedidoDevolucao(n, kRodapeTavessa); }

void TransporteTavessa(TNotaDevolucao& n) {
  ImprimeTransportePedidoDevolucao(n, kRodapeTavessa);
  // The closing step marks the sheets before the last; this marks the last one, as Folha 03 / 03
  // for three sheets, without the words that announce a continuation.
  if (n.Folhas > 1)
    n.RD.Imp(65, 13, "Folha " + FormatFloat("00", n.Folhas) + " / " + FormatFloat("00", n.Folhas));
}

// Up to 210 characters of a text in one line, 70 a line.
void ImprimeTextoFatiado(TRDprint& rd, const std::string& texto, int& linha) {
  const std::string uma = TextoEmUmaLinha(texto);
  for (int de : {1, 71, 141}) {
    const std::string fatia = Copy(uma, de, 70);
    if (fatia.empty() || linha > kUltimaLinhaObservacoes) continue;
    rd.ImpF(linha, 2, fatia, {comp17});
    ++linha;
  }
}

// Below the referenced notes, the tax notes of the first outgoing note's
// groups when part of the goods is outside the ICMS base; then the stub.
void RodapeTavessa(TNotaDevolucao& n) {
  // The title of the references stands on 59 and their lines below it: with three references the
  // tax notes start on 63 and have two lines left, with none they start on 60.
  int linha = 59 + n.LinhasReferencias + 1;
  // AreaItensTavessa has already walked the rows, so the cursor must go back before the first
  // row's outgoing note is read; the IsEmpty test guards that read when there are no items.
  n.Itens.First();
  if (!n.Itens.IsEmpty() && n.Valor("TOTAL_PRODUTOS") != n.Valor("BASE_ICMS")) {
    Owned<TQuery> observacoes = AbreQuery(
        kSqlObservacoesFiscaisTavessa,
        {{"SEQUENCIAL_NOTA_SAIDA", n.Itens.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
    for (observacoes->First(); !observacoes->Eof(); observacoes->Next())
      ImprimeTextoFatiado(n.RD, observacoes->FieldByName("OBSERVACAO")->AsString(), linha);
  }
  // Outside the test, so the last sheet has its stub whether or not tax notes were printed.
  Canhoto(n);
}

TFolhaDevolucao FolhaTavessa() {
  TFolhaDevolucao f;
  f.Linhas = 72;
  f.Colunas = 83;
  f.Espacamento = Seis;
  f.Fonte = S10cpp;
  f.PerguntaImpressora = true;
  f.Substituicao = false;
  f.ColunasCabecalho = kSqlColunasCabecalhoTavessa;
  f.SqlItens = std::string(ItensPedidoDevolucao()) + kSqlOrdemItensTavessa;
  f.SituacaoDaNota = true;
  f.Numero = {0, 0};  // with the rest of the header, on every sheet
  f.Cabecalho = CabecalhoTavessa;
  f.AreaItens = AreaItensTavessa;
  f.Totais = TotaisTavessa;
  f.Transporte = TransporteTavessa;
  f.PrimeiraReferencia = f.LinhaTitulo = 59;
  f.UltimaReferencia = 62;
  f.ColReferencia = 2;
  f.Adicional = RodapeTavessa;
  return f;
}

}  // namespace

void Impressao_Nota_Devolucao_Tavessa(TComponent* Owner, TRDprint* RD) {
  static const TFolhaDevolucao folha = FolhaTavessa();
  ImprimeNotasDevolucao(Owner, RD, folha);
}

}  // namespace vorta
