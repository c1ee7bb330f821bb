// Quantities and values of the earlier item form: the purchase quantity and
// its unit, the price, the item discount, the merchandise value and the
// item total, and the average unit cost, which follows the chain of notes
// that complement one another so that a price complement raises the cost of
// the purchase it complements. Also the note's discount, which a note
// carries either on its header or as the sum of its items' discounts.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTextoNumero.h"
#include "incoming/RegrasItemNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item/Tributos.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

using tributos_item::DefineSeExiste;
using tributos_item::EmEdicao;
using tributos_item::N;

// Asked again by QuantidadeUnidade on each recalculation, since both the material and the unit can
// differ from the previous call; the factor multiplies the purchase quantity.
constexpr const char* kSqlFatorConversao = R"sql(
SELECT /*PRG #1757*/ vorta_mat.f_fator_conversao_compra(:cod_material,:unidade) FATOR_CONVERSAO FROM Dual
)sql";

// The stored items, not the cached ones: the item being typed counts with
// the discount the caller gives.
constexpr const char* kSqlDescontoItens = R"sql(
SELECT SUM(coalesce(i.valor_desconto_item,0)) desconto
  FROM vorta_mat.item_entrada i
 WHERE i.sequencial_nota_entrada = :sequencial_nota_entrada
   AND ((i.sequencial_item_entrada <> :sequencial_item_entrada) OR (:sequencial_item_entrada = 0))
)sql";

// Two places, halves away from zero: the "0.00" round trip.
double R2(double x) { return ArredondaFormato(x); }

// What one note's item brings into stock; `quantidade` becomes the row's
// stock quantity.
double CustoItemNota(TDataSet* r, double& quantidade) {
  quantidade = N(r, "QUANTIDADE_UND");
  const double mercadoria = N(r, "VALOR_MERCADORIA");
  const double totalNota = N(r, "TOTAL_PRODUTOS_NOTA");
  // The item's share of the note in percent, on its value before the item discount and cut, not
  // rounded, to two places. Merchandise 90 with discount 10 on a note of 300 gives 100 * 100 / 300
  // = 33.33. A note total of zero gives share 0, which avoids the division and leaves the item
  // without note discount or expenses.
  const double participacao =
      totalNota != 0 ? TF_Nota_Entrada_Detalhe_Item::TruncaDuasCasas(
                           (mercadoria + N(r, "VALOR_DESCONTO_ITEM")) * 100 / totalNota)
                     : 0;
  // Header amounts are spread by that share and rounded per item: a note discount of 30 at 33.33
  // gives 9.999, taken as 10.00.
  const double descontoNota = R2(N(r, "DESCONTOS_NOTA") * participacao / 100);
  const double despesasNota = R2(N(r, "DESPESAS_ACESSORIAS_NOTA") * participacao / 100);
  const double frete = R2(N(r, "VALOR_FRETE"));
  // The item discount is added back because only the share of the note's discount is subtracted at
  // the end; subtracting both would count a discount carried to the header twice.
  const double bruto = R2(mercadoria + N(r, "VALOR_DESCONTO_ITEM"));
  // A credited tax leaves the cost. IPI is computed here from the rate on the discounted
  // merchandise, while the sum below adds the row's VALOR_IPI, so the two cancel only when they
  // agree. Without the credit the whole VALOR_IPI stays in the cost.
  const double ipi = N(r, "CREDITA_IPI") == 1 ? R2(mercadoria * N(r, "IPI") / 100) : 0;
  double icms = 0;
  if (N(r, "CREDITA_ICMS") == 1) {
    // The ICMS credit falls on the gross value less the note discount, then on what the reduction
    // leaves: base 90 with a reduction of 20 gives 72.00, and at 18 percent a credit of 12.96.
    const double base = bruto - descontoNota;
    const double reduzida = R2(base - R2(N(r, "REDUCAO_ICMS")) * base / 100);
    icms =
        reduzida != 0 ? R2(R2(N(r, "ICMS")) * reduzida / 100) : R2(R2(N(r, "ICMS")) * base / 100);
  }
  const double pis = N(r, "CREDITA_PIS") == 1 ? R2(N(r, "VALOR_PIS_NFE")) : 0;
  const double cofins = N(r, "CREDITA_COFINS") == 1 ? R2(N(r, "VALOR_COFINS_NFE")) : 0;
  // Unlike the flags above, this one adds to the cost when it is 1. The retained ST counts only
  // where the row has no ST of its own, so the two are never added together.
  double st = 0, stRetido = 0;
  if (N(r, "CREDITA_ICMS_ST") == 1) {
    st = R2(N(r, "VALOR_ICMS_ST"));
    if (N(r, "VALOR_ICMS_ST_RETIDO") > 0 && N(r, "VALOR_ICMS_ST") == 0)
      stRetido = R2(N(r, "VALOR_ICMS_ST_RETIDO"));
  }
  const double difal = R2(N(r, "VALOR_DIFERENCIAL_ALIQUOTA"));
  // Each part is already rounded to two places, and the last rounding removes what floating point
  // leaves in the sum. Gross 100, IPI 5, note discount 10 and freight 8 without credits cost
  // 103.00; an ICMS credit of 16.20 brings that to 86.80.
  return R2(bruto + R2(N(r, "VALOR_IPI")) - ipi - icms - pis - cofins - descontoNota +
            despesasNota + frete + st + stRetido + difal);
}

}  // namespace

