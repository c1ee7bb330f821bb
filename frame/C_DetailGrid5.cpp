#include "frame/C_DetailGrid5.h"

#include "frame/C_EntryGrid2.h"
#include "frame/C_FiltroGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

const TsiLang& TF_DetailGrid5::siLang_F_DetailGrid5() {
  static const TsiLang table = [] {
    TsiLang t("siLang_F_DetailGrid5");
    t.AddCaption("B_Novo", "&Novo", "&Nuevo", "&New");
    t.AddCaption("Novo1", "&Novo", "&Nuevo", "&New");
    t.AddCaption("B_Sair", "&Sair", "&Salir", "E&xit");
    t.AddCaption("Sair1", "&Sair", "&Salir", "E&xit");
    t.AddCaption("Adiciona1", "&Adiciona", "&Añade", "&Adds");
    t.AddCaption("Exclui1", "&Exclui", "&Borra", "&Delete");
    t.Add("IDS_0", "Deseja excluir registro?", "Desea borrar el registro?",
          "Do you delete record?");
    t.Add("IDS_1", "Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?",
          "Do you save record?");
    return t;
  }();
  return table;
}

TF_DetailGrid5::TF_DetailGrid5(TComponent* owner) : TDetailGridBase(owner) {
  Width = 525;
  Height = 347;
  ToolBar1->ButtonWidth = 70;
  B_Novo->Hint = "Gravar e inserir um registro";
  B_Grava->Hint = "Gravar e fechar a tela";
  B_Sair->Hint = "Fechar a janela";
  Modifica1->ShortCut = TextToShortCut("Enter");
  UseTranslation(&siLang_F_DetailGrid5());
}

void TF_DetailGrid5::ExcluiRegistro(TQuery* Query, bool Pergunta, int Retorno) {
  if (Pergunta) Retorno = MessageDlg(siLang_F_DetailGrid5().Get("IDS_0"), mtConfirmation, mbYesNo);
  if (Retorno != mrYes) return;
  ExcluiTransacao(Query);
}

void TF_DetailGrid5::ConsultaRegistro(TQuery* Query) {
  MainTable = Query;
  bool grava = B_Grava->Enabled(), novo = B_Novo->Enabled();
  bool grava1 = Grava1->Enabled, novo1 = Novo1->Enabled;
  B_Grava->SetEnabled(false);
  B_Novo->SetEnabled(false);
  Grava1->Enabled = false;
  Novo1->Enabled = false;
  ScopeExit devolve([&] {
    B_Grava->SetEnabled(grava);
    B_Novo->SetEnabled(novo);
    Grava1->Enabled = grava1;
    Novo1->Enabled = novo1;
  });
  MostraModal();
}

void TF_DetailGrid5::CliqueTitulo(TColumn* Column) {
  TField* field = Column ? Column->Field() : nullptr;
  auto* query = field ? dynamic_cast<TQuery*>(field->DataSet()) : nullptr;
  if (!query) return;
  OrdenaQuery(query, "ORDER BY " + CampoEntreAspas(field->FieldName()));
}

void TF_DetailGrid5::FormCreate(TObject* Sender) {
  TDetailGridBase::FormCreate(Sender);
  // The first field is the control the form is made focused on, unless the
  // screen named its own as it built its controls.
  if (!FirstTabField) FirstTabField = ActiveControl();
}

void TF_DetailGrid5::FormShow(TObject* Sender) {
  TDetailGridBase::FormShow(Sender);
  if (FirstTabField && FirstTabField->CanFocus()) FirstTabField->SetFocus();
}

void TF_DetailGrid5::FormClose(TObject* Sender, TCloseAction& Action) {
  TDetailGridBase::FormClose(Sender, Action);
  if (!MainTable || NO_Update) return;
  PerguntaAntesDeFechar(Action, siLang_F_DetailGrid5().Get("IDS_1"), true);
}

void TF_DetailGrid5::B_NovoClick(TObject* Sender) {
  ExecutaOnExit();
  TDetailGridBase::B_NovoClick(Sender);
}

void TF_DetailGrid5::B_GravaClick(TObject* Sender) {
  ExecutaOnExit();
  TDetailGridBase::B_GravaClick(Sender);
}

}  // namespace vorta
