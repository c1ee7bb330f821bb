/*
 * Runs list screens that create and own their main query. The constructor builds the buttons,
 * menu, queries and translated texts, and ties the query's open, post and delete events to
 * Ativa_Desativa_Botoes, so that the buttons follow the rows. FormShow loads the rights before it
 * opens the query, because that routine reads them. Filter criteria stay in Q_Criterio_Filtro2
 * from show to close and are copied into and out of a dialog that lives for one filter. Title
 * clicks hand the query to OrdenaQuery, which rewrites and reopens it.
 */
#include "frame/C_EntryGrid5.h"

#include <memory>

#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/C_EntryGrid2.h"
#include "frame/C_FiltroGlobal.h"
#include "frame/C_FiltroGlobal2.h"
#include "frame/FonteDados.h"
#include "frame/RotinasAuditoria.h"
#include "frame/RotinasDireitos.h"
#include "frame/U_Listagem5.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// Copies by field position, so both queries must select the same columns in the same order. Rows
// that the target's own statement returns on opening stay ahead of the copies. The source is left
// at its end.
void CopiaLinhas(TQuery* from, TQuery* to) {
  to->Close();
  to->Open();
  for (from->First(); !from->Eof(); from->Next()) {
    to->Append();
    to->CopyFieldsByPosition(*from);
    to->Post();
  }
}

}  // namespace

TF_EntryGrid5::TF_EntryGrid5(TComponent* owner) : TForm(owner) {
  Width = 619;
  Height = 323;

  ToolBar1 = make<TToolBar>(this, "ToolBar1", this);
  ToolBar1->ButtonWidth = 70;
  CriaBotoesNovoAlteraExclui(this);
  B_Localiza = BotaoToolBar(this, ToolBar1, "B_Localiza", "&Localiza", "Localiza um registro");
  B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
  B_Pesquisa_Principal = BotaoToolBar(this, ToolBar1, "B_Pesquisa_Principal", "&Pesquisa", "");
  B_Pesquisa_Principal->SetVisible(false);
  B_Filtro = BotaoToolBar(this, ToolBar1, "B_Filtro", "&Filtro", "Filtra os dados");
  B_Filtro->OnClick = [this](TObject* s) { B_FiltroClick(s); };
  B_Print = BotaoToolBar(this, ToolBar1, "B_Print", "&Imprime", "Imprime relatório de conferência");
  B_Print->OnClick = [this](TObject* s) { B_PrintClick(s); };
  B_Sair = BotaoToolBar(this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela");
  B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };

  PopupMenu1 = make<TPopupMenu>(this, "PopupMenu1");
  // The button pointer is copied into the handler, so the buttons must exist before the menu is
  // built. A null button, as for the separators, gives an entry without a handler.
  auto item = [this](const char* name, const char* caption, const char* shortcut, TSpeedButton* b) {
    return ItemMenu(this, PopupMenu1, name, caption, shortcut,
                    b ? TNotifyEvent([b](TObject*) { PressionaBotao(b); }) : nullptr);
  };
  Novo1 = item("Novo1", "&Novo", "Ins", B_Novo);
  Altera1 = item("Altera1", "&Altera", "Alt+Enter", B_Altera);
  Exclui1 = item("Exclui1", "&Exclui", "Ctrl+Del", B_Exclui);
  N1 = item("N1", "-", "", nullptr);
  Filtro1 = item("Filtro1", "&Filtro", "Ctrl+F", B_Filtro);
  Imprime1 = item("Imprime1", "&Imprime", "Ctrl+P", B_Print);
  N2 = item("N2", "-", "", nullptr);
  Sair1 = item("Sair1", "&Sair", "Alt+F4", B_Sair);
  PopupMenu = PopupMenu1;

  MainTable = make<TQuery>(this, "MainTable");
  MainTable->DatabaseName = "Data_Base";
  UPD_MainTable = AtualizacaoDaQuery(this, "UPD_MainTable", MainTable, {});
  // These events reach virtual methods; an override that does not call the base leaves the buttons
  // as they were until the next call of Ativa_Desativa_Botoes.
  MainTable->AfterOpen = [this](TDataSet& ds) { MainTableAfterOpen(ds); };
  MainTable->AfterPost = [this](TDataSet& ds) { MainTableAfterPost(ds); };
  MainTable->AfterDelete = [this](TDataSet& ds) { MainTableAfterDelete(ds); };
  DS_MainTable = FonteDe(this, "DS_MainTable", MainTable);
  Q_Criterio_Filtro2 = make<TQuery>(this, "Q_Criterio_Filtro2");
  Upd_Criterio = PreparaCriterioFiltro(this, Q_Criterio_Filtro2);

  TsiLang& t = siLang_F_EntryGrid5;
  for (const char* c : {"B_Novo", "Novo1"}) t.AddCaption(c, "&Novo", "&Nuevo", "&New");
  for (const char* c : {"B_Altera", "Altera1"}) t.AddCaption(c, "&Altera", "&Edita", "&Edit");
  for (const char* c : {"B_Exclui", "Exclui1"}) t.AddCaption(c, "&Exclui", "&Borra", "&Delete");
  t.AddCaption("B_Localiza", "&Localiza", "En&contra", "&Find");
  for (const char* c : {"B_Filtro", "Filtro1"}) t.AddCaption(c, "&Filtro", "&Filtro", "&Filter");
  for (const char* c : {"B_Print", "Imprime1"}) t.AddCaption(c, "&Imprime", "&Imprime", "&Print");
  for (const char* c : {"B_Sair", "Sair1"}) t.AddCaption(c, "&Sair", "&Salir", "E&xit");
  t.Add("IDS_0", "Listagem ", "Listado", "Report");
  // Applies the language already active; the listener takes care of later changes.
  Traduz(siLangDispatcher().ActiveLanguage());
  listener_ = siLangDispatcher().AddListener([this](int language) { Traduz(language); });
}

