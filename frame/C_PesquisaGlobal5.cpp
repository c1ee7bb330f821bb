#include "frame/C_PesquisaGlobal5.h"

#include "platform/core/Format.h"

namespace vorta {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {

class CursorGuard {
 public:
  CursorGuard() : saved_(Screen().Cursor) { Screen().Cursor = crHourGlass; }
  ~CursorGuard() { Screen().Cursor = saved_; }
  CursorGuard(const CursorGuard&) = delete;
  CursorGuard& operator=(const CursorGuard&) = delete;

 private:
  TCursor saved_;
};

}  // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(TComponent* owner) : TForm(owner) {
  Caption = "Pesquisa ";
  KeyPreview = true;

  Query = make<TQuery>(this, "Query");
  Query->DatabaseName = "Data_Base";
  Query->AfterOpen = [this](TDataSet& ds) { QueryAfterOpen(ds); };
  DataSource1 = make<TDataSource>(this, "DataSource1");
  DataSource1->SetDataSet(Query);

  ToolBar1 = make<TToolBar>(this, "ToolBar1", this);
  B_OK = make<TSpeedButton>(this, "B_OK", ToolBar1);
  B_OK->Caption = "&OK";
  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
  B_Cancela = make<TSpeedButton>(this, "B_Cancela", ToolBar1);
  B_Cancela->Caption = "&Cancela";
  B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
  B_Tabela = make<TSpeedButton>(this, "B_Tabela", ToolBar1);
  B_Tabela->Caption = "&Tabela";
  B_Tabela->SetVisible(false);

  Panel1 = make<TPanel>(this, "Panel1", this);
  ComboBox1 = make<TComboBox>(this, "ComboBox1", Panel1);
  ComboBox1->Style = csDropDownList;
  ComboBox2 = make<TComboBox>(this, "ComboBox2", Panel1);
  ComboBox2->Style = csDropDownList;
  ComboBox2->Items.SetItems(
      {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"});
  Word_Search = make<TEdit>(this, "Word_Search", Panel1);
  Word_Search->OnChange = [this](TObject* s) { Word_SearchChange(s); };
  B_Localiza = make<TSpeedButton>(this, "B_Localiza", Panel1);
  B_Localiza->Caption = "&Localizar";
  B_Localiza->Hint = "Localiza um registro";
  B_Localiza->ShowHint = true;
  B_Localiza->SetEnabled(false);
  B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
  RadioMaiuscula = make<TRadioButton>(this, "RadioMaiuscula", Panel1);
  RadioMaiuscula->Caption = "&Maiúsculas";
  RadioMaiuscula->SetChecked(true);
  RadioMinuscula = make<TRadioButton>(this, "RadioMinuscula", Panel1);
  RadioMinuscula->Caption = "Mi&núsculas";
  RadioIdentico = make<TRadioButton>(this, "RadioIdentico", Panel1);
  RadioIdentico->Caption = "&Idêntico";

  DBGrid1 = make<TDBGrid>(this, "DBGrid1", this);
  DBGrid1->Align = alClient;
  DBGrid1->ReadOnly = true;
  DBGrid1->SetDataSource(DataSource1);
  DBGrid1->OnDblClick = [this](TObject* s) { DBGrid1DblClick(s); };
  DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };

  PopupMenu1 = make<TPopupMenu>(this, "PopupMenu1");
  Localizar1 = make<TMenuItem>(this, "Localizar1");
  Localizar1->Caption = "&Localizar";
  Localizar1->ShortCut = TextToShortCut("F3");
  Localizar1->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
  OK1 = make<TMenuItem>(this, "OK1");
  OK1->Caption = "OK";
  OK1->ShortCut = TextToShortCut("Enter");
  OK1->OnClick = [this](TObject* s) { B_OKClick(s); };
  Cancela1 = make<TMenuItem>(this, "Cancela1");
  Cancela1->Caption = "Cancela";
  Cancela1->ShortCut = TextToShortCut("Esc");
  Cancela1->OnClick = [this](TObject* s) { B_CancelaClick(s); };
  PopupMenu1->Add(Localizar1);
  PopupMenu1->Add(OK1);
  PopupMenu1->Add(Cancela1);
  PopupMenu = PopupMenu1;

  PopupMenu2 = make<TPopupMenu>(this, "PopupMenu2");
  Localizar2 = make<TMenuItem>(this, "Localizar2");
  Localizar2->Caption = "&Localizar";
  Localizar2->ShortCut = TextToShortCut("Enter");
  Localizar2->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
  PopupMenu2->Add(Localizar2);
  Word_Search->PopupMenu = PopupMenu2;
}

Variant TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField,
                                 const std::string& OrderField, pgStyle Style, int DefaultOperator,
                                 int DefaultField) {
  Variant resultado;
  try {
    Query->Close();
    Query->SQL.Clear();
    Query->SQL.Add("SELECT * FROM (");
    Query->SQL.Add(SQL);
    Query->SQL.Add(")");
    Query->SQL.Add("/* Clausula WHERE */");
    Query->SQL.Add("/* Clausula ORDER BY */");
    if (!Trim(OrderField).empty()) Query->SQL.Add("ORDER BY " + ColunaEntreAspas(Trim(OrderField)));
    Query->Open();

    if (Style == pgWordSearch) {
      B_Localiza->SetVisible(true);
      Panel1->SetVisible(true);
      Localizar1->Enabled = true;
      ComboBox1->Items.SetItems(Query->GetFieldNames());
      ComboBox1->SetItemIndex(DefaultField - 1);
      ComboBox2->SetItemIndex(DefaultOperator - 1);
      // The default column counts ROWID among the positions; the choice
      // stays on the same column once ROWID leaves the list.
      const std::string escolhida = ComboBox1->Text();
      for (int i = ComboBox1->Items.Count() - 1; i >= 0; --i)
        if (UpperCase(ComboBox1->Items[i]) == "ROWID") ComboBox1->Items.Delete(i);
      ComboBox1->SetItemIndex(ComboBox1->Items.IndexOf(escolhida));
      Tag = 1;
    } else {
      B_Localiza->SetVisible(false);
      Panel1->SetVisible(false);
      Localizar1->Enabled = false;
      Tag = 0;
    }

    if (ShowModal() == mrOk && Query->Active() && !Query->IsEmpty())
      resultado = Query->Fields(ResultField - 1)->Value();
  } catch (...) {
    Query->Close();
    throw;
  }
  Query->Close();
  return resultado;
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

void TF_PesquisaGlobal5::B_OKClick(TObject*) { SetModalResult(mrOk); }

void TF_PesquisaGlobal5::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

void TF_PesquisaGlobal5::B_LocalizaClick(TObject* Sender) {
  CursorGuard cursor;
  TCaixaPesquisa caixa = RadioMinuscula->Checked()  ? TCaixaPesquisa::Minusculas
                         : RadioIdentico->Checked() ? TCaixaPesquisa::Identico
                                                    : TCaixaPesquisa::Maiusculas;
  AplicaCondicaoPesquisa(Query, ComboBox1->Text(), caixa, ComboBox2->Text(), Word_Search->Text());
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
