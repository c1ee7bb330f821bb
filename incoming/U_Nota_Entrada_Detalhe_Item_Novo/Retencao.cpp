// The social-security retention of a service item: whether the item bears
// it, its tax type and service classification, the principal and additional
// bases and rates, the retentions the database computes from them (or the
// clerk types once released), what suspension processes spare, and totals.
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "incoming/RegrasRetencaoPrevidencia.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace item_entrada;

// Builds the social-security page and keeps the item's retentions and totals current. Leaving a
// base, a rate or the tax type leads to CalculaPrevidencia, which computes both retentions, stores
// the ones not released to the clerk and then totals. Leaving a retention field only totals, so a
// typed amount is not computed over. The process dialogs return the amount not retained and go
// through the same computation. Everything is kept in the item's row, and the methods that compute
// or total write to it only while it is in edit.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaPrevidencia() {
  TDataSource* ds = detalhe_->DS_Item_Entrada;
  // This check box is not created here; it must already exist, as must the page tbPrevidencia that
  // holds the panels below.
  chkPossuiContribuicao->OnClick = [this](TObject* s) { chkPossuiContribuicaoClick(s); };
  // An empty title makes a field without a label, as for the rates. Tag 1 goes to the codes and
  // the amounts the clerk enters, and tag 0 to rates, computed retentions, process amounts and
  // totals; a new field needs the tag of its group.
  auto campo = [this, ds](const char* nome, TWinControl* pai, const char* titulo, const char* f,
                          int tag) {
    if (*titulo) Rotulo(this, std::string("lb") + nome, pai, titulo);
    TDBEdit* e = CampoDB(this, nome, pai, ds, f);
    e->Tag = tag;
    return e;
  };
  auto marca = [this, ds](const char* nome, TWinControl* pai, const char* f) {
    auto* c = make<TDBCheckBox>(this, nome, pai);
    c->Caption = "Liberar";
    c->ValueChecked = "1";
    c->ValueUnchecked = "0";
    c->bind(ds, f);
    return c;
  };

  pnlPrevClient = Painel(this, "pnlPrevClient", tbPrevidencia, alTop);
  edtTipoImposto = campo("edtTipoImposto", pnlPrevClient, "Tipo Imposto", "CODIGO_TIPO_IMPOSTO", 1);
  edtTipoImposto->OnExit = [this](TObject* s) { edtTipoImpostoExit(s); };
  btnTipoImposto = Botao(this, "btnTipoImposto", pnlPrevClient, "", "Pesquisar Tipo Imposto");
  LigaF3(edtTipoImposto, btnTipoImposto);
  txtTipoImposto = TextoDB(this, "txtTipoImposto", pnlPrevClient, ds, "DESCRICAO_TIPO_IMPOSTO");
  edtTipoServico = campo("edtTipoServico", pnlPrevClient, "Tipo Serviço", "CODIGO_TIPO_SERVICO", 1);
  edtTipoServico->OnExit = [this](TObject* s) { edtTipoServicoExit(s); };
  btnTipoServico = Botao(this, "btnTipoServico", pnlPrevClient, "", "Pesquisar Tipo Serviço");
  LigaF3(edtTipoServico, btnTipoServico);
  txtTipoServico = TextoDB(this, "txtTipoServico", pnlPrevClient, ds, "DESCRICAO_TIPO_SERVICO");

  pcPrevidencia = make<TPageControl>(this, "pcPrevidencia", tbPrevidencia);
  tsRetencaoPrincipal = Pagina(this, "tsRetencaoPrincipal", pcPrevidencia, "Retenção Principal");
  tsRetencaoAdicional = Pagina(this, "tsRetencaoAdicional", pcPrevidencia, "Retenção Adicional");
  TTabSheet* p = tsRetencaoPrincipal;
  edtPrevBaseCalculo = campo("edtPrevBaseCalculo", p, "Base Retenção", "PREV_BASE_CALCULO", 1);
  edtPrincipalAliq = campo("edtPrincipalAliq", p, "", "PREV_ALIQUOTA", 0);
  edtPrincipalRetApurada =
      campo("edtPrincipalRetApurada", p, "Retenção Apurada (+)", "PREV_RETENCAO_PRINCIPAL", 0);
  chkLiberaRetencaoPrincipal = marca("chkLiberaRetencaoPrincipal", p, "LIBERA_RETENCAO_PRINCIPAL");
  edtPrincipalSub =
      campo("edtPrincipalSub", p, "Ret. Subcontratados (-)", "PREV_RETENCAO_SUBCONTRATADO", 1);
  edtPrincipalRetido = campo("edtPrincipalRetido", p, "Não Retidos por Processos (-)",
                             "PREV_VALOR_PROCESSO_PRINCIPAL", 0);
  // The clerk does not type this amount: AbreProcessos writes it from the total of the process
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
  chkLiberaRetencaoAdicional = marca("chkLiberaRetencaoAdicional", a, "LIBERA_RETENCAO_ADICIONAL");
  edtAdicionalRetido = campo("edtAdicionalRetido", a, "Não Retido por Processo (-)",
                             "PREV_VALOR_PROCESSO_ADICIONAL", 0);
  edtAdicionalRetido->ReadOnly = true;
  lblPrevProcessoAdicional = Rotulo(this, "lblPrevProcessoAdicional", a, "Detalhes");
  edtAdicionalTotal = campo("edtAdicionalTotal", a, "TOTAL    =", "PREV_TOTAL_ADICIONAL", 0);
  edtAdicionalTotal->ReadOnly = true;

  pnlTotalPrev = Painel(this, "pnlTotalPrev", tbPrevidencia, alBottom);
  edtTotalGeral = campo("edtTotalGeral", pnlTotalPrev, "Total Retenção", "PREV_TOTAL_GERAL", 0);
  edtTotalGeral->ReadOnly = true;

  // The five amounts share one handler because the computation takes the whole item, so it does
  // not matter which of them changed.
  for (TDBEdit* e : {edtPrevBaseCalculo, edtPrincipalSub, edt15Anos, edt20anos, edt25Anos})
    e->OnExit = [this](TObject* s) { edtPrevBaseCalculoExit(s); };
  // The rates start enabled but read-only and grey. tbPrevidenciaShow later switches only the
  // read-only state and the colour, so the enabled state has to be set here.
  for (TDBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos}) {
    e->OnExit = [this](TObject* s) { edtPrincipalAliqExit(s); };
    Habilita(e, true);
    e->ReadOnly = true;
    e->Color = clBtnFace;
  }
  edtPrincipalRetApurada->OnExit = [this](TObject* s) { edtPrincipalRetApuradaExit(s); };
  edtAdicionalApurada->OnExit = [this](TObject* s) { edtAdicionalApuradaExit(s); };
  chkLiberaRetencaoPrincipal->OnClick = [this](TObject* s) { chkLiberaRetencaoPrincipalClick(s); };
  chkLiberaRetencaoAdicional->OnClick = [this](TObject* s) { chkLiberaRetencaoAdicionalClick(s); };
  // Both retention fields take their first state from their boxes here, as no click has happened
  // yet.
  LiberaRetencao(chkLiberaRetencaoPrincipal, edtPrincipalRetApurada);
  LiberaRetencao(chkLiberaRetencaoAdicional, edtAdicionalApurada);
  // This comes last because it reaches the buttons, labels and panels created above. The page
  // starts closed until the item is marked as bearing the retention.
  HabilitaPrevidencia(false);
}