// Derives the merchandise value from quantity and price. A percentage takes precedence over a
// discount in money: 10 units at 12.50 make 125.00, and 10 percent off leaves 112.50. Valor_Total
// and Valor_Unitario read the result, so callers run this one first when price, quantity or
// discount changes.
void TF_Nota_Entrada_Detalhe_Item::Valor_Total_Item(TObject*) {
  TQuery* item = MainTable;
  const double bruto = Redonda(2, N(item, "QUANTIDADE_CONVERSAO") * N(item, "VALOR_UNITARIO_ITEM"));
  if (N(item, "VALOR_DESCONTO_ITEM") > bruto) {
    MessageDlg("O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços.",
               mtWarning, {mbOK});
    // The discount is zeroed before it is read again below, so a refused amount does not reach
    // VALOR_MERCADORIA.
    DefineSeExiste(item, "VALOR_DESCONTO_ITEM", Variant(0));
    if (DBEdit17->CanFocus()) DBEdit17->SetFocus();
  }
  const double percentual = N(item, "PERCENTUAL_DESCONTO_ITEM");
  const double desconto =
      percentual != 0 ? bruto * percentual / 100 : N(item, "VALOR_DESCONTO_ITEM");
  // With no quantity or no price yet, a merchandise value already typed is kept;
  // Valor_Unitario_Item can derive the price from it later.
  if (bruto != 0) DefineSeExiste(item, "VALOR_MERCADORIA", Variant(bruto - desconto));
}

// Freight and the item discount are not added here: freight enters only the unit cost, and the
// discount is already inside VALOR_MERCADORIA.
void TF_Nota_Entrada_Detalhe_Item::Valor_Total(TObject*) {
  TQuery* item = MainTable;
  DefineSeExiste(
      item, "VALOR_TOTAL",
      Variant(N(item, "VALOR_MERCADORIA") + N(item, "VALOR_IPI") + N(item, "VALOR_ICMS_ST")));
}

// The inverse of Valor_Total_Item, for a clerk who types the value instead of the price; a price
// already above zero is never replaced. Merchandise 112.50 at 10 percent goes back to 125.00, and
// over 10 units gives 12.50. A percentage of 100 would make the divisor zero, hence the early
// return.
void TF_Nota_Entrada_Detalhe_Item::Valor_Unitario_Item(TObject*) {
  TQuery* item = MainTable;
  const double mercadoria = N(item, "VALOR_MERCADORIA");
  const double percentual = N(item, "PERCENTUAL_DESCONTO_ITEM");
  const double quantidade = N(item, "QUANTIDADE_CONVERSAO");
  // Without a quantity, or with the whole value discounted, there is no
  // price to derive: it stays to be typed.
  if (mercadoria <= 0 || N(item, "VALOR_UNITARIO_ITEM") > 0 || quantidade == 0 || percentual >= 100)
    return;
  const double bruto = percentual > 0 ? mercadoria / ((100 - percentual) / 100)
                                      : mercadoria + N(item, "VALOR_DESCONTO_ITEM");
  DefineSeExiste(item, "VALOR_UNITARIO_ITEM", Variant(bruto / quantidade));
}

