// The money values of an item while the clerk types them, and its average
// unit cost: what one stock unit brings into stock through this note, net of
// the tax credits taken and plus the expenses borne. Notes that complement
// one another are costed as one chain, so a price complement raises the cost
// of the purchase it complements. Also the note's discount, which is the sum
// of the items' discounts as soon as one item carries a discount.
#include <cmath>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTextoNumero.h"
#include "incoming/RegrasItemNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace item_entrada;

namespace {

// Rounds through a round trip to the database, so each use costs a query. Valor_Total_Item takes
// its line total this way, while the costing below rounds in memory with R2.
constexpr const char* kSqlRedonda = R"sql(
SELECT /*PRG #1757*/ ROUND(:VALOR, :CASAS) VALOR FROM DUAL
)sql";

// Stock units contained in one unit of the note, for one material and one unit of measure.
// DBEdit13Exit multiplies the typed quantity by it: a factor of 12 and 5 units typed give 60 in
// stock.
constexpr const char* kSqlFatorConversao = R"sql(
SELECT VORTA_MAT.F_FATOR_CONVERSAO_COMPRA(:CODIGO_MATERIAL, :CODIGO_UNIDADE_MEDIDA) FATOR FROM DUAL
)sql";

// Leaves one item out, because its saved row may differ from what is on screen, and callers add
// that item's current discount themselves. A sequence of 0 leaves none out. With saved discounts
// of 10 and 5, and the second item now at 8, the query gives 10 and the caller reaches 18. The
// outer NVL turns a note without items into 0 instead of null.
constexpr const char* kSqlDescontoItens = R"sql(
SELECT NVL(SUM(NVL(I.VALOR_DESCONTO_ITEM, 0)), 0) TOTAL
  FROM VORTA_MAT.ITEM_ENTRADA I
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND (:SEQUENCIAL_ITEM_ENTRADA = 0 OR I.SEQUENCIAL_ITEM_ENTRADA <> :SEQUENCIAL_ITEM_ENTRADA)
)sql";

// The "0.00" round trip: two places, halves away from zero.
double R2(double x) { return ArredondaFormato(x); }

double Valor(TDataSet* d, const char* f) { return Numero(d, f); }

}  // namespace

// The digits to keep are bound into the query with the value, so the database's ROUND decides how
// halves go.
double TF_Nota_Entrada_Detalhe_Item_Novo::Redonda(int casasDecimais, double VR) {
  auto q = AbreQuery(kSqlRedonda, {{"VALOR", Variant(VR)}, {"CASAS", Variant(casasDecimais)}});
  return Numero(q.get(), "VALOR");
}

// Takes the same arguments as Redonda but runs no query, since Arredonda does the work in the
// program.
double TF_Nota_Entrada_Detalhe_Item_Novo::RedondaValores(int Casas, double Vr) {
  return Arredonda(Casas, Vr);
}

