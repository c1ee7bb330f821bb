/*
 * Turns a criterion typed by the user and a chosen ordering into a new statement for a list's
 * query. The dialog's operator buttons append text to MemoWhere; the whole is checked in
 * B_OKClick, which compiles the memo, joins it to CONDICAO_EXTRA, adds the ordering and runs the
 * result once as a test. Values in the criterion become bound parameters, and its field names must
 * be among the query's own. Filtro drives one round and returns the statement, while the values
 * that go with it stay in ParametersValues, so a caller has to take both.
 */
#include "frame/C_FiltroGlobal.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "frame/C_PesquisaGlobal.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/db/oracle/Translator.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// TF_EntryGrid2::Filtra points this at its dialog and sets it back to null when the dialog is
// freed.
TF_FiltroGlobal* F_FiltroGlobal = nullptr;

// Doubling inner quotes keeps the whole name one identifier: a"b becomes "a""b".
std::string CampoEntreAspas(const std::string& name) {
  return "\"" + StringReplace(name, "\"", "\"\"", true, false) + "\"";
}

// ---- the criterion grammar -------------------------------------------------------

namespace {

// Quoted is a name in double quotes and Text a literal in single quotes; Operand looks up the
// first as a field and binds the second as a value.
enum class Tok { Word, Quoted, Text, Number, Symbol, End };

struct Token {
  Tok kind;
  std::string text;  // a word as written, a quoted name or text without quotes, a symbol
};

// The cast matters for accented letters: isalpha is undefined for a negative char.
bool IsWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#';
}

// Being noreturn, it can end a switch case or a value-returning path without a return or break.
[[noreturn]] void CriterioInvalido(const std::string& reason) { throw Exception(reason); }

// Splits a criterion into tokens and closes the list with End. NOME like 'A%' gives Word NOME,
// Word like, Text A%, End. Blanks separate tokens and are dropped.
std::vector<Token> Tokens(const std::string& s) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '\'' || c == '"') {
      // Quoted text or name; the quote doubled stands for itself.
      std::string value;
      size_t j = i + 1;
      for (;; ++j) {
        if (j >= s.size()) CriterioInvalido(std::string("Aspas sem fechamento: ") + s.substr(i));
        // Inside 'D''A' the second quote is followed by another, so one is added and both are
        // passed, giving D'A. A quote with no twin ends the text.
        if (s[j] == c) {
          if (j + 1 < s.size() && s[j + 1] == c) {
            value += c;
            ++j;
            continue;
          }
          break;
        }
        value += s[j];
      }
      out.push_back({c == '\'' ? Tok::Text : Tok::Quoted, value});
      i = j + 1;
    } else if (std::isdigit(static_cast<unsigned char>(c)) ||
               (c == '.' && i + 1 < s.size() &&
                std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
      size_t j = i;
      while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
      if (j < s.size() && s[j] == '.') {
        ++j;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
      }
      // 12abc is refused as a whole instead of being read as 12 followed by a word.
      if (j < s.size() && IsWordChar(s[j]))
        CriterioInvalido("Trecho não reconhecido: " + s.substr(i));
      out.push_back({Tok::Number, s.substr(i, j - i)});
      i = j;
    } else if (IsWordStart(c)) {
      size_t j = i;
      while (j < s.size() && IsWordChar(s[j])) ++j;
      out.push_back({Tok::Word, s.substr(i, j - i)});
      i = j;
    } else {
      // Two-character symbols come before their one-character beginnings, since the first match
      // wins; with "<" ahead of "<=", the text <= would be read as two symbols.
      static const char* const kSymbols[] = {"<>", "!=", "<=", ">=", "=", "<",
                                             ">",  "(",  ")",  ",",  "-", "+"};
      bool found = false;
      for (const char* sym : kSymbols) {
        std::string_view v(sym);
        if (s.compare(i, v.size(), v) == 0) {
          out.push_back({Tok::Symbol, std::string(v)});
          i += v.size();
          found = true;
          break;
        }
      }
      if (!found) CriterioInvalido("Trecho não reconhecido: " + s.substr(i));
    }
  }
  // The parser's peek and next rely on this last token: they stop at it, so reading past the end
  // keeps giving End.
  out.push_back({Tok::End, ""});
  return out;
}

