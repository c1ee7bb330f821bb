// The item's CFOP and its ICMS on the earlier item form: the CFOP must be an
// entry code of the kind the note's two states ask for and brings the
// PIS/COFINS credit base and type; the ICMS situation opens or locks the
// rate and value; the rate, reduction, base, deferral and the ICMS the
// supplier highlighted each ask the situation rules to recompute. Also the
// books' observation group, the stock-credit boxes and the box that leaves
// the note's discount out of the tax bases.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "incoming/PesquisasTributosItem.h"
#include "incoming/RegrasItemNotaEntrada.h"
#include "incoming/SqlItemEntrada.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item/Tributos.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

using namespace tributos_item;

namespace {

// The chosen code into the item, then the edit's own exit.
template <class Saida>
void Escolhe(TQuery* item, const char* campo, const Variant& codigo, Saida saida) {
  // A null code means nothing was chosen in the search: the item is neither put into edit nor
  // changed, and the exit does not run.
  if (codigo.IsNull()) return;
  if (!EmEdicao(item)) item->Edit();
  // Written before `saida` runs, because the exits read the code back from the item.
  item->FieldByName(campo)->SetValue(codigo);
  saida();
}

}  // namespace

// The exit is called directly after the choice, so a code picked from the search goes through the
// same checks as a typed one.
void TF_Nota_Entrada_Detalhe_Item::b_cfopClick(TObject* Sender) {
  if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
  Escolhe(MainTable, "CODIGO_NATUREZA_OPERACAO", PesquisaCfopEntradaItem(Nota()),
          [&] { DBEdit18Exit(Sender); });
}

// The code is checked in stages: blank, valid as an entry code, present in the table, then fitting
// the states. Only a code that gets through reaches Valor_Unitario, which recomputes the item with
// it.
void TF_Nota_Entrada_Detalhe_Item::DBEdit18Exit(TObject*) {
  TQuery* item = MainTable;
  TQuery* nota = Nota();
  // The DIFAL page follows the CFOP however the exit ends.
  ScopeExit difal([this] { ConfiguraAbaDifal(); });
  // Read before the credit rules run, since they are told whether the code differs from Cfop_Old.
  // This method does not move Cfop_Old itself.
  CFOP_new = N(item, "CODIGO_NATUREZA_OPERACAO");
  // Abort raises a silent exception, so neither the checks nor Valor_Unitario run for a blank
  // code; the field is emptied first so that no blanks remain in it.
  if (Trim(DBEdit18->Text()).empty()) {
    if (EmEdicao(item)) Define(item, "CODIGO_NATUREZA_OPERACAO", Variant());
    Abort();
  }
  const std::string cfop = T(item, "CODIGO_NATUREZA_OPERACAO");
  const bool exterior = Exterior();
  // The company abroad skips both the entry-code check and the PIS/COFINS credits, but its code
  // must still exist in the table queried below.
  if (!exterior) {
    if (!ValidaCFOPEntrada(CFOP_new)) {
      if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
      Abort();
    }
    TQuery* creditos = Q_BaseCreditoCFOP;
    creditos->Close();
    creditos->ParamByName("CFOP").SetValue(Variant(cfop));
    creditos->Open();
    AplicaCreditosCFOPItemEntrada(*item, *creditos, cfop, Cfop_Old != CFOP_new, DBEdit18);
  }
  if (!item->FieldByName("CODIGO_NATUREZA_OPERACAO")->IsNull()) {
    auto natureza = AbreQuery(kSqlNaturezaItem, {{"CFOP", Variant(cfop)}});
    if (natureza->IsEmpty()) Recusa("CFOP inexistente !", mtError, DBEdit18);
    // A freight note is exempt from the state checks, and its item does not get the CFOP
    // description here either.
    if (N(nota, "EH_FRETE") == 0) {
      const std::string tipo = T(natureza.get(), "TIPO_NATUREZA");
      const std::string ufEmpresa = T(nota, "UF_EMPRESA");
      const std::string ufOrigem = T(nota, "UF_CLIENTE_FORNECEDOR");
      // With company SP, a supplier in SP needs type "DE", one in MG needs "FE", and one marked
      // "EX" needs "EI". The three tests do not overlap, so at most one message applies.
      if (!exterior && ufEmpresa == ufOrigem && tipo != "DE")
        Recusa("Não pode utilizar este CFOP, pois não é de Dentro do Estado!", mtError, DBEdit18);
      if (!exterior && ufOrigem == "EX" && tipo != "EI")
        Recusa("Não pode utilizar esta CFOP, pois não é Exportação/Importação !", mtError,
               DBEdit18);
      // "EX" also differs from the company's state, so it is excluded here; without that a correct
      // import code of type "EI" would be refused as not being out of state.
      if (!exterior && ufEmpresa != ufOrigem && tipo != "FE" && ufOrigem != "EX")
        Recusa("Não pode utilizar este CFOP, pois não é Fora do Estado!", mtError, DBEdit18);
      if (!EmEdicao(item)) item->Edit();
      Define(item, "DESCRICAO_NATUREZA_OPERACAO", natureza->FieldByName("NOME")->Value());
    }
  }
  Valor_Unitario(this);
}