namespace {

// The row's share of a discount typed on its note. Once the note's items
// carry discounts of their own, the note's discount is only their sum, and
// each goods value is already net of its item's part: taken again, the
// discount would come off the cost twice. The tax bases share the note's
// discount by the same rule.
double DescontoDaNota(TDataSet* r, double participacao) {
  // The row's own discount is excluded from the saved sum and read from the dataset instead, so a
  // value still being typed counts as soon as it is in the row.
  auto outros =
      AbreQuery(kSqlDescontoItens,
                {{"SEQUENCIAL_NOTA_ENTRADA", Variant(Valor(r, "SEQUENCIAL_NOTA_ENTRADA"))},
                 {"SEQUENCIAL_ITEM_ENTRADA", Variant(Valor(r, "SEQUENCIAL_ITEM_ENTRADA"))}});
  const double itens = Numero(outros.get(), "TOTAL") + Valor(r, "VALOR_DESCONTO_ITEM");
  // The test is made in whole cents, so a floating-point residue such as 0.004 (0.4 cents, rounded
  // to 0) is not taken for a discount.
  if (std::llround(itens * 100) != 0) return 0;
  // `participacao` is a percentage, not a fraction: a note discount of 50 and a share of 25 give
  // this row 12.50.
  return R2(Valor(r, "DESCONTOS_NOTA") * participacao / 100);
}

// The cost one item row of one note brings into stock; `quantidade`
// receives the row's stock quantity.
double CalculaCustoItem(TDataSet* r, double& quantidade) {
  // Handed as a callback to CustoMedioCadeiaNotaEntrada, so it must read what it needs from `r`
  // and not from the form. The return value is the cost of the whole row, not of one unit, and the
  // quantity travels beside it through the reference.
  quantidade = Valor(r, "QUANTIDADE_UND");
  const double mercadoria = Valor(r, "VALOR_MERCADORIA");
  const double total = Valor(r, "TOTAL_PRODUTOS_NOTA");
  // The row's share of the note's goods, in percent: 200 out of 1000 is 20, and accessory expenses
  // of 50 then put 10.00 on this row. A note whose goods total is 0 gives a share of 0, which
  // avoids the division and leaves the row without discount or expenses from the note.
  const double participacao = total != 0 ? mercadoria * 100 / total : 0;
  const double desconto = DescontoDaNota(r, participacao);
  const double despesas = R2(Valor(r, "DESPESAS_ACESSORIAS_NOTA") * participacao / 100);
  const double frete = R2(Valor(r, "VALOR_FRETE"));
  // The credit is worked out from the rate, while the charge added at the end is the stored
  // VALOR_IPI. Without the credit flag nothing is taken off, and the whole IPI stays in the cost.
  const double ipi = Valor(r, "CREDITA_IPI") == 1 ? R2(Valor(r, "IPI") * mercadoria / 100) : 0;
  double icms = 0;
  // The discount comes off before the reduction is applied. Goods of 1000, no discount, a
  // reduction of 40 and a rate of 18 give a base of 600 and a credit of 108.
  if (Valor(r, "CREDITA_ICMS") == 1) {
    const double v = R2(mercadoria) - desconto;
    const double base = R2(v - R2(Valor(r, "REDUCAO_ICMS")) * v / 100);
    icms = base != 0 ? R2(R2(Valor(r, "ICMS")) * base / 100) : R2(v * R2(Valor(r, "ICMS")) / 100);
  }
  const double pis = Valor(r, "CREDITA_PIS") == 1 ? R2(Valor(r, "VALOR_PIS_NFE")) : 0;
  const double cofins = Valor(r, "CREDITA_COFINS") == 1 ? R2(Valor(r, "VALOR_COFINS_NFE")) : 0;
  // Withheld ST counts just when the row has no ST value of its own, so the two amounts are not
  // both added for the same row.
  double st = 0, stRetido = 0;
  if (Valor(r, "CREDITA_ICMS_ST") == 1) {
    st = R2(Valor(r, "VALOR_ICMS_ST"));
    if (Valor(r, "VALOR_ICMS_ST_RETIDO") > 0 && Valor(r, "VALOR_ICMS_ST") == 0)
      stRetido = R2(Valor(r, "VALOR_ICMS_ST_RETIDO"));
  }
  const double difal = R2(Valor(r, "VALOR_DIFERENCIAL_ALIQUOTA"));
  // Each part is already at two places, and the outer R2 removes the binary residue of the sum.
  // Goods of 1000, IPI of 50 credited in full, an ICMS credit of 108 and freight of 20 give 1000 +
  // 50 - 50 - 108 + 20 = 912.
  return R2(R2(mercadoria) + R2(Valor(r, "VALOR_IPI")) - ipi - icms - pis - cofins - desconto +
            despesas + frete + st + stRetido + difal);
}

}  // namespace

// Writes the average cost of the whole chain into VALOR_UNITARIO, which is not the price typed on
// the note (VALOR_UNITARIO_ITEM). CalculaCustoItem reads the goods value, the taxes and the stock
// quantity from the row, so these must be up to date before the call. Outside insert or edit it
// does nothing.
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario(TObject*) {
  TQuery* item = MainTable;
  if (!item || !item->Active() || !EmEdicao(item)) return;
  const double custo = CustoMedioCadeiaNotaEntrada(
      Nota(), item, MainTable->FieldByName("CODIGO_MATERIAL")->Value(), CalculaCustoItem);
  // The old cost has to be taken before the write. The new one is read back from the field, so it
  // is what the row holds and not the unrounded local value.
  Custo_medio_unit_old = Numero(item, "VALOR_UNITARIO");
  Define(item, "VALOR_UNITARIO", Variant(custo));
  Custo_medio_unit_new = Numero(item, "VALOR_UNITARIO");
  if (Custo_medio_unit_new > 0) Base_Depreciacao_Bem();
}

