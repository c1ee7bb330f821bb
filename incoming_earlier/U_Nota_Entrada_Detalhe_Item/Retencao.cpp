// The social-security retention of a service item on the earlier item form:
// whether the item bears it, its tax type and service classification, the
// principal and additional bases and rates, the retentions the database
// computes from them (or the clerk types once released), what suspension
// processes spare, and the totals shown beside them.
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "incoming/RegrasRetencaoPrevidencia.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item/Tributos.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

using tributos_item::DefineSeExiste;
using tributos_item::EmEdicao;
using tributos_item::Numero;

}  // namespace

// Builds the social-security tab from the outside in: page, panels, edits bound to the detail's
// DS_Item_Entrada, then the handlers. The last call locks the tab and touches buttons, labels,
// panels and sheets, so it has to stay after their creation; detalhe_ must be set before this
// runs.
void TF_Nota_Entrada_Detalhe_Item::ConstroiPrevidencia() {
  TDataSource* ds = detalhe_->DS_Item_Entrada;
  // An empty title creates no label, which is how the rate edits of the additional page stand
  // beside their bases without a caption.
  auto campo = [this, ds](const char* nome, TWinControl* pai, const char* titulo, const char* f,
                          int tag) {
    TDBEdit* e = CampoDB(this, nome, pai, ds, f);
    if (*titulo) RotuloDe(this, std::string("lbl") + nome, e, titulo);
    e->Tag = tag;
    return e;
  };
  auto marca = [this, ds](const char* nome, TWinControl* pai, const char* titulo, const char* f) {
    auto* c = make<TDBCheckBox>(this, nome, pai);
    c->Caption = titulo;
    // Ticked is stored as 1 and unticked as 0 in the bound field.
    c->ValueChecked = "1";
    c->ValueUnchecked = "0";
    c->bind(ds, f);
    return c;
  };

  tbPrevidencia = Pagina(this, "tbPrevidencia", PageControl4, "Previdência");
  chkPossuiContribuicao =
      marca("chkPossuiContribuicao", tbPrevidencia,
            "Possui Retenção da Contribuição Previdenciária", "PREV_POSSUI_CONTRIBUICAO");
  chkPossuiContribuicao->OnClick = [this](TObject* s) { chkPossuiContribuicaoClick(s); };
  pnlPrevClient = Painel(this, "pnlPrevClient", tbPrevidencia, alTop);
  edtTipoImposto = campo("edtTipoImposto", pnlPrevClient, "Tipo Imposto", "CODIGO_TIPO_IMPOSTO", 1);
  edtTipoImposto->OnExit = [this](TObject* s) { edtTipoImpostoExit(s); };
  btnTipoImposto = Botao(this, "btnTipoImposto", pnlPrevClient, "", "Pesquisa Tipo Imposto");
  LigaF3(edtTipoImposto, btnTipoImposto);
  txtTipoImposto = TextoDB(this, "txtTipoImposto", pnlPrevClient, ds, "DESCRICAO_TIPO_IMPOSTO");
  edtTipoServico = campo("edtTipoServico", pnlPrevClient, "Tipo Serviço", "CODIGO_TIPO_SERVICO", 1);
  edtTipoServico->OnExit = [this](TObject* s) { edtTipoServicoExit(s); };
  btnTipoServico = Botao(this, "btnTipoServico", pnlPrevClient, "", "Pesquisa Tipo Serviço");
  LigaF3(edtTipoServico, btnTipoServico);
  txtTipoServico = TextoDB(this, "txtTipoServico", pnlPrevClient, ds, "DESCRICAO_TIPO_SERVICO");

  pcPrevidencia = make<TPageControl>(this, "pcPrevidencia", tbPrevidencia);
  tsRetencaoPrincipal = Pagina(this, "tsRetencaoPrincipal", pcPrevidencia, "Retenção Principal");
  tsRetencaoAdicional = Pagina(this, "tsRetencaoAdicional", pcPrevidencia, "Retenção Adicional");
  TTabSheet* p = tsRetencaoPrincipal;
  edtPrevBaseCalculo = campo("edtPrevBaseCalculo", p, "Base Retenção", "PREV_BASE_CALCULO", 1);
  edtPrincipalAliq = campo("edtPrincipalAliq", p, "Alíquota", "PREV_ALIQUOTA", 0);
  edtPrincipalRetApurada =
      campo("edtPrincipalRetApurada", p, "Retenção Apurada (+)", "PREV_RETENCAO_PRINCIPAL", 0);
  chkLiberaRetencaoPrincipal =
      marca("chkLiberaRetencaoPrincipal", p, "Liberar", "LIBERA_RETENCAO_PRINCIPAL");
  edtPrincipalSub =
      campo("edtPrincipalSub", p, "Ret. Subcontratados (-)", "PREV_RETENCAO_SUBCONTRATADO", 1);
  edtPrincipalRetido = campo("edtPrincipalRetido", p, "Não Retidos por Processos (-)",
                             "PREV_VALOR_PROCESSO_PRINCIPAL", 0);
  // Not typed here: abreProcessosPrevidencia writes this amount from the total of the processes
  // dialog.
  edtPrincipalRetido->ReadOnly = true;
  lblPrevProcessoPrincipal = Rotulo(this, "lblPrevProcessoPrincipal", p, "Detalhes");
  edtPrincipalTotal = campo("edtPrincipalTotal", p, "TOTAL   = ", "PREV_TOTAL_PRINCIPAL", 0);
  edtPrincipalTotal->ReadOnly = true;

  TTabSheet* a = tsRetencaoAdicional;
  edt15Anos = campo("edt15Anos", a, "15 anos", "PREV_BASE_15_ANOS", 1);
  edtAliq15Anos = campo("edtAliq15Anos", a, "", "PREV_ALIQUOTA_15_ANOS", 0);
  edt20anos = campo("edt20anos", a, "20 anos", "PREV_BASE_20_ANOS", 1);
  edtAliq20Anos = campo("edtAliq20Anos", a, "", "PREV_ALIQUOTA_20_ANOS", 0);
  edt25Anos = campo("edt25Anos", a, "25 anos", "PREV_BASE_25_ANOS", 1);
  edtAliq25Anos = campo("edtAliq25Anos", a, "", "PREV_ALIQUOTA_25_ANOS", 0);
  edtAdicionalApurada =
      campo("edtAdicionalApurada", a, "Retenção Apurada (+)", "PREV_RETENCAO_ADICIONAL", 0);
  chkLiberaRetencaoAdicional =
      marca("chkLiberaRetencaoAdicional", a, "Liberar", "LIBERA_RETENCAO_ADICIONAL");
  edtValorProcessoAdicional = campo("edtValorProcessoAdicional", a, "Não Retido por Processo (-)",
                                    "PREV_VALOR_PROCESSO_ADICIONAL", 0);
  edtValorProcessoAdicional->ReadOnly = true;
  lblPrevProcessoAdicional = Rotulo(this, "lblPrevProcessoAdicional", a, "Detalhes");
  edtAdicionalTotal = campo("edtAdicionalTotal", a, "TOTAL    =", "PREV_TOTAL_ADICIONAL", 0);
  edtAdicionalTotal->ReadOnly = true;

  pnlTotalPrev = Painel(this, "pnlTotalPrev", tbPrevidencia, alBottom);
  edtTotalGeralPrevidencia =
      campo("edtTotalGeralPrevidencia", pnlTotalPrev, "Total Retenção", "PREV_TOTAL_GERAL", 0);
  edtTotalGeralPrevidencia->ReadOnly = true;

  // The bases and the subcontractors' deduction share one exit handler, so leaving one of these
  // edits recomputes both retentions and then the totals.
  for (TDBEdit* e : {edtPrevBaseCalculo, edtPrincipalSub, edt15Anos, edt20anos, edt25Anos})
    e->OnExit = [this](TObject* s) { edtPrevBaseCalculoExit(s); };
  // The rates start locked and grey; AbreAliquotasPrevidencia opens them when the tax type allows
  // other rates.
  for (TDBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos}) {
    e->OnExit = [this](TObject* s) { edtPrincipalAliqExit(s); };
    e->ReadOnly = true;
    e->Color = clBtnFace;
  }
  // A retention typed by the clerk is itself the result, so leaving these two edits only refreshes
  // the totals and computes nothing again.
  edtPrincipalRetApurada->OnExit = [this](TObject* s) { edtPrincipalRetApuradaExit(s); };
  edtAdicionalApurada->OnExit = [this](TObject* s) { edtAdicionalApuradaExit(s); };
  chkLiberaRetencaoPrincipal->OnClick = [this](TObject* s) { chkLiberaRetencaoPrincipalClick(s); };
  chkLiberaRetencaoAdicional->OnClick = [this](TObject* s) { chkLiberaRetencaoAdicionalClick(s); };
  // The rates open by the tax type whenever the clerk comes to the tab.
  TNotifyEvent antes = PageControl4->OnChange;
  // The handler already on PageControl4 is captured by value and called first, so whatever other
  // tabs hooked there keeps working. Replacing it without the chain would silence them.
  PageControl4->OnChange = [this, antes](TObject* s) {
    if (antes) antes(s);
    if (PageControl4->ActivePage() == tbPrevidencia) tbPrevidenciaShow(s);
  };
  // The tab stays locked until AbrePrevidencia or a click on the switch applies the item's own
  // state.
  habilitaPrevidencia(false);
}

