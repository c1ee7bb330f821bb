// The codes that decide an item's taxes: the CFOP, which must be an entry
// code of the right kind for the two states and brings the PIS/COFINS
// credit base and type, and the ICMS, IPI and PIS/COFINS situations, each
// checked and applied when its edit is left; and the credit boxes of the
// "Estoque" group, which take a tax out of (or add it to) the stock cost.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "incoming/RegrasItemNotaEntrada.h"
#include "incoming/RegrasPisCofinsItem.h"
#include "incoming/SqlItemEntrada.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

using namespace item_entrada;

namespace {

// The PIS/COFINS situation's defaults under the company's regime (the
// non-cumulative rates unless the company says cumulative).
bool ForaDoBrasil() { return ValorOuZero(ValorConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860; }

}  // namespace

// Edits are wired in pairs: OnEnter keeps the value the field had before typing, and OnExit
// compares the new value with it to decide what must be reset or recalculated. Dropping an OnEnter
// would leave its OnExit comparing against a stale value from an earlier visit.
void TF_Nota_Entrada_Detalhe_Item_Novo::LigaCodigos() {
  DBEdit18->OnEnter = [this](TObject* s) { DBEdit18Enter(s); };
  DBEdit18->OnExit = [this](TObject* s) { DBEdit18Exit(s); };
  DBEdit20->OnEnter = [this](TObject* s) { DBEdit20Enter(s); };
  DBEdit20->OnExit = [this](TObject* s) { DBEdit20Exit(s); };
  DBEdit20->OnKeyPress = [this](TObject* s, TChar& Key) { DBEdit20KeyPress(s, Key); };
  DBEdit38->OnEnter = [this](TObject* s) { DBEdit38Enter(s); };
  DBEdit38->OnExit = [this](TObject* s) { DBEdit38Exit(s); };
  DBEdit51->OnEnter = [this](TObject* s) { DBEdit51Enter(s); };
  DBEdit51->OnExit = [this](TObject* s) { DBEdit51Exit(s); };
  // The freight's old value is taken inline; DBEdit46Exit needs it to tell a real change from a
  // mere pass through the edit.
  DBEdit46->OnEnter = [this](TObject*) { valor_frete_Old = Numero(MainTable, "VALOR_FRETE"); };
  DBEdit46->OnExit = [this](TObject* s) { DBEdit46Exit(s); };
  cbIcms->OnClick = [this](TObject* s) { cbIcmsClick(s); };
  cbIpi->OnClick = [this](TObject* s) { cbIpiClick(s); };
  cbPis->OnClick = [this](TObject* s) { cbPisClick(s); };
  cbCofins->OnClick = [this](TObject* s) { cbCofinsClick(s); };
  CBICMSST->OnClick = [this](TObject* s) { CBICMSSTClick(s); };
  cbxDifAliquota->OnClick = [this](TObject* s) { cbxDifAliquotaClick(s); };
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Enter(TObject*) {
  Cfop_Old = Numero(MainTable, "CODIGO_NATUREZA_OPERACAO");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Enter(TObject*) {
  // Kept as text because the leading zeros count: "090" and "90" would compare as different codes.
  sit_trib_Old = Texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA");
}

// The ICMS situation is a number written with its leading zeros.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20KeyPress(TObject*, TChar& Key) {
  // Only digits and backspace (8) pass; setting Key to 0 drops the keystroke.
  if (!((Key >= u'0' && Key <= u'9') || Key == 8)) Key = 0;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Enter(TObject*) {
  sitTribIPIOld = Texto(MainTable, "SITUACAO_TRIBUTARIA_IPI");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Enter(TObject*) {
  // Only the PIS code is remembered, since DBEdit51Exit copies it to COFINS and one comparison
  // serves both taxes.
  sit_trib_pis_cofins_old = Texto(MainTable, "SITUACAO_TRIBUTARIA_PIS");
}

// The credit boxes share one handler, so Sender must be passed on: cbCreditoClick finds the field
// to write from the box itself.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbIcmsClick(TObject* Sender) { cbCreditoClick(Sender); }
void TF_Nota_Entrada_Detalhe_Item_Novo::cbIpiClick(TObject* Sender) { cbCreditoClick(Sender); }
void TF_Nota_Entrada_Detalhe_Item_Novo::cbPisClick(TObject* Sender) { cbCreditoClick(Sender); }
void TF_Nota_Entrada_Detalhe_Item_Novo::cbCofinsClick(TObject* Sender) { cbCreditoClick(Sender); }
void TF_Nota_Entrada_Detalhe_Item_Novo::CBICMSSTClick(TObject* Sender) { cbCreditoClick(Sender); }
void TF_Nota_Entrada_Detalhe_Item_Novo::cbxDifAliquotaClick(TObject* Sender) {
  cbCreditoClick(Sender);
}

// Checks run from the general to the specific: filled in, accepted as an entry code, present in
// the table, then fitting the two states. The unit value is recalculated last, because the CFOP's
// credits may have changed the item by then.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit(TObject*) {
  TQuery* item = MainTable;
  TQuery* nota = Nota();
  // Declared before the first check so that HabilitaAbaDifal runs on every way out of the handler,
  // the early ones included.
  ScopeExit aoSair([this] { HabilitaAbaDifal(); });
  CFOP_new = Numero(item, "CODIGO_NATUREZA_OPERACAO");
  if (Trim(DBEdit18->Text()).empty()) {
    Define(item, "CODIGO_NATUREZA_OPERACAO", Variant());
    Abort();
  }
  const Variant cfop = item->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value();
  const std::string textoCfop = Texto(item, "CODIGO_NATUREZA_OPERACAO");
  const bool foraDoBrasil = ForaDoBrasil();
  // The entry check and the credit base lookup apply only to a company in Brazil; the existence
  // check further down applies to both.
  if (!foraDoBrasil) {
    if (!ValidaCFOPEntrada(CFOP_new)) {
      if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
      Abort();
    }
    auto creditos = AbreQuery(kSqlBaseCreditoCFOPItem, {{"CFOP", Variant(textoCfop)}});
    // The fourth argument tells whether the code really changed: going from 1102 to 2102 passes
    // true, while leaving the edit with 1102 untouched passes false.
    AplicaCreditosCFOPItemEntrada(*item, *creditos, textoCfop, Cfop_Old != CFOP_new, DBEdit18);
  }
  auto natureza = AbreQuery(kSqlNaturezaItem, {{"CFOP", Variant(textoCfop)}});
  if (natureza->IsEmpty()) Recusa("CFOP inexistente !", mtError, DBEdit18);
  // On a freight note (EH_FRETE = 1) neither the state rules nor the description below apply; the
  // code only has to exist.
  if (Numero(nota, "EH_FRETE") != 1) {
    // A company outside Brazil keeps any CFOP; it is still named.
    if (!foraDoBrasil) {
      const std::string tipo = Texto(natureza.get(), "TIPO_NATUREZA");
      const std::string ufEmpresa = Texto(nota, "UF_EMPRESA");
      const std::string ufOrigem = Texto(nota, "UF_CLIENTE_FORNECEDOR");
      // The type must match the two states: company SP and supplier SP need "DE", SP and MG need
      // "FE", and a supplier in "EX" needs "EI". The last test leaves out "EX" because that origin
      // also differs from the company's state and would otherwise be asked for "FE" as well.
      if (ufEmpresa == ufOrigem && tipo != "DE")
        Recusa("Não pode utilizar este CFOP, pois não é de Dentro do Estado!", mtError, DBEdit18);
      if (ufOrigem == "EX" && tipo != "EI")
        Recusa("Não pode utilizar esta CFOP, pois não é Exportação/Importação !", mtError,
               DBEdit18);
      if (ufEmpresa != ufOrigem && tipo != "FE" && ufOrigem != "EX")
        Recusa("Não pode utilizar este CFOP, pois não é Fora do Estado!", mtError, DBEdit18);
    }
    Define(item, "DESCRICAO_NATUREZA_OPERACAO", natureza->FieldByName("NOME")->Value());
  }
  (void)cfop;
  Valor_Unitario(this);
}

// An empty code only clears its description and skips everything else. Otherwise the code is
// validated first, and then its description, tax type, values and enabled fields follow from it.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Exit(TObject*) {
  TQuery* item = MainTable;
  if (Trim(DBEdit20->Text()).empty()) {
    Define(item, "DESCRICAO_SITUACAO_TRIBUTARIA", Variant());
    return;
  }
  sit_trib_New = Texto(item, "CODIGO_SITUACAO_TRIBUTARIA");
  const bool mudou = sit_trib_New != sit_trib_Old;
  // A new code cancels the release given for the old one. This comes before the validation, which
  // receives the same check box.
  if (mudou) ReiniciaLiberacao(chkLiberadoICMS);
  // Code "090" skips the validator when the entry category is an ICMS transfer or has a special
  // regime; any other code, or "090" in another category, goes through it.
  const bool guarda = (Numero(Q_Categoria, "NOTA_TRANSFERENCIA_ICMS") == 1 ||
                       Numero(Q_Categoria, "POSSUI_REGIME_ESPECIAL") == 1) &&
                      sit_trib_New == "090";
  if (guarda) {
    if (!vImpostoEntradaAutomatico) {
      vHabilitaCheck = true;
      Habilita(DBEdit4, true);
      Habilita(DBEdit43, true);
    }
  } else if (!ValidaSituacaoTributariaICMS(
                 sit_trib_New, false, DBEdit4, Numero(Q_Categoria, "NOTA_TRANSFERENCIA_ICMS"),
                 DBEdit44, chkLiberadoICMS, Texto(Nota(), "SEQUENCIAL_CATEGORIA_ENTRADA"),
                 Numero(Q_Categoria, "POSSUI_REGIME_ESPECIAL"))) {
    // A refused code sends the user back to the ICMS tab and nothing below is applied. A company
    // outside Brazil carries on with the code, but with vHabilitaCheck off.
    vHabilitaCheck = false;
    if (!ForaDoBrasil()) {
      PageControl4->SetActivePage(tsICMS);
      if (DBEdit20->CanFocus()) DBEdit20->SetFocus();
      return;
    }
  }
  HabilitaCamposDesoneracao(Edt_AliquotaDesoneracao, Edt_ValorDesoneracao,
                            chkLiberadaValorDesoneracao,
                            Numero(Q_Categoria, "POSSUI_REGIME_ESPECIAL"));
  Define(item, "DESCRICAO_SITUACAO_TRIBUTARIA",
         BuscaValorCampo("Vorta_fis.Situacao_tributaria", "descricao", "codigo_situacao_tributaria",
                         Variant(sit_trib_New)));
  // Must be set before HabilitaIcmsDestacadoNfe, which is given this type at the end of the
  // handler.
  V_Codigo_TipoTributacao = static_cast<int>(
      ValorOuZero(BuscaValorCampo("Vorta_fis.Situacao_tributaria", "codigo_tipo_tributacao",
                                  "codigo_situacao_tributaria", Variant(sit_trib_New))));
  ObservacaoLivrosPelaSituacao(sit_trib_Old, sit_trib_New, !vHabilitaCheck);
  // Cleared only on a change, so passing through the edit again keeps an amount already entered
  // for the same code.
  if (mudou) Define(item, "VALOR_ICMS_DESTACADO_NFE", Variant(0));
  verifica_situacao(sit_trib_New, Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false, false,
                    !chkLiberadoICMS->Checked(), false, false, false, false, false, false, false,
                    false);
  Valor_Unitario(this);
  CalculaDiferencialAliquotaItem();
  HabilitaIcmsDestacadoNfe(V_Codigo_TipoTributacao);
  // A supplier whose injunction takes the ICMS out of the PIS/COFINS bases
  // sees them follow the new code.
  if (mudou && BuscaLiminarExclusaoIcms(Numero(Nota(), "CODIGO_FORNECEDOR")) == 1) {
    // The bases are always redone here, but a PIS or COFINS amount whose release box is ticked is
    // left out of the recalculation.
    Recalculo r;
    r.basePisCofins = true;
    r.valorPis = !chkLiberadoPIS->Checked();
    r.valorCofins = !chkLiberadoCOFINS->Checked();
    Recalcula(r);
  }
  if (mudou) CalculaValorDesoneracao();
}

// Same course as the ICMS situation, but a refusal leaves vHabilitaCheck alone and the unit value
// is not recalculated directly here.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Exit(TObject*) {
  TQuery* item = MainTable;
  sitTribIPINew = Texto(item, "SITUACAO_TRIBUTARIA_IPI");
  if (Trim(DBEdit38->Text()).empty()) {
    Define(item, "DESCRICAO_SITUACAO_IPI", Variant());
    return;
  }
  const bool mudou = sitTribIPINew != sitTribIPIOld;
  if (mudou) ReiniciaLiberacao(chkLiberadoIPI);
  // The validator runs first in the condition, so it is called for a company outside Brazil too;
  // there its refusal simply does not stop the handler.
  if (!ValidaSituacaoTributariaIPI(sitTribIPINew, false, DBEdit5, DBEdit48, chkLiberadoIPI) &&
      !ForaDoBrasil()) {
    PageControl4->SetActivePage(tsIPI);
    if (DBEdit38->CanFocus()) DBEdit38->SetFocus();
    return;
  }
  Define(item, "DESCRICAO_SITUACAO_IPI",
         BuscaValorCampo("VORTA_FIS.SITUACAO_TRIBUTARIA_IPI", "DESCRICAO", "CODIGO_SITUACAO_IPI",
                         Variant(sitTribIPINew)));
  // Only the IPI flags are raised: one for the change, one for a value not released by
  // chkLiberadoIPI. The ICMS and PIS codes are passed as they stand in the item.
  verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), sitTribIPINew,
                    Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, mudou,
                    !chkLiberadoIPI->Checked(), false, false, false, false, false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Exit(TObject*) {
  TQuery* item = MainTable;
  if (Trim(DBEdit51->Text()).empty()) {
    Define(item, "DESCRICAO_SITUACAO_PIS_COFINS", Variant());
    return;
  }
  sit_trib_pis_cofins_new = Texto(item, "SITUACAO_TRIBUTARIA_PIS");
  // One edit serves both taxes, so COFINS takes the PIS code. It is written before the validation
  // and therefore stays in the item even when the code is refused.
  Define(item, "SITUACAO_TRIBUTARIA_COFINS", Variant(sit_trib_pis_cofins_new));
  const bool mudou = sit_trib_pis_cofins_new != sit_trib_pis_cofins_old;
  if (mudou) {
    ReiniciaLiberacao(chkLiberadoPIS);
    ReiniciaLiberacao(chkLiberadoCOFINS);
  }
  if (!ValidaSituacaoTributariaPISCOFINS(sit_trib_pis_cofins_new, false, DBEdit53, DBEdit56,
                                         DBEdit54, DBEdit57, chkLiberadoPIS, chkLiberadoCOFINS) &&
      !ForaDoBrasil()) {
    PageControl4->SetActivePage(tsPISCOFINS);
    if (DBEdit51->CanFocus()) DBEdit51->SetFocus();
    return;
  }
  bool credita = false;
  // credita is filled by the call and used only when it returns true. The situation then decides
  // the credit: both fields get the same 1 or 0, and their boxes are locked against a manual
  // choice.
  if (AplicaSituacaoPisCofinsItem(*item, Nota()->FieldByName("CODIGO_EMPRESA")->Value(),
                                  sit_trib_pis_cofins_new, mudou, credita)) {
    Define(item, "CREDITA_PIS", Variant(credita ? 1 : 0));
    Define(item, "CREDITA_COFINS", Variant(credita ? 1 : 0));
    cbPis->SetEnabled(false);
    cbCofins->SetEnabled(false);
  }
  verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"),
                    Texto(item, "SITUACAO_TRIBUTARIA_IPI"), sit_trib_pis_cofins_new, false, false,
                    false, false, false, mudou, false, !chkLiberadoPIS->Checked(),
                    !chkLiberadoCOFINS->Checked(), false, false);
}

// Total and unit value are refreshed before the taxes. With freight going from 100 to 120 the
// releases are reset and the taxes recalculated as changed; with 100 left as it was, the releases
// stay and RecalculaImpostos still runs, with false.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Exit(TObject*) {
  if (!PodeSair(DBEdit46)) return;
  Valor_Total(this);
  Valor_Unitario(this);
  valor_frete_New = Numero(MainTable, "VALOR_FRETE");
  const bool mudou = valor_frete_New != valor_frete_Old;
  if (mudou) ReiniciaSeisLiberacoes();
  RecalculaImpostos(mudou);
}

// The box's own DataField names the field to write, so another credit box needs only that property
// and an OnClick that leads here. A box without a DataField, or a Sender that is not a
// TDBCheckBox, is ignored.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbCreditoClick(TObject* Sender) {
  if (!EmEdicao(MainTable)) return;
  auto* box = dynamic_cast<TDBCheckBox*>(Sender);
  if (!box || box->DataField().empty()) return;
  // The field is written before Valor_Unitario runs, so that the recalculation sees the new credit
  // choice.
  Define(MainTable, box->DataField().c_str(), Variant(box->Checked() ? 1 : 0));
  Valor_Unitario(this);
}

}  // namespace vorta
