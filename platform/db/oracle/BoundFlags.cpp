#include "platform/db/oracle/BoundFlags.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>

#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include "platform/db/oracle/Functions.h"
#include "platform/db/oracle/Lexer.h"
#include "platform/db/oracle/Plsql.h"

namespace vorta::oracle {

EngineValue BoundForm(const Variant& v) {
  EngineValue e;
  switch (v.Type()) {
    case VarType::Null:
      break;
    case VarType::Bool:
      e.Type = EngineValue::Kind::Integer;
      e.Integer = v.AsBool() ? 1 : 0;
      break;
    case VarType::Int:
      e.Type = EngineValue::Kind::Integer;
      e.Integer = v.AsInt64();
      break;
    case VarType::Double:
    case VarType::Currency: {
      // A whole number goes as one: stored in a text column it reads "3" as
      // Oracle writes it, not "3.0".
      // A fraction goes as the decimal it stands for: a sum's binary residue
      // (333.34000000000003) is stored as 333.34, as Oracle's NUMBER holds it.
      double d = v.AsFloat();
      if (std::trunc(d) == d && std::fabs(d) < 9.0e15) {
        e.Type = EngineValue::Kind::Integer;
        e.Integer = static_cast<long long>(d);
      } else {
        e.Type = EngineValue::Kind::Real;
        e.Real = Decimal15(d);
      }
      break;
    }
    case VarType::DateTime:
      e.Type = EngineValue::Kind::Real;
      e.Real = v.AsFloat();
      break;
    case VarType::String:
      e.Text = v.AsString();
      if (!e.Text.empty()) e.Type = EngineValue::Kind::Text;
      break;
    case VarType::Bytes: {
      Bytes b = v.AsBytes();
      e.Type = EngineValue::Kind::Blob;
      e.Text.assign(b.begin(), b.end());
      break;
    }
  }
  return e;
}

namespace {

// Whether DECODE takes the bound value for the search value: NULL matches
// NULL, and a number is compared with what a text reads as.
bool DecodeMatches(const EngineValue& v, const EngineValue& search) {
  using K = EngineValue::Kind;
  if (v.Type == K::Null || search.Type == K::Null) return v.Type == search.Type;
  auto number = [](const EngineValue& e, double& out) {
    if (e.Type == K::Integer)
      out = static_cast<double>(e.Integer);
    else if (e.Type == K::Real)
      out = e.Real;
    else
      return ParseNumber(e.Text, out);
    return true;
  };
  bool numeric = v.Type == K::Integer || v.Type == K::Real || search.Type == K::Integer ||
                 search.Type == K::Real;
  if (!numeric) return v.Text == search.Text;
  double a, b;
  return number(v, a) && number(search, b) && a == b;
}

}  // namespace

int FlagTruth(const FlagTest& flag, const Variant& value) {
  const EngineValue v = BoundForm(value);
  using K = EngineValue::Kind;
  if (flag.Kind == FlagTest::Op::Decode) {
    if (v.Type == K::Blob) return -1;
    for (size_t i = 0; i < flag.Choices.size(); ++i)
      if (DecodeMatches(v, BoundForm(flag.Choices[i]))) return static_cast<int>(i);
    return static_cast<int>(flag.Choices.size());
  }
  if (flag.Kind == FlagTest::Op::IsNull) return v.Type == K::Null ? 1 : 0;
  if (flag.Kind == FlagTest::Op::IsNotNull) return v.Type == K::Null ? 0 : 1;
  const EngineValue lit = BoundForm(flag.Literal);
  if (v.Type == K::Null || lit.Type == K::Null || v.Type == K::Blob) return -1;
  auto numeric = [](const EngineValue& e) { return e.Type == K::Integer || e.Type == K::Real; };
  bool equal;
  if (numeric(v) && numeric(lit)) {
    if (v.Type == K::Integer && lit.Type == K::Integer)
      equal = v.Integer == lit.Integer;
    else
      equal = (v.Type == K::Integer ? static_cast<double>(v.Integer) : v.Real) ==
              (lit.Type == K::Integer ? static_cast<double>(lit.Integer) : lit.Real);
  } else if (v.Type == K::Text && lit.Type == K::Text) {
    equal = v.Text == lit.Text;
  } else {
    // Neither side has a column's affinity: the engine compares a number
    // and a text without converting either, and they never agree.
    equal = false;
  }
  return (flag.Kind == FlagTest::Op::Equal) == equal ? 1 : 0;
}

namespace {

// A flag found in the text, with the condition it is a term of.
struct FoundFlags {
  FlagTest Flag;
  int Fixed = -1;          // a term this rewriting wrote ("1 = 1", "(1 = 0)"): its truth
  int Begin = 0, End = 0;  // its tokens
  int RegionBegin = 0, RegionEnd = 0;  // the AND/OR it is a term of
  // A DECODE: the token ranges of what each value picks (the last its
  // default, empty when it has none).
  std::vector<std::pair<int, int>> Results;
};

class Scan : TokenPass {
 public:
  Scan(std::string_view sql, std::vector<Token> tokens) : TokenPass(sql, std::move(tokens)) {
    MarkConditions();
  }