// Brings the tab in line with the current item when the form opens it. It reads the visibility of
// tsIVA, so that tab must be settled first.
void TF_Nota_Entrada_Detalhe_Item::AbrePrevidencia() {
  // A company abroad keeps IVA only.
  tbPrevidencia->TabVisible = !tsIVA->TabVisible;
  totalizaPrevidencia();
  pcPrevidencia->SetActivePage(tsRetencaoPrincipal);
  // On a closed note the switch refuses silently; the opening goes on.
  try {
    // The click handler is run by hand to open or lock the panels. It returns early when the item
    // is not in edit and aborts on a note in situation F, so the release boxes are set again below
    // from the tick itself.
    chkPossuiContribuicaoClick(chkPossuiContribuicao);
  } catch (const EAbort&) {
  }
  chkLiberaRetencaoPrincipal->SetEnabled(chkPossuiContribuicao->Checked());
  chkLiberaRetencaoAdicional->SetEnabled(chkPossuiContribuicao->Checked());
  MostraRetencoesLiberadas();
  tbPrevidenciaShow(tbPrevidencia);
}

// Opens or locks all that depends on the switch. chkPossuiContribuicao sits on the tab itself and
// is not in the panel list, so the clerk can still tick it again after the rest is locked.
void TF_Nota_Entrada_Detalhe_Item::habilitaPrevidencia(bool enabled) {
  // The searches and the process details answer only while the item bears
  // the retention.
  if (enabled) {
    btnTipoImposto->OnClick = [this](TObject* s) { btnTipoImpostoClick(s); };
    btnTipoServico->OnClick = [this](TObject* s) { btnTipoServicoClick(s); };
    lblPrevProcessoPrincipal->OnClick = [this](TObject* s) { lblPrevProcessoPrincipalClick(s); };
    lblPrevProcessoAdicional->OnClick = [this](TObject* s) { lblPrevProcessoAdicionalClick(s); };
  } else {
    // The casts give the braced list one element type, since buttons and labels are different
    // classes.
    for (TControl* c :
         {static_cast<TControl*>(btnTipoImposto), static_cast<TControl*>(btnTipoServico),
          static_cast<TControl*>(lblPrevProcessoPrincipal),
          static_cast<TControl*>(lblPrevProcessoAdicional)})
      c->OnClick = nullptr;
  }
  HabilitaPaineisPrevidencia(
      {pnlPrevClient, pnlTotalPrev, tsRetencaoPrincipal, tsRetencaoAdicional}, enabled);
}