// A recursive-descent reader that checks the criterion and writes its SQL in the same pass. Expr
// handles OR, Term AND, Factor NOT and parentheses, and Predicate one comparison, so AND binds
// tighter than OR as in SQL. With the prefix FILTRO_, NOME = 'ANA' AND IDADE > 30 becomes "NOME" =
// :FILTRO_1 AND "IDADE" > :FILTRO_2, with ANA and 30 in params_.
class CriterioParser {
 public:
  CriterioParser(const std::string& text, const std::vector<std::string>& campos,
                 const std::string& prefixo)
      : tokens_(Tokens(text)), campos_(campos), prefixo_(prefixo) {}

  TCriterioCompilado Run() {
    if (peek().kind == Tok::End) CriterioInvalido("Critério vazio");
    Expr();
    // A complete expression may still leave text behind. In VALOR = 1,5 the comparison ends at 1
    // and the comma is refused here.
    if (peek().kind != Tok::End) CriterioInvalido("Trecho não reconhecido: " + Describe(peek()));
    return {out_, params_};
  }

 private:
  const Token& peek(int ahead = 0) const {
    size_t i = std::min(pos_ + ahead, tokens_.size() - 1);
    return tokens_[i];
  }
  Token next() {
    Token t = peek();
    if (pos_ < tokens_.size() - 1) ++pos_;
    return t;
  }
  // The word to compare must be given in capitals, since only the token is converted. A quoted
  // name is not a keyword, so a field called "AND" can still be used in quotes.
  bool IsKeyword(const Token& t, const char* word) const {
    return t.kind == Tok::Word && UpperCase(t.text) == word;
  }
  bool IsSymbol(const Token& t, const char* sym) const {
    return t.kind == Tok::Symbol && t.text == sym;
  }
  bool Accept(const char* keyword) {
    if (!IsKeyword(peek(), keyword)) return false;
    next();
    return true;
  }
  void Expect(const char* sym) {
    if (!IsSymbol(peek(), sym))
      CriterioInvalido(std::string("Esperado \"") + sym + "\" em " + Describe(peek()));
    next();
  }
  static std::string Describe(const Token& t) {
    switch (t.kind) {
      case Tok::End:
        return "fim do critério";
      case Tok::Text:
        return "'" + t.text + "'";
      case Tok::Quoted:
        return "\"" + t.text + "\"";
      default:
        return t.text;
    }
  }
  void Emit(const std::string& piece) {
    // Pieces are parted by one blank, except after an opening and before a closing parenthesis:
    // "(", ":FILTRO_1" and ")" give (:FILTRO_1).
    if (!out_.empty() && out_.back() != '(' && piece != ")") out_ += ' ';
    out_ += piece;
  }

