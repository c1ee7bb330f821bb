#include "frame/C_PesquisaGlobal2.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

namespace {

constexpr const char* kMarcaWhere = "/* Clausula WHERE */";
constexpr const char* kMarcaOrderBy = "/* Clausula ORDER BY */";

int UltimaLinhaCom(const TStrings& linhas, const std::string& marca) {
  for (int i = linhas.Count() - 1; i >= 0; --i)
    if (linhas[i].find(marca) != std::string::npos) return i;
  return -1;
}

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

TPredicado Predicado(const std::string& Operador, const std::string& Valor) {
  const std::string valor = Trim(Valor);
  const std::string parametro = std::string(":") + kParametroPesquisa;
  if (Operador == "Contendo") return {"LIKE " + parametro, "%" + valor + "%"};
  if (Operador == "Iniciado") return {"LIKE " + parametro, valor + "%"};
  if (Operador == "Finalizado") return {"LIKE " + parametro, "%" + valor};
  static const char* const kComparacoes[] = {"=", "<", "<=", ">", ">=", "<>"};
  for (const char* op : kComparacoes)
    if (Operador == op) return {Operador + " " + parametro, valor};
  // The operators come from the dialog's own list; anything else would be
  // text spliced into the statement.
  throw Exception("Operador de pesquisa inválido: " + Operador);
}

std::string ColunaEntreAspas(const std::string& Coluna) {
  if (Coluna.empty() || Coluna.find('"') != std::string::npos ||
      Coluna.find('\0') != std::string::npos)
    throw Exception("Nome de coluna inválido: " + Coluna);
  return "\"" + Coluna + "\"";
}

std::string AplicaCondicaoPesquisa(TQuery* Query, const std::string& Coluna, TCaixaPesquisa Caixa,
                                   const std::string& Operador, const std::string& Valor) {
  const std::string coluna = ColunaEntreAspas(Coluna);
  TStrings linhas = Query->SQL;
  int marcaWhere = UltimaLinhaCom(linhas, kMarcaWhere);
  int marcaOrder = UltimaLinhaCom(linhas, kMarcaOrderBy);
  if (marcaWhere < 0 || marcaOrder < marcaWhere)
    throw Exception("A pesquisa não encontrou as marcas da cláusula WHERE.");
  for (int i = marcaOrder - 1; i >= marcaWhere; --i) linhas.Delete(i);

  std::string expressao, valor;
  switch (Caixa) {
    case TCaixaPesquisa::Maiusculas:
      expressao = "Upper(" + coluna + ")";
      valor = AnsiUpperCase(Valor);
      break;
    case TCaixaPesquisa::Minusculas:
      expressao = "Lower(" + coluna + ")";
      valor = AnsiLowerCase(Valor);
      break;
    case TCaixaPesquisa::Identico:
      expressao = coluna;
      valor = Valor;
      break;
  }
  TPredicado predicado = Predicado(Operador, valor);
  linhas.Insert(marcaWhere, kMarcaWhere);
  linhas.Insert(marcaWhere + 1, "WHERE " + expressao + " " + predicado.Sql);

  Query->Close();
  Query->SQL = linhas;
  TParam& param = Query->ParamByName(kParametroPesquisa);
  param.SetDataType(ftString);
  param.SetAsString(predicado.Valor);
  return predicado.Valor;
}

void AplicaOrdemPesquisa(TQuery* Query, const std::string& Coluna) {
  const std::string coluna = ColunaEntreAspas(Coluna);
  TStrings linhas = Query->SQL;
  int marcaOrder = UltimaLinhaCom(linhas, kMarcaOrderBy);
  if (marcaOrder >= 0)
    while (linhas.Count() > marcaOrder) linhas.Delete(linhas.Count() - 1);
  linhas.Add(kMarcaOrderBy);
  linhas.Add("ORDER BY " + coluna);
  // Changing the text rebuilds the parameters: a search condition keeps its value.
  TParams guardados;
  for (int i = 0; i < Query->Params.Count(); ++i) {
    const TParam& p = Query->Params[i];
    guardados.CreateParam(p.DataType(), p.Name(), p.ParamType()).SetValue(p.Value());
  }
  Query->Close();
  Query->SQL = linhas;
  Query->Params.AssignValues(guardados);
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(TComponent* owner) : TForm(owner) {
  Caption = "Pesquisa ";
  KeyPreview = true;

  Query = make<TQuery>(this, "Query");
  Query->DatabaseName = "Data_Base";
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
      {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"});
  Word_Search = make<TEdit>(this, "Word_Search", Panel1);
  B_Pesquisa = make<TSpeedButton>(this, "B_Pesquisa", Panel1);
  B_Pesquisa->Caption = "&Pesquisar";
  B_Pesquisa->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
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
  Pesquisar1 = make<TMenuItem>(this, "Pesquisar1");
  Pesquisar1->Caption = "&Pesquisar";
  Pesquisar1->ShortCut = TextToShortCut("F3");
  Pesquisar1->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
  OK1 = make<TMenuItem>(this, "OK1");
  OK1->Caption = "OK";
  OK1->ShortCut = TextToShortCut("Enter");
  OK1->OnClick = [this](TObject* s) { B_OKClick(s); };
  Cancela1 = make<TMenuItem>(this, "Cancela1");
  Cancela1->Caption = "Cancela";
  Cancela1->ShortCut = TextToShortCut("Esc");
  Cancela1->OnClick = [this](TObject* s) { B_CancelaClick(s); };
  PopupMenu1->Add(Pesquisar1);
  PopupMenu1->Add(OK1);
  PopupMenu1->Add(Cancela1);
  PopupMenu = PopupMenu1;

  PopupMenu2 = make<TPopupMenu>(this, "PopupMenu2");
  Localizar1 = make<TMenuItem>(this, "Localizar1");
  Localizar1->Caption = "&Localizar";
  Localizar1->ShortCut = TextToShortCut("Enter");
  Localizar1->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
  PopupMenu2->Add(Localizar1);
  Word_Search->PopupMenu = PopupMenu2;
}

Variant TF_PesquisaGlobal2::Open(const std::string& SQL, int ResultField, pgStyle Style,
                                 int DefaultOperator, int DefaultField) {
  Variant resultado;
  try {
    Query->Close();
    Query->SQL.Clear();
    Query->SQL.Add("SELECT * FROM (");
    Query->SQL.Add(SQL);
    Query->SQL.Add(")");
    Query->SQL.Add(kMarcaWhere);
    Query->SQL.Add(kMarcaOrderBy);
    Query->Open();

    if (Style == pgWordSearch) {
      B_Pesquisa->SetVisible(true);
      Panel1->SetVisible(true);
      Pesquisar1->Enabled = true;
      ComboBox1->Items.SetItems(Query->GetFieldNames());
      ComboBox1->SetItemIndex(DefaultField - 1);
      ComboBox2->SetItemIndex(DefaultOperator - 1);
    } else {
      B_Pesquisa->SetVisible(false);
      Panel1->SetVisible(false);
      Pesquisar1->Enabled = false;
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

void TF_PesquisaGlobal2::B_OKClick(TObject*) { SetModalResult(mrOk); }

void TF_PesquisaGlobal2::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

void TF_PesquisaGlobal2::B_PesquisaClick(TObject*) {
  CursorGuard cursor;
  TCaixaPesquisa caixa = RadioMinuscula->Checked()  ? TCaixaPesquisa::Minusculas
                         : RadioIdentico->Checked() ? TCaixaPesquisa::Identico
                                                    : TCaixaPesquisa::Maiusculas;
  AplicaCondicaoPesquisa(Query, ComboBox1->Text(), caixa, ComboBox2->Text(), Word_Search->Text());
  Query->Open();
}

void TF_PesquisaGlobal2::DBGrid1DblClick(TObject* Sender) { B_OKClick(Sender); }

void TF_PesquisaGlobal2::DBGrid1TitleClick(TColumn* Column) {
  AplicaOrdemPesquisa(Query, Column->FieldName);
  Query->Open();
}

}  // namespace vorta