// Applies the switch to the panels and release boxes, and proposes a base when the item starts
// bearing the retention. It computes no retention; that waits for an exit from a base, rate or tax
// type.
void TF_Nota_Entrada_Detalhe_Item::chkPossuiContribuicaoClick(TObject*) {
  TQuery* item = MainTable;
  // While the item is only being browsed nothing is opened or written, since the proposed base
  // below needs a dataset in edit.
  if (!EmEdicao(item)) return;
  // A closed note refuses the switch without a word.
  if (Trim(Nota()->FieldByName("SITUACAO")->AsString()) == "F") Abort();
  const bool possui = chkPossuiContribuicao->Checked();
  habilitaPrevidencia(possui);
  // A base of 0 counts as not filled. An item with 0 receives the proposed base on ticking, while
  // one holding 150 keeps it, even after the box is unticked and ticked again.
  if (possui && Numero(item, "PREV_BASE_CALCULO") == 0)
    DefineSeExiste(
        item, "PREV_BASE_CALCULO",
        Variant(BaseRetencaoPrevidencia(item, Numero(item, "NAO_CONSIDERA_DESCONTO") == 1)));
  chkLiberaRetencaoPrincipal->SetEnabled(possui);
  chkLiberaRetencaoAdicional->SetEnabled(possui);
}