// Derives the goods value from price and quantity, and must run before Valor_Total and
// Valor_Unitario, which both read VALOR_MERCADORIA. A price of 10, a quantity of 3 and a discount
// of 10% give a total of 30 and goods of 27.
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total_Item(TObject*) {
  TQuery* item = MainTable;
  const double total =
      Redonda(2, Numero(item, "VALOR_UNITARIO_ITEM") * Numero(item, "QUANTIDADE_CONVERSAO"));
  // A discount equal to the total is accepted. A larger one is set to 0 before it is used below,
  // so the goods value cannot turn negative through it. Focus returns to the discount field when
  // it can take it.
  if (Numero(item, "VALOR_DESCONTO_ITEM") > total) {
    MessageDlg("O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços.",
               mtWarning, {mbOK});
    Define(item, "VALOR_DESCONTO_ITEM", Variant(0));
    if (DBEdit17->CanFocus()) DBEdit17->SetFocus();
  }
  const double percentual = Numero(item, "PERCENTUAL_DESCONTO_ITEM");
  // A percentage other than 0 wins over the discount value, which is then left out of the
  // calculation.
  const double desconto =
      percentual != 0 ? total * percentual / 100 : Numero(item, "VALOR_DESCONTO_ITEM");
  // With no price or no quantity the total is 0, and the goods value typed by hand is kept instead
  // of being wiped.
  if (total != 0) Define(item, "VALOR_MERCADORIA", Variant(total - desconto));
}

// The reverse of Valor_Total_Item: finds the gross price behind a typed goods value, and fills it
// in just when there is no price yet. Goods of 90 with a 10% discount are 100 before it, so a
// quantity of 4 gives a price of 25.
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario_Item(TObject*) {
  TQuery* item = MainTable;
  const double mercadoria = Numero(item, "VALOR_MERCADORIA");
  const double quantidade = Numero(item, "QUANTIDADE_CONVERSAO");
  // Without a quantity there is no price to derive: it stays to be typed.
  if (mercadoria <= 0 || Numero(item, "VALOR_UNITARIO_ITEM") > 0 || quantidade == 0) return;
  const double percentual = Numero(item, "PERCENTUAL_DESCONTO_ITEM");
  const double bruto = percentual > 0 ? mercadoria / ((100 - percentual) / 100)
                                      : mercadoria + Numero(item, "VALOR_DESCONTO_ITEM");
  Define(item, "VALOR_UNITARIO_ITEM", Variant(bruto / quantidade));
}

// Reads the goods value already net of the item's discount, so Valor_Total_Item goes first
// wherever both are called.
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total(TObject*) {
  TQuery* item = MainTable;
  Define(item, "VALOR_TOTAL",
         Variant(Numero(item, "VALOR_IPI") + Numero(item, "VALOR_MERCADORIA") +
                 Numero(item, "VALOR_ICMS_ST")));
}

// The exit handlers that use this skip their recalculation when the clerk could not have typed in
// the field.
bool TF_Nota_Entrada_Detalhe_Item_Novo::PodeSair(TDBEdit* edit) {
  return edit->Enabled() && !edit->ReadOnly;
}

// The order matters: the price gives the goods value, and the item's total and the cost are both
// built on it. The taxes come last, told whether the price differs from the remembered one.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit3Exit(TObject*) {
  if (!PodeSair(DBEdit3)) return;
  valor_unitario_new = Numero(MainTable, "VALOR_UNITARIO_ITEM");
  Valor_Total_Item(this);
  Valor_Total(this);
  Valor_Unitario(this);
  const bool mudou = valor_unitario_new != valor_unitario_Old;
  if (mudou) {
    // The relief value's release is handled here as well as the six, which the discount and
    // quantity handlers do not do.
    ReiniciaSeisLiberacoes();
    ReiniciaLiberacao(chkLiberadaValorDesoneracao);
  }
  RecalculaImpostos(mudou);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit12Exit(TObject*) {
  if (!PodeSair(DBEdit12)) return;
  Valor_Total_Item(this);
  Valor_Total(this);
  Valor_Unitario(this);
  // Read after the calculation, which takes the percentage from the row and does not change it.
  // The totals are redone even when the percentage stayed the same, and the releases are touched
  // just when it moved.
  desconto_New = Numero(MainTable, "PERCENTUAL_DESCONTO_ITEM");
  const bool mudou = desconto_New != desconto_Old;
  if (mudou) ReiniciaSeisLiberacoes();
  RecalculaImpostos(mudou);
}