  // The flags, and with `constants` the terms written out before.
  std::vector<FoundFlags> Flags(bool constants = false) const {
    std::vector<FoundFlags> found;
    for (int i = 0; i < Size(); ++i) {
      FoundFlags f;
      if (DecodeAt(i, &f)) {
        found.push_back(f);
        continue;
      }
      if (!FlagAt(i, &f) && !(constants && ConstantAt(i, &f))) continue;
      if (!TermBoundary(f.Begin - 1, true) || !TermBoundary(f.End, false)) continue;
      if (!Region(f.Begin, &f.RegionBegin, &f.RegionEnd)) continue;
      if (!IsWholeTerm(f)) continue;
      found.push_back(f);
    }
    return found;
  }

  // The text of the region of `f` with every flag `truth` tells written
  // out; nullopt when nothing changes.
  std::optional<std::string> Rewrite(const FoundFlags& f,
                                     const std::function<int(const FlagTest&)>& truth) const {
    std::vector<std::vector<std::pair<int, int>>> ors = Terms(f.RegionBegin, f.RegionEnd);
    std::vector<FoundFlags> flags = Flags(true);
    auto decided = [&](std::pair<int, int> term) {
      for (const FoundFlags& g : flags)
        if (g.Begin == term.first && g.End == term.second) return Truth(g, truth);
      return -1;
    };
    bool changed = false, anyTrue = false;
    std::vector<std::string> kept;
    for (const auto& ands : ors) {
      bool isFalse = false;
      std::vector<std::string> conjuncts;
      for (auto term : ands) {
        int v = decided(term);
        if (v == 0) isFalse = true;
        if (v >= 0) changed = true;
        if (v < 0) conjuncts.push_back(Text(term.first, term.second));
      }
      if (isFalse) continue;
      if (conjuncts.empty()) {
        anyTrue = true;
        break;
      }
      std::string chain;
      for (const std::string& c : conjuncts) chain += (chain.empty() ? "" : " AND ") + c;
      kept.push_back(chain);
    }
    std::string region;
    if (anyTrue)
      region = "1 = 1";
    else if (kept.empty())
      region = "1 = 0";
    else
      for (const std::string& k : kept) region += (region.empty() ? "" : " OR ") + k;
    if (!changed || region == Text(f.RegionBegin, f.RegionEnd)) return std::nullopt;
    return region;
  }

  static int Truth(const FoundFlags& f, const std::function<int(const FlagTest&)>& truth) {
    return f.Fixed >= 0 ? f.Fixed : truth(f.Flag);
  }

