/*
 * Shows a modal search over a statement the caller supplies and returns one column of the row
 * picked. The free functions near the end load statement, parameters and flags into the shared
 * dialog, or into a temporary one, and then call Open; FormShow opens the query, each search
 * reopens it with a new pattern, and it is closed once the dialog ends. The title sort works apart
 * from that: it splits the statement with FindClauses, rebuilds it with a new order and carries
 * the parameter values across.
 */
#include "frame/C_PesquisaGlobal.h"

#include <cctype>
#include <string_view>
#include <utility>

#include "frame/FonteDados.h"
#include "frame/RotinasControles.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {

// Tells where a keyword ends: "where" is not found inside "somewhere" or "where_id". Bytes from
// 0x80 up count as letters, so an accented letter beside a keyword also makes it part of a longer
// name.
bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// Where the statement's own WHERE and ORDER BY start (npos when absent), and
// where the text after each keyword begins. Only the outer statement counts:
// keywords inside parentheses (subqueries, function calls), literals, quoted
// names and comments are skipped, so a column computed by a subquery with a
// WHERE of its own does not cut the statement in the wrong place.
struct Clauses {
  size_t Where = std::string::npos, WhereBody = 0;
  size_t OrderBy = std::string::npos, OrderBody = 0;
};

// Walks the text once, left to right. For "select a from t where b=1 order by c" it gives Where
// 16, WhereBody 21, OrderBy 26 and OrderBody 34.
Clauses FindClauses(std::string_view sql) {
  Clauses found;
  int depth = 0;
  size_t i = 0;
  // Only the statement's side is lowered, so word must be passed in lower case.
  auto keywordAt = [&](size_t at, std::string_view word) {
    if (at + word.size() > sql.size()) return false;
    for (size_t k = 0; k < word.size(); ++k)
      if (std::tolower(static_cast<unsigned char>(sql[at + k])) != word[k]) return false;
    bool startOk = at == 0 || !IsWordChar(sql[at - 1]);
    bool endOk = at + word.size() == sql.size() || !IsWordChar(sql[at + word.size()]);
    return startOk && endOk;
  };
  while (i < sql.size()) {
    char c = sql[i];
    // A doubled quote needs no case of its own: 'it''s' is skipped as two literals side by side. A
    // literal or block comment that is never closed runs to the end of the text.
    if (c == '\'' || c == '"') {
      size_t close = sql.find(c, i + 1);
      i = close == std::string::npos ? sql.size() : close + 1;
    } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
      size_t close = sql.find("*/", i + 2);
      i = close == std::string::npos ? sql.size() : close + 2;
    } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
      size_t close = sql.find_first_of("\r\n", i);
      i = close == std::string::npos ? sql.size() : close;
    } else if (c == '(') {
      ++depth;
      ++i;
    } else if (c == ')') {
      // A stray closing parenthesis must not take the depth below zero, or later keywords of the
      // outer statement would be missed.
      if (depth > 0) --depth;
      ++i;
    } else if (depth == 0 && found.Where == std::string::npos &&
               found.OrderBy == std::string::npos && keywordAt(i, "where")) {
      found.Where = i;
      found.WhereBody = i + 5;
      i += 5;
    } else if (depth == 0 && found.OrderBy == std::string::npos && keywordAt(i, "order")) {
      // "order" counts only when white space and "by" follow; otherwise it is passed over as an
      // ordinary word.
      size_t j = i + 5;
      while (j < sql.size() && std::isspace(static_cast<unsigned char>(sql[j]))) ++j;
      if (j > i + 5 && keywordAt(j, "by")) {
        found.OrderBy = i;
        found.OrderBody = j + 2;
        i = j + 2;
      } else {
        i += 5;
      }
    } else {
      ++i;
    }
  }
  return found;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

TDialogoPesquisa::TDialogoPesquisa(TComponent* owner) : TForm(owner) {
  Caption = "Pesquisa ";
  KeyPreview = true;
}

// Has to run before CriaDBGrid1, which gives DataSource1 to the grid.
void TDialogoPesquisa::CriaQuery() {
  Query = make<TQuery>(this, "Query");
  Query->DatabaseName = "Data_Base";
  DataSource1 = FonteDe(this, "DataSource1", Query);
}

void TDialogoPesquisa::CriaToolBar() {
  ToolBar1 = make<TToolBar>(this, "ToolBar1", this);
  CriaBotoesOkCancela(this, ToolBar1);
  B_Tabela = make<TSpeedButton>(this, "B_Tabela", ToolBar1);
  B_Tabela->Caption = "&Tabela";
  B_Tabela->SetVisible(false);
}