void TF_Nota_Entrada_Detalhe_Item::b_STributariaClick(TObject* Sender) {
  if (DBEdit20->CanFocus()) DBEdit20->SetFocus();
  Escolhe(MainTable, "CODIGO_SITUACAO_TRIBUTARIA", PesquisaSituacaoICMSItem(),
          [&] { DBEdit20Exit(Sender); });
}

// The ICMS situation is a number written with its leading zeros.
void TF_Nota_Entrada_Detalhe_Item::DBEdit20KeyPress(TObject*, TChar& Key) {
  // Setting Key to 0 swallows the keystroke; 8 is backspace, let through so that digits can be
  // erased.
  if (!((Key >= u'0' && Key <= u'9') || Key == 8)) Key = 0;
}

// The new situation is validated before the item is touched beyond the release box. Then come its
// description and type, the books' observation, the ICMS, the unit value and the differential. The
// observation step depends on the rate edit's state, so it cannot move ahead of the validation.
void TF_Nota_Entrada_Detalhe_Item::DBEdit20Exit(TObject*) {
  TQuery* item = MainTable;
  TQuery* nota = Nota();
  // A blank situation only loses its description; no rule is asked to recompute and the tax type
  // stays as it was.
  if (Trim(DBEdit20->Text()).empty()) {
    if (EmEdicao(item)) Define(item, "DESCRICAO_SITUACAO_TRIBUTARIA", Variant());
    return;
  }
  const std::string anterior = sit_trib_Old;
  sit_trib_New = T(item, "CODIGO_SITUACAO_TRIBUTARIA");
  const bool mudou = sit_trib_New != anterior;
  // Done before the recomputation below, which reads the box to decide whether the ICMS may be
  // recalculated.
  if (mudou) ReiniciaLiberacao(chkLiberadoICMS);
  const double transferencia = N(Q_Categoria, "NOTA_TRANSFERENCIA_ICMS");
  // This case bypasses ValidaSituacaoTributariaICMS altogether and opens the rate and base edits
  // itself.
  if (transferencia == 1 && sit_trib_New == "090") {
    // A transfer carries its ICMS on "090", whatever that situation's type.
    for (TWinControl* e :
         {static_cast<TWinControl*>(DBEdit4), static_cast<TWinControl*>(DBEdit43)}) {
      e->SetEnabled(true);
      e->Color = clWindow;
    }
    chkLiberadoICMS->SetEnabled(true);
  } else if (!ValidaSituacaoTributariaICMS(sit_trib_New, false, DBEdit4, transferencia, DBEdit44,
                                           chkLiberadoICMS, T(nota, "SEQUENCIAL_CATEGORIA_ENTRADA"),
                                           0) &&
             !Exterior()) {
    // The page is brought forward first because an edit on a hidden page cannot take the focus.
    // For a company abroad a failed validation does not stop here and the exit goes on.
    PageControl4->SetActivePage(tsICMS);
    if (DBEdit20->CanFocus()) DBEdit20->SetFocus();
    return;
  }
  if (!EmEdicao(item)) item->Edit();
  Define(item, "DESCRICAO_SITUACAO_TRIBUTARIA",
         BuscaValorCampo("VORTA_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO", "CODIGO_SITUACAO_TRIBUTARIA",
                         Variant(sit_trib_New)));
  // Kept before being overwritten: the observation step needs both types to see whether the item
  // moved into or out of type 1.
  const int tipoAnterior = V_CodigoTipoTributacao;
  V_CodigoTipoTributacao = static_cast<int>(
      ValorOuZero(BuscaValorCampo("VORTA_FIS.SITUACAO_TRIBUTARIA", "CODIGO_TIPO_TRIBUTACAO",
                                  "CODIGO_SITUACAO_TRIBUTARIA", Variant(sit_trib_New))));

  AplicaObservacaoLivros(DBEdit4, anterior, tipoAnterior, V_CodigoTipoTributacao, mudou);
  // A highlighted ICMS belongs to the situation it was entered under, so a change clears it before
  // anything is recomputed.
  if (mudou) Define(item, "VALOR_ICMS_DESTACADO_NFE", Variant(0));

  const std::string ipi = T(item, "SITUACAO_TRIBUTARIA_IPI");
  const std::string pis = T(item, "SITUACAO_TRIBUTARIA_PIS");
  verifica_situacao(sit_trib_New, ipi, pis, false, false, !chkLiberadoICMS->Checked(), false, false,
                    false, false, false, false, false);
  Valor_Unitario(this);
  CalculaDiferencialItem();
  HabilitaIcmsDestacado(V_CodigoTipoTributacao);
  // A second pass for suppliers where the injunction lookup answers 1. It leaves the ICMS flag off
  // and asks for PIS and COFINS, each unless its own box is checked, after the first pass has
  // settled the ICMS.
  if (mudou && LiminarExcluirIcmsBasePis(nota->FieldByName("CODIGO_FORNECEDOR")->Value()) == 1)
    verifica_situacao(sit_trib_New, ipi, pis, false, false, false, false, false, true, true,
                      !chkLiberadoPIS->Checked(), !chkLiberadoCOFINS->Checked(), false);
}