  void Expr() {
    Term();
    while (Accept("OR")) {
      Emit("OR");
      Term();
    }
  }
  void Term() {
    Factor();
    while (Accept("AND")) {
      Emit("AND");
      Factor();
    }
  }
  void Factor() {
    // Each NOT and parenthesis is a level of this reader and of the
    // statement's rewriter; no clerk's criterion comes near the limit.
    if (++depth_ > kProfundidadeMaxima)
      CriterioInvalido("Critério com mais de " + std::to_string(kProfundidadeMaxima) +
                       " níveis de parênteses ou NOT");
    if (Accept("NOT")) {
      Emit("NOT");
      Factor();
    } else if (IsSymbol(peek(), "(")) {
      next();
      Emit("(");
      Expr();
      Expect(")");
      Emit(")");
    } else {
      Predicate();
    }
    --depth_;
  }
  void Predicate() {
    Operand();
    const Token& t = peek();
    if (t.kind == Tok::Symbol &&
        (t.text == "=" || t.text == "<>" || t.text == "!=" || t.text == "<" || t.text == ">" ||
         t.text == "<=" || t.text == ">=")) {
      // Both spellings of "not equal" leave as <>. The other operators are written as read.
      Emit(t.text == "!=" ? "<>" : t.text);
      next();
      Operand();
      return;
    }
    if (Accept("IS")) {
      Emit("IS");
      if (Accept("NOT")) Emit("NOT");
      if (!Accept("NULL")) CriterioInvalido("Esperado NULL em " + Describe(peek()));
      Emit("NULL");
      return;
    }
    // NOT here belongs to the operator, as in NOME NOT LIKE 'A%', and one of LIKE, BETWEEN or IN
    // has to follow. A NOT before the comparison is taken by Factor.
    if (Accept("NOT")) Emit("NOT");
    if (Accept("LIKE")) {
      Emit("LIKE");
      Operand();
    } else if (Accept("BETWEEN")) {
      Emit("BETWEEN");
      Operand();
      // This AND is taken here, so Term does not see it: in IDADE BETWEEN 1 AND 5 AND NOME = 'ANA'
      // the first AND joins the limits and the second the two comparisons.
      if (!Accept("AND")) CriterioInvalido("Esperado AND em " + Describe(peek()));
      Emit("AND");
      Operand();
    } else if (Accept("IN")) {
      Emit("IN");
      Expect("(");
      Emit("(");
      // At least one value is required, so an empty IN () is refused by Operand.
      Operand();
      while (IsSymbol(peek(), ",")) {
        next();
        out_ += ",";  // Emit puts the blank after it
        Operand();
      }
      Expect(")");
      Emit(")");
    } else {
      CriterioInvalido("Operador esperado em " + Describe(peek()));
    }
  }
  void Operand() {
    Token t = next();
    switch (t.kind) {
      case Tok::Quoted:
        // A quoted name has to match a field exactly, case included. What is written is the
        // field's own name, quoted again.
        for (const std::string& campo : campos_)
          if (campo == t.text) return Emit(CampoEntreAspas(campo));
        CriterioInvalido("Campo não disponível: \"" + t.text + "\"");
      case Tok::Text:
        return Bind(Variant(t.text), ftString);
      case Tok::Number:
        return Bind(Variant(std::strtod(t.text.c_str(), nullptr)), ftFloat);
      case Tok::Symbol:
        // A sign is accepted only directly before a number and goes into the bound value; there is
        // no arithmetic, so IDADE - 1 = 5 is refused.
        if ((t.text == "-" || t.text == "+") && peek().kind == Tok::Number) {
          double v = std::strtod(next().text.c_str(), nullptr);
          return Bind(Variant(t.text == "-" ? -v : v), ftFloat);
        }
        break;
      case Tok::Word: {
        std::string upper = UpperCase(t.text);
        if (upper == "NULL") return Emit("NULL");
        // Without a parenthesis after it, TO_DATE is looked up like any other field name.
        if (upper == "TO_DATE" && IsSymbol(peek(), "(")) return Data();
        static const char* const kReserved[] = {"AND", "OR", "NOT", "LIKE", "BETWEEN", "IS", "IN"};
        for (const char* r : kReserved)
          if (upper == r) CriterioInvalido("Trecho não reconhecido: " + t.text);
        // The name in capitals is tried first and any other casing second, so with fields NOME and
        // Nome the word nome means NOME.
        for (const std::string& campo : campos_)
          if (campo == upper) return Emit(CampoEntreAspas(campo));
        for (const std::string& campo : campos_)
          if (SameText(campo, t.text)) return Emit(CampoEntreAspas(campo));
        CriterioInvalido("Campo não disponível: " + t.text);
      }
      case Tok::End:
        CriterioInvalido("Critério incompleto");
    }
    CriterioInvalido("Trecho não reconhecido: " + Describe(t));
  }
  // TO_DATE('dd/mm/yyyy'[, 'DD-MM-YYYY']): the date is bound, the format only checked.
  void Data() {
    // The word TO_DATE is already consumed, so reading starts at the parenthesis.
    Expect("(");
    Token value = next();
    if (value.kind != Tok::Text) CriterioInvalido("Data inválida: " + Describe(value));
    if (IsSymbol(peek(), ",")) {
      next();
      Token format = next();
      std::string f = UpperCase(format.text);
      if (format.kind != Tok::Text || (f != "DD-MM-YYYY" && f != "DD/MM/YYYY"))
        CriterioInvalido("Formato de data não aceito: " + Describe(format));
    }
    Expect(")");
    TDateTime date;
    // Hyphens become slashes first, so 31-12-2024 and 31/12/2024 are read alike, whichever of the
    // two formats is given.
    if (!TryStrToDate(StringReplace(Trim(value.text), "-", "/", true, false), date))
      CriterioInvalido("Data inválida: " + value.text);
    Bind(Variant(date), ftDateTime);
  }
  void Bind(const Variant& value, TFieldType type) {
    // Numbering starts at 1 and follows the order in the text. The prefix must not begin any
    // parameter name of the surrounding statement; B_OKClick picks one that does not.
    std::string name = prefixo_ + std::to_string(params_.size() + 1);
    params_.push_back({value, name, type});
    Emit(":" + name);
  }