// ---- tax type and service classification ----

void TF_Nota_Entrada_Detalhe_Item::btnTipoImpostoClick(TObject*) {
  // A null code means nothing was chosen. Leaving before Edit() keeps a cancelled search from
  // putting the item into edit.
  const Variant codigo =
      PesquisaTipoImpostoRetencao(Nota()->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value(), 2);
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  // The field is set before the exit handler runs, because that handler reads the code from the
  // text of the edit bound to this field. It is called by hand so that a searched code goes
  // through the same lookup as a typed one.
  MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->SetValue(codigo);
  edtTipoImpostoExit(edtTipoImposto);
}

// A blank code only clears the description: retentions and rates stay as they are. An unknown code
// warns and returns the focus, also without computing. Only a code accepted by
// AplicaTipoImpostoRetencao goes on to the computation.
void TF_Nota_Entrada_Detalhe_Item::edtTipoImpostoExit(TObject*) {
  TQuery* item = MainTable;
  if (Trim(edtTipoImposto->Text()).empty()) {
    DefineSeExiste(item, "DESCRICAO_TIPO_IMPOSTO", Variant());
    return;
  }
  if (!AplicaTipoImpostoRetencao(item, Nota())) {
    MessageDlg(
        "Código tipo imposto informado não foi encontrado.\r Verifique o cadastro de Tipo Imposto!",
        mtWarning, {mbOK});
    if (edtTipoImposto->CanFocus()) edtTipoImposto->SetFocus();
    return;
  }
  // The computation comes after the tax type has been applied to the item, and the rate edits are
  // then opened or locked again because the new type may carry a different permission.
  calculaPrevidencia();
  tbPrevidenciaShow(tbPrevidencia);
}

// Follows the same path as the tax type search: a null answer leaves the item untouched, and a
// chosen code is checked by the exit handler.
void TF_Nota_Entrada_Detalhe_Item::btnTipoServicoClick(TObject*) {
  const Variant codigo = PesquisaTipoServicoRetencao(2);
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_TIPO_SERVICO")->SetValue(codigo);
  edtTipoServicoExit(edtTipoServico);
}