  // What a DECODE is written as for its choice: the expression picked, in
  // parentheses unless it is a plain column, parameter or literal.
  std::string DecodeText(const FoundFlags& f, int choice) const {
    if (choice < 0 || choice >= static_cast<int>(f.Results.size())) return "NULL";
    auto [b, e] = f.Results[choice];
    if (b >= e) return "NULL";
    bool plain = e - b == 1 ? t_[b].Kind != Tk::Op : Column(b) == e;
    return plain ? Text(b, e) : "(" + Text(b, e) + ")";
  }

  size_t Pos(int i) const { return t_[i].Pos; }
  size_t EndPos(int i) const { return t_[i].End; }

 private:
  // A literal at i (a number, a signed number or a text); its value and the
  // index after it.
  int Literal(int i, Variant* value) const {
    if (i >= Size()) return -1;
    bool minus = false;
    int k = i;
    if (Op(k, "-") || Op(k, "+")) {
      minus = Op(k, "-");
      ++k;
      if (k >= Size() || t_[k].Kind != Tk::Number) return -1;
    }
    const Token& t = t_[k];
    if (t.Kind == Tk::Number) {
      const std::string& s = t.Text;
      bool whole = s.find_first_of(".eE") == std::string::npos;
      if (whole && s.size() < 16)
        *value = Variant(static_cast<long long>(std::strtoll(s.c_str(), nullptr, 10)) *
                         (minus ? -1 : 1));
      else
        *value = Variant(std::strtod(s.c_str(), nullptr) * (minus ? -1 : 1));
      return k + 1;
    }
    if (t.Kind == Tk::String && k == i) {
      std::string text;
      for (size_t c = 1; c + 1 < t.Text.size(); ++c) {
        text += t.Text[c];
        if (t.Text[c] == '\'') ++c;
      }
      // Oracle's '' is NULL: Variant("") binds as NULL.
      *value = Variant(text);
      return k + 1;
    }
    return -1;
  }

  bool Comparison(int i, FlagTest::Op* op) const {
    if (Op(i, "="))
      *op = FlagTest::Op::Equal;
    else if (Op(i, "<>") || Op(i, "!=") || Op(i, "^="))
      *op = FlagTest::Op::NotEqual;
    else
      return false;
    return true;
  }

  bool FlagAt(int i, FoundFlags* f) const {
    FlagTest::Op op;
    Variant literal;
    if (t_[i].Kind == Tk::Param) {
      f->Flag.Param = t_[i].Up;
      if (Kw(i + 1, "IS") && Kw(i + 2, "NULL")) {
        f->Flag.Kind = FlagTest::Op::IsNull;
        f->Begin = i, f->End = i + 3;
        return true;
      }
      if (Kw(i + 1, "IS") && Kw(i + 2, "NOT") && Kw(i + 3, "NULL")) {
        f->Flag.Kind = FlagTest::Op::IsNotNull;
        f->Begin = i, f->End = i + 4;
        return true;
      }
      int end;
      if (!Comparison(i + 1, &op) || (end = Literal(i + 2, &literal)) < 0) return false;
      f->Flag.Kind = op;
      f->Flag.Literal = literal;
      f->Begin = i, f->End = end;
      return true;
    }
    int end = Literal(i, &literal);
    if (end < 0 || !Comparison(end, &op) || end + 1 >= Size() || t_[end + 1].Kind != Tk::Param)
      return false;
    // "5 = :X" but not the tail of "A - 5 = :X"
    if (Op(i - 1, "-") || Op(i - 1, "+") || Op(i - 1, "*") || Op(i - 1, "/") || Op(i - 1, "||"))
      return false;
    f->Flag.Param = t_[end + 1].Up;
    f->Flag.Kind = op;
    f->Flag.Literal = literal;
    f->Begin = i, f->End = end + 2;
    return true;
  }

