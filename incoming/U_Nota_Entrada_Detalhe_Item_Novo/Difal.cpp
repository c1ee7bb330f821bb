// The rate difference of an item bought in another state (DIFAL): the
// difference between the destination's internal rate and the origin's, its
// base and value as the database computes them for the item's calculation
// form, the "DIF (+)" credit default, and the "DIFAL" tab's split of the
// destination's ICMS between the two states and the poverty fund.
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "incoming/RegrasDifalItem.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace item_entrada;

// Builds the rate fields on the ICMS tab and the share fields on the DIFAL tab, all bound to the
// item's data source. The local helper pairs each edit with a label named "lb" plus the edit's own
// name, so an edit's label can be found from its name.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaDifal() {
  TDataSource* ds = detalhe_->DS_Item_Entrada;
  auto campo = [&](const char* nome, TWinControl* pai, const char* titulo, const char* f) {
    Rotulo(this, std::string("lb") + nome, pai, titulo);
    return CampoDB(this, nome, pai, ds, f);
  };
  Edt_AliquotaEstadoOrigem =
      campo("Edt_AliquotaEstadoOrigem", tsICMS, "Alíq. Estado Origem", "ALIQUOTA_ESTADO_ORIGEM");
  // The rate is remembered on entry so that leaving the field can tell a change from a mere visit:
  // 12 on entry and 12 on exit stops at the comparison, 12 and then 7 runs both recalculations.
  Edt_AliquotaEstadoOrigem->OnEnter = [this](TObject*) {
    aliq_estado_origem_old = Numero(MainTable, "ALIQUOTA_ESTADO_ORIGEM");
  };
  Edt_AliquotaEstadoOrigem->OnExit = [this](TObject*) {
    aliq_estado_origem_new = Numero(MainTable, "ALIQUOTA_ESTADO_ORIGEM");
    if (aliq_estado_origem_new == aliq_estado_origem_old) return;
    // The difference goes first: it is written into the row, and that same row is then handed to
    // the recalculation.
    AtualizaDiferencialAliquota();
    RecalculaDifal();
  };
  DBEdit37 = campo("DBEdit37", tsICMS, "Alíq. ICMS Interno", "ALIQUOTA_ICMS_INTERNO");
  DBEdit37->OnEnter = [this](TObject*) {
    aliq_icms_interno_old = Numero(MainTable, "ALIQUOTA_ICMS_INTERNO");
  };
  DBEdit37->OnExit = [this](TObject*) {
    aliq_icms_interno_new = Numero(MainTable, "ALIQUOTA_ICMS_INTERNO");
    if (aliq_icms_interno_new == aliq_icms_interno_old) return;
    AtualizaDiferencialAliquota();
    RecalculaDifal();
    // The DIFAL borne enters the unit cost: the figure shown follows the
    // new value at once, not only when another field is left.
    Valor_Unitario(this);
  };
  DBEdit45 = TextoDB(this, "DBEdit45", tsICMS, ds, "DIFERENCIAL_ALIQUOTA");
  DBEditBASEDIFERENCIAL =
      campo("DBEditBASEDIFERENCIAL", tsICMS, "Base Dif. Alíquota", "BASE_DIFERENCIAL_ALIQUOTA");
  // No old value is kept for the base, so both steps run each time this field is left, changed or
  // not.
  DBEditBASEDIFERENCIAL->OnExit = [this](TObject*) {
    AtualizaDiferencialAliquota();
    RecalculaDifal();
  };
  CKLIBERABASEDIF = make<TDBCheckBox>(this, "CKLIBERABASEDIF", tsICMS);
  CKLIBERABASEDIF->ValueChecked = "1";
  CKLIBERABASEDIF->ValueUnchecked = "0";
  // The box is stored as 1 or 0 in the item, while the recalculation reads its state straight from
  // the control through Checked().
  CKLIBERABASEDIF->bind(ds, "LIBERA_BASE_DIF_ALIQUOTA");
  Edt_ValorDiferencialAliquota =
      TextoDB(this, "Edt_ValorDiferencialAliquota", tsICMS, ds, "VALOR_DIFERENCIAL_ALIQUOTA");

  edtDifaBaseCalcUFTermino = campo("edtDifaBaseCalcUFTermino", tbDifal, "Base Calc. UF Término",
                                   "DIFAL_BASE_ICMS_DESTINO");
  edtDifaAliquotaUFDestino = campo("edtDifaAliquotaUFDestino", tbDifal, "Alíquota UF Término",
                                   "DIFAL_ALIQUOTA_ICMS_DESTINO");
  edtDifaPercentualPartilha = campo("edtDifaPercentualPartilha", tbDifal, "Percentual Partilha",
                                    "DIFAL_PERCENTUAL_PARTILHA");
  edtDifaAliquotaReducaoDestino =
      campo("edtDifaAliquotaReducaoDestino", tbDifal, "Alíq. Redução UF Término",
            "DIFAL_ALIQUOTA_REDUCAO_DESTINO");
  edtDifaAliquotaInterestadual = campo("edtDifaAliquotaInterestadual", tbDifal,
                                       "Alíquota InterEstadual", "DIFAL_ALIQUOTA_INTERESTADUAL");
  edtDifaValorIcmsInicio =
      campo("edtDifaValorIcmsInicio", tbDifal, "Valor ICMS Início", "DIFAL_VALOR_ICMS_INICIO");
  edtDifaValorIcmsDestino =
      campo("edtDifaValorIcmsDestino", tbDifal, "Valor ICMS Término", "DIFAL_VALOR_ICMS_DESTINO");
  edtDifaPercentualPobreza =
      campo("edtDifaPercentualPobreza", tbDifal, "% Combate Pobreza", "DIFAL_PERCENTUAL_POBREZA");
  edtDifaValorCombatePobreza = campo("edtDifaValorCombatePobreza", tbDifal, "Valor Combate Pobreza",
                                     "DIFAL_VALOR_COMBATE_POBREZA");
  btnCalculoDifal = Botao(this, "btnCalculoDifal", tbDifal, "Calcular");
  btnCalculoDifal->OnClick = [this](TObject* s) { btnCalculoDifalClick(s); };
}

