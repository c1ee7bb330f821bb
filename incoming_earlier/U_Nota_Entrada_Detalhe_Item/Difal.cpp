// The rate difference of an item bought in another state on the earlier
// item form: the group "Diferencial de Alíquota" of the ICMS page (the
// difference, its base and value by the item package) and the "DIFAL" page,
// which splits the destination's ICMS between the two states and adds the
// poverty fund. Both take the item's calculation form, which goes with the
// item whenever it is looked up.
#include "frame/ConstroiTela.h"
#include "frame/RotinasControles.h"
#include "incoming/RegrasDifalItem.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item/Tributos.h"

namespace vorta {

using namespace tributos_item;

// Keeps the interstate ICMS difference of the item in step with its rates and base. A changed rate
// goes first through AtualizaDiferencialAliquota, which stores the difference and sets the credit
// box, and then through RecalculaDiferencialItem, which runs the item calculation once the needed
// codes are filled. Both stop on a closed note or a row that is not in edit. The DIFAL page has
// its own path: its button puts the row in edit, works out the split between the states and then
// lets PIS/COFINS be recomputed. The handlers share the row in MainTable and the rates remembered
// on entry.
void TF_Nota_Entrada_Detalhe_Item::ConstroiDifal(TDataSource* ds) {
  gbDiferencialAliquota = Grupo(this, "gbDiferencialAliquota", tsICMS, "Diferencial de Alíquota");
  // Each label takes its name from its field, so DBEdit37 gets lblDBEdit37; renaming a field here
  // renames its label too.
  auto campo = [&](const char* nome, TWinControl* pai, const char* coluna, const char* rotulo) {
    TDBEdit* e = CampoDB(this, nome, pai, ds, coluna);
    RotuloDe(this, std::string("lbl") + nome, e, rotulo);
    return e;
  };
  TWinControl* g = gbDiferencialAliquota;
  DBEdit37 = campo("DBEdit37", g, "ALIQUOTA_ICMS_INTERNO", "Aliq. ICMS Interno");
  Edt_AliquotaEstadoOrigem =
      campo("Edt_AliquotaEstadoOrigem", g, "ALIQUOTA_ESTADO_ORIGEM", "Alíquota Origem");
  DBEdit45 = campo("DBEdit45", g, "DIFERENCIAL_ALIQUOTA", "Diferencial Aliquota");
  DBEditBASEDIFERENCIAL =
      campo("DBEditBASEDIFERENCIAL", g, "BASE_DIFERENCIAL_ALIQUOTA", "Base Cálculo");
  CKLIBERABASEDIF = make<TDBCheckBox>(this, "CKLIBERABASEDIF", g);
  CKLIBERABASEDIF->ValueChecked = "1";
  CKLIBERABASEDIF->ValueUnchecked = "0";
  CKLIBERABASEDIF->Hint = "Alterar o valor da base de cálculo diferencial aliquota";
  CKLIBERABASEDIF->bind(ds, "LIBERA_BASE_DIF_ALIQUOTA");
  Edt_ValorDiferencialAliquota =
      campo("Edt_ValorDiferencialAliquota", g, "VALOR_DIFERENCIAL_ALIQUOTA", "Valor Dif. Alíquota");
  // The difference and its value are computed; the rates and the base open
  // for a CFOP from another state when the tax situation rules run.
  for (TWinControl* c : {static_cast<TWinControl*>(DBEdit37), static_cast<TWinControl*>(DBEdit45),
                         static_cast<TWinControl*>(DBEditBASEDIFERENCIAL),
                         static_cast<TWinControl*>(Edt_ValorDiferencialAliquota)}) {
    c->SetEnabled(false);
    c->Color = clInactiveBorder;
  }
  CKLIBERABASEDIF->SetEnabled(false);

  // The rate is remembered on entry because the row already holds the new one when the exit
  // handler reads it.
  Edt_AliquotaEstadoOrigem->OnEnter = [this](TObject*) {
    aliq_estado_origem_old = N(MainTable, "ALIQUOTA_ESTADO_ORIGEM");
  };
  Edt_AliquotaEstadoOrigem->OnExit = [this](TObject*) {
    aliq_estado_origem_new = N(MainTable, "ALIQUOTA_ESTADO_ORIGEM");
    if (aliq_estado_origem_new == aliq_estado_origem_old) return;
    AtualizaDiferencialAliquota();
    RecalculaDiferencialItem();
  };
  // Unlike the rates, the base has no remembered value, so each exit from it asks for the
  // recalculation.
  DBEditBASEDIFERENCIAL->OnExit = [this](TObject*) {
    AtualizaDiferencialAliquota();
    RecalculaDiferencialItem();
  };
  // A difference typed by hand only refreshes the unit value; calling AtualizaDiferencialAliquota
  // here would overwrite it with the one computed from the rates.
  DBEdit45->OnExit = [this](TObject*) { Valor_Unitario(this); };
  CKLIBERABASEDIF->OnClick = [this](TObject* s) { CKLIBERABASEDIFClick(s); };

  tbDifal = Pagina(this, "tbDifal", PageControl4, "DIFAL");
  TWinControl* p = tbDifal;
  edtDifaBaseCalcUFTermino =
      campo("edtDifaBaseCalcUFTermino", p, "DIFAL_BASE_ICMS_DESTINO", "Base Calc. UF Término");
  edtDifaAliquotaUFDestino =
      campo("edtDifaAliquotaUFDestino", p, "DIFAL_ALIQUOTA_ICMS_DESTINO", "Alíquota UF Término");
  edtDifaAliquotaInterEstadual = campo("edtDifaAliquotaInterEstadual", p,
                                       "DIFAL_ALIQUOTA_INTERESTADUAL", "Alíquota InterEstadual");
  edtAliquotaReducaoUfDest = campo("edtAliquotaReducaoUfDest", p, "DIFAL_ALIQUOTA_REDUCAO_DESTINO",
                                   "Alíq. Redução UF Término");
  edtDifaPercentualPartilha =
      campo("edtDifaPercentualPartilha", p, "DIFAL_PERCENTUAL_PARTILHA", "Percentual Partilha");
  edtDifaPercentualPobreza =
      campo("edtDifaPercentualPobreza", p, "DIFAL_PERCENTUAL_POBREZA", "% Combate Pobreza");
  edtDifaValorICMSInicio =
      campo("edtDifaValorICMSInicio", p, "DIFAL_VALOR_ICMS_INICIO", "Valor ICMS Início");
  edtDifaValorICMSDestino =
      campo("edtDifaValorICMSDestino", p, "DIFAL_VALOR_ICMS_DESTINO", "Valor ICMS Término");
  edtDifaValorCombatePobreza = campo("edtDifaValorCombatePobreza", p, "DIFAL_VALOR_COMBATE_POBREZA",
                                     "Valor Combate Pobreza");
  edtDifaValorCombatePobreza->OnExit = [this](TObject* s) { edtDifaValorCombatePobrezaExit(s); };
  btnCalculoDifal = Botao(this, "btnCalculoDifal", p, "Calcular");
  btnCalculoDifal->OnClick = [this](TObject* s) { btnCalculoDifalClick(s); };
}

bool TF_Nota_Entrada_Detalhe_Item::NotaFechadaDifal() const {
  // Only the first letter counts. An empty situation gives an empty string here, matches none of
  // the three and so leaves the note open.
  const std::string situacao = T(Nota(), "SITUACAO").substr(0, 1);
  return situacao == "C" || situacao == "F" || situacao == "R";
}

void TF_Nota_Entrada_Detalhe_Item::AtualizaDiferencialAliquota() {
  if (NotaFechadaDifal() || !EmEdicao(MainTable)) return;
  // The difference is derived from the two rates in the row, so whatever DIFERENCIAL_ALIQUOTA held
  // before is replaced.
  Define(MainTable, "DIFERENCIAL_ALIQUOTA",
         Variant(CalculaDiferencialAliquota(
             MainTable->FieldByName("ALIQUOTA_ICMS_INTERNO")->Value(),
             MainTable->FieldByName("ALIQUOTA_ESTADO_ORIGEM")->Value())));
  // This has to follow the write above, since the credit box is decided by the difference stored
  // in the row.
  MarcaCreditoDifal();
}

void TF_Nota_Entrada_Detalhe_Item::MarcaCreditoDifal() {
  if (NotaFechadaDifal() || !EmEdicao(MainTable)) return;
  // The box is ticked only when the company's setting allows it and the difference is above zero.
  // Equal rates, or an origin rate that leaves nothing positive, untick it.
  MarcaCredito(cbxDifAliquota,
               MarcaAutomaticaCreditoDifal(Nota()->FieldByName("CODIGO_EMPRESA")->Value()) &&
                   N(MainTable, "DIFERENCIAL_ALIQUOTA") > 0);
}

void TF_Nota_Entrada_Detalhe_Item::CalculaDiferencialItem() {
  CalculaDiferencialAliquotaItem(*Nota(), *MainTable, detalhe_->solicita_boletim_ocorrencia == 1,
                                 CKLIBERABASEDIF->Checked());
}

void TF_Nota_Entrada_Detalhe_Item::RecalculaDiferencialItem() {
  if (NotaFechadaDifal() || !EmEdicao(MainTable)) return;
  // The calculation needs the material, the fiscal classification, the CFOP and the tax situation.
  // While one of them is empty the row keeps the amounts it has, which lets the clerk fill the
  // item in any order.
  for (const char* f : {"CODIGO_MATERIAL", "ID_CLASSIFICACAO_FISCAL", "CODIGO_NATUREZA_OPERACAO",
                        "CODIGO_SITUACAO_TRIBUTARIA"})
    if (T(MainTable, f).empty()) return;
  CalculaDiferencialItem();
}

void TF_Nota_Entrada_Detalhe_Item::CKLIBERABASEDIFClick(TObject*) {
  if (!EmEdicao(MainTable)) return;
  // Unticking recalculates before LiberaCampo runs, so CanFocus still tells whether the base was
  // open up to this click. Swapping the two lines would make the test see the state LiberaCampo
  // leaves.
  if (!CKLIBERABASEDIF->Checked() && DBEditBASEDIFERENCIAL->CanFocus()) CalculaDiferencialItem();
  LiberaCampo(DBEditBASEDIFERENCIAL, CKLIBERABASEDIF);
}

void TF_Nota_Entrada_Detalhe_Item::ConfiguraAbaDifal() {
  const std::string cfop = T(MainTable, "CODIGO_NATUREZA_OPERACAO");
  // The first digit of the CFOP tells the origin: 2 is an entry from another state and 3 one from
  // abroad. So 2102 and 3102 show the page, while 1102 or an empty code hides and disables it.
  const bool outroEstado = !cfop.empty() && (cfop[0] == '2' || cfop[0] == '3');
  tbDifal->TabVisible = outroEstado;
  tbDifal->SetEnabled(outroEstado);
}

void TF_Nota_Entrada_Detalhe_Item::tbDifalShow(TObject*) {
  // The focus is taken only if the field can receive it, as SetFocus on a hidden or disabled
  // control raises an error in the VCL.
  if (edtDifaBaseCalcUFTermino->CanFocus()) edtDifaBaseCalcUFTermino->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Item::CalculaDifalPartilha() {
  TQuery* item = MainTable;
  // The button can be pressed on a row that is only being browsed, so the row goes into edit
  // before the split is handed to it.
  if (!EmEdicao(item)) item->Edit();
  const PartilhaDifal resultado =
      CalculaPartilhaDifal(*Nota(), *item, detalhe_->solicita_boletim_ocorrencia == 1);
  InformaPartilhaDifal(resultado, edtDifaAliquotaUFDestino);
}

void TF_Nota_Entrada_Detalhe_Item::btnCalculoDifalClick(TObject* Sender) {
  CalculaDifalPartilha();
  // Pressing the button does not leave the poverty-fund field after the new amounts arrive, so its
  // exit handler is called by hand.
  edtDifaValorCombatePobrezaExit(Sender);
}

// The poverty-fund amount leaves the PIS/COFINS bases of a supplier with
// the injunction, as the highlighted ICMS does.
void TF_Nota_Entrada_Detalhe_Item::edtDifaValorCombatePobrezaExit(TObject*) {
  if (LiminarExcluirIcmsBasePis(Nota()->FieldByName("CODIGO_FORNECEDOR")->Value()) != 1 ||
      N(MainTable, "VALOR_ICMS_DESTACADO_NFE") <= 0)
    return;
  // The PIS/COFINS base is always asked for, but a value only while its own box is unticked, which
  // spares an amount the clerk released. With PIS released and COFINS not, the last two flags are
  // false and true.
  RecalculaTributos(false, false, true, !chkLiberadoPIS->Checked(), !chkLiberadoCOFINS->Checked());
}

}  // namespace vorta