  // Which tokens stand in a condition (WHERE, ON, HAVING, CONNECT BY), by
  // query level.
  std::vector<bool> inCondition_;
  void MarkConditions() {
    inCondition_.assign(t_.size(), false);
    std::vector<bool> stack{false};
    for (int i = 0; i < Size(); ++i) {
      const Token& k = t_[i];
      if (Op(i, "(")) {
        inCondition_[i] = stack.back();
        stack.push_back(Kw(i + 1, "SELECT") || Kw(i + 1, "WITH") ? false : stack.back());
        continue;
      }
      if (Op(i, ")")) {
        if (stack.size() > 1) stack.pop_back();
        inCondition_[i] = stack.back();
        continue;
      }
      if (k.Kind == Tk::Ident) {
        const std::string& w = k.Up;
        if (w == "WHERE" || w == "HAVING" || w == "ON" || w == "CONNECT" || w == "START")
          stack.back() = true;
        else if (w == "SELECT" || w == "FROM" || w == "JOIN" || w == "SET" || w == "GROUP" ||
                 w == "ORDER" || w == "VALUES" || w == "UNION" || w == "INTERSECT" ||
                 w == "MINUS" || w == "INTO" || w == "USING" || w == "RETURNING")
          stack.back() = false;
      }
      inCondition_[i] = stack.back();
    }
  }

  // A column a.b.c at i; the index after it, or -1.
  int Column(int i) const {
    auto part = [&](int k) {
      return k < Size() &&
             (t_[k].Kind == Tk::QIdent || (t_[k].Kind == Tk::Ident && !IsReservedWord(t_[k].Up)));
    };
    if (!part(i)) return -1;
    int j = i + 1;
    while (Op(j, ".") && part(j + 1)) j += 2;
    return Op(j, "(") ? -1 : j;
  }

  // DECODE(:X, literal, expression, ...[, default]) at i, in a condition.
  bool DecodeAt(int i, FoundFlags* f) const {
    if (!Kw(i, "DECODE") || !Op(i + 1, "(") || !inCondition_[i]) return false;
    int close = t_[i + 1].Match;
    if (close < 0 || i + 2 >= close || t_[i + 2].Kind != Tk::Param) return false;
    std::vector<std::pair<int, int>> args;
    int start = i + 2;
    for (int k = start; k <= close; ++k) {
      if (k == close || Op(k, ",")) {
        args.push_back({start, k});
        start = k + 1;
        continue;
      }
      if ((Op(k, "(") || Kw(k, "CASE")) && t_[k].Match > k) k = t_[k].Match - 1;
    }
    if (args.size() < 3 || args[0].second != i + 3) return false;
    f->Flag.Param = t_[i + 2].Up;
    f->Flag.Kind = FlagTest::Op::Decode;
    for (size_t a = 1; a + 1 < args.size(); a += 2) {
      Variant search;
      if (Literal(args[a].first, &search) != args[a].second) return false;
      f->Flag.Choices.push_back(search);
      f->Results.push_back(args[a + 1]);
    }
    f->Results.push_back(args.size() % 2 == 0 ? args.back() : std::pair<int, int>{0, 0});
    f->Flag.Condition = Text(i, close + 1);
    f->Begin = i;
    f->End = close + 1;
    return true;
  }

  // "1 = 1" or "1 = 0" at i, bare or in parentheses.
  bool ConstantAt(int i, FoundFlags* f) const {
    int end = ConstantEnd(i, &f->Fixed);
    if (end < 0) return false;
    f->Begin = i, f->End = end;
    return true;
  }
  int ConstantEnd(int i, int* truth) const {
    if (Op(i, "(") && t_[i].Match > i) {
      int inner = ConstantEnd(i + 1, truth);
      return inner == t_[i].Match ? inner + 1 : -1;
    }
    auto number = [&](int k, const char* text) {
      return k < Size() && t_[k].Kind == Tk::Number && t_[k].Text == text;
    };
    if (!number(i, "1") || !Op(i + 1, "=") || !(number(i + 2, "1") || number(i + 2, "0")))
      return -1;
    *truth = t_[i + 2].Text == "1" ? 1 : 0;
    return i + 3;
  }