  static constexpr int kProfundidadeMaxima = 100;
  std::vector<Token> tokens_;
  size_t pos_ = 0;
  int depth_ = 0;
  // A reference, so the caller's list must outlive the parser. CompilaCriterioFiltro creates and
  // runs it in one expression, which holds even for a temporary list.
  const std::vector<std::string>& campos_;
  std::string prefixo_;
  std::string out_;
  std::vector<TParameterValue> params_;
};

// "NOME", "NOME desc", "\"NOME\"" -> the field name and the direction.
void LeItemOrdem(const std::string& item, std::string& campo, bool& desc) {
  campo = Trim(item);
  // The suffix is matched in any casing and needs a name before it: "NOME DESC" gives NOME and
  // true.
  desc = campo.size() > 5 && SameText(campo.substr(campo.size() - 5), " desc");
  if (desc) campo = TrimRight(campo.substr(0, campo.size() - 5));
  // Undoes CampoEntreAspas, so an entry left by a title click compares equal to the plain field
  // name.
  if (campo.size() >= 2 && campo.front() == '"' && campo.back() == '"')
    campo = StringReplace(campo.substr(1, campo.size() - 2), "\"\"", "\"", true, false);
}

// True for names that mean the same with and without quotes, because Oracle reads an unquoted name
// in capitals: NOME_2 passes, Nome and 2NOME do not.
bool NomeSimples(const std::string& name) {
  if (name.empty() || !std::isupper(static_cast<unsigned char>(name[0]))) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isupper(static_cast<unsigned char>(c)) ||
           std::isdigit(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#';
  });
}

}  // namespace

TCriterioCompilado CompilaCriterioFiltro(const std::string& criterio,
                                         const std::vector<std::string>& campos,
                                         const std::string& prefixo) {
  return CriterioParser(criterio, campos, prefixo).Run();
}

// ---- the dialogs -----------------------------------------------------------------

TDialogoFiltro::TDialogoFiltro(TComponent* owner) : TForm(owner) {
  Caption = "Filtro";
  Panel_ToolBar = make<TPanel>(this, "Panel_ToolBar", this);
  Panel_ToolBar->Align = alTop;
  Panel_ToolBar->Color = clWhite;
  ToolBar1 = make<TToolBar>(this, "ToolBar1", Panel_ToolBar);
  CriaBotoesOkCancela(this, ToolBar1);
}