// The listener holds this form's pointer, so it has to go before the form does; otherwise a
// language change would call into a destroyed object.
TF_EntryGrid5::~TF_EntryGrid5() { siLangDispatcher().RemoveListener(listener_); }

void TF_EntryGrid5::Traduz(int language) {
  siLang_F_EntryGrid5.Apply(
      language, [this](const std::string& component, const std::string&, const std::string& text) {
        // A key that names no component, such as IDS_0, gives null here; both casts then give null
        // and the entry is skipped.
        TComponent* c = FindComponent(component);
        if (auto* control = dynamic_cast<TControl*>(c)) control->Caption = text;
        if (auto* item = dynamic_cast<TMenuItem*>(c)) item->Caption = text;
      });
}

void TF_EntryGrid5::FormCreate(TObject* Sender) {
  TForm::FormCreate(Sender);
  PermiteLogAuditoria = true;
}

void TF_EntryGrid5::FormShow(TObject* Sender) {
  TForm::FormShow(Sender);
  // The criteria set is open from here to FormClose, and B_FiltroClick copies from it and back to
  // it.
  Q_Criterio_Filtro2->Open();
  Application().ProcessMessages();
  telaAtual_.Registra(Name());
  TDireitos d = LeDireitos();
  NO_Insert = d.NO_Insert;
  NO_Update = d.NO_Update;
  NO_Delete = d.NO_Delete;
  MainTable->Open();
  // Sets the buttons even if a descendant's MainTableAfterOpen does not call the base.
  Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(TObject* Sender, TCloseAction& Action) {
  TForm::FormClose(Sender, Action);
  Q_Criterio_Filtro2->Close();
  telaAtual_.Devolve();
}

void TF_EntryGrid5::FormDestroy(TObject* Sender) {
  TForm::FormDestroy(Sender);
  MainTable->Close();
}

void TF_EntryGrid5::FormKeyPress(TObject* Sender, TChar& Key) {
  TForm::FormKeyPress(Sender, Key);
  if (Key != VK_RETURN) return;
  if (auto* grid = dynamic_cast<TDBGrid*>(ActiveControl())) {
    // Enter goes to the next column and wraps: with three columns, index 2 goes to 0. The test
    // also keeps a grid without columns from dividing by zero.
    if (grid->ColumnCount() > 0)
      grid->SetSelectedIndex((grid->SelectedIndex() + 1) % grid->ColumnCount());
    return;
  }
  Key = 0;
  SelectNext(ActiveControl(), true, true);
}

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
  B_Novo->SetEnabled(!NO_Insert);
  // An inactive query counts as having no rows. With an empty list and full rights, New is enabled
  // while Change, Print and Delete are not.
  bool rows = MainTable->Active() && !MainTable->IsEmpty();
  // A hidden button keeps the state it had. NO_Update is not consulted here, so a missing update
  // right does not disable the button.
  if (B_Altera->Visible()) B_Altera->SetEnabled(rows);
  if (B_Print->Visible()) B_Print->SetEnabled(rows);
  if (B_Exclui->Visible()) B_Exclui->SetEnabled(rows && !NO_Delete);
  // The menu entries mirror the buttons, so this comes after the last SetEnabled.
  Novo1->Enabled = B_Novo->Enabled();
  Altera1->Enabled = B_Altera->Enabled();
  Exclui1->Enabled = B_Exclui->Enabled();
  Imprime1->Enabled = B_Print->Enabled();
}