  // Whether the token at i may stand next to a whole term of a condition
  // (before it: `before`).
  bool TermBoundary(int i, bool before) const {
    if (i < 0) return false;
    if (i >= Size()) return !before;
    const Token& t = t_[i];
    if (t.Kind == Tk::Op) return before ? t.Text == "(" : (t.Text == ")" || t.Text == ";");
    if (t.Kind != Tk::Ident) return false;
    static const char* const kBefore[] = {"AND", "OR", "WHERE", "ON", "HAVING", "WHEN"};
    static const char* const kAfter[] = {"AND",   "OR",    "THEN",      "ORDER",  "GROUP",
                                         "UNION", "MINUS", "INTERSECT", "HAVING", "CONNECT",
                                         "START", "FOR",   "RETURNING", "JOIN",   "LEFT",
                                         "RIGHT", "INNER", "FULL",      "CROSS",  "NATURAL",
                                         "WHERE", "ELSE",  "END",       "WHEN",   "EXCEPT"};
    for (const char* w :
         before ? std::span<const char* const>(kBefore) : std::span<const char* const>(kAfter))
      if (t.Up == w) return true;
    return false;
  }

  // The condition the token at `at` is part of: the inside of the
  // parentheses around it, or the clause that starts at WHERE, ON, HAVING
  // or WHEN; false inside a list or a select.
  bool Region(int at, int* begin, int* end) const {
    int k = at - 1;
    for (; k >= 0; --k) {
      const Token& t = t_[k];
      if (t.Kind == Tk::Op && t.Text == ")") {
        k = t.Match;
        continue;
      }
      if (t.Kind == Tk::Ident && t.Up == "END" && t.Match >= 0) {
        k = t.Match;
        continue;
      }
      if (t.Kind == Tk::Op && t.Text == ",") return false;
      if (t.Kind == Tk::Op && t.Text == "(") {
        if (t.Match < 0) return false;
        // A condition in parentheses follows a word that takes one; a
        // function's or an IN list's parentheses do not.
        bool condition = Op(k - 1, "(") || Kw(k - 1, "AND") || Kw(k - 1, "OR") ||
                         Kw(k - 1, "NOT") || Kw(k - 1, "WHERE") || Kw(k - 1, "ON") ||
                         Kw(k - 1, "HAVING") || Kw(k - 1, "WHEN");
        if (!condition || Kw(k + 1, "SELECT") || Kw(k + 1, "WITH")) return false;
        *begin = k + 1;
        *end = t.Match;
        return true;
      }
      if (t.Kind == Tk::Ident) {
        const std::string& w = t.Up;
        if (w == "WHERE" || w == "ON" || w == "HAVING" || w == "WHEN") {
          *begin = k + 1;
          *end = ClauseEnd(at, w == "WHEN");
          return true;
        }
        if (w == "SELECT" || w == "FROM" || w == "SET" || w == "VALUES" || w == "THEN" ||
            w == "ELSE" || w == "CASE" || w == "BY" || w == "INTO" || w == "USING")
          return false;
      }
    }
    return false;
  }

  // Where a clause's condition ends after the token at `from`.
  int ClauseEnd(int from, bool when) const {
    for (int k = from; k < Size(); ++k) {
      const Token& t = t_[k];
      if (t.Kind == Tk::Op && t.Text == "(") {
        if (t.Match < 0) return Size();
        k = t.Match;
        continue;
      }
      if (t.Kind == Tk::Ident && t.Up == "CASE" && t.Match >= 0) {
        k = t.Match;
        continue;
      }
      if (t.Kind == Tk::Op && (t.Text == ")" || t.Text == ";")) return k;
      if (t.Kind != Tk::Ident) continue;
      const std::string& w = t.Up;
      if (when
              ? (w == "THEN")
              : (w == "ORDER" || w == "GROUP" || w == "UNION" || w == "MINUS" || w == "INTERSECT" ||
                 w == "EXCEPT" || w == "HAVING" || w == "CONNECT" || w == "START" || w == "FOR" ||
                 w == "RETURNING" || w == "JOIN" || w == "LEFT" || w == "RIGHT" || w == "INNER" ||
                 w == "FULL" || w == "CROSS" || w == "NATURAL" || w == "WHERE"))
        return k;
    }
    return Size();
  }