TF_FiltroGlobal::TF_FiltroGlobal(TComponent* owner) : TDialogoFiltro(owner) {
  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  TabSheet1 = make<TTabSheet>(this, "TabSheet1", PageControl1);
  TabSheet1->Caption = "Critério de Seleção";
  TabSheet2 = make<TTabSheet>(this, "TabSheet2", PageControl1);
  TabSheet2->Caption = "Classificação";
  PageControl1->SetActivePage(TabSheet1);

  Label1 = make<TLabel>(this, "Label1", TabSheet1);
  Label1->Caption = "Campos disponíveis";
  ListFieldWhere = make<TListBox>(this, "ListFieldWhere", TabSheet1);
  // The list sorts itself, so a row's index is not the field's position in Campos; selections are
  // read as text.
  ListFieldWhere->SetSorted(true);
  Label2 = make<TLabel>(this, "Label2", TabSheet1);
  Label2->Caption = "Critério";
  MemoWhere = make<TMemo>(this, "MemoWhere", TabSheet1);
  SpeedButton1 = make<TSpeedButton>(this, "SpeedButton1", TabSheet1);
  SpeedButton1->Caption = "&Limpar";
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2 = make<TSpeedButton>(this, "SpeedButton2", TabSheet1);
  SpeedButton2->Caption = "&Restaurar";
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  GroupBox1 = make<TGroupBox>(this, "GroupBox1", TabSheet1);
  GroupBox1->Caption = "Operadores";

  auto button = [this](const char* name, const char* caption, const char* hint,
                       std::function<void()> action) {
    auto* b = make<TSpeedButton>(this, name, GroupBox1);
    b->Caption = caption;
    b->Hint = hint;
    b->ShowHint = *hint != 0;
    b->OnClick = [action](TObject*) { action(); };
    return b;
  };
  B_Igual = button("B_Igual", "=", "Igual", [this] { Comparacao("Valor igual a", "="); });
  B_Diferente =
      button("B_Diferente", "<>", "Diferente", [this] { Comparacao("Diferente de", "<>"); });
  B_Menor = button("B_Menor", "<", "Menor", [this] { Comparacao("Menor que", "<"); });
  B_Maior = button("B_Maior", ">", "Maior", [this] { Comparacao("Maior que", ">"); });
  B_MenorIgual = button("B_MenorIgual", "<=", "Menor ou Igual",
                        [this] { Comparacao("Menor ou igual a", "<="); });
  B_MaiorIgual = button("B_MaiorIgual", ">=", "Maior ou Igual",
                        [this] { Comparacao("Maior ou igual a", ">="); });
  B_Iniciado = button("B_Iniciado", "Iniciado por", "", [this] { Like("Iniciado por", "", "%"); });
  B_Contendo = button("B_Contendo", "Contendo", "", [this] { Like("Contendo", "%", "%"); });
  B_Finalizado =
      button("B_Finalizado", "Finalizado por", "", [this] { Like("Finalizado por", "%", ""); });
  B_Periodo = button("B_Periodo", "Período", "", [this] { Periodo(); });
  // The connecting buttons add their text without looking at what is there; a misplaced AND or
  // parenthesis shows up on OK.
  B_E = button("B_E", "E", "", [this] { Acrescenta(" AND "); });
  B_OU = button("B_OU", "OU", "", [this] { Acrescenta(" OR "); });
  B_AbreParenteses =
      button("B_AbreParenteses", "(", "Abre Parênteses", [this] { Acrescenta(" ( "); });
  B_FechaParenteses =
      button("B_FechaParenteses", ")", "Fecha Parênteses", [this] { Acrescenta(" ) "); });

  Label3 = make<TLabel>(this, "Label3", TabSheet2);
  Label3->Caption = "Campos disponíveis";
  ListFieldOrder = make<TListBox>(this, "ListFieldOrder", TabSheet2);
  ListFieldOrder->SetSorted(true);
  ListFieldOrder->OnDblClick = [this](TObject* s) { B_adicionaClick(s); };
  Label4 = make<TLabel>(this, "Label4", TabSheet2);
  Label4->Caption = "Classificar por";
  ListFieldOrderSelect = make<TListBox>(this, "ListFieldOrderSelect", TabSheet2);
  ListFieldOrderSelect->OnDblClick = [this](TObject* s) { B_RemoveClick(s); };
  B_adiciona = make<TSpeedButton>(this, "B_adiciona", TabSheet2);
  B_adiciona->Caption = "&Adiciona >>";
  B_adiciona->OnClick = [this](TObject* s) { B_adicionaClick(s); };
  B_Remove = make<TSpeedButton>(this, "B_Remove", TabSheet2);
  B_Remove->Caption = "<< &Remove";
  B_Remove->OnClick = [this](TObject* s) { B_RemoveClick(s); };
  ckDesc = make<TCheckBox>(this, "ckDesc", TabSheet2);
  ckDesc->Caption = "Decrescente";

  Query1 = make<TQuery>(this, "Query1");
  Query1->DatabaseName = "Data_Base";
}