// Keeps the description in step with the code. A blank code leaves descricao null, so the last
// line clears the old text; an unknown code clears it, warns and returns the focus. Nothing is
// recomputed here.
void TF_Nota_Entrada_Detalhe_Item::edtTipoServicoExit(TObject*) {
  TQuery* item = MainTable;
  Variant descricao;
  if (!Trim(edtTipoServico->Text()).empty()) {
    descricao = DescricaoTipoServicoRetencao(Variant(Trim(edtTipoServico->Text())));
    if (descricao.IsNull()) {
      DefineSeExiste(item, "DESCRICAO_TIPO_SERVICO", Variant());
      MessageDlg("Código tipo serviço informado não foi encontrado.", mtWarning, {mbOK});
      if (edtTipoServico->CanFocus()) edtTipoServico->SetFocus();
      return;
    }
  }
  DefineSeExiste(item, "DESCRICAO_TIPO_SERVICO", descricao);
}

// ---- computing and totalling ----

void TF_Nota_Entrada_Detalhe_Item::calculaPrevidencia() {
  TQuery* item = MainTable;
  // The result is held apart from the item, so a released field can be passed over below. Outside
  // edit state it is dropped and the totals are left alone.
  const TRetencaoPrevidencia retencao = CalculaRetencaoPrevidencia(item);
  if (!EmEdicao(item)) return;
  // A released value is the clerk's.
  if (!chkLiberaRetencaoPrincipal->Checked())
    DefineSeExiste(item, "PREV_RETENCAO_PRINCIPAL", retencao.principal);
  // The two releases are independent. With the principal released at a typed 300 and a computed
  // 275, the 300 stays, while the additional retention still takes its computed value.
  if (!chkLiberaRetencaoAdicional->Checked())
    DefineSeExiste(item, "PREV_RETENCAO_ADICIONAL", retencao.adicional);
  totalizaPrevidencia();
}

// The totals are written into the item's fields, so this does nothing outside edit state; callers
// such as AbrePrevidencia need not check first.
void TF_Nota_Entrada_Detalhe_Item::totalizaPrevidencia() {
  if (EmEdicao(MainTable)) TotalizaRetencaoPrevidencia(MainTable);
}

// Leaving a base or a rate recomputes before totalling; leaving a retention only totals, as its
// value is already the one wanted.
void TF_Nota_Entrada_Detalhe_Item::edtPrevBaseCalculoExit(TObject*) { calculaPrevidencia(); }
void TF_Nota_Entrada_Detalhe_Item::edtPrincipalAliqExit(TObject*) { calculaPrevidencia(); }
void TF_Nota_Entrada_Detalhe_Item::edtPrincipalRetApuradaExit(TObject*) { totalizaPrevidencia(); }
void TF_Nota_Entrada_Detalhe_Item::edtAdicionalApuradaExit(TObject*) { totalizaPrevidencia(); }

// ---- released retentions and rates ----

void TF_Nota_Entrada_Detalhe_Item::MostraRetencoesLiberadas() {
  // Pairs the release boxes with the edits they govern. Both pairs are refreshed whichever box was
  // clicked, and as the state comes from the ticks alone, repeated calls give the same result.
  for (auto [box, edit] : {std::pair{chkLiberaRetencaoPrincipal, edtPrincipalRetApurada},
                           std::pair{chkLiberaRetencaoAdicional, edtAdicionalApurada}}) {
    edit->SetEnabled(box->Checked());
    LiberaCampo(edit, box);
  }
}

// Ticking leaves the computed value in the edit as the clerk's starting point. The checks on
// MainTable cover a click that arrives before the item's dataset is open.
void TF_Nota_Entrada_Detalhe_Item::chkLiberaRetencaoPrincipalClick(TObject*) {
  MostraRetencoesLiberadas();
  // Unticked, the computed retention takes back the place of the typed one.
  if (!chkLiberaRetencaoPrincipal->Checked() && MainTable && MainTable->Active())
    calculaPrevidencia();
}

// Mirrors the principal's release. calculaPrevidencia computes both retentions, but a principal
// that is still released keeps its typed value.
void TF_Nota_Entrada_Detalhe_Item::chkLiberaRetencaoAdicionalClick(TObject*) {
  MostraRetencoesLiberadas();
  if (!chkLiberaRetencaoAdicional->Checked() && MainTable && MainTable->Active())
    calculaPrevidencia();
}