// Unlike the price and percentage handlers, this one leaves totals and cost alone when the
// discount did not change.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Exit(TObject*) {
  if (!PodeSair(DBEdit17)) return;
  valorDescontoNew = Numero(MainTable, "VALOR_DESCONTO_ITEM");
  const bool mudou = valorDescontoNew != valorDescontoOld;
  if (mudou) {
    // The note takes the discount the item keeps: one above the item's total
    // is refused first, and must not stay behind in the note's discount.
    Valor_Total_Item(this);
    // The discount is read again from the row, because valorDescontoNew was taken before
    // Valor_Total_Item and may hold a refused amount. The note's discount is written before
    // Valor_Unitario, whose costing receives the note.
    configurarCampoDesconto(Numero(MainTable, "SEQUENCIAL_ITEM_ENTRADA"),
                            Numero(MainTable, "VALOR_DESCONTO_ITEM"), "S");
    descontoLevadoNota = true;
    Valor_Total(this);
    Valor_Unitario(this);
    ReiniciaSeisLiberacoes();
  }
  RecalculaImpostos(mudou);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Exit(TObject*) {
  if (!PodeSair(DBEdit13)) return;
  TQuery* item = MainTable;
  // The stock quantity has to be set before the cost is worked out, because CalculaCustoItem
  // passes it on as the row's quantity. When the flag is off, QUANTIDADE_UND keeps what it holds.
  if (vCalculaQtdeEstoque) {
    auto fator =
        AbreQuery(kSqlFatorConversao,
                  {{"CODIGO_MATERIAL", Variant(static_cast<int>(Numero(item, "CODIGO_MATERIAL")))},
                   {"CODIGO_UNIDADE_MEDIDA", item->FieldByName("CODIGO_UNIDADE_MEDIDA")->Value()}});
    Define(item, "QUANTIDADE_UND",
           Variant(Numero(fator.get(), "FATOR") * Numero(item, "QUANTIDADE_CONVERSAO")));
  }
  Valor_Total_Item(this);
  Valor_Unitario(this);
  Valor_Total(this);
  quantidade_new = Numero(item, "QUANTIDADE_CONVERSAO");
  const bool mudou = quantidade_new != quantidade_Old;
  if (mudou) ReiniciaSeisLiberacoes();
  RecalculaImpostos(mudou);
  MostraAgregado();
  // Moved forward last, so that leaving the field again without a new quantity does not count as
  // another change.
  quantidade_Old = quantidade_new;
}

// The goods value is what was typed here, so Valor_Total_Item is not called: it would replace it
// with price times quantity.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit14Exit(TObject*) {
  if (!PodeSair(DBEdit14)) return;
  Valor_Total(this);
  const Variant& estoque = detalhe_->Estoque;
  // Cost and missing price are derived just when the note's Estoque setting reads as 1. A null
  // setting skips both.
  if (!estoque.IsNull() && TextoParaValor(estoque.AsString(), 0) == 1) {
    Valor_Unitario(this);
    Valor_Unitario_Item(this);
  }
  valor_total_New = Numero(MainTable, "VALOR_MERCADORIA");
  const bool mudou = valor_total_New != valor_total_Old;
  if (mudou) ReiniciaSeisLiberacoes();
  RecalculaImpostos(mudou);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit15Exit(TObject*) {
  if (!PodeSair(DBEdit15)) return;
  Valor_Total(this);
  Valor_Unitario(this);
  valor_ipi_New = Numero(MainTable, "VALOR_IPI");
  const bool mudou = valor_ipi_New != valor_ipi_Old;
  // The releases are handled before the call below, whose arguments read the state of these same
  // boxes.
  if (mudou)
    for (TDBCheckBox* b : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI})
      ReiniciaLiberacao(b);
  verifica_situacao(Texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA"),
                    Texto(MainTable, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(MainTable, "SITUACAO_TRIBUTARIA_PIS"), false,
                    !chkLiberadaBaseICMS->Checked(), !chkLiberadoICMS->Checked(), mudou,
                    !chkLiberadoIPI->Checked(), false, false, false, false, false, false);
}