TDBGrid* TDialogoPesquisa::CriaDBGrid1(TNotifyEvent OnDblClick, TDBGridClickEvent OnTitleClick) {
  auto* grid = make<TDBGrid>(this, "DBGrid1", this);
  grid->Align = alClient;
  grid->ReadOnly = true;
  grid->SetDataSource(DataSource1);
  grid->OnDblClick = std::move(OnDblClick);
  grid->OnTitleClick = std::move(OnTitleClick);
  return grid;
}

// With AtalhosOkCancela false, OK1 and Cancela1 stay in the menu but have no shortcut, which
// leaves Enter and Esc free for the dialog.
TMenuItem* TDialogoPesquisa::CriaPopupMenu1(const std::string& Nome, const std::string& Caption,
                                            TShortCut ShortCut, TNotifyEvent OnClick,
                                            bool AtalhosOkCancela) {
  PopupMenu1 = make<TPopupMenu>(this, "PopupMenu1");
  TMenuItem* pesquisa = MakeMenuItem(this, Nome, Caption, ShortCut, std::move(OnClick));
  OK1 = MakeMenuItem(this, "OK1", "OK", AtalhosOkCancela ? TextToShortCut("Enter") : scNone,
                     [this](TObject* s) { B_OKClick(s); });
  Cancela1 =
      MakeMenuItem(this, "Cancela1", "Cancela", AtalhosOkCancela ? TextToShortCut("Esc") : scNone,
                   [this](TObject* s) { B_CancelaClick(s); });
  PopupMenu1->Add(pesquisa);
  PopupMenu1->Add(OK1);
  PopupMenu1->Add(Cancela1);
  PopupMenu = PopupMenu1;
  return pesquisa;
}

// Word_Search must already exist, since the menu is attached to it here.
TMenuItem* TDialogoPesquisa::CriaPopupMenu2(const std::string& Nome, const std::string& Caption,
                                            TNotifyEvent OnClick) {
  PopupMenu2 = make<TPopupMenu>(this, "PopupMenu2");
  TMenuItem* item = MakeMenuItem(this, Nome, Caption, TextToShortCut("Enter"), std::move(OnClick));
  PopupMenu2->Add(item);
  Word_Search->PopupMenu = PopupMenu2;
  return item;
}

// Mostra has to read its result itself, while the query is still open. An exception closes the
// query too and then travels on to the caller.
Variant TDialogoPesquisa::FechandoQuery(const std::function<Variant()>& Mostra) {
  Variant resultado;
  try {
    resultado = Mostra();
  } catch (...) {
    Query->Close();
    throw;
  }
  Query->Close();
  return resultado;
}

Variant TDialogoPesquisa::MostraEEscolhe(int ResultField) {
  // ResultField counts from 1 and Fields from 0, so ResultField 1 reads Fields(0). OK over an
  // empty list gives the same empty Variant as a cancel.
  if (ShowModal() == mrOk && Query->Active() && !Query->IsEmpty())
    return Query->Fields(ResultField - 1)->Value();
  return Variant();
}

// Setting a modal result is what ends ShowModal; Open and MostraEEscolhe then tell OK from Cancela
// by its value.
void TDialogoPesquisa::B_OKClick(TObject*) { SetModalResult(mrOk); }

void TDialogoPesquisa::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

TF_PesquisaGlobal::~TF_PesquisaGlobal() {
  // A temporary dialog is not the shared one, so its end must leave the global pointer alone.
  if (F_PesquisaGlobal == this) F_PesquisaGlobal = nullptr;
}

// The order of creation matters: the query comes before the grid that shows it, and Panel1 and
// Word_Search come before the search box's menu.
TF_PesquisaGlobal::TF_PesquisaGlobal(TComponent* owner) : TDialogoPesquisa(owner) {
  CriaQuery();
  CriaToolBar();

  Panel1 = make<TPanel>(this, "Panel1", this);
  Word_Search = make<TEdit>(this, "Word_Search", Panel1);
  B_Pesquisa = make<TSpeedButton>(this, "B_Pesquisa", Panel1);
  B_Pesquisa->Caption = "&Pesquisar";
  B_Pesquisa->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
  RadioConteudo = make<TRadioButton>(this, "RadioConteudo", Panel1);
  RadioConteudo->Caption = "Conteúdo";
  RadioConteudo->Hint = "Considera o conteúdo do campo para executar a pesquisa";
  RadioConteudo->SetChecked(true);
  RadioIniciado = make<TRadioButton>(this, "RadioIniciado", Panel1);
  RadioIniciado->Caption = "Iniciado por";
  RadioIniciado->Hint = "Considera o início do campo para executar a pesquisa";
  RadioFinalizado = make<TRadioButton>(this, "RadioFinalizado", Panel1);
  RadioFinalizado->Caption = "Finalizado por";
  RadioFinalizado->Hint = "Considera o final do campo para executar a pesquisa";

  DBGrid1 = CriaDBGrid1([this](TObject* s) { DBGrid1DblClick(s); },
                        [this](TColumn* c) { DBGrid1TitleClick(c); });

  Pesquisar1 = CriaPopupMenu1("Pesquisar1", "&Pesquisar", TextToShortCut("F3"),
                              [this](TObject* s) { B_PesquisaClick(s); });
  Localizar1 =
      CriaPopupMenu2("Localizar1", "&Localizar", [this](TObject* s) { Localizar1Click(s); });
}