// Opening and closing works by attaching and removing the click handlers, besides the state of the
// panels. A handler set on one of these four controls elsewhere is lost at the next call with
// false.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaPrevidencia(bool habilitar) {
  // The searches and the process details answer only while the item bears
  // the retention.
  if (habilitar) {
    btnTipoImposto->OnClick = [this](TObject* s) { btnTipoImpostoClick(s); };
    btnTipoServico->OnClick = [this](TObject* s) { btnTipoServicoClick(s); };
    lblPrevProcessoPrincipal->OnClick = [this](TObject* s) { lblPrevProcessoPrincipalClick(s); };
    lblPrevProcessoAdicional->OnClick = [this](TObject* s) { lblPrevProcessoAdicionalClick(s); };
  } else {
    for (TControl* c : std::initializer_list<TControl*>{
             btnTipoImposto, btnTipoServico, lblPrevProcessoPrincipal, lblPrevProcessoAdicional})
      c->OnClick = nullptr;
  }
  HabilitaPaineisPrevidencia(
      {pnlPrevClient, pnlTotalPrev, tsRetencaoPrincipal, tsRetencaoAdicional}, habilitar);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::chkPossuiContribuicaoClick(TObject*) {
  TQuery* item = MainTable;
  // The box can also change while a row is only being shown; without an edit nothing is opened or
  // proposed.
  if (!EmEdicao(item)) return;
  // On a note in situation F the click ends here, before the panels or the row change.
  if (Texto(Nota(), "SITUACAO") == "F") Abort();
  const bool possui = chkPossuiContribuicao->Checked();
  HabilitaPrevidencia(possui);
  // The base is proposed only where there is none. A base of 1,500.00 typed earlier survives
  // unticking and ticking the box again, while a base of 0 is proposed anew.
  if (possui && Numero(item, "PREV_BASE_CALCULO") == 0) {
    Define(item, "PREV_BASE_CALCULO",
           Variant(BaseRetencaoPrevidencia(item, cbNaoConsideraDesconto->Checked())));
  }
  // The release boxes follow the main box, so a retention cannot be released on an item that does
  // not bear it.
  chkLiberaRetencaoPrincipal->SetEnabled(possui);
  chkLiberaRetencaoAdicional->SetEnabled(possui);
}

