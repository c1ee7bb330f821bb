/*
 * Searches any statement by a column, an operator and a text chosen on screen, by editing the
 * lines of the query. EscreveSqlPesquisa wraps the caller's statement and puts two marker lines
 * after it; a search replaces the lines from the first marker up to the second, and a title click
 * replaces everything from the second on. The WHERE marker must therefore stay above the ORDER BY
 * one. Both edits leave the query closed, and the caller opens it again.
 */
#include "frame/C_PesquisaGlobal2.h"

#include <utility>

#include "frame/RotinasControles.h"
#include "frame/RotinasOperadorPesquisa.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

namespace {

// Looks from the end up, because the caller's own statement stands above the markers and might
// contain the same text. Gives -1 when no line has it.
int UltimaLinhaCom(const TStrings& linhas, const std::string& marca) {
  for (int i = linhas.Count() - 1; i >= 0; --i)
    if (linhas[i].find(marca) != std::string::npos) return i;
  return -1;
}

}  // namespace

// The typed value goes into a parameter and not into the SQL text. Both helpers get the same
// operator, so the comparison and the form of the value match.
TPredicado Predicado(const std::string& Operador, const std::string& Valor) {
  const std::string valor = Trim(Valor);
  const std::string parametro = std::string(":") + kParametroPesquisa;
  return {OperadorSQL(Operador) + " " + parametro, ValorDoOperador(Operador, valor)};
}

// A double quote in the name would end the quoted name early, so it is refused, as are an empty
// name and a zero byte. Quoted names also match case exactly in standard SQL.
std::string ColunaEntreAspas(const std::string& Coluna) {
  if (Coluna.empty() || Coluna.find('"') != std::string::npos ||
      Coluna.find('\0') != std::string::npos)
    throw Exception("Nome de coluna inválido: " + Coluna);
  return "\"" + Coluna + "\"";
}

// Replaces the search condition and returns the value bound to it. With "Upper", column NOME and
// the text "ana", the new line starts with WHERE Upper("NOME") and the value is built from "ANA".
// Column and value are put in the same case, or they would not match.
std::string AplicaCondicaoPesquisa(TQuery* Query, const std::string& Coluna, TCaixaPesquisa Caixa,
                                   const std::string& Operador, const std::string& Valor) {
  const std::string coluna = ColunaEntreAspas(Coluna);
  TStrings linhas = Query->SQL;
  int marcaWhere = UltimaLinhaCom(linhas, kMarcaWhere);
  int marcaOrder = UltimaLinhaCom(linhas, kMarcaOrderBy);
  // This one test also covers a missing ORDER BY marker, as its -1 is below any valid position.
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

  // Changing the text rebuilds the parameters: the statement's own keep
  // their values.
  TParams guardados;
  for (int i = 0; i < Query->Params.Count(); ++i) {
    const TParam& p = Query->Params[i];
    guardados.CreateParam(p.DataType(), p.Name(), p.ParamType()).SetValue(p.Value());
  }
  Query->Close();
  Query->SQL = linhas;
  Query->Params.AssignValues(guardados);
  // Set after the saved values are put back, so the new text replaces the value of the previous
  // search.
  TParam& param = Query->ParamByName(kParametroPesquisa);
  param.SetDataType(ftString);
  param.SetAsString(predicado.Valor);
  return predicado.Valor;
}

// Cuts from the ORDER BY marker down and writes marker and order anew, so orders do not pile up
// and the condition above is untouched. Without a marker, both lines are added at the end.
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

// As a subselect, the statement can be filtered and sorted by its result columns, computed ones
// included. The closing parenthesis has its own line, so a line comment ending the caller's SQL
// does not swallow it.
void EscreveSqlPesquisa(TQuery* Query, const std::string& SQL) {
  Query->Close();
  Query->SQL.Clear();
  Query->SQL.Add("SELECT * FROM (");
  Query->SQL.Add(SQL);
  Query->SQL.Add(")");
  Query->SQL.Add(kMarcaWhere);
  Query->SQL.Add(kMarcaOrderBy);
}