// Turns the typed text into a LIKE pattern and runs the query again. " ana " becomes "%ANA%" for
// content, "ANA%" for the start and "%ANA" for the end; an empty box gives "%%" or "%", which
// matches any text that is not null. As the text is put in upper case, the statement has to
// compare against an upper-case column.
void TF_PesquisaGlobal::DefineParametro() {
  std::string texto = AnsiUpperCase(Trim(Word_Search->Text()));
  // Escaping comes before the wildcards are added, so only the added ones stay active: "10%"
  // becomes "%10\%%".
  if (Literal) texto = EscapaLike(texto);
  std::string padrao;
  if (RadioIniciado->Checked())
    padrao = texto + "%";
  else if (RadioFinalizado->Checked())
    padrao = "%" + texto;
  else
    padrao = "%" + texto + "%";
  Query->Close();
  TParam& param = Query->ParamByName("WordSearch");
  param.SetDataType(ftString);
  param.SetAsString(padrao);
  Query->Open();
}

void TF_PesquisaGlobal::FormShow(TObject* Sender) {
  TForm::FormShow(Sender);
  Pesquisar1->Enabled = WordSearch;
  // The shared dialog may still hold the last caller's text; clearing it makes the first list
  // start unfiltered.
  Word_Search->Clear();
  if (WordSearch) {
    Panel1->SetVisible(true);
    Word_Search->SetFocus();
    DefineParametro();
  } else {
    Panel1->SetVisible(false);
  }
  // In list mode DefineParametro is not called, so this is where the rows are fetched.
  Query->Close();
  Query->Open();
}

Variant TF_PesquisaGlobal::Open() {
  return FechandoQuery([this] {
    Variant resultado;
    if (ShowModal() == mrOk) {
      // Results is renewed only on OK: a cancel keeps the row chosen earlier, while OK over no
      // rows leaves it empty.
      Results.clear();
      if (Query->Active() && !Query->IsEmpty()) {
        for (int i = 0; i < Query->FieldCount(); ++i) Results.push_back(Query->Fields(i)->Value());
        resultado = Query->Fields(ResultField - 1)->Value();
      }
    }
    return resultado;
  });
}

Variant TF_PesquisaGlobal::GetResults(int Column) const {
  // Column 1 is Results[0]; 0, a negative number or one past the last column gives an empty
  // Variant.
  if (Column < 1 || Column > static_cast<int>(Results.size())) return Variant();
  return Results[Column - 1];
}

void TF_PesquisaGlobal::B_PesquisaClick(TObject*) { DefineParametro(); }

