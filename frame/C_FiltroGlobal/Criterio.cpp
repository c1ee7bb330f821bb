// The criterion grammar of the filter dialog: the clerk's text read into an
// SQL condition whose every literal is a bound parameter.
#include <cctype>
#include <cstdlib>

#include "frame/C_FiltroGlobal.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

// Without the doubling, a quote inside a name would close the SQL identifier early; a field A"B
// comes out as "A""B".
std::string CampoEntreAspas(const std::string& name) {
  return "\"" + StringReplace(name, "\"", "\"\"", true, false) + "\"";
}

namespace {

// Word and Quoted stay apart because only a Word can be a keyword: a quoted "IN" is looked up as a
// field name.
enum class Tok { Word, Quoted, Text, Number, Symbol, End };

struct Token {
  Tok kind;
  std::string text;  // a word as written, a quoted name or text without quotes, a symbol
};

// The cast is needed because the character functions are undefined for negative values, which
// accented letters give where char is signed.
bool IsWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#';
}

// Being noreturn matters to the switch in Operand, where some cases end in this call; if it came
// back, control would run on into the next case.
[[noreturn]] void CriterioInvalido(const std::string& reason) { throw Exception(reason); }

// Splits the whole text before any parsing, so an unclosed quote or unknown character is refused
// even when an earlier part is also wrong. Signs are separate symbols, never part of a number.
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
        if (s[j] == c) {
          // For 'D''Avila' the second quote of the pair is skipped and the value becomes D'Avila.
          // A lone quote ends the text, so '' gives an empty value.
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
      // Accepts 12.5, 12. and .5 alike; for .5 the first digit loop reads nothing and the point is
      // taken here.
      if (j < s.size() && s[j] == '.') {
        ++j;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
      }
      // Refuses 12abc as a whole instead of splitting it into a number and a word; exponent forms
      // such as 1e5 are refused too.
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
      // Two-character symbols must come first, since the first match wins: with "<" ahead of "<=",
      // the text <= would be read as two symbols.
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
  // The closing End token means the list is never empty, which peek and next rely on.
  out.push_back({Tok::End, ""});
  return out;
}

// Recursive descent over the token list: Expr, Term, Factor and Predicate handle OR, AND, NOT with
// parentheses, and single conditions, and write the SQL to out_ as they read. Text reaches out_
// only as fixed keywords and symbols, field names from the list, or parameter names. An object
// serves one Run, because out_, params_ and the position are not reset.
class CriterioParser {
 public:
  CriterioParser(const std::string& text, const std::vector<std::string>& campos,
                 const std::string& prefixo)
      : tokens_(Tokens(text)), campos_(campos), prefixo_(prefixo) {}

  TCriterioCompilado Run() {
    if (peek().kind == Tok::End) CriterioInvalido("Critério vazio");
    Expr();
    // Catches what is left after a complete condition, such as the extra parenthesis in A = 1).
    if (peek().kind != Tok::End) CriterioInvalido("Trecho não reconhecido: " + Describe(peek()));
    return {out_, params_};
  }