// Changes only ReadOnly and the colour, leaving the enabled state of the edits to
// habilitaPrevidencia.
void TF_Nota_Entrada_Detalhe_Item::AbreAliquotasPrevidencia(bool diversas) {
  for (TDBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos}) {
    e->ReadOnly = !diversas;
    e->Color = diversas ? clWindow : clBtnFace;
  }
}

// Called on a tab change, on opening and after a new tax type. Without a dataset, or with the flag
// at 0, the rates are locked; another value opens them.
void TF_Nota_Entrada_Detalhe_Item::tbPrevidenciaShow(TObject*) {
  AbreAliquotasPrevidencia(MainTable && Numero(MainTable, "PERMITIR_ALIQUOTAS_DIVERSAS") != 0);
}

// ---- suspension processes ----

void TF_Nota_Entrada_Detalhe_Item::lblPrevProcessoPrincipalClick(TObject*) {
  // Type 0 selects the principal retention and names the item field that takes the dialog's total.
  // The item key is read here, before the save, so it may still be 0 for a new item.
  abreProcessosPrevidencia(0, "PREV_VALOR_PROCESSO_PRINCIPAL", Numero(Nota(), "CODIGO_EMPRESA"),
                           Numero(MainTable, "SEQUENCIAL_ITEM_ENTRADA"));
}

void TF_Nota_Entrada_Detalhe_Item::lblPrevProcessoAdicionalClick(TObject*) {
  abreProcessosPrevidencia(1, "PREV_VALOR_PROCESSO_ADICIONAL", Numero(Nota(), "CODIGO_EMPRESA"),
                           Numero(MainTable, "SEQUENCIAL_ITEM_ENTRADA"));
}

// Runs in a fixed order: save the item, reopen it for edit, show the processes, store their total
// in campo, recompute. If the save throws, the guard still restores the item and the dialog is
// never shown.
void TF_Nota_Entrada_Detalhe_Item::abreProcessosPrevidencia(int tipo, const char* campo,
                                                            double empresa, double item) {
  // The process rows refer to the stored item: it is stored first, with the
  // detail's normalising step but without its item checks, and put back
  // into edit whatever the save did.
  TQuery* itens = MainTable;
  {
    using Evento = decltype(itens->BeforePost);
    // Its destructor gives back the saved BeforePost first and then returns the item to edit.
    // Errors from Edit() are swallowed because an exception leaving a destructor would end the
    // program.
    struct Volta {
      TQuery* itens;
      Evento antes;
      ~Volta() {
        itens->BeforePost = antes;
        try {
          if (!EmEdicao(itens)) itens->Edit();
        } catch (...) {
        }
      }
    } volta{itens, itens->BeforePost};
    // Cleared only after the guard has copied the handler. The normalising step is then called
    // directly, so posting does not run the handler's checks.
    itens->BeforePost = nullptr;
    detalhe_->BeforePostItemEntrada();
    // The block ends right after the save, so the handler is back and the item is in edit before
    // the dialog and the write to campo below.
    Grava();
  }
  // A new item had no key when the caller read it. If 0 was passed, the key is read again now that
  // the item is stored.
  if (item == 0) item = Numero(itens, "SEQUENCIAL_ITEM_ENTRADA");
  const std::string letra = tipoProcessoPrevidencia(tipo);
  TF_Nota_Entrada_Detalhe_Item_Processos processos(&Application(), empresa, letra, item);
  processos.ShowModal();
  // The total is taken however the dialog was closed, since the result of ShowModal is not
  // consulted.
  DefineSeExiste(itens, campo, Variant(processos.valorTotalDosProcessos()));
  calculaPrevidencia();
}

// Turns 0 into "P" and any other number into "A", the letter handed to the processes dialog.
std::string TF_Nota_Entrada_Detalhe_Item::tipoProcessoPrevidencia(int tipo) {
  return tipo == 0 ? "P" : "A";
}

}  // namespace vorta