// Creates Panel1, which CriaCaixas and CriaB_Localiza use as parent, so it has to run before them.
void TDialogoPesquisaColuna::CriaPainelColuna(const std::vector<std::string>& Operadores) {
  Panel1 = make<TPanel>(this, "Panel1", this);
  ComboBox1 = make<TComboBox>(this, "ComboBox1", Panel1);
  ComboBox1->Style = csDropDownList;
  ComboBox2 = make<TComboBox>(this, "ComboBox2", Panel1);
  ComboBox2->Style = csDropDownList;
  ComboBox2->Items.SetItems(Operadores);
  Word_Search = make<TEdit>(this, "Word_Search", Panel1);
}

void TDialogoPesquisaColuna::CriaCaixas() {
  RadioMaiuscula = make<TRadioButton>(this, "RadioMaiuscula", Panel1);
  RadioMaiuscula->Caption = "&Maiúsculas";
  RadioMaiuscula->SetChecked(true);
  RadioMinuscula = make<TRadioButton>(this, "RadioMinuscula", Panel1);
  RadioMinuscula->Caption = "Mi&núsculas";
  RadioIdentico = make<TRadioButton>(this, "RadioIdentico", Panel1);
  RadioIdentico->Caption = "&Idêntico";
}

TSpeedButton* TDialogoPesquisaColuna::CriaB_Localiza(TNotifyEvent OnClick) {
  auto* botao = make<TSpeedButton>(this, "B_Localiza", Panel1);
  botao->Caption = "&Localizar";
  botao->Hint = "Localiza um registro";
  botao->ShowHint = true;
  botao->SetEnabled(false);
  botao->OnClick = std::move(OnClick);
  return botao;
}

// Fills the column list from the query, which Open has opened by then. DefaultField and
// DefaultOperator count from 1: in TF_PesquisaGlobal2, operator 1 is "Contendo" and 4 is "=".
// Without the panel the lists are left as they were.
bool TDialogoPesquisaColuna::PreparaPainel(pgStyle Style, TSpeedButton* Botao, TMenuItem* Item,
                                           int DefaultOperator, int DefaultField) {
  const bool mostra = Style == pgWordSearch;
  Botao->SetVisible(mostra);
  Panel1->SetVisible(mostra);
  Item->Enabled = mostra;
  if (mostra) {
    ComboBox1->Items.SetItems(Query->GetFieldNames());
    ComboBox1->SetItemIndex(DefaultField - 1);
    ComboBox2->SetItemIndex(DefaultOperator - 1);
  }
  return mostra;
}

TCaixaPesquisa TDialogoPesquisaColuna::Caixa() const {
  return RadioMinuscula->Checked()  ? TCaixaPesquisa::Minusculas
         : RadioIdentico->Checked() ? TCaixaPesquisa::Identico
                                    : TCaixaPesquisa::Maiusculas;
}