 private:
  const Token& peek(int ahead = 0) const {
    // Clamping to the last token makes reads past the end keep returning End.
    size_t i = std::min(pos_ + ahead, tokens_.size() - 1);
    return tokens_[i];
  }
  // Returns a copy, and stays on End once it is reached.
  Token next() {
    Token t = peek();
    if (pos_ < tokens_.size() - 1) ++pos_;
    return t;
  }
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
  // Puts one blank between pieces, except after an opening parenthesis and before a closing one.
  void Emit(const std::string& piece) {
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
  // AND binds tighter than OR, as in SQL, so the condition can be written out in the order read
  // without adding parentheses.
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
    // Makes depth_ count nesting and not the total: 150 plain conditions joined by AND each return
    // to the same level. Errors skip this line, but they also end the parse.
    --depth_;
  }
  void Predicate() {
    Operand();
    const Token& t = peek();
    if (t.kind == Tok::Symbol &&
        (t.text == "=" || t.text == "<>" || t.text == "!=" || t.text == "<" || t.text == ">" ||
         t.text == "<=" || t.text == ">=")) {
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
    // Here NOT follows the operand, as in A NOT LIKE 'X%'; it must lead to LIKE, BETWEEN or IN, or
    // the error below is raised.
    if (Accept("NOT")) Emit("NOT");
    if (Accept("LIKE")) {
      Emit("LIKE");
      Operand();
    } else if (Accept("BETWEEN")) {
      Emit("BETWEEN");
      Operand();
      // This AND belongs to BETWEEN and is consumed here, before Term could take it as a joining
      // AND.
      if (!Accept("AND")) CriterioInvalido("Esperado AND em " + Describe(peek()));
      Emit("AND");
      Operand();
    } else if (Accept("IN")) {
      Emit("IN");
      Expect("(");
      Emit("(");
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
        for (const std::string& campo : campos_)
          if (campo == t.text) return Emit(CampoEntreAspas(campo));
        CriterioInvalido("Campo não disponível: \"" + t.text + "\"");
      case Tok::Text:
        return Bind(Variant(t.text), ftString);
      case Tok::Number:
        return Bind(Variant(std::strtod(t.text.c_str(), nullptr)), ftFloat);
      case Tok::Symbol:
        // A sign is accepted only directly before a number, so -5 is bound as the single value -5.
        // Arithmetic such as A - 5 is refused, because Predicate finds no operator it knows after
        // A.
        if ((t.text == "-" || t.text == "+") && peek().kind == Tok::Number) {
          double v = std::strtod(next().text.c_str(), nullptr);
          return Bind(Variant(t.text == "-" ? -v : v), ftFloat);
        }
        break;
      case Tok::Word: {
        std::string upper = UpperCase(t.text);
        if (upper == "NULL") return Emit("NULL");
        // The parenthesis is required, so a field named TO_DATE can still be used bare.
        if (upper == "TO_DATE" && IsSymbol(peek(), "(")) return Data();
        // These words are refused as bare operands even when a field has that name; quoting the
        // name still works.
        static const char* const kReserved[] = {"AND", "OR", "NOT", "LIKE", "BETWEEN", "IS", "IN"};
        for (const char* r : kReserved)
          if (upper == r) CriterioInvalido("Trecho não reconhecido: " + t.text);
        // The exact upper-case match goes first: with fields Nome and NOME, a bare nome picks
        // NOME. Either way the list's own spelling is emitted, not the typed one.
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
    // Hyphens become slashes first, so '05-03-2024' and '05/03/2024' are read the same way,
    // whichever accepted format was given.
    if (!TryStrToDate(StringReplace(Trim(value.text), "-", "/", true, false), date))
      CriterioInvalido("Data inválida: " + value.text);
    Bind(Variant(date), ftDateTime);
  }
  // Numbers follow the order of reading: with prefix P, VALOR BETWEEN 10 AND 20 gives "VALOR"
  // BETWEEN :P1 AND :P2, with P1 = 10 and P2 = 20. The name must be built before the push, as it
  // depends on the current size.
  void Bind(const Variant& value, TFieldType type) {
    std::string name = prefixo_ + std::to_string(params_.size() + 1);
    params_.push_back({value, name, type});
    Emit(":" + name);
  }

  static constexpr int kProfundidadeMaxima = 100;
  std::vector<Token> tokens_;
  size_t pos_ = 0;
  int depth_ = 0;
  // A reference to the caller's list, which must outlive the parser.
  const std::vector<std::string>& campos_;
  std::string prefixo_;
  std::string out_;
  std::vector<TParameterValue> params_;
};

}  // namespace

TCriterioCompilado CompilaCriterioFiltro(const std::string& criterio,
                                         const std::vector<std::string>& campos,
                                         const std::string& prefixo) {
  return CriterioParser(criterio, campos, prefixo).Run();
}

}  // namespace vorta
