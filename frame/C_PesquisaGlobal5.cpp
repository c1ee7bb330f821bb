/*
 * Runs a column-and-operator search over the caller's SQL and hands back one value of the chosen
 * row. Open writes the statement, opens it, fills the search panel and shows the dialog; a search
 * or a click on a column title then rewrites its own part of the statement and reopens Query. Each
 * reopening passes through QueryAfterOpen, which keeps ROWID hidden. Tag carries from Open to
 * FormShow whether the search panel is in use.
 */
#include "frame/C_PesquisaGlobal5.h"

#include "frame/RotinasControles.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Params.h"

namespace vorta {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() {
  if (F_PesquisaGlobal5 == this) F_PesquisaGlobal5 = nullptr;
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(TComponent* owner) : TDialogoPesquisaColuna(owner) {
  CriaQuery();
  Query->AfterOpen = [this](TDataSet& ds) { QueryAfterOpen(ds); };
  CriaToolBar();

  // Callers name an operator by its 1-based place in this list (3 is "Contendo", 4 is "="), so a
  // new order would change what their calls mean.
  CriaPainelColuna({"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"});
  Word_Search->OnChange = [this](TObject* s) { Word_SearchChange(s); };
  B_Localiza = CriaB_Localiza([this](TObject* s) { B_LocalizaClick(s); });
  CriaCaixas();

  DBGrid1 = CriaDBGrid1([this](TObject* s) { DBGrid1DblClick(s); },
                        [this](TColumn* c) { DBGrid1TitleClick(c); });

  Localizar1 = CriaPopupMenu1("Localizar1", "&Localizar", TextToShortCut("F3"),
                              [this](TObject* s) { B_LocalizaClick(s); });
  Localizar2 =
      CriaPopupMenu2("Localizar2", "&Localizar", [this](TObject* s) { B_LocalizaClick(s); });
}

Variant TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField,
                                 const std::string& OrderField, pgStyle Style, int DefaultOperator,
                                 int DefaultField) {
  return FechandoQuery([&] {
    EscreveSqlPesquisa(Query, SQL);
    // This line lands below the ORDER BY marker, so a search, which replaces only the lines above
    // that marker, keeps the order.
    if (!Trim(OrderField).empty()) Query->SQL.Add("ORDER BY " + ColunaEntreAspas(Trim(OrderField)));
    Query->Open();

    if (PreparaPainel(Style, B_Localiza, Localizar1, DefaultOperator, DefaultField)) {
      // The default column counts ROWID among the positions; the choice
      // stays on the same column once ROWID leaves the list.
      const std::string escolhida = ComboBox1->Text();
      // Goes from the last item down, so that a deletion does not shift the items still to be
      // checked.
      for (int i = ComboBox1->Items.Count() - 1; i >= 0; --i)
        if (UpperCase(ComboBox1->Items[i]) == "ROWID") ComboBox1->Items.Delete(i);
      // With ROWID, CODIGO, NOME and DefaultField 3, the choice is NOME, which moves from index 2
      // to index 1.
      ComboBox1->SetItemIndex(ComboBox1->Items.IndexOf(escolhida));
      Tag = 1;
    } else {
      Tag = 0;
    }
    return MostraEEscolhe(ResultField);
  });
}

Variant TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField,
                                 const std::string& OrderField, pgStyle Style, int DefaultOperator,
                                 int DefaultField,
                                 const std::vector<std::pair<std::string, Variant>>& Params) {
  // A search rewrites the statement, which rebuilds its parameters: they
  // are bound again at each opening.
  auto antes = Query->BeforeOpen;
  // The earlier handler runs first, so a value in Params wins when both set the same name; names
  // the statement lacks are skipped.
  Query->BeforeOpen = [&](TDataSet& ds) {
    if (antes) antes(ds);
    for (const auto& [nome, valor] : Params)
      if (TParam* p = Query->Params.FindParam(nome)) p->SetValue(valor);
  };
  // The handler refers to this call's locals, so it must be taken off before they go, also when
  // Open throws.
  ScopeExit volta([&] { Query->BeforeOpen = antes; });
  return Open(SQL, ResultField, OrderField, Style, DefaultOperator, DefaultField);
}

void TF_PesquisaGlobal5::FormShow(TObject* Sender) {
  TForm::FormShow(Sender);
  if (Tag == 1) {
    Word_Search->SetFocus();
    Word_Search->SelectAll();
  } else if (DBGrid1->CanFocus()) {
    DBGrid1->SetFocus();
  }
}

void TF_PesquisaGlobal5::B_LocalizaClick(TObject* Sender) {
  TCursorTemporario cursor;
  AplicaPesquisa();
  Query->Open();
  // One row left is the clerk's choice; with more, the first row waits.
  if (Query->RecordCount() == 1)
    B_OKClick(Sender);
  else if (Query->RecordCount() > 1)
    Query->First();
}

void TF_PesquisaGlobal5::Word_SearchChange(TObject*) {
  B_Localiza->SetEnabled(!Word_Search->Text().empty());
}

void TF_PesquisaGlobal5::DBGrid1DblClick(TObject* Sender) { B_OKClick(Sender); }

// The clicked column replaces any order given to Open, while the current condition stays.
void TF_PesquisaGlobal5::DBGrid1TitleClick(TColumn* Column) {
  AplicaOrdemPesquisa(Query, Column->FieldName);
  Query->Open();
}

void TF_PesquisaGlobal5::QueryAfterOpen(TDataSet& DataSet) {
  for (int i = 0; i < DataSet.FieldCount(); ++i)
    if (UpperCase(DataSet.Fields(i)->FieldName()) == "ROWID") DataSet.Fields(i)->Visible = false;
  for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
    if (UpperCase(DBGrid1->Columns(i)->FieldName) == "ROWID") DBGrid1->Columns(i)->Visible = false;
}

}  // namespace vorta