// Searches first and then moves the focus from the search box to the rows, if the grid can take
// it.
void TF_PesquisaGlobal::Localizar1Click(TObject* Sender) {
  B_PesquisaClick(Sender);
  if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

void TF_PesquisaGlobal::DBGrid1DblClick(TObject* Sender) { B_OKClick(Sender); }

void TF_PesquisaGlobal::DBGrid1TitleClick(TColumn* Column) { OrdenaGridPorTitulo(DBGrid1, Column); }

// Takes the statement apart into head, condition and order, and joins head and condition again
// with an order on the clicked column. The direction is remembered in the statement itself, as a
// comment after ASC or DESC. A first click on nome adds order by "nome" ASC, the next turns it
// into DESC, and a third goes back to ASC.
void OrdenaGridPorTitulo(TDBGrid* Grid, TColumn* Column) {
  TCursorTemporario cursor;
  // A grid over another kind of dataset has no statement to rewrite, so the click does nothing.
  auto* query = dynamic_cast<TQuery*>(Grid->DataSet());
  if (!query || !Column) return;
  // The name goes into the statement between double quotes, which it must
  // not be able to close.
  if (Column->FieldName.empty() || Column->FieldName.find('"') != std::string::npos) return;

  const std::string antigo = query->SQL.Text();
  // New text rebuilds the query's parameters, so their types and values are kept aside here for
  // both the new statement and a return to the old one.
  TParams guardados;
  for (int i = 0; i < query->Params.Count(); ++i) {
    const TParam& p = query->Params[i];
    guardados.CreateParam(p.DataType(), p.Name(), p.ParamType()).SetValue(p.Value());
  }

  // The text ends with a line break, which neither the condition nor the
  // order part keeps.
  std::string_view texto(antigo);
  if (texto.size() >= 2 && texto.substr(texto.size() - 2) == "\r\n") texto.remove_suffix(2);
  Clauses c = FindClauses(texto);
  // The head ends at the first clause present, or at the end of the text when there is neither
  // WHERE nor ORDER BY.
  size_t fimCabeca = c.Where != std::string::npos     ? c.Where
                     : c.OrderBy != std::string::npos ? c.OrderBy
                                                      : texto.size();
  std::string cabeca(texto.substr(0, fimCabeca));
  std::string condicao;
  if (c.Where != std::string::npos) {
    size_t fim = c.OrderBy != std::string::npos ? c.OrderBy : texto.size();
    condicao = Trim(std::string(texto.substr(c.WhereBody, fim - c.WhereBody)));
  }
  std::string ordemAntiga;
  if (c.OrderBy != std::string::npos) ordemAntiga = Trim(std::string(texto.substr(c.OrderBody)));

  const std::string coluna = "\"" + Column->FieldName + "\"";
  std::string novo = cabeca;
  if (!condicao.empty()) novo += " where " + condicao;
  // Only an ascending order on this same column, written with its marker, turns to descending;
  // another column, or an order without the marker, starts at ascending.
  const bool estavaAscendente =
      Lower(antigo).find(Lower(" order by " + coluna + " ASC /* ORDER ASC */")) !=
      std::string::npos;
  const std::string direcao = estavaAscendente ? " DESC /* ORDER DESC */" : " ASC /* ORDER ASC */";
  // A statement already ordered by exactly this column (as the caller wrote
  // it) loses its order on the first click.
  if (ordemAntiga != coluna) novo += " order by " + coluna + direcao;

  query->SQL.SetText(novo);
  query->Params.AssignValues(guardados);
  // A column that cannot be sorted by shows up only when the new statement is opened, so the old
  // text and values are held until then.
  try {
    query->Close();
    query->Open();
  } catch (const Exception&) {
    MessageDlg("Erro no filtro!", mtError, {mbOK});
    query->SQL.SetText(antigo);
    query->Params.AssignValues(guardados);
    query->Close();
    query->Open();
    Abort();
  }
}

namespace {

// Common path of the three public searches. It sets the statement, ResultField, WordSearch and
// Literal on each call, so nothing of the previous search on the shared dialog carries over.
Variant Pesquisa(const std::string& SQL, int ResultField,
                 const std::vector<std::pair<std::string, Variant>>& Params, bool Literal,
                 bool WordSearch = true) {
  TF_PesquisaGlobal* pesquisa = F_PesquisaGlobal;
  // Stays empty when the shared dialog exists; otherwise it owns the temporary dialog until this
  // function returns.
  Owned<TF_PesquisaGlobal> propria;
  if (!pesquisa) {
    propria = Create<TF_PesquisaGlobal>();
    pesquisa = propria.get();
  }
  TQuery* q = pesquisa->Query;
  q->Close();
  q->SQL.SetText(SQL);
  // The parameters come from the statement, so they can be bound only after its text is set.
  for (const auto& [nome, valor] : Params) q->ParamByName(nome).SetValue(valor);
  pesquisa->ResultField = ResultField;
  pesquisa->WordSearch = WordSearch;
  // The shared dialog goes back to plain patterns for the next caller.
  pesquisa->Literal = Literal;
  // Runs even when Open throws. Being declared after propria, it is destroyed first, so a
  // temporary dialog still exists when its flag is reset.
  ScopeExit restaura([pesquisa] { pesquisa->Literal = false; });
  return pesquisa->Open();
}

}  // namespace

Variant PesquisaPalavra(const std::string& SQL, int ResultField,
                        const std::vector<std::pair<std::string, Variant>>& Params) {
  return Pesquisa(SQL, ResultField, Params, false);
}

Variant PesquisaLista(const std::string& SQL, int ResultField,
                      const std::vector<std::pair<std::string, Variant>>& Params) {
  // The last false hides the search panel, and then :wordsearch is not filled in: parameters the
  // statement uses must come in Params.
  return Pesquisa(SQL, ResultField, Params, false, false);
}

Variant PesquisaPalavraLiteral(const std::string& SQL, int ResultField,
                               const std::vector<std::pair<std::string, Variant>>& Params) {
  return Pesquisa(SQL, ResultField, Params, true);
}

// Works in one pass, so a backslash it adds is not escaped again: 5%_a becomes 5\%\_a, and a typed
// backslash becomes two.
std::string EscapaLike(const std::string& Texto) {
  std::string r;
  for (char c : Texto) {
    if (c == '\\' || c == '%' || c == '_') r += '\\';
    r += c;
  }
  return r;
}

}  // namespace vorta