// Only the first letter of the note's situation counts: C, F, O or R freezes the automatic
// recalculations below. A note with an empty situation is not frozen.
bool TF_Nota_Entrada_Detalhe_Item_Novo::NotaCongelada() const {
  const std::string situacao = Texto(Nota(), "SITUACAO");
  return !situacao.empty() && std::string("CFOR").find(situacao[0]) != std::string::npos;
}

// The first digit of the CFOP decides: 2 is a purchase from another state and 3 one from abroad,
// so 2102 shows the tab and 1102 hides it. An item without a CFOP hides it too.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaAbaDifal() {
  const std::string cfop = Texto(MainTable, "CODIGO_NATUREZA_OPERACAO");
  const bool outroEstado = !cfop.empty() && (cfop[0] == '2' || cfop[0] == '3');
  tbDifal->TabVisible = outroEstado;
  tbDifal->SetEnabled(outroEstado);
}

// Rewrites the difference from the two rates in the row, and only while the item is being edited
// and the note is not frozen. Otherwise it returns silently, so callers may invoke it in any
// state.
void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaDiferencialAliquota() {
  if (NotaCongelada() || !EmEdicao(MainTable)) return;
  Define(MainTable, "DIFERENCIAL_ALIQUOTA",
         Variant(CalculaDiferencialAliquota(
             MainTable->FieldByName("ALIQUOTA_ICMS_INTERNO")->Value(),
             MainTable->FieldByName("ALIQUOTA_ESTADO_ORIGEM")->Value())));
  // The credit flag depends on the sign of the difference just written, so it must be settled
  // after it.
  MarcaCreditoDifal();
}

// The credit is on when the company marks it automatically and the difference is above zero. With
// such a company, a difference of 6 sets the flag to 1 and a difference of 0 sets it back to 0,
// replacing whatever the clerk had chosen.
void TF_Nota_Entrada_Detalhe_Item_Novo::MarcaCreditoDifal() {
  if (NotaCongelada() || !EmEdicao(MainTable)) return;
  const bool credita =
      MarcaAutomaticaCreditoDifal(Nota()->FieldByName("CODIGO_EMPRESA")->Value()) &&
      Numero(MainTable, "DIFERENCIAL_ALIQUOTA") > 0;
  // The flag is written and the unit cost refreshed only when the answer differs from what the row
  // holds, which avoids needless recalculation.
  if ((Numero(MainTable, "CREDITA_DIFERENCIAL_ALIQUOTA") == 1) != credita) {
    Define(MainTable, "CREDITA_DIFERENCIAL_ALIQUOTA", Variant(credita ? 1 : 0));
    Valor_Unitario(this);
  }
}

// The automatic path: it waits quietly until material, fiscal classification, CFOP and tax
// situation are all filled, so a half-typed item raises no message.
void TF_Nota_Entrada_Detalhe_Item_Novo::RecalculaDifal() {
  if (NotaCongelada() || !EmEdicao(MainTable)) return;
  for (const char* f : {"CODIGO_MATERIAL", "ID_CLASSIFICACAO_FISCAL", "CODIGO_NATUREZA_OPERACAO",
                        "CODIGO_SITUACAO_TRIBUTARIA"})
    if (Texto(MainTable, f).empty()) return;
  CalculaDiferencialAliquotaItem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDiferencialAliquotaItem() {
  // The vorta:: prefix is required, because the method bears the same name as the free function
  // and would hide it.
  vorta::CalculaDiferencialAliquotaItem(
      *Nota(), *MainTable, detalhe_->solicita_boletim_ocorrencia == 1, CKLIBERABASEDIF->Checked());
}

// Run on request, so it puts the item into edit mode itself instead of giving up as the automatic
// recalculations do.
void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaPartilhaDifal() {
  TQuery* item = MainTable;
  if (!EmEdicao(item)) item->Edit();
  const PartilhaDifal resultado =
      vorta::CalculaPartilhaDifal(*Nota(), *item, detalhe_->solicita_boletim_ocorrencia == 1);
  InformaPartilhaDifal(resultado, edtDifaAliquotaUFDestino);
}

// The shares are computed first, then the tax situations are checked if the item has a positive
// ICMS highlighted on its NF-e. The flags of that call are positional: the sixth is the one fixed
// to true, and the eighth and ninth are true while the PIS and COFINS release boxes are unchecked.
void TF_Nota_Entrada_Detalhe_Item_Novo::btnCalculoDifalClick(TObject*) {
  CalculaPartilhaDifal();
  if (Numero(MainTable, "VALOR_ICMS_DESTACADO_NFE") > 0)
    verifica_situacao(
        Texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(MainTable, "SITUACAO_TRIBUTARIA_IPI"),
        Texto(MainTable, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, false, false, true, false,
        !chkLiberadoPIS->Checked(), !chkLiberadoCOFINS->Checked(), false, false);
}

}  // namespace vorta
