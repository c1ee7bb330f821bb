#include "frame/C_DetailGrid2.h"

#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

const TsiLang& TF_DetailGrid2::siLang_F_DetailGrid2() {
  static const TsiLang table = [] {
    TsiLang t("siLang_F_DetailGrid2");
    t.AddCaption("Adiciona1", "&Adiciona", "&Añade", "&Adds");
    t.AddCaption("Exclui1", "&Exclui", "&Borra", "&Delete");
    t.AddCaption("Novo1", "&Novo", "&Nuevo", "&New");
    t.AddCaption("Sair1", "&Sair", "&Salir", "E&xit");
    return t;
  }();
  return table;
}

TF_DetailGrid2::TF_DetailGrid2(TComponent* owner) : TDetailGridBase(owner) {
  Width = 535;
  Height = 245;
  B_Novo->Hint = "Grava e insere um novo registro";
  B_Grava->Hint = "Grava e fecha a tela";
  B_Sair->Hint = "Fechar a tela";
  UseTranslation(&siLang_F_DetailGrid2());
}

void TF_DetailGrid2::ExcluiRegistro(TQuery* Query) {
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  ExcluiTransacao(Query);
}

void TF_DetailGrid2::ConsultaRegistro(TQuery* Query) {
  MainTable = Query;
  auto habilita = [this](bool enabled) {
    B_Grava->SetEnabled(enabled);
    B_Novo->SetEnabled(enabled);
    Grava1->Enabled = enabled;
    Novo1->Enabled = enabled;
  };
  habilita(false);
  ScopeExit devolve([&] { habilita(true); });
  MostraModal();
}

void TF_DetailGrid2::Grava() {
  ExecutaOnExit();
  GravaTransacao();
}

void TF_DetailGrid2::FormShow(TObject* Sender) {
  TDetailGridBase::FormShow(Sender);
  if (FirstTabField && FirstTabField->Enabled() && FirstTabField->CanFocus()) {
    try {
      FirstTabField->SetFocus();
    } catch (const Exception&) {
      // A field that cannot take the focus now only costs the clerk a click.
    }
  }
}

void TF_DetailGrid2::FormClose(TObject* Sender, TCloseAction& Action) {
  TDetailGridBase::FormClose(Sender, Action);
  if (!MainTable || NO_Update) return;
  PerguntaAntesDeFechar(Action, "Dados alterados. Deseja gravar o registro?", false);
}

}  // namespace vorta