void TF_EntryGrid5::MainTableAfterOpen(TDataSet&) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterPost(TDataSet&) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterDelete(TDataSet&) { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::B_FiltroClick(TObject*) {
  F_FiltroGlobal2 = make<TF_FiltroGlobal2>(this, "F_FiltroGlobal2");
  ScopeExit libera([this] {
    F_FiltroGlobal2->Free();
    F_FiltroGlobal2 = nullptr;
  });
  CopiaLinhas(Q_Criterio_Filtro2, F_FiltroGlobal2->Q_Criterio);
  F_FiltroGlobal2->Filtro(MainTable);
  // The criteria come back only after OK; a cancelled dialog leaves the previous ones for the next
  // filter.
  if (F_FiltroGlobal2->OK) CopiaLinhas(F_FiltroGlobal2->Q_Criterio, Q_Criterio_Filtro2);
}

// Takes the focus off the current control, so that a pending edit writes its value; the base does
// no search itself.
void TF_EntryGrid5::B_LocalizaClick(TObject*) { SetActiveControl(nullptr); }

void TF_EntryGrid5::B_PrintClick(TObject*) {
  if (!Grid && !cxGridTV && !cxGridBandTV) return;
  auto listagem = std::make_unique<TF_Listagem5>();
  F_Listagem5 = listagem.get();
  ScopeExit esquece([] { F_Listagem5 = nullptr; });
  // When several grids are set, Grid comes first, then cxGridTV, then cxGridBandTV.
  if (Grid)
    listagem->CriaRelatorio(Grid);
  else if (cxGridTV)
    listagem->CriaRelatorio(cxGridTV);
  else
    listagem->CriaRelatorio(cxGridBandTV);
  listagem->QRLabel1.Caption = siLang_F_EntryGrid5.Get("IDS_0") + Caption;
  listagem->Preview();
}

void TF_EntryGrid5::B_AlteraClick(TObject*) {}
void TF_EntryGrid5::B_ExcluiClick(TObject*) {}
void TF_EntryGrid5::B_SairClick(TObject*) { Close(); }

void TF_EntryGrid5::CliqueTitulo(TColumn* Column) {
  TField* field = Column ? Column->Field() : nullptr;
  auto* query = field ? dynamic_cast<TQuery*>(field->DataSet()) : nullptr;
  if (!query) return;
  OrdenaQuery(query, "ORDER BY " + CampoEntreAspas(field->FieldName()));
}

void TF_EntryGrid5::CliqueTituloCxGrid(TcxGridDBTableView* View, TcxGridDBColumn* Column) {
  if (!View || !Column) return;
  // The view is looked up again by name among this form's components; one that belongs elsewhere
  // is not found and the click does nothing.
  auto* view = FindComponent<TcxGridDBTableView>(View->Name());
  auto* query = view ? dynamic_cast<TQuery*>(view->DataController.DataSet()) : nullptr;
  if (!query) return;
  // Ascending turns to DESC; descending and unsorted both give ASC. The column's SortOrder is read
  // here but not changed.
  std::string direcao = Column->SortOrder() == soAscending ? "DESC" : "ASC";
  OrdenaQuery(query, "ORDER BY " + CampoEntreAspas(Column->DataBinding.FieldName) + " " + direcao);
}

}  // namespace vorta