std::string TDialogoPesquisaColuna::AplicaPesquisa() {
  return AplicaCondicaoPesquisa(Query, ComboBox1->Text(), Caixa(), ComboBox2->Text(),
                                Word_Search->Text());
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2() {
  // Clears the global only if it points here, so a later search makes a new dialog.
  if (F_PesquisaGlobal2 == this) F_PesquisaGlobal2 = nullptr;
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(TComponent* owner) : TDialogoPesquisaColuna(owner) {
  CriaQuery();
  CriaToolBar();

  CriaPainelColuna({"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"});
  B_Pesquisa = make<TSpeedButton>(this, "B_Pesquisa", Panel1);
  B_Pesquisa->Caption = "&Pesquisar";
  B_Pesquisa->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
  CriaCaixas();

  DBGrid1 = CriaDBGrid1([this](TObject* s) { DBGrid1DblClick(s); },
                        [this](TColumn* c) { DBGrid1TitleClick(c); });

  Pesquisar1 = CriaPopupMenu1("Pesquisar1", "&Pesquisar", TextToShortCut("F3"),
                              [this](TObject* s) { B_PesquisaClick(s); });
  Localizar1 =
      CriaPopupMenu2("Localizar1", "&Localizar", [this](TObject* s) { B_PesquisaClick(s); });
}

Variant TF_PesquisaGlobal2::Open(const std::string& SQL, int ResultField, pgStyle Style,
                                 int DefaultOperator, int DefaultField, const Parametros& Params) {
  return FechandoQuery([&] {
    EscreveSqlPesquisa(Query, SQL);
    // Values are bound between writing the text, which creates the parameters, and opening the
    // query, which uses them.
    for (const auto& [nome, valor] : Params) Query->ParamByName(nome).SetValue(valor);
    Query->Open();
    PreparaPainel(Style, B_Pesquisa, Pesquisar1, DefaultOperator, DefaultField);
    return MostraEEscolhe(ResultField);
  });
}

void TF_PesquisaGlobal2::B_PesquisaClick(TObject*) {
  TCursorTemporario cursor;
  // Leaves the query closed with its new condition; the Open after it fetches the rows.
  AplicaPesquisa();
  Query->Open();
}

void TF_PesquisaGlobal2::DBGrid1DblClick(TObject* Sender) { B_OKClick(Sender); }

void TF_PesquisaGlobal2::DBGrid1TitleClick(TColumn* Column) {
  // The order is ascending on each click; clicking the same title again does not reverse it.
  AplicaOrdemPesquisa(Query, Column->FieldName);
  Query->Open();
}

namespace {

// The caller's painting stays on the shared dialog only while its search runs.
class PinturaDaPesquisa {
 public:
  // With no painting given, grade_ is null and the destructor leaves the grid's handler alone.
  PinturaDaPesquisa(TDBGrid* grade, TDBGridCellFontEvent pintura)
      : grade_(pintura ? grade : nullptr) {
    if (grade_) grade_->OnGetCellFont = std::move(pintura);
  }
  ~PinturaDaPesquisa() {
    if (grade_) grade_->OnGetCellFont = nullptr;
  }
  PinturaDaPesquisa(const PinturaDaPesquisa&) = delete;
  PinturaDaPesquisa& operator=(const PinturaDaPesquisa&) = delete;

 private:
  TDBGrid* grade_;
};

}  // namespace

Variant PesquisaGlobal2(const std::string& SQL, int ResultField, pgStyle Style, int DefaultOperator,
                        int DefaultField, TDBGridCellFontEvent Pintura) {
  return PesquisaGlobal2(SQL, ResultField, Style, DefaultOperator, DefaultField, {},
                         std::move(Pintura));
}

Variant PesquisaGlobal2(const std::string& SQL, int ResultField, pgStyle Style, int DefaultOperator,
                        int DefaultField, const TF_PesquisaGlobal2::Parametros& Params,
                        TDBGridCellFontEvent Pintura) {
  if (F_PesquisaGlobal2) {
    PinturaDaPesquisa pintura(F_PesquisaGlobal2->DBGrid1, std::move(Pintura));
    return F_PesquisaGlobal2->Open(SQL, ResultField, Style, DefaultOperator, DefaultField, Params);
  }
  // The dialog serves as the shared one only while this search runs; when propria destroys it, its
  // destructor sets the global back to null.
  Owned<TF_PesquisaGlobal2> propria(
      F_PesquisaGlobal2 = make<TF_PesquisaGlobal2>(&Application(), "F_PesquisaGlobal2"));
  // Declared after propria so that it is destroyed first, while the grid it resets still exists.
  PinturaDaPesquisa pintura(propria->DBGrid1, std::move(Pintura));
  return propria->Open(SQL, ResultField, Style, DefaultOperator, DefaultField, Params);
}

}  // namespace vorta
