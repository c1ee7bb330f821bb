// The stock-cost credit switches the item's tax situations set, the first
// field of each tax page when the clerk turns to it, the internal ICMS rate
// of the rate difference, and the construction and opening of the
// PIS/COFINS, DIFAL and IVA pages.
#include "frame/RotinasControles.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item/Tributos.h"

namespace vorta {

using namespace tributos_item;

// Opens and builds three of the tax pages and turns the situations' indicators into credit check
// boxes. Construction wires the events that drive the later flow: entering DBEdit37 remembers the
// internal ICMS rate, and leaving it recomputes the difference only if the rate has changed.
// ConstroiDifal must come before that wiring, because it creates DBEdit37. Opening calls the
// handlers directly, so the controls follow the loaded row before the clerk touches one of them.
void TF_Nota_Entrada_Detalhe_Item::ConstroiPaginasPisDifalIva(TDataSource* ds) {
  ConstroiPisCofins(ds);
  ConstroiDifal(ds);
  ConstroiIva(ds);
  DBEdit37->OnEnter = [this](TObject* s) { DBEdit37Enter(s); };
  DBEdit37->OnExit = [this](TObject* s) { DBEdit37Exit(s); };
  PageControl4->OnChange = [this](TObject* s) { PageControl4Change(s); };
}

void TF_Nota_Entrada_Detalhe_Item::AbrePaginasPisDifalIva() {
  CKLIBERABASEDIFClick(CKLIBERABASEDIF);
  DBEdit51Exit(DBEdit51);
  ConfiguraAbaDifal();
  Edt_ValorDiferencialAliquota->SetEnabled(false);
  Edt_ValorDiferencialAliquota->Color = clInactiveBorder;
  // On a closed note, or with the row not in edit, this call and the next return before writing.
  AtualizaDiferencialAliquota();
  MarcaCreditoDifal();
}

void TF_Nota_Entrada_Detalhe_Item::RecalculaTributos(bool atualiza_base,
                                                     bool atualiza_valor_imposto,
                                                     bool atualiza_base_pis_cofins,
                                                     bool atualiza_valor_pis,
                                                     bool atualiza_valor_cofins) {
  TQuery* item = MainTable;
  // The ten flags after the three situations go by position. Here the second and third ask for the
  // base and tax value, the sixth for the PIS/COFINS base, the eighth for PIS and the ninth for
  // COFINS; the IPI and ISS ones stay false.
  verifica_situacao(T(item, "CODIGO_SITUACAO_TRIBUTARIA"), T(item, "SITUACAO_TRIBUTARIA_IPI"),
                    T(item, "SITUACAO_TRIBUTARIA_PIS"), false, atualiza_base,
                    atualiza_valor_imposto, false, false, atualiza_base_pis_cofins, false,
                    atualiza_valor_pis, atualiza_valor_cofins, false);
}

// Ticking or unticking runs the box's click, which writes its column and
// the average unit cost.
void TF_Nota_Entrada_Detalhe_Item::MarcaCredito(TDBCheckBox* credito, bool marcado) {
  // An equal state is skipped so that the click does not write the column and recompute the cost
  // for nothing.
  if (credito->Checked() != marcado) credito->SetChecked(marcado);
}

void TF_Nota_Entrada_Detalhe_Item::marcaCreditosEstoque(int tipo_icms, int substituicao_icms,
                                                        int tipo_ipi, int tipo_pis_cofins,
                                                        int incide_custo_medio) {
  MarcaCredito(cbIcms, tipo_icms == 1 &&
                           CategoriaCreditaICMS(
                               Nota()->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()) == 1);
  MarcaCredito(CBICMSST, substituicao_icms == 1);
  MarcaCredito(cbIpi, tipo_ipi == 1);
  // Both indicators must be 1: with tipo_pis_cofins 1 and incide_custo_medio 0, both boxes are
  // unticked.
  const bool pisCofins = tipo_pis_cofins == 1 && incide_custo_medio == 1;
  MarcaCredito(cbPis, pisCofins);
  MarcaCredito(cbCofins, pisCofins);
  sit_trib_Old = sit_trib_New;
}

void TF_Nota_Entrada_Detalhe_Item::PageControl4Change(TObject* Sender) {
  TTabSheet* pagina = PageControl4->ActivePage();
  if (pagina == tbDifal) {
    tbDifalShow(Sender);
    return;
  }
  TWinControl* primeiro = pagina == tsICMS        ? static_cast<TWinControl*>(DBEdit20)
                          : pagina == TSICMSST    ? DbEdtAliquotaAproveitamentoICMSST
                          : pagina == tsIPI       ? DBEdit38
                          : pagina == tsPISCOFINS ? DBEdit51
                          : pagina == tsISS       ? DBEdit58
                          // The rubro is what the IVA page is about.
                          : pagina == tsIVA ? DBEditRubro
                                            : nullptr;
  // A page outside the list leaves primeiro null and the focus where it is.
  if (primeiro && primeiro->CanFocus()) primeiro->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit37Enter(TObject*) {
  aliq_icms_interno_old = N(MainTable, "ALIQUOTA_ICMS_INTERNO");
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit37Exit(TObject*) {
  aliq_icms_interno_new = N(MainTable, "ALIQUOTA_ICMS_INTERNO");
  // The comparison is exact, so entering at 18 and leaving at 18 recalculates nothing.
  if (aliq_icms_interno_new == aliq_icms_interno_old) return;
  AtualizaDiferencialAliquota();
  RecalculaDiferencialItem();
}

}  // namespace vorta
