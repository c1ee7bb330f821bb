// The approval workflow of a note's divergences: where the company writes
// off warnings through approvers, the request waits in its own row and the
// note stays locked while it is pending or only endorsed; a rejection frees
// it again, an approval leaves the screen as it is. Also the checks
// reopening and the conference ask of the note.
#include <algorithm>
#include <string>
#include <tuple>

#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNovaQuery.h"
#include "incoming/RegrasDivergenciasNotaEntrada.h"
#include "incoming/RegrasFechamentoNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Menus.h"

namespace vorta {

using namespace detalhe_entrada_antiga;

// Wires controls that already exist (b_baixar, PopupMenu1, Protocolo1, TabSheetConferencia), so it
// has to run after they are built. The reopen button and its menu item start disabled;
// verificaWorkflow and the lock decide later when they open.
void TF_Nota_Entrada_Detalhe::CriaWorkflow() {
  b_reabrir = Botao(this, "b_reabrir", b_baixar->Parent(), "Rea&brir Divergências",
                    "Liberar alteração nota");
  b_reabrir->SetEnabled(false);
  b_reabrir->OnClick = [this](TObject* s) { b_reabrirClick(s); };
  b_baixar->OnClick = [this](TObject* s) { b_baixarClick(s); };
  // The popup lists it before the protocol, beside the other two actions.
  PopupMenu1->Items().Remove(Protocolo1);
  ReabrirDivergencias1 = MakeMenuItem(this, "ReabrirDivergencias1", "Reabrir Divergências", 0,
                                      [this](TObject* s) { b_reabrirClick(s); });
  ReabrirDivergencias1->Enabled = false;
  PopupMenu1->Add(ReabrirDivergencias1);
  PopupMenu1->Add(Protocolo1);

  // The write-off texts read the list form's note. With any other owner the cast gives null and
  // they are built without a source.
  auto* lista = dynamic_cast<TF_Nota_Entrada*>(Owner());
  TDataSource* nota = lista ? lista->DS_Nota_Entrada : nullptr;
  Panel14 = Painel(this, "Panel14", TabSheetConferencia, alTop);
  for (auto [nome, campo, rotulo] :
       {std::tuple{"txtDataBaixaDivergencia", "DATA_BAIXA_DIVERGENCIA", "Data da Baixa"},
        std::tuple{"txtUsuarioBaixaDivergencia", "USUARIO_BAIXA_DIVERGENCIA", "Usuário"},
        std::tuple{"txtJustificativaBaixaDivergencia", "JUSTIFICATIVA_BAIXA_DIVERGEN",
                   "Justificativa"}})
    RotuloDe(this, std::string("lbl") + nome, TextoDB(this, nome, Panel14, nota, campo), rotulo);

  qryWorkflow = QueryDaTela(this, "qryWorkflow", kSqlWorkflowDivergenciasNotaEntrada);
  DS_Workflow = FonteDe(this, "DS_Workflow", qryWorkflow);
  // Shares the conference tab with Panel14. It starts hidden because verificaWorkflow shows one
  // panel or the other, depending on how the company writes off.
  pnlWorkflow = Painel(this, "pnlWorkflow", TabSheetConferencia, alTop);
  pnlWorkflow->SetVisible(false);
  for (auto [nome, campo, rotulo] :
       {std::tuple{"txtDataWorkflow", "DATA", "Data"},
        std::tuple{"txtUsuarioWorkflow", "USUARIO", "Usuário"},
        std::tuple{"txtSituacaoWorkflow", "SITUACAO", "Situação"},
        std::tuple{"txtJustificativaWorkflow", "JUSTIFICATIVA", "Justificativa"}})
    RotuloDe(this, std::string("lbl") + nome, TextoDB(this, nome, pnlWorkflow, DS_Workflow, campo),
             rotulo);
}

// Sets the plain state first and lets verificaWorkflow adjust it, so the order matters. With
// SITUACAO "V" and a pending request on an open note, b_baixar is enabled here, then noted and
// disabled by the lock, which is how the unlock knows to give it back.
void TF_Nota_Entrada_Detalhe::MostraBaixaDivergencias() {
  // Only warnings are written off; what the workflow allows comes next.
  const bool advertencias = Nota()->FieldByName("SITUACAO")->AsString() == "V";
  b_baixar->SetEnabled(advertencias);
  BaixarDivergencias1->Enabled = advertencias;
  b_reabrir->SetEnabled(false);
  ReabrirDivergencias1->Enabled = false;
  verificaWorkflow();
}

// The mandatory divergences are checked before approval is requested. Grava goes along as a
// callback, so the request routine determines when the note is saved.
void TF_Nota_Entrada_Detalhe::verificaAdvertencia() {
  TQuery* n = Nota();
  RecusaDivergenciasObrigatorias(n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(), true);
  SolicitaAprovacaoDivergencias(*n, [this] { Grava(); });
}

// The same mandatory check with the flag off, and with no approval request after it.
void TF_Nota_Entrada_Detalhe::verificaAdvertenciaObrigatoria() {
  RecusaDivergenciasObrigatorias(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(), false);
}

// Reads the workflow again after the validation, so that the panel and the locks follow the
// result.
void TF_Nota_Entrada_Detalhe::b_reabrirClick(TObject*) {
  ValidaDivergenciasNotaEntrada(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  verificaWorkflow();
}

// Chooses between the direct write-off and the approval layout, then locks or unlocks from the
// first request row. Without an open note it leaves every control as it was.
void TF_Nota_Entrada_Detalhe::verificaWorkflow() {
  TQuery* n = Nota();
  if (!n || !n->Active()) return;
  if (FormaBaixarDivergenciasNotaEntrada(n->FieldByName("CODIGO_EMPRESA")->Value()) == 0) {
    b_reabrir->SetEnabled(false);
    b_reabrir->SetVisible(false);
    // With b_reabrir hidden the protocol button moves left into its place; the workflow layout
    // puts it back at 646.
    btnProtocolo->Left = 510;
    ReabrirDivergencias1->Enabled = false;
    Panel14->SetVisible(true);
    pnlWorkflow->SetVisible(false);
    return;
  }
  btnProtocolo->Left = 646;
  b_reabrir->SetVisible(true);
  Panel14->SetVisible(false);
  pnlWorkflow->SetVisible(true);
  // Reopened before the caption test, so the panel shows the request even for a note that is not
  // open to closing.
  Reabre(qryWorkflow, n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  // The button's caption serves as the state test: whoever changes this text must change it here
  // too, or neither lock nor unlock will run.
  if (b_conferir_nota->Caption != "&Fechar Nota") {
    b_reabrir->SetEnabled(false);
    return;
  }
  // The latest request decides.
  std::string situacao;
  if (!qryWorkflow->IsEmpty()) {
    qryWorkflow->First();
    situacao = qryWorkflow->FieldByName("SITUACAO")->AsString();
  }
  // No request at all leaves situacao empty and counts as a rejection. A status outside these four
  // neither locks nor unlocks.
  if (situacao.empty() || situacao == "Reprovado")
    DestravaParaWorkflow();
  else if (situacao == "Pendente" || situacao == "Vistado")
    TravaParaWorkflow();
}

// Disables the editing controls and remembers which buttons it took away. It can run repeatedly
// before an unlock: a button noted the first time is already disabled the second time, so it is
// not added again and stays on the list.
void TF_Nota_Entrada_Detalhe::TravaParaWorkflow() {
  FecharNota1->Enabled = false;
  BaixarDivergencias1->Enabled = false;
  ReabrirDivergencias1->Enabled = true;
  // Walks the components the form owns, not the children of one panel, so controls on every tab
  // and panel are reached.
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* c = Components(i);
    if (auto* b = dynamic_cast<TSpeedButton*>(c)) {
      const bool livre = b == B_Novo || b == B_Grava || b == B_Sair || b == b_reabrir;
      // Must be tested before SetEnabled below, which would make each locked button look as if it
      // had been disabled beforehand.
      if (!livre && b->Enabled() &&
          std::find(botoesTravadosWorkflow_.begin(), botoesTravadosWorkflow_.end(), b) ==
              botoesTravadosWorkflow_.end())
        botoesTravadosWorkflow_.push_back(b);
      // Also enables the four free buttons, whatever state they had.
      b->SetEnabled(livre);
    } else if (dynamic_cast<TDBEdit*>(c) || dynamic_cast<TDBDateEdit*>(c) ||
               dynamic_cast<TcxDBDateEdit*>(c) || dynamic_cast<TDBLookupComboBox*>(c) ||
               dynamic_cast<TDBMemo*>(c) || dynamic_cast<TComboBox*>(c) ||
               dynamic_cast<TEdit*>(c)) {
      auto* controle = static_cast<TControl*>(dynamic_cast<TControl*>(c));
      controle->SetEnabled(false);
      controle->Color = clMenu;
    } else if (auto* r = dynamic_cast<TDBRadioGroup*>(c)) {
      r->SetEnabled(false);
    }
  }
}

// Reopens the fields for editing, gives back the noted buttons and then narrows the write-off. It
// also runs when no lock came before; the button list is then empty and no button is turned on.
void TF_Nota_Entrada_Detalhe::DestravaParaWorkflow() {
  TQuery* n = Nota();
  const bool nova = n->State() == dsInsert;
  ReabrirDivergencias1->Enabled = false;
  // Skipped by the loop, so they keep the state and colour they arrive with; DBEdit1 and
  // DBEdtCNPJPessoa are opened further down for a note being inserted.
  const TDBEdit* mantidos[] = {DBEdit5,  DBEdit28, DBEditFrete,    DBEdit31,
                               DBEditST, DBEdit1,  DBEdtCNPJPessoa};
  // These stay disabled but take the window colour like the editable ones.
  const TDBEdit* fixos[] = {DBEdit4, DBEdit25, DBEdit30, DBEdit32, DBEditEspecie, DBEdit3};
  auto entre = [](const TDBEdit* e, const auto& lista) {
    return std::find(std::begin(lista), std::end(lista), e) != std::end(lista);
  };
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* c = Components(i);
    if (auto* e = dynamic_cast<TDBEdit*>(c)) {
      if (entre(e, mantidos)) continue;
      e->SetEnabled(!entre(e, fixos));
      e->Color = clWindow;
    } else if (dynamic_cast<TDBLookupComboBox*>(c) || dynamic_cast<TDBMemo*>(c) ||
               dynamic_cast<TComboBox*>(c) || dynamic_cast<TEdit*>(c)) {
      auto* controle = dynamic_cast<TControl*>(c);
      controle->SetEnabled(true);
      controle->Color = clWindow;
    } else if (auto* r = dynamic_cast<TDBRadioGroup*>(c)) {
      r->SetEnabled(true);
    }
  }
  if (nova)
    for (TDBEdit* e : {DBEdit1, DBEdtCNPJPessoa}) {
      e->SetEnabled(true);
      e->Color = clWindow;
    }
  // The loop has no branch for date editors, so these two are set here: open while inserting, grey
  // and closed on a saved note.
  for (TControl* data :
       {static_cast<TControl*>(DBDateEdit1), static_cast<TControl*>(DBDateEdit2)}) {
    data->SetEnabled(nova);
    data->Color = nova ? clWindow : clMenu;
  }
  // Only what the lock took away comes back: the buttons other rules keep
  // disabled (the protocol of an open note, the tax authority's query, a
  // contract's titles) stay so.
  for (TSpeedButton* b : botoesTravadosWorkflow_) b->SetEnabled(true);
  // Emptied so the next lock records the buttons as they stand then.
  botoesTravadosWorkflow_.clear();
  b_reabrir->SetEnabled(false);
  const std::string situacao = n->FieldByName("SITUACAO")->AsString();
  // Comes after the buttons are given back, and can only take away. "D" keeps b_baixar as it is,
  // "V" does so only on a saved note; "V" during an insert, or any other status, disables it.
  if (!(situacao == "D" || (situacao == "V" && !nova))) b_baixar->SetEnabled(false);
  // The menu items are not on the saved list; they copy their buttons, so both lines must follow
  // the last change to b_baixar.
  FecharNota1->Enabled = b_conferir_nota->Enabled();
  BaixarDivergencias1->Enabled = b_baixar->Enabled();
  ExibeChaveAcesso();
}

bool TF_Nota_Entrada_Detalhe::verificaApuracaoFechada(const Variant& sequencial_nota_entrada) {
  return ApuracaoFechadaBloqueiaReabertura(sequencial_nota_entrada);
}

bool TF_Nota_Entrada_Detalhe::existemItensCompostos() {
  return NotaTemItensCompostos(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

}  // namespace vorta