std::vector<std::string> TF_FiltroGlobal::Campos() const {
  // Before Filtro has set MTable there are no fields, so any name would be refused.
  return MTable ? MTable->GetFieldNames() : std::vector<std::string>{};
}

// The caller fills SQL_MAINTABLE, CONDICAO_EXTRA, the memo and the order list first. This takes
// over the query's parameter values, fills the field lists, and lets B_OKClick build the result,
// either at once or from the shown dialog.
std::string TF_FiltroGlobal::Filtro(TQuery*& MainTable, bool Oculto) {
  MTable = MainTable;
  ParametersValues.clear();
  for (int i = 0; i < MTable->Params.Count(); ++i) {
    const TParam& p = MTable->Params[i];
    ParametersValues.push_back({p.Value(), p.Name(), p.DataType()});
  }
  ParametersCount = static_cast<int>(ParametersValues.size());

  std::vector<std::string> campos = Campos();
  ListFieldWhere->Items.Clear();
  ListFieldOrder->Items.Clear();
  for (const std::string& campo : campos) {
    ListFieldWhere->Items.Add(campo);
    bool chosen = false;
    for (const std::string& item : ListFieldOrderSelect->Items.Items()) {
      std::string name;
      bool desc;
      LeItemOrdem(item, name, desc);
      if (name == campo) chosen = true;
    }
    // A field already in the ordering is left out here, so it stands in one of the two lists and
    // cannot be chosen twice.
    if (!chosen) ListFieldOrder->Items.Add(campo);
  }
  // The text as it was on entry, which the restore button puts back.
  StrWhere = MemoWhere->Text();

  if (Oculto) {
    // On success ResultCommand is ready; on an error MostraErro aborts, so the return is not
    // reached.
    B_OKClick(this);
    return ResultCommand;
  }
  if (ShowModal() == mrOk) return ResultCommand;
  // After a cancel the caller gets the query's present text. ParametersValues still holds the
  // query's own values, because B_OKClick replaces them only on success.
  return MTable->SQL.Text();
}

std::string TF_FiltroGlobal::TextoOrdenacao() const {
  std::vector<std::string> campos = Campos();
  std::string text;
  for (const std::string& item : ListFieldOrderSelect->Items.Items()) {
    std::string campo;
    bool desc;
    LeItemOrdem(item, campo, desc);
    // Only the query's own fields get into the ORDER BY, whatever text the caller put in the list.
    if (std::find(campos.begin(), campos.end(), campo) == campos.end())
      throw Exception("Campo não disponível: " + campo);
    if (!text.empty()) text += ",";
    // The entries "NOME desc" and "CIDADE" give "NOME" desc,CIDADE: a descending name is quoted,
    // an ascending one only if it is not plain capitals.
    if (desc)
      text += CampoEntreAspas(campo) + " desc";
    else
      text += NomeSimples(campo) ? campo : CampoEntreAspas(campo);
  }
  return text;
}

void TF_FiltroGlobal::MostraErro(const std::string& message) {
  MessageDlg("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r" + message,
             mtError, {mbOK});
  // Abort raises, so control does not come back to B_OKClick, which relies on this after each of
  // its catch blocks.
  Abort();
}