// Hands CustoItemNota to the chain walk, which uses it to cost the notes' items, and stores the
// average in VALOR_UNITARIO. The note comes from the open note form when there is one, otherwise
// from Nota(). A row that is closed or not being edited is left untouched.
void TF_Nota_Entrada_Detalhe_Item::Valor_Unitario(TObject*) {
  TQuery* item = MainTable;
  if (!item || !item->Active() || !EmEdicao(item)) return;
  TQuery* nota = F_Nota_Entrada ? F_Nota_Entrada->Q_Nota_Entrada : Nota();
  const double custo = CustoMedioCadeiaNotaEntrada(
      nota, item, Variant(TextoParaValor(DBEdit1->Text(), 0)), CustoItemNota);
  // The old cost must be taken before the write. The new one is read back from the row, so it
  // holds what the field kept, and a zero cost does not start the depreciation base.
  Custo_medio_unit_old = N(item, "VALOR_UNITARIO");
  DefineSeExiste(item, "VALOR_UNITARIO", Variant(custo));
  Custo_medio_unit_new = N(item, "VALOR_UNITARIO");
  if (Custo_medio_unit_new > 0) Base_Depreciacao_Bem();
}

// Decides who owns the note's discount. While the items' discounts sum to zero the header edit
// stays open; otherwise it is closed, and with "S" the sum is written to the header. Other items
// holding 30 and this one 20 give DESCONTOS 50 and a closed edit. The result is true when the
// header is free.
bool TF_Nota_Entrada_Detalhe_Item::configurarCampoDesconto(const std::string& GravarValor,
                                                           double DescontoItem,
                                                           double SequencialItem) {
  TQuery* nota = Nota();
  auto q =
      AbreQuery(kSqlDescontoItens,
                {{"sequencial_nota_entrada", nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
                 {"sequencial_item_entrada", Variant(SequencialItem)}});
  // The query leaves out the item's stored discount, so the amount passed in replaces it instead
  // of adding to it. A sequence of 0 excludes nothing, and a sum over no rows is null.
  const double soma = N(q.get(), "DESCONTO") + DescontoItem;
  TDBEdit* descontos = detalhe_->DBEdit8;
  descontos->SetEnabled(soma == 0);
  descontos->Color = soma == 0 ? clWindow : clMenu;
  if (GravarValor == "S") {
    if (!EmEdicao(nota)) nota->Edit();
    nota->FieldByName("DESCONTOS")->SetValue(Variant(soma));
  }
  return soma == 0;
}

// Shared guard of the exit handlers: merely tabbing through a locked edit or a row being viewed
// must not recalculate or write anything.
bool TF_Nota_Entrada_Detalhe_Item::PodeSair(TDBEdit* edit) const {
  return edit->Enabled() && !edit->ReadOnly && EmEdicao(MainTable);
}

// The three calculations run in dependency order, merchandise before total and cost. Atualiza is
// told whether the price differs from the snapshot.
void TF_Nota_Entrada_Detalhe_Item::DBEdit3Exit(TObject*) {
  if (!PodeSair(DBEdit3)) return;
  valor_unitario_new = N(MainTable, "VALOR_UNITARIO_ITEM");
  Valor_Total_Item(this);
  Valor_Total(this);
  Valor_Unitario(this);
  Atualiza(valor_unitario_new != valor_unitario_Old);
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit12Exit(TObject*) {
  if (!PodeSair(DBEdit12)) return;
  Valor_Total_Item(this);
  Valor_Total(this);
  Valor_Unitario(this);
  desconto_New = N(MainTable, "PERCENTUAL_DESCONTO_ITEM");
  Atualiza(desconto_New != desconto_Old);
}

// Valor_Total_Item is left out on purpose of order: it would replace the merchandise value just
// typed with quantity times price. Only when Estoque is 1 are the cost and a missing price derived
// from it.
void TF_Nota_Entrada_Detalhe_Item::DBEdit14Exit(TObject*) {
  if (!PodeSair(DBEdit14)) return;
  Valor_Total(this);
  if (TextoParaValor(detalhe_->Estoque, 0) == 1) {
    Valor_Unitario(this);
    Valor_Unitario_Item(this);
  }
  valor_total_New = N(MainTable, "VALOR_MERCADORIA");
  Atualiza(valor_total_New != valor_total_Old);
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit15Exit(TObject*) {
  if (!PodeSair(DBEdit15)) return;
  Valor_Total(this);
  Valor_Unitario(this);
  valor_ipi_New = N(MainTable, "VALOR_IPI");
  AtualizaIpi(valor_ipi_New != valor_ipi_Old);
}

// The header receives the new sum before the item is recalculated, and nothing is recalculated
// when the discount is the same as in the snapshot. descontoLevadoNota records that the header was
// written.
void TF_Nota_Entrada_Detalhe_Item::DBEdit17Exit(TObject*) {
  if (!PodeSair(DBEdit17)) return;
  valorDescontoNew = N(MainTable, "VALOR_DESCONTO_ITEM");
  const bool mudou = valorDescontoNew != valorDescontoOld;
  if (mudou) {
    configurarCampoDesconto("S", valorDescontoNew, N(MainTable, "SEQUENCIAL_ITEM_ENTRADA"));
    descontoLevadoNota = true;
    Valor_Total_Item(this);
    Valor_Total(this);
    Valor_Unitario(this);
  }
  Atualiza(mudou);
}

// The total does not contain freight, so what really moves here is the unit cost, through
// CustoItemNota.
void TF_Nota_Entrada_Detalhe_Item::DBEdit46Exit(TObject*) {
  if (!PodeSair(DBEdit46)) return;
  Valor_Total(this);
  Valor_Unitario(this);
  valor_frete_New = N(MainTable, "VALOR_FRETE");
  Atualiza(valor_frete_New != valor_frete_Old);
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit13Exit(TObject*) {
  if (!PodeSair(DBEdit13)) return;
  QuantidadeUnidade();
}

// The stock quantity is set before the values because CustoItemNota reads QUANTIDADE_UND: a factor
// of 12 and a purchase of 5 give 60. With vCalculaQtdeEstoque off, the stock quantity stays as it
// is in the row.
void TF_Nota_Entrada_Detalhe_Item::QuantidadeUnidade() {
  TQuery* item = MainTable;
  if (!EmEdicao(item)) return;
  if (vCalculaQtdeEstoque) {
    auto fator =
        AbreQuery(kSqlFatorConversao,
                  {{"cod_material", Variant(static_cast<int>(N(item, "CODIGO_MATERIAL")))},
                   {"unidade", Variant(item->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString())}});
    Qtde_Conv = N(fator.get(), "FATOR_CONVERSAO") * N(item, "QUANTIDADE_CONVERSAO");
    DefineSeExiste(item, "QUANTIDADE_UND", Variant(Qtde_Conv));
  }
  Valor_Total_Item(this);
  Valor_Unitario(this);
  Valor_Total(this);
  quantidade_new = N(item, "QUANTIDADE_CONVERSAO");
  Atualiza(quantidade_Old != quantidade_new);
  // Moving the snapshot forward makes a second call with the same quantity report no change to
  // Atualiza.
  quantidade_Old = quantidade_new;
}

// Takes old and new from the row together, so the next exit handler compares against this item.
// Without it the first comparison would use values left from another row. A field added to those
// comparisons needs its pair here too.
void TF_Nota_Entrada_Detalhe_Item::TiraFotos() {
  TQuery* item = MainTable;
  auto texto = [item](const char* campo) { return Trim(item->FieldByName(campo)->AsString()); };
  valor_total_Old = valor_total_New = N(item, "VALOR_MERCADORIA");
  valor_frete_Old = valor_frete_New = N(item, "VALOR_FRETE");
  quantidade_Old = quantidade_new = qtd_compra_old = N(item, "QUANTIDADE_CONVERSAO");
  qtd_estoque_old = N(item, "QUANTIDADE_UND");
  valor_unitario_Old = valor_unitario_new = N(item, "VALOR_UNITARIO_ITEM");
  valor_ipi_Old = valor_ipi_New = N(item, "VALOR_IPI");
  desconto_Old = desconto_New = N(item, "PERCENTUAL_DESCONTO_ITEM");
  valorDescontoOld = valorDescontoNew = N(item, "VALOR_DESCONTO_ITEM");
  qtde_caixas_Old = qtde_caixas_New = N(item, "QUANTIDADE_CAIXA");
  base_Old = base_New = N(item, "BASE_CALCULO_ICMS");
  aliq_Old = aliq_New = N(item, "ICMS");
  aliq_red_Old = aliq_red_New = N(item, "REDUCAO_ICMS");
  valorBaseCiapOld = valorBaseCiapNew = N(item, "VALOR_BASE_CIAP_BEM");
  Custo_medio_unit_old = Custo_medio_unit_new = N(item, "VALOR_UNITARIO");
  aliq_estado_origem_old = aliq_estado_origem_new = N(item, "ALIQUOTA_ESTADO_ORIGEM");
  aliq_icms_interno_old = aliq_icms_interno_new = N(item, "ALIQUOTA_ICMS_INTERNO");
  sit_trib_Old = sit_trib_New = texto("CODIGO_SITUACAO_TRIBUTARIA");
  sit_trib_pis_cofins_old = sit_trib_pis_cofins_new = texto("SITUACAO_TRIBUTARIA_PIS");
  sitTribIPIOld = sitTribIPINew = texto("SITUACAO_TRIBUTARIA_IPI");
}

}  // namespace vorta