  // The terms of a condition: its OR operands, each the list of its AND
  // operands (token ranges). The AND of a BETWEEN joins no terms.
  std::vector<std::vector<std::pair<int, int>>> Terms(int begin, int end) const {
    std::vector<std::vector<std::pair<int, int>>> ors(1);
    int start = begin;
    bool between = false;
    for (int k = begin; k < end; ++k) {
      const Token& t = t_[k];
      if ((t.Kind == Tk::Op && t.Text == "(") || (t.Kind == Tk::Ident && t.Up == "CASE")) {
        if (t.Match > k) k = t.Match;
        continue;
      }
      if (t.Kind != Tk::Ident) continue;
      if (t.Up == "BETWEEN") between = true;
      bool isAnd = t.Up == "AND";
      if (isAnd && between) {
        between = false;
        continue;
      }
      if (!isAnd && t.Up != "OR") continue;
      if (k > start) ors.back().push_back({start, k});
      if (!isAnd) ors.emplace_back();
      start = k + 1;
    }
    if (end > start) ors.back().push_back({start, end});
    return ors;
  }

  bool IsWholeTerm(FoundFlags& f) const {
    std::vector<std::vector<std::pair<int, int>>> ors = Terms(f.RegionBegin, f.RegionEnd);
    for (const auto& ands : ors)
      for (auto term : ands)
        if (term.first == f.Begin && term.second == f.End) {
          f.Flag.InOr = ors.size() > 1;
          f.Flag.Condition = Text(f.RegionBegin, f.RegionEnd);
          return true;
        }
    return false;
  }
};

std::optional<Scan> Scanned(std::string_view sql) {
  if (IsBlock(sql)) return std::nullopt;
  try {
    return Scan(sql, Lex(sql));
  } catch (const Exception&) {
    return std::nullopt;  // the translator reports it
  }
}

}  // namespace

std::vector<FlagTest> FindBoundFlags(std::string_view oracleSql) {
  std::vector<FlagTest> flags;
  if (std::optional<Scan> scan = Scanned(oracleSql))
    for (const FoundFlags& f : scan->Flags()) flags.push_back(f.Flag);
  return flags;
}

std::string SpecialiseBoundFlags(std::string_view oracleSql,
                                 const std::function<int(const FlagTest&)>& truth) {
  std::string sql(oracleSql);
  // One condition at a time, the text read again after each: a condition
  // written out may hold, or stand in, another. Each rewriting leaves fewer
  // terms or shorter ones; the bound only guards against a fault of ours.
  for (int pass = 0; pass < 10000; ++pass) {
    std::optional<Scan> scan = Scanned(sql);
    if (!scan) return sql;
    bool rewritten = false;
    for (const FoundFlags& f : scan->Flags(true)) {
      if (Scan::Truth(f, truth) < 0) continue;
      if (f.Flag.Kind == FlagTest::Op::Decode) {
        size_t b = scan->Pos(f.Begin), e = scan->EndPos(f.End - 1);
        sql = sql.substr(0, b) + scan->DecodeText(f, truth(f.Flag)) + sql.substr(e);
        rewritten = true;
        break;
      }
      std::optional<std::string> region = scan->Rewrite(f, truth);
      if (!region) continue;
      size_t b = scan->Pos(f.RegionBegin), e = scan->EndPos(f.RegionEnd - 1);
      sql = sql.substr(0, b) + *region + sql.substr(e);
      rewritten = true;
      break;
    }
    if (!rewritten) return sql;
  }
  return sql;
}

}  // namespace vorta::oracle