void TF_FiltroGlobal::B_OKClick(TObject*) {
  // Parameter names of the criterion must not meet those of the list's own SQL.
  std::vector<std::string> reserved =
      oracle::ParseParamNames(SQL_MAINTABLE + "\r\n" + CONDICAO_EXTRA);
  std::string prefixo = "FILTRO_";
  for (bool clash = true; clash;) {
    clash = false;
    // A name that starts with the prefix, in any casing, makes it grow: with a FILTRO_1 in the
    // list's SQL it becomes FILTROX_, then FILTROXX_ if that is taken as well. The whole list is
    // checked again after each change.
    for (const std::string& name : reserved)
      if (UpperCase(name).rfind(prefixo, 0) == 0) clash = true;
    if (clash) prefixo.insert(prefixo.size() - 1, "X");
  }

  std::string memo = Trim(MemoWhere->Text());
  std::string extra = Trim(CONDICAO_EXTRA);
  std::string ordem;
  TCriterioCompilado criterio;
  try {
    if (!memo.empty()) criterio = CompilaCriterioFiltro(memo, Campos(), prefixo);
    ordem = TextoOrdenacao();
  } catch (const Exception& e) {
    MostraErro(e.Message());
  }

  std::string condicao;
  // The parentheses keep an OR inside either part from reaching past the AND that joins them. The
  // extra condition is written as it is, without going through the parser, so it must already be
  // valid SQL.
  if (!memo.empty() && !extra.empty())
    condicao = "(" + criterio.Condicao + ") AND (" + CONDICAO_EXTRA + ")";
  else if (!memo.empty())
    condicao = "(" + criterio.Condicao + ")";
  else if (!extra.empty())
    condicao = "(" + CONDICAO_EXTRA + ")";

  std::string base = "SELECT * FROM ( " + SQL_MAINTABLE + ") X";
  // The same statement with a condition that is never true: the database checks names and syntax
  // but returns no rows.
  std::string teste =
      base + (condicao.empty() ? " where 1 = 0" : " where " + condicao + " and 1 = 0");
  ResultCommand = base + (condicao.empty() ? "" : " where " + condicao);
  if (!ordem.empty()) {
    teste += "/* Clausula ORDER BY */ order by " + ordem;
    ResultCommand += "/* Clausula ORDER BY */ order by " + ordem;
  }

  // The kept parameters (less those of an earlier criterion), then the new ones.
  std::vector<TParameterValue> values;
  for (int i = 0; i < ParametersCount && i < static_cast<int>(ParametersValues.size()); ++i) {
    const TParameterValue& kept = ParametersValues[i];
    // The prefix does not occur in the list's own SQL, so a kept name that carries it comes from
    // an earlier criterion. Left in, an old FILTRO_1 would stand beside the new one.
    if (UpperCase(kept.Name).rfind(prefixo, 0) != 0) values.push_back(kept);
  }
  values.insert(values.end(), criterio.Parametros.begin(), criterio.Parametros.end());

  try {
    Query1->Close();
    Query1->SQL.SetText(teste);
    for (const TParameterValue& p : values) {
      if (TParam* param = Query1->Params.FindParam(p.Name)) {
        param->SetDataType(static_cast<TFieldType>(p.DataType));
        param->SetValue(p.Value);
      }
    }
    Query1->Open();
    Query1->Close();
  } catch (const Exception& e) {
    MostraErro(e.Message());
  }
  // Replaced only after the test has passed, so a failed attempt followed by a cancel still hands
  // back the old values.
  ParametersValues = std::move(values);
  ParametersCount = static_cast<int>(ParametersValues.size());
  SetModalResult(mrOk);
}

void TF_FiltroGlobal::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

void TF_FiltroGlobal::SpeedButton1Click(TObject*) { MemoWhere->Clear(); }

void TF_FiltroGlobal::SpeedButton2Click(TObject*) { MemoWhere->SetText(StrWhere); }

std::string TF_FiltroGlobal::CampoSelecionado() const {
  int i = ListFieldWhere->ItemIndex();
  // With no row selected the result is empty, which the callers treat as no field chosen.
  return i >= 0 ? ListFieldWhere->Items[i] : std::string();
}

void TF_FiltroGlobal::Acrescenta(const std::string& piece) {
  MemoWhere->SetText(MemoWhere->Text() + piece);
}