// Unlike the reduction's exit, this one does not ask for the ICMS base again: a new rate changes
// the value but not what it is applied to.
void TF_Nota_Entrada_Detalhe_Item::DBEdit4Exit(TObject*) {
  TQuery* item = MainTable;
  Valor_Unitario(this);
  // Read after Valor_Unitario, so the comparison uses the rate as that call left it. Going from 18
  // to 12 restarts the ICMS release box, while leaving the edit unchanged keeps it.
  aliq_New = N(item, "ICMS");
  if (aliq_New != aliq_Old) ReiniciaLiberacao(chkLiberadoICMS);
  verifica_situacao(T(item, "CODIGO_SITUACAO_TRIBUTARIA"), T(item, "SITUACAO_TRIBUTARIA_IPI"),
                    T(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, !chkLiberadoICMS->Checked(),
                    false, false, false, false, false, false, false);
  // Repeated after the recomputation so that a transfer on "090" ends with its rate and base edits
  // open, as DBEdit20Exit leaves them.
  if (N(Q_Categoria, "NOTA_TRANSFERENCIA_ICMS") == 1 &&
      T(item, "CODIGO_SITUACAO_TRIBUTARIA") == "090") {
    for (TWinControl* e :
         {static_cast<TWinControl*>(DBEdit4), static_cast<TWinControl*>(DBEdit43)}) {
      e->SetEnabled(true);
      e->Color = clWindow;
    }
    chkLiberadoICMS->SetEnabled(true);
  }
}

// The reduction changes the base itself, so base and value are both requested, each held back when
// its own release box is checked.
void TF_Nota_Entrada_Detalhe_Item::DBEdit16Exit(TObject*) {
  TQuery* item = MainTable;
  aliq_red_New = N(item, "REDUCAO_ICMS");
  if (aliq_red_New != aliq_red_Old) ReiniciaLiberacao(chkLiberadoICMS);
  verifica_situacao(T(item, "CODIGO_SITUACAO_TRIBUTARIA"), T(item, "SITUACAO_TRIBUTARIA_IPI"),
                    T(item, "SITUACAO_TRIBUTARIA_PIS"), false, !chkLiberadaBaseICMS->Checked(),
                    !chkLiberadoICMS->Checked(), false, false, false, false, false, false, false);
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit43Exit(TObject*) {
  TQuery* item = MainTable;
  base_New = N(item, "BASE_CALCULO_ICMS");
  const bool mudou = base_New != base_Old;
  // PIS and COFINS can depend on the ICMS base, so their release boxes restart together with the
  // ICMS one.
  if (mudou)
    for (TDBCheckBox* b : {chkLiberadoICMS, chkLiberadoPIS, chkLiberadoCOFINS})
      ReiniciaLiberacao(b);
  // The base flag stays false so the figure just typed is not calculated over. PIS and COFINS are
  // asked for only when the base really changed.
  verifica_situacao(T(item, "CODIGO_SITUACAO_TRIBUTARIA"), T(item, "SITUACAO_TRIBUTARIA_IPI"),
                    T(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, !chkLiberadoICMS->Checked(),
                    false, false, mudou, false, mudou, mudou, false);
  // On an item still being inserted the differential is not calculated from here.
  if (item->State() == dsEdit) CalculaDiferencialItem();
}

// No old value is compared here: each exit asks for the ICMS again unless its release box is
// checked.
void TF_Nota_Entrada_Detalhe_Item::edtIcmsDiferidoExit(TObject*) {
  TQuery* item = MainTable;
  verifica_situacao(T(item, "CODIGO_SITUACAO_TRIBUTARIA"), T(item, "SITUACAO_TRIBUTARIA_IPI"),
                    T(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, !chkLiberadoICMS->Checked(),
                    false, false, false, false, false, false, false);
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit44Exit(TObject*) {
  valor_icms_new = N(MainTable, "VALOR_ICMS_NFE");
  if (valor_icms_new != valor_icms_old) AtualizaIcmsDestacado();
}

void TF_Nota_Entrada_Detalhe_Item::Edt_ValorIcmsDestacadoNfeExit(TObject*) {
  TQuery* item = MainTable;
  Valor_Icms_Destacado_Nfe_New = N(item, "VALOR_ICMS_DESTACADO_NFE");
  // Passing through the edit without changing it must not recompute PIS and COFINS. When it did
  // change, the ICMS flags stay off, since only the taxes that depend on the highlighted amount
  // are affected.
  if (Valor_Icms_Destacado_Nfe_New == Valor_Icms_Destacado_Nfe_Old) return;
  verifica_situacao(T(item, "CODIGO_SITUACAO_TRIBUTARIA"), T(item, "SITUACAO_TRIBUTARIA_IPI"),
                    T(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, false, false, true,
                    false, !chkLiberadoPIS->Checked(), !chkLiberadoCOFINS->Checked(), false);
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit44Change() {
  // The clerk's own typing is taken when the edit is left.
  if (!executaVerificaSituacao || !EmEdicao(MainTable) || DBEdit44->Focused()) return;
  // A change arriving in the middle of a recomputation is only marked as pending, which keeps
  // verifica_situacao from being entered again through its own writes.
  if (profundidadeSituacao_ > 0 || atualizandoDestacado_)
    destacadoPendente_ = true;
  else
    AtualizaIcmsDestacado();
}

void TF_Nota_Entrada_Detalhe_Item::AtualizaIcmsDestacado() {
  TQuery* item = MainTable;
  // The second test stops re-entry: the recomputation below can change DBEdit44 and lead back
  // here.
  if (!EmEdicao(item) || atualizandoDestacado_) return;
  atualizandoDestacado_ = true;
  // The mark is lifted even when the recomputation raises; left set, it would make every later
  // update return at once.
  ScopeExit fim([this] { atualizandoDestacado_ = false; });
  // A taxed situation highlights the ICMS the item carries.
  if (V_CodigoTipoTributacao == 1)
    Define(item, "VALOR_ICMS_DESTACADO_NFE", item->FieldByName("VALOR_ICMS_NFE")->Value());
  const bool liminar =
      LiminarExcluirIcmsBasePis(Nota()->FieldByName("CODIGO_FORNECEDOR")->Value()) == 1;
  verifica_situacao(T(item, "CODIGO_SITUACAO_TRIBUTARIA"), T(item, "SITUACAO_TRIBUTARIA_IPI"),
                    T(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, false, false, liminar,
                    false, !chkLiberadoPIS->Checked(), !chkLiberadoCOFINS->Checked(), false);
}

void TF_Nota_Entrada_Detalhe_Item::HabilitaObservacaoLivros(bool habilita) {
  for (TDBEdit* e :
       {DBEditObsAliq, DBEditCSTOBS, DBEditObsAliqRed, DBEditObsBase, DBEditObsValor}) {
    e->SetEnabled(habilita);
    e->Color = habilita ? clWindow : clMenu;
  }
  b_cst_obsicms->SetEnabled(habilita);
  // Enabling writes nothing to the item. Disabling also clears what the edits held, so that a
  // locked group leaves no observation behind to be printed.
  if (habilita) return;
  DBText20ObsCst->SetText("");
  TQuery* item = MainTable;
  if (!EmEdicao(item)) return;
  for (const char* f :
       {"IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_VALOR_ICMS", "IMPRIME_OBS_BASE_CALCULO_ICMS",
        "IMPRIME_OBS_ALIQUOTA_REDUCAO", "IMPRIME_OBS_LIVROS"})
    Define(item, f, Variant(0));
  // The situation is a code and not a figure, so it is emptied instead of set to 0.
  Define(item, "IMPRIME_OBS_CST_ICMS_NOTA", Variant());
}

// The books' observation carries the supplier's ICMS when the item takes
// none of its own: it is offered only while the rate edit is locked.
void TF_Nota_Entrada_Detalhe_Item::AplicaObservacaoLivros(TWinControl* aliquota,
                                                          const std::string& anterior,
                                                          int tipoAnterior, int tipoNovo,
                                                          bool mudou) {
  // The box stays closed on an F note whatever the rate edit's state, and the item's observation
  // fields are left alone.
  if (T(Nota(), "SITUACAO") == "F") {
    dbCheckImprimeObsLivros->SetEnabled(false);
    return;
  }
  const bool semAliquota = !aliquota->Enabled();
  dbCheckImprimeObsLivros->SetEnabled(semAliquota);
  if (!mudou) return;
  // The blank case comes first because its previous type is -1, which would otherwise match the
  // second case when the new type is 1. Moving from another type to 1 sets the box from the rate
  // edit, so an open rate unchecks it; leaving type 1 keeps the box and only brings the edits in
  // line with it.
  if (anterior.empty())
    dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
  else if (tipoAnterior != 1 && tipoNovo == 1)
    dbCheckImprimeObsLivros->SetChecked(semAliquota);
  else if (tipoAnterior == 1 && tipoNovo != 1)
    dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
}

void TF_Nota_Entrada_Detalhe_Item::dbCheckImprimeObsLivrosClick(TObject*) {
  // A click raised while the form is hidden must not clear the observation fields of the item.
  if (!Visible()) return;
  HabilitaObservacaoLivros(dbCheckImprimeObsLivros->Checked());
}

void TF_Nota_Entrada_Detalhe_Item::b_cst_obsicmsClick(TObject* Sender) {
  if (DBEditCSTOBS->CanFocus()) DBEditCSTOBS->SetFocus();
  Escolhe(MainTable, "IMPRIME_OBS_CST_ICMS_NOTA", PesquisaSituacaoICMSItem(),
          [&] { DBEditCSTOBSExit(Sender); });
}

void TF_Nota_Entrada_Detalhe_Item::DBEditCSTOBSExit(TObject*) {
  TQuery* item = MainTable;
  // The description is emptied along with the code, then Abort ends the exit before the lookup.
  if (Trim(DBEditCSTOBS->Text()).empty()) {
    if (EmEdicao(item)) Define(item, "DESC_CST_OBS_ICMS", Variant());
    Abort();
  }
  // Looked up before the item enters edit state, so a failing lookup leaves the item as it was.
  const Variant descricao =
      BuscaValorCampo("VORTA_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO", "CODIGO_SITUACAO_TRIBUTARIA",
                      item->FieldByName("IMPRIME_OBS_CST_ICMS_NOTA")->Value());
  if (!EmEdicao(item)) item->Edit();
  Define(item, "DESC_CST_OBS_ICMS", descricao);
}

// One handler serves several boxes, because the field to write is taken from the box that was
// clicked. Any other sender, or an item not being edited, is ignored.
void TF_Nota_Entrada_Detalhe_Item::cbCreditoClick(TObject* Sender) {
  TQuery* item = MainTable;
  auto* box = dynamic_cast<TDBCheckBox*>(Sender);
  if (!box || !EmEdicao(item)) return;
  // Stored as 1 or 0 before Valor_Unitario runs, so the recomputation already works with the new
  // choice.
  Define(item, box->DataField().c_str(), Variant(box->Checked() ? 1 : 0));
  Valor_Unitario(this);
}

void TF_Nota_Entrada_Detalhe_Item::cbNaoConsideraDescontoClick(TObject*) {
  if (!Visible()) return;
  TQuery* item = MainTable;
  // The release boxes belong to the item, so they restart only when it is being edited.
  if (EmEdicao(item))
    for (TDBCheckBox* b : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS,
                           chkLiberadoPIS, chkLiberadoISS})
      ReiniciaLiberacao(b);
  // Every flag is true and no release box is consulted: the discount enters all the tax bases, so
  // figures released earlier no longer hold and are recomputed too.
  verifica_situacao(T(item, "CODIGO_SITUACAO_TRIBUTARIA"), T(item, "SITUACAO_TRIBUTARIA_IPI"),
                    T(item, "SITUACAO_TRIBUTARIA_PIS"), true, true, true, true, true, true, true,
                    true, true, true);
}

}  // namespace vorta