// ---- tax type and service classification ----

void TF_Nota_Entrada_Detalhe_Item_Novo::btnTipoImpostoClick(TObject*) {
  // The category of the note is handed to the search, so the note has to be positioned before the
  // button is used.
  const Variant codigo =
      PesquisaTipoImpostoRetencao(Nota()->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value(), 1);
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->SetValue(codigo);
  // The exit handler does the rest of the work: it applies the tax type, computes and refreshes
  // the rates' lock.
  edtTipoImpostoExit(edtTipoImposto);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoImpostoExit(TObject*) {
  TQuery* item = MainTable;
  // A blank code takes its description away and returns, without a lookup or a refusal.
  if (Trim(edtTipoImposto->Text()).empty()) {
    Define(item, "DESCRICAO_TIPO_IMPOSTO", Variant());
    return;
  }
  if (!AplicaTipoImpostoRetencao(item, Nota()))
    Recusa(
        "Código tipo imposto informado não foi encontrado.\r\n Verifique o cadastro de Tipo "
        "Imposto!",
        mtWarning, edtTipoImposto);
  // The order matters: the tax type is applied to the row first, the computation then reads that
  // row, and the page refresh reads PERMITIR_ALIQUOTAS_DIVERSAS again to lock or open the rates.
  CalculaPrevidencia();
  tbPrevidenciaShow(tbPrevidencia);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnTipoServicoClick(TObject*) {
  const Variant codigo = PesquisaTipoServicoRetencao(1);
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_TIPO_SERVICO")->SetValue(codigo);
  edtTipoServicoExit(edtTipoServico);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoServicoExit(TObject*) {
  TQuery* item = MainTable;
  if (Trim(edtTipoServico->Text()).empty()) {
    Define(item, "DESCRICAO_TIPO_SERVICO", Variant());
    return;
  }
  const Variant descricao =
      DescricaoTipoServicoRetencao(item->FieldByName("CODIGO_TIPO_SERVICO")->Value());
  if (descricao.IsNull()) {
    // The old description is removed before the refusal, so it does not stay beside a code it does
    // not belong to.
    Define(item, "DESCRICAO_TIPO_SERVICO", Variant());
    Recusa("Código tipo serviço informado não foi encontrado.", mtWarning, edtTipoServico);
  }
  Define(item, "DESCRICAO_TIPO_SERVICO", descricao);
}

// ---- computing and totalling ----

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaPrevidencia() {
  TQuery* item = MainTable;
  // The computation reads the item's row, so a caller must store its new base, rate or process
  // amount there before calling.
  const TRetencaoPrevidencia retencao = CalculaRetencaoPrevidencia(item);
  if (!EmEdicao(item)) return;
  // Each retention is guarded by its own box. If the computation gives 110.00 and 22.00 and only
  // the principal is released with 100.00 typed, the principal stays 100.00 and the additional
  // becomes 22.00.
  if (!chkLiberaRetencaoPrincipal->Checked())
    Define(item, "PREV_RETENCAO_PRINCIPAL", retencao.principal);
  if (!chkLiberaRetencaoAdicional->Checked())
    Define(item, "PREV_RETENCAO_ADICIONAL", retencao.adicional);
  // Totals come after both retentions are stored, since they are taken from the row.
  TotalizaPrevidencia();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::TotalizaPrevidencia() {
  TQuery* item = MainTable;
  if (!EmEdicao(item)) return;
  TotalizaRetencaoPrevidencia(item);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtPrevBaseCalculoExit(TObject*) { CalculaPrevidencia(); }
void TF_Nota_Entrada_Detalhe_Item_Novo::edtPrincipalAliqExit(TObject*) { CalculaPrevidencia(); }
// A released amount is only totalled. The other fields' handlers go through the computation first,
// which a typed retention does not need.
void TF_Nota_Entrada_Detalhe_Item_Novo::edtPrincipalRetApuradaExit(TObject*) {
  TotalizaPrevidencia();
}
void TF_Nota_Entrada_Detalhe_Item_Novo::edtAdicionalApuradaExit(TObject*) { TotalizaPrevidencia(); }

// ---- released retentions ----

void TF_Nota_Entrada_Detalhe_Item_Novo::LiberaRetencao(TDBCheckBox* box, TDBEdit* edit) {
  const bool liberada = box->Checked();
  edit->SetEnabled(liberada);
  LiberaCampo(edit, box);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberaRetencaoPrincipalClick(TObject*) {
  LiberaRetencao(chkLiberaRetencaoPrincipal, edtPrincipalRetApurada);
  // Unticked, the computed retention takes back the place of the typed one.
  if (!chkLiberaRetencaoPrincipal->Checked() && MainTable && MainTable->Active())
    CalculaPrevidencia();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberaRetencaoAdicionalClick(TObject*) {
  LiberaRetencao(chkLiberaRetencaoAdicional, edtAdicionalApurada);
  if (!chkLiberaRetencaoAdicional->Checked() && MainTable && MainTable->Active())
    CalculaPrevidencia();
}

// Called when the page is shown and again after a tax type is applied, because the permission is
// read from the row. With no query the rates are locked.
void TF_Nota_Entrada_Detalhe_Item_Novo::tbPrevidenciaShow(TObject*) {
  const bool diversas = MainTable && Numero(MainTable, "PERMITIR_ALIQUOTAS_DIVERSAS") != 0;
  for (TDBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos}) {
    e->ReadOnly = !diversas;
    // The colour goes with the read-only state so that a locked rate, which is still enabled,
    // looks locked.
    e->Color = diversas ? clWindow : clBtnFace;
  }
}

// ---- suspension processes ----

void TF_Nota_Entrada_Detalhe_Item_Novo::lblPrevProcessoPrincipalClick(TObject*) {
  // The type letter and the column belong together: P fills the principal amount and A the
  // additional one. A mixed pair would subtract the processes from the wrong retention.
  AbreProcessos("P", "PREV_VALOR_PROCESSO_PRINCIPAL", Numero(Nota(), "CODIGO_EMPRESA"),
                Numero(MainTable, "SEQUENCIAL_ITEM_ENTRADA"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::lblPrevProcessoAdicionalClick(TObject*) {
  AbreProcessos("A", "PREV_VALOR_PROCESSO_ADICIONAL", Numero(Nota(), "CODIGO_EMPRESA"),
                Numero(MainTable, "SEQUENCIAL_ITEM_ENTRADA"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreProcessos(const std::string& tipo, const char* campo,
                                                      double empresa, double item) {
  // The process rows refer to the stored item: it is stored first, in the
  // item's transaction, and a refused item opens nothing.
  if (EmEdicao(MainTable)) {
    // A row that is not in edit has no pending changes, so it skips this save. Where the save
    // runs, the flag beside it records that the item was stored ahead of its final save.
    GravaItemParcial();
    gravadoParcial_ = true;
  }
  TF_Nota_Entrada_Detalhe_Item_Processos processos(this, empresa, tipo, item);
  // The dialog is modal, so the total read below is the one left when the clerk closes it.
  processos.ShowModal();
  // The save above can leave the row out of edit. Without this step CalculaPrevidencia would
  // return before storing the retentions and totals.
  if (!EmEdicao(MainTable)) MainTable->Edit();
  // The dialog's total replaces the column and is not added to it: if processes of 200.00 grow by
  // one of 50.00, the row goes from 200.00 to 250.00.
  Define(MainTable, campo, Variant(processos.valorTotalDosProcessos()));
  CalculaPrevidencia();
}

}  // namespace vorta