std::string TF_FiltroGlobal::FormataValor(const std::string& campo,
                                          const std::string& valor) const {
  TField* field = MTable ? MTable->FindField(campo) : nullptr;
  std::string kind = field ? field->ClassName() : "";
  // Text is written as a well-formed literal (the apostrophe doubled), so the
  // criterion reads back as exactly what was typed.
  if (kind == "TStringField") return QuotedStr(valor);
  if (kind == "TDateTimeField") {
    TDateTime date;
    if (!TryStrToDate(valor, date)) {
      MessageDlg("Data Inválida!\n\rEstilo válido : DD/MM/AAAA", mtError, {mbOK});
      Abort();
    }
    // A typed 5/3/2024 is rewritten with two-digit day and month as TO_DATE('05/03/2024',
    // 'DD-MM-YYYY'), the form that Data reads back and binds.
    return "TO_DATE('" + FormatDateTime("dd/mm/yyyy", date) + "', 'DD-MM-YYYY')";
  }
  return valor;
}

void TF_FiltroGlobal::Comparacao(const std::string& caption, const std::string& op) {
  std::string valor = Trim(InputBox(caption, "", ""));
  std::string campo = CampoSelecionado();
  if (campo.empty()) {
    MessageDlg("Selecione um campo disponível!", mtError, {mbOK});
    return;
  }
  // An empty answer adds nothing to the memo. Otherwise IDADE with 30 adds "IDADE" > 30 at its
  // end.
  if (valor.empty()) return;
  Acrescenta(" " + CampoEntreAspas(campo) + " " + op + " " + FormataValor(campo, valor));
}

void TF_FiltroGlobal::Like(const std::string& caption, const std::string& before,
                           const std::string& after) {
  std::string campo = CampoSelecionado();
  if (campo.empty()) throw Exception("Nenhum campo foi selecionado !");
  std::string valor = Trim(InputBox(caption, "", ""));
  if (valor.empty()) return;
  // The wildcards are joined before quoting, so they end up inside the literal: D'A under Contendo
  // gives like '%D''A%'.
  Acrescenta(" " + CampoEntreAspas(campo) + " like " + QuotedStr(before + valor + after));
}

void TF_FiltroGlobal::Periodo() {
  std::string campo = CampoSelecionado();
  if (campo.empty()) {
    MessageDlg("Selecione um campo disponível!", mtError, {mbOK});
    return;
  }
  // Both limits are formatted before anything is appended, so an invalid date in either one aborts
  // with the memo unchanged.
  std::string inicial = FormataValor(campo, Trim(InputBox("Valor Inicial", "", "")));
  std::string final = FormataValor(campo, Trim(InputBox("Valor Final", "", "")));
  Acrescenta(" " + CampoEntreAspas(campo) + " BETWEEN " + inicial + " AND " + final);
}

void TF_FiltroGlobal::B_adicionaClick(TObject*) {
  int i = ListFieldOrder->ItemIndex();
  if (i < 0) return;
  std::string campo = ListFieldOrder->Items[i];
  // The suffix " desc" is the only record of the direction; LeItemOrdem and B_RemoveClick look for
  // it.
  ListFieldOrderSelect->Items.Add(ckDesc->Checked() ? campo + " desc" : campo);
  // Moving the field out keeps it from being added again.
  ListFieldOrder->Items.Delete(i);
  ListFieldOrder->SetItemIndex(-1);
}

void TF_FiltroGlobal::B_RemoveClick(TObject*) {
  int i = ListFieldOrderSelect->ItemIndex();
  if (i < 0) return;
  std::string item = ListFieldOrderSelect->Items[i];
  // The direction is dropped on the way back: "NOME desc" returns to the available fields as NOME.
  if (item.size() >= 5 && item.compare(item.size() - 5, 5, " desc") == 0)
    item.erase(item.size() - 5);
  ListFieldOrder->Items.Add(item);
  ListFieldOrderSelect->Items.Delete(i);
  ListFieldOrderSelect->SetItemIndex(-1);
}

}  // namespace vorta