// The cost can come before the tax pass because CalculaCustoItem works the ICMS credit out from
// the rate in the row. Only the ICMS release is reset.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit4Exit(TObject*) {
  Valor_Unitario(this);
  aliq_New = Numero(MainTable, "ICMS");
  if (aliq_New != aliq_Old) ReiniciaLiberacao(chkLiberadoICMS);
  verifica_situacao(
      Texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(MainTable, "SITUACAO_TRIBUTARIA_IPI"),
      Texto(MainTable, "SITUACAO_TRIBUTARIA_PIS"), false, false, !chkLiberadoICMS->Checked(), false,
      false, false, false, false, false, false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit5Exit(TObject*) {
  aliq_IPI_New = Numero(MainTable, "IPI");
  if (aliq_IPI_New != aliq_IPI_Old) ReiniciaLiberacao(chkLiberadoIPI);
  verifica_situacao(Texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA"),
                    Texto(MainTable, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(MainTable, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, false,
                    !chkLiberadoIPI->Checked(), false, false, false, false, false, false);
  // Runs after the tax pass, since the cost uses both the IPI rate and the stored VALOR_IPI.
  Valor_Unitario(this);
}

// Adds this item's discount to those of the note's other items and locks the note's own discount
// field once the sum is not 0. With "S" the sum is also written to the note; another value changes
// just the field's state and colour.
void TF_Nota_Entrada_Detalhe_Item_Novo::configurarCampoDesconto(double sequencial_item_entrada,
                                                                double desconto_item,
                                                                const std::string& gravar_valor) {
  TQuery* nota = Nota();
  auto q =
      AbreQuery(kSqlDescontoItens,
                {{"SEQUENCIAL_NOTA_ENTRADA", nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
                 {"SEQUENCIAL_ITEM_ENTRADA", Variant(sequencial_item_entrada)}});
  const double total = Numero(q.get(), "TOTAL") + desconto_item;
  TDBEdit* descontos = detalhe_->DBEdit8;
  if (descontos) {
    descontos->SetEnabled(total == 0);
    descontos->Color = total == 0 ? clWindow : clMenu;
  }
  if (gravar_valor == "S") {
    // The note may already be in edit or insert, and then its pending changes are kept and this
    // value joins them.
    if (!EmEdicao(nota)) nota->Edit();
    nota->FieldByName("DESCONTOS")->SetValue(Variant(total));
  }
}

// Sets each old and new pair to the same value, so the exit handlers find no change until
// something is typed. The values come from the current row, so it must be the right one by then. A
// new compared field needs its pair here too, or its handler would compare against a stale value.
void TF_Nota_Entrada_Detalhe_Item_Novo::TiraFotoValores() {
  TQuery* item = MainTable;
  valor_unitario_Old = valor_unitario_new = Numero(item, "VALOR_UNITARIO_ITEM");
  desconto_Old = desconto_New = Numero(item, "PERCENTUAL_DESCONTO_ITEM");
  valorDescontoOld = valorDescontoNew = Numero(item, "VALOR_DESCONTO_ITEM");
  valor_total_Old = valor_total_New = Numero(item, "VALOR_MERCADORIA");
  valor_ipi_Old = valor_ipi_New = Numero(item, "VALOR_IPI");
  quantidade_Old = quantidade_new = Numero(item, "QUANTIDADE_CONVERSAO");
  aliq_Old = aliq_New = Numero(item, "ICMS");
  aliq_IPI_Old = aliq_IPI_New = Numero(item, "IPI");
  sit_trib_Old = sit_trib_New = Texto(item, "CODIGO_SITUACAO_TRIBUTARIA");
  sitTribIPIOld = sitTribIPINew = Texto(item, "SITUACAO_TRIBUTARIA_IPI");
  sit_trib_pis_cofins_old = sit_trib_pis_cofins_new = Texto(item, "SITUACAO_TRIBUTARIA_PIS");
  Custo_medio_unit_old = Custo_medio_unit_new = Numero(item, "VALOR_UNITARIO");
}

}  // namespace vorta
