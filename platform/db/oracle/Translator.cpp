#include "platform/db/oracle/Translator.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/core/Exceptions.h"
#include "platform/db/Packages.h"
#include "platform/db/oracle/Functions.h"
#include "platform/db/oracle/IndexFriendly.h"
#include "platform/db/oracle/Lexer.h"

namespace vorta::oracle {

namespace {

[[noreturn]] void NotSupported(const std::string& what) {
  throw EDatabaseError(900, "ORA-00900: invalid SQL statement: " + what + " is not supported");
}

// The pseudo-columns, written as the calls that answer them.
const char* PseudoColumnSql(std::string_view up) {
  if (up == "SYSDATE" || up == "CURRENT_DATE") return "ORA_SYSDATE()";
  if (up == "SYSTIMESTAMP" || up == "CURRENT_TIMESTAMP" || up == "LOCALTIMESTAMP")
    return "ORA_SYSTIMESTAMP()";
  if (up == "USER") return "ORA_USER()";
  if (up == "UID") return "ORA_UID()";
  return nullptr;
}

TFieldType PseudoColumnType(std::string_view up) {
  if (up == "USER") return ftString;
  if (up == "UID") return ftFloat;
  return PseudoColumnSql(up) ? ftDateTime : ftUnknown;
}

std::string Quote(std::string_view name) {
  std::string r = "\"";
  for (char c : name) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + "\"";
}

}  // namespace

std::string LinkSchema(std::string_view link) { return "dblink_" + std::string(link); }

namespace {

// A number token written as a whole number that fits 64 bits ("12"; not
// "1.5", "1e3" or twenty digits).
bool WholeNumber(const Token& t, long long& out) {
  if (t.Kind != Tk::Number) return false;
  const char* end = t.Text.data() + t.Text.size();
  auto [stop, error] = std::from_chars(t.Text.data(), end, out);
  return error == std::errc() && stop == end;
}

// The name a part stands for: unquoted upper-cased, quoted as written.
std::string PartName(const Token& t) {
  return t.Kind == Tk::QIdent ? t.Text.substr(1, t.Text.size() - 2) : t.Up;
}

// How a part is written in the engine's SQL.
std::string PartSql(const Token& t) { return t.Kind == Tk::QIdent ? t.Text : t.Up; }

std::string EngineName(std::string_view dotted) {
  std::string r;
  for (char c : dotted) {
    if (c == '.')
      r += "__";
    else
      r += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return r;
}

// A table (or subquery) visible to column references of one query level.
struct TableRef {
  std::string Key;      // alias, or the bare table name when there is none
  std::string Catalog;  // "VORTA_VEN.ROMANEIO" for the catalog; empty for a subquery
  std::string Sql;      // how a column qualifier reaches it: alias, or "S.T" quoted
  // A subquery's columns whose type its own select list settles, so that an
  // outer expression over them (a date plus days) is typed as the catalog's
  // columns are.
  std::map<std::string, TFieldType> Columns;
};

using Scope = std::vector<TableRef>;

enum class Ctx { Plain, SelectList };

class Rewriter {
 public:
  Rewriter(std::string_view sql, const Catalog& catalog) : cat_(catalog), t_(Lex(sql)) {}

  Translation Run();

 private:
  const Catalog& cat_;
  std::vector<Token> t_;
  Translation tr_;
  std::map<std::string, int> params_;
  std::string out_;
  std::deque<Scope> scopes_;  // a deque: a table reference being parsed outlives inner scopes
  std::vector<std::pair<int, int>> selects_;  // the SELECTs being written, innermost last
  bool wantTypes_ = true;
  bool skipOuterMarks_ = false;

  // --- output ---------------------------------------------------------------
  void Put(std::string_view text, bool space = true) {
    if (space && !out_.empty() && out_.back() != ' ' && out_.back() != '(') out_ += ' ';
    out_ += text;
  }
  std::string Capture(const std::function<void()>& emit) {
    std::string saved;
    saved.swap(out_);
    emit();
    saved.swap(out_);
    return saved;
  }

  // --- token helpers --------------------------------------------------------
  int Size() const { return static_cast<int>(t_.size()); }
  // Where an error points: the token at i, or the end of a truncated text.
  std::string Near(int i) const {
    return i < Size() ? "near '" + t_[i].Text + "'" : "at the end of the text";
  }
  bool Op(int i, std::string_view op) const {
    return i >= 0 && i < Size() && t_[i].Kind == Tk::Op && t_[i].Text == op;
  }
  bool Kw(int i, std::string_view up) const {
    return i >= 0 && i < Size() && t_[i].Kind == Tk::Ident && t_[i].Up == up;
  }
  bool IsName(int i) const {
    return i >= 0 && i < Size() &&
           ((t_[i].Kind == Tk::Ident && !IsReservedWord(t_[i].Up)) || t_[i].Kind == Tk::QIdent);
  }
  // Index after a group starting at i: a parenthesis or CASE pairs with its end.
  int Skip(int i) const {
    if ((Op(i, "(") || Kw(i, "CASE")) && t_[i].Match > i) return t_[i].Match + 1;
    return i + 1;
  }
  // Reads name parts a.b.c starting at i; returns the index after them.
  int ReadChain(int i, int e, std::vector<int>& parts, bool* star = nullptr) const {
    parts.clear();
    if (star) *star = false;
    while (i < e && (t_[i].Kind == Tk::Ident || t_[i].Kind == Tk::QIdent)) {
      parts.push_back(i);
      if (i + 2 < e + 1 && Op(i + 1, ".")) {
        if (Op(i + 2, "*")) {
          if (star) *star = true;
          return i + 3;
        }
        if (i + 2 < e && (t_[i + 2].Kind == Tk::Ident || t_[i + 2].Kind == Tk::QIdent)) {
          i += 2;
          continue;
        }
      }
      return i + 1;
    }
    return i;
  }
  std::string Dotted(const std::vector<int>& parts) const {
    std::string r;
    for (int p : parts) r += (r.empty() ? "" : ".") + PartName(t_[p]);
    return r;
  }
  std::vector<std::pair<int, int>> SplitTop(int b, int e, std::string_view comma = ",") const {
    std::vector<std::pair<int, int>> r;
    int s = b;
    for (int i = b; i < e;) {
      if (Op(i, comma)) {
        r.push_back({s, i});
        s = ++i;
      } else {
        i = Skip(i);
      }
    }
    if (s < e || !r.empty()) r.push_back({s, e});
    return r;
  }

  // --- scopes ---------------------------------------------------------------
  const TableRef* Lookup(const std::string& key) const {
    for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s)
      for (const TableRef& r : *s)
        if (r.Key == key) return &r;
    return nullptr;
  }
  // The database a name reaches: its own link, else the statement's default.
  std::string LinkOf(const Token& name) const {
    std::string link = name.Link.empty() ? cat_.DefaultLink() : name.Link;
    if (!link.empty() && !cat_.HasLink(link))
      throw EDatabaseError(2019, "ORA-02019: connection description for remote database not found");
    return link;
  }
  TableRef MakeTableRef(const std::vector<int>& parts) const {
    TableRef r;
    const bool dual =
        parts.size() == 1 && t_[parts[0]].Kind == Tk::Ident && t_[parts[0]].Up == "DUAL";
    if (dual) {
      r.Catalog = "VORTA.DUAL";
    } else {
      r.Catalog = Dotted(parts);
    }
    r.Key = PartName(t_[parts.back()]);
    r.Sql = (parts.size() == 1 && !dual) ? PartSql(t_[parts[0]]) : Quote(r.Catalog);
    // DUAL answers the same on every side.
    const std::string link = r.Catalog == "VORTA.DUAL" ? std::string() : LinkOf(t_[parts.back()]);
    if (!link.empty()) r.Sql = Quote(LinkSchema(link)) + "." + r.Sql;
    return r;
  }
  std::string TableSql(const std::vector<int>& parts) const {
    if (parts.size() > 2) NotSupported("a table name with more than two parts");
    return MakeTableRef(parts).Sql;
  }
  // TABLE(pkg.fn(args)) at i: a pipelined function read as a table.
  bool IsTableCall(int i) const {
    if (!Kw(i, "TABLE") || !Op(i + 1, "(")) return false;
    std::vector<int> parts;
    int j = ReadChain(i + 2, t_[i + 1].Match, parts);
    return parts.size() >= 2 && Op(j, "(") && t_[j].Match + 1 == t_[i + 1].Match;
  }
  // Table reference at i: a name chain or a parenthesised subquery, then an
  // optional alias. Registers it in `scope`; returns the index after it.
  int ParseTableRef(int i, int e, Scope& scope, std::string* alias = nullptr) {
    TableRef ref;
    if (Op(i, "(")) {
      if (Kw(i + 1, "SELECT") && t_[i].Match > i) ref.Columns = SubqueryColumns(i + 1, t_[i].Match);
      i = Skip(i);
    } else if (IsTableCall(i)) {
      i = Skip(i + 1);
    } else {
      std::vector<int> parts;
      int j = ReadChain(i, e, parts);
      if (parts.empty()) NotSupported("a table reference " + Near(i));
      if (parts.size() > 2) NotSupported("a table name with more than two parts");
      ref = MakeTableRef(parts);
      i = j;
    }
    if (Kw(i, "AS")) ++i;
    if (i < e && IsName(i)) {
      ref.Key = PartName(t_[i]);
      ref.Sql = PartSql(t_[i]);
      if (alias) *alias = PartSql(t_[i]);
      ++i;
    }
    scope.push_back(ref);
    return i;
  }

  // --- expressions ----------------------------------------------------------
  bool StartsOperand(int i) const {
    const Token& k = t_[i];
    switch (k.Kind) {
      case Tk::String:
      case Tk::Number:
      case Tk::Param:
      case Tk::QIdent:
        return true;
      case Tk::Ident:
        return !IsReservedWord(k.Up) || k.Up == "CASE" || k.Up == "NULL";
      case Tk::Op:
        return k.Text == "(";
      default:
        return false;
    }
  }
  int ReadAtom(int i, int e) const {
    if (Op(i, "(") || Kw(i, "CASE")) return Skip(i);
    if (t_[i].Kind == Tk::Ident || t_[i].Kind == Tk::QIdent) {
      std::vector<int> parts;
      int j = ReadChain(i, e, parts);
      if (j < e && Op(j, "(")) j = Skip(j);
      if (j + 2 < e && Kw(j, "WITHIN") && Kw(j + 1, "GROUP") && Op(j + 2, "(")) j = Skip(j + 2);
      if (j < e && t_[j].Kind == Tk::OuterMark) ++j;
      if (j + 1 < e && Kw(j, "OVER") && Op(j + 1, "(")) j = Skip(j + 1);
      if (parts.size() == 1 && t_[i].Up == "DATE" && j < e && t_[j].Kind == Tk::String) ++j;
      return j;
    }
    return i + 1;
  }
  int ReadOperand(int i, int e) const {
    while (i < e && (Op(i, "-") || Op(i, "+"))) ++i;
    if (i >= e) return i;
    i = ReadAtom(i, e);
    while (i + 1 < e && (Op(i, "+") || Op(i, "-") || Op(i, "*") || Op(i, "/"))) {
      int j = i + 1;
      while (j < e && (Op(j, "-") || Op(j, "+"))) ++j;
      if (j >= e || !StartsOperand(j)) break;
      i = ReadAtom(j, e);
    }
    return i;
  }

  void EmitRange(int b, int e, Ctx ctx = Ctx::Plain);
  void EmitOperand(int b, int e, Ctx ctx);
  bool EmitDivisions(int b, int e, Ctx ctx);
  int EmitName(int i, int e, Ctx ctx);
  int EmitListAgg(int open, int e, Ctx ctx);
  int EmitDecode(int open, Ctx ctx);
  void EmitToken(int i);
  std::string ColumnSql(const std::vector<int>& parts) const;

  // --- queries --------------------------------------------------------------
  void EmitQuery(int b, int e);
  void EmitSelect(int b, int e, bool compound);
  void EmitSelectItem(int b, int e);
  void EmitFromItem(int b, int e);
  // Whether the subquery in FROM at [open, close] (its parentheses), named
  // `alias`, is to be read once per row rather than merged into the query
  // around it.
  bool ReadOncePerRow(int open, int close, int alias) const;
  std::string Heading(int b, int e) const;

  // --- types ----------------------------------------------------------------
  TFieldType TypeOf(int b, int e) const;
  TFieldType ColumnTypeOf(const std::vector<int>& parts) const;
  std::map<std::string, TFieldType> SubqueryColumns(int b, int e);
  TFieldType SubqueryColumnType(const std::vector<int>& parts) const;
  // Whether the condition [b, e) is a number column "> 0" or ">= 0".
  bool KeepsEveryRow(int b, int e) const;
  bool GroupsRows(int b, int e) const;
  TFieldType ItemType(int b, int e) const;

  // --- statements -----------------------------------------------------------
  void Insert();
  void UpdateOrDelete(bool isDelete);
  void Merge();
  void Create();
  void Drop();
  void Alter();
  void Lock();
};

// ---------------------------------------------------------------------------
// Expressions

void Rewriter::EmitRange(int b, int e, Ctx ctx) {
  int i = b;
  while (i < e) {
    if (Kw(i, "SELECT") || Kw(i, "WITH")) {
      EmitQuery(i, e);
      return;
    }
    if (StartsOperand(i) || ((Op(i, "-") || Op(i, "+")) && i + 1 < e && StartsOperand(i + 1) &&
                             (i == b || t_[i - 1].Kind == Tk::Op))) {
      // Oracle's || takes a NULL operand as '': collect the whole chain.
      std::vector<std::pair<int, int>> chain;
      int s = i;
      int end = ReadOperand(i, e);
      chain.push_back({s, end});
      while (end + 1 < e && Op(end, "||")) {
        s = end + 1;
        end = ReadOperand(s, e);
        if (end == s) NotSupported("'||' without a right operand");
        chain.push_back({s, end});
      }
      if (chain.size() > 1) {
        Put("ORA_CONCAT(", t_[i].Space);
        for (size_t k = 0; k < chain.size(); ++k) {
          if (k) Put(",", false);
          // A date joins text in the session's date format, as Oracle converts it.
          bool date = TypeOf(chain[k].first, chain[k].second) == ftDateTime;
          if (date) Put("TO_CHAR(");
          EmitOperand(chain[k].first, chain[k].second, ctx);
          if (date) Put(",'DD/MM/YYYY')", false);
        }
        Put(")", false);
      } else {
        EmitOperand(s, end, ctx);
      }
      i = end;
      continue;
    }
    EmitToken(i);
    ++i;
  }
}

// An operand that divides is written with ORA_DIV, which raises ORA-01476
// for a zero divisor as Oracle does (the engine would answer NULL). Its
// factors keep their order: * and / bind alike, left to right, and + and -
// split the terms.
bool Rewriter::EmitDivisions(int b, int e, Ctx ctx) {
  auto factorEnd = [&](int i) {
    while (i < e && (Op(i, "-") || Op(i, "+"))) ++i;
    return i < e && StartsOperand(i) ? ReadAtom(i, e) : -1;
  };
  // Only an operand made of factors and the four operators is rewritten.
  bool divides = false;
  for (int i = factorEnd(b); i != e; i = factorEnd(i + 1)) {
    if (i < 0 || i > e || !(Op(i, "+") || Op(i, "-") || Op(i, "*") || Op(i, "/"))) return false;
    divides = divides || Op(i, "/");
  }
  if (!divides) return false;
  auto factor = [&](int s, int end) { return Capture([&] { EmitOperand(s, end, ctx); }); };
  int i = b, end = factorEnd(b);
  std::string sql, term = factor(i, end);
  for (i = end; i < e; i = end) {
    end = factorEnd(i + 1);
    std::string next = factor(i + 1, end);
    if (Op(i, "/")) {
      term = "ORA_DIV(" + term + ", " + next + ")";
    } else if (Op(i, "*")) {
      term += " * " + next;
    } else {
      sql += term + " " + t_[i].Text + " ";
      term = next;
    }
  }
  Put(sql + term, t_[b].Space);
  return true;
}

void Rewriter::EmitOperand(int b, int e, Ctx ctx) {
  if (EmitDivisions(b, e, ctx)) return;
  int i = b;
  while (i < e) {
    const Token& k = t_[i];
    if (Op(i, "(")) {
      int m = k.Match;
      Put("(", k.Space);
      if (Kw(i + 1, "SELECT") || Kw(i + 1, "WITH"))
        EmitQuery(i + 1, m);
      else
        EmitRange(i + 1, m, ctx);
      Put(")", false);
      i = m + 1;
    } else if (Kw(i, "CASE")) {
      Put("CASE", k.Space);
      EmitRange(i + 1, k.Match, ctx);
      Put("END");
      i = k.Match + 1;
    } else if (k.Kind == Tk::Ident && k.Up == "DATE" && i + 1 < e && t_[i + 1].Kind == Tk::String) {
      Put("TO_DATE(" + t_[i + 1].Text + ",'YYYY-MM-DD')", k.Space);
      i += 2;
    } else if ((k.Kind == Tk::Ident && !IsReservedWord(k.Up)) || k.Kind == Tk::QIdent) {
      i = EmitName(i, e, ctx);
    } else {
      EmitToken(i);
      ++i;
    }
  }
}

std::string Rewriter::ColumnSql(const std::vector<int>& parts) const {
  std::string col = PartSql(t_[parts.back()]);
  if (parts.size() == 1) return col;
  if (parts.size() == 2) {
    // A bare table name whose table was written with its schema.
    const TableRef* ref = Lookup(PartName(t_[parts[0]]));
    return (ref ? ref->Sql : PartSql(t_[parts[0]])) + "." + col;
  }
  if (parts.size() == 3) {
    std::string table = PartName(t_[parts[0]]) + "." + PartName(t_[parts[1]]);
    return Quote(table) + "." + col;
  }
  NotSupported("a column name with more than three parts");
}

int Rewriter::EmitName(int i, int e, Ctx ctx) {
  const Token& first = t_[i];
  std::vector<int> parts;
  bool star = false;
  int j = ReadChain(i, e, parts, &star);
  bool call = j < e && Op(j, "(");
  if (star) {
    std::string q;
    if (parts.size() == 1) {
      const TableRef* ref = Lookup(PartName(first));
      q = ref ? ref->Sql : PartSql(first);
    } else {
      q = TableSql(parts);
    }
    Put(q + ".*", first.Space);
    return j;
  }
  if (i > 0 && Kw(i - 1, "REFERENCES")) {
    Put(TableSql(parts), first.Space);
    return j;
  }
  const Token& last = t_[parts.back()];
  if (parts.size() >= 2 && last.Kind == Tk::Ident &&
      (last.Up == "NEXTVAL" || last.Up == "CURRVAL")) {
    std::vector<int> seq(parts.begin(), parts.end() - 1);
    std::string fn = last.Up == "NEXTVAL" ? "ORA_NEXTVAL('" : "ORA_CURRVAL('";
    std::string name = Dotted(seq);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A sequence of the other side: seq.NEXTVAL@LINK, or any sequence while
    // a routine runs through a link.
    if (const std::string link = LinkOf(last); !link.empty()) name += "@" + link;
    Put(fn + name + "')", first.Space);
    return j;
  }
  if (parts.size() >= 2) {
    std::string dotted = Dotted(parts);
    TFieldType rt = ftUnknown;
    if (!last.Link.empty() && cat_.IsFunction(dotted, &rt)) {
      // A function of the other side: called with the link, so that what it
      // reads is read there.
      LinkOf(last);
      Put("ORA_VIA_LINK('" + last.Link + "','" + dotted + "'", first.Space);
      if (call && t_[j].Match > j + 1) {
        Put(",", false);
        EmitRange(j + 1, t_[j].Match, ctx);
      }
      Put(")", false);
      return call ? t_[j].Match + 1 : j;
    }
    if (cat_.IsFunction(dotted, &rt)) {
      Put(EngineName(dotted), first.Space);
      if (call) {
        Put("(", false);
        EmitRange(j + 1, t_[j].Match, ctx);
        Put(")", false);
        return t_[j].Match + 1;
      }
      Put("()", false);
      return j;
    }
    if (call) throw EDatabaseError(904, "ORA-00904: \"" + dotted + "\": invalid identifier");
  }
  if (parts.size() == 1 && first.Kind == Tk::Ident) {
    if (!call) {
      if (const char* pseudo = PseudoColumnSql(first.Up)) return Put(pseudo, first.Space), j;
      if (first.Up == "ROWNUM") {
        if (ctx != Ctx::SelectList) NotSupported("ROWNUM in this position");
        Put("ROW_NUMBER() OVER ()", first.Space);
        return j;
      }
    } else if (first.Up == "LISTAGG") {
      return EmitListAgg(j, e, ctx);
    } else if (first.Up == "DECODE" && SplitTop(j + 1, t_[j].Match).size() >= 3) {
      return EmitDecode(j, ctx);
    } else {
      int m = t_[j].Match;
      Put(first.Up, first.Space);
      Put("(", false);
      EmitRange(j + 1, m, ctx);
      // A date without a format is shown in the session's date format.
      if (first.Up == "TO_CHAR" && SplitTop(j + 1, m).size() == 1 && TypeOf(j + 1, m) == ftDateTime)
        Put(",'DD/MM/YYYY'", false);
      Put(")", false);
      return m + 1;
    }
  }
  Put(ColumnSql(parts), first.Space);
  if (j < e && t_[j].Kind == Tk::OuterMark) {
    if (!skipOuterMarks_) NotSupported("the outer join operator (+) in this position");
    ++j;
  }
  return j;
}

// DECODE(expr, search, result, ..., [default]) as a CASE: Oracle evaluates
// a result only when its search matches, so DECODE(q, 0, 0, p / q) guards
// its division. ORA_SAME compares as DECODE does (NULL matches NULL).
int Rewriter::EmitDecode(int open, Ctx ctx) {
  int m = t_[open].Match;
  std::vector<std::pair<int, int>> args = SplitTop(open + 1, m);
  auto arg = [&](size_t k) {
    return Capture([&] { EmitRange(args[k].first, args[k].second, ctx); });
  };
  std::string expr = arg(0);
  std::string sql = "CASE";
  for (size_t k = 1; k + 1 < args.size(); k += 2)
    sql += " WHEN ORA_SAME(" + expr + ", " + arg(k) + ") = 1 THEN " + arg(k + 1);
  if (args.size() % 2 == 0) sql += " ELSE " + arg(args.size() - 1);
  Put(sql + " END", t_[open - 1].Space);
  return m + 1;
}

// LISTAGG([ALL | DISTINCT] value [, delimiter]) [WITHIN GROUP (ORDER BY
// key [ASC | DESC] [NULLS FIRST | LAST], ...)]: the aggregate ORA_LISTAGG
// with the order keys after the value (see Functions.h).
int Rewriter::EmitListAgg(int open, int e, Ctx ctx) {
  const Token& name = t_[open - 1];
  int close = t_[open].Match;
  int b = open + 1;
  bool distinct = Kw(b, "DISTINCT");
  if (distinct || Kw(b, "ALL")) ++b;
  for (int k = b; k < close; k = Skip(k))
    if (Kw(k, "ON") && Kw(k + 1, "OVERFLOW")) NotSupported("LISTAGG ... ON OVERFLOW");
  auto args = SplitTop(b, close);
  if (args.empty() || args.size() > 2)
    throw EDatabaseError(909, "ORA-00909: invalid number of arguments (LISTAGG)");
  struct Key {
    int B, E, Flags;
  };
  std::vector<Key> keys;
  int after = close + 1;
  if (after + 2 < e && Kw(after, "WITHIN") && Kw(after + 1, "GROUP") && Op(after + 2, "(")) {
    int gb = after + 3, ge = t_[after + 2].Match;
    if (!Kw(gb, "ORDER") || !Kw(gb + 1, "BY"))
      NotSupported("LISTAGG ... WITHIN GROUP without ORDER BY");
    for (auto [kb, ke] : SplitTop(gb + 2, ge)) {
      int flags = 0;
      if (ke - kb > 2 && Kw(ke - 2, "NULLS") && (Kw(ke - 1, "FIRST") || Kw(ke - 1, "LAST"))) {
        flags |= Kw(ke - 1, "FIRST") ? 2 : 4;
        ke -= 2;
      }
      if (ke - kb > 1 && (Kw(ke - 1, "DESC") || Kw(ke - 1, "ASC"))) {
        if (Kw(ke - 1, "DESC")) flags |= 1;
        --ke;
      }
      keys.push_back({kb, ke, flags});
    }
    after = ge + 1;
  }
  if (after < e && Kw(after, "OVER"))
    NotSupported("LISTAGG ... OVER (LISTAGG as an analytic function)");
  Put("ORA_LISTAGG(", name.Space);
  EmitRange(args[0].first, args[0].second, ctx);
  Put(",", false);
  if (args.size() > 1)
    EmitRange(args[1].first, args[1].second, ctx);
  else
    Put("NULL");
  Put(",", false);
  Put(distinct ? "1" : "0");
  for (const Key& k : keys) {
    Put(",", false);
    Put(std::to_string(k.Flags));
    Put(",", false);
    EmitRange(k.B, k.E, ctx);
  }
  Put(")", false);
  return after;
}

void Rewriter::EmitToken(int i) {
  const Token& k = t_[i];
  switch (k.Kind) {
    case Tk::String:
      Put(k.Text == "''" ? "NULL" : k.Text, k.Space);
      return;
    case Tk::Param:
      Put("?" + std::to_string(params_.at(k.Up)), k.Space);
      return;
    case Tk::OuterMark:
      if (!skipOuterMarks_) NotSupported("the outer join operator (+) in this position");
      return;
    case Tk::Ident:
      if (k.Up == "MINUS") return Put("EXCEPT", k.Space);
      if (k.Up == "PRIOR" || k.Up == "CONNECT") NotSupported(k.Up);
      Put(k.Up, k.Space);
      return;
    case Tk::Op:
      if (k.Text == "^=" || k.Text == "!=") return Put("<>", k.Space);
      if (k.Text == "(") {  // reached only through a group the caller did not expand
        Put("(", k.Space);
        EmitRange(i + 1, k.Match);
        Put(")", false);
        return;
      }
      if (k.Text == "=>") NotSupported("named notation (=>) in SQL");
      // The engine divides two integers as integers; Oracle's NUMBER never
      // does. Making the left operand real keeps the precedence: * and /
      // bind alike, left to right.
      if (k.Text == "/") return Put("* 1.0 /", k.Space);
      Put(k.Text, k.Space && k.Text != "," && k.Text != ")" && k.Text != ".");
      return;
    default:
      Put(k.Text, k.Space);
  }
}

// ---------------------------------------------------------------------------
// Queries

void Rewriter::EmitQuery(int b, int e) {
  int i = b;
  if (Kw(i, "WITH")) {
    Put("WITH", t_[i].Space);
    ++i;
    for (;;) {
      if (!IsName(i)) NotSupported("this WITH clause");
      Put(PartSql(t_[i]));
      ++i;
      if (Op(i, "(")) {
        EmitToken(i);
        i = Skip(i);
      }
      if (!Kw(i, "AS") || !Op(i + 1, "(")) NotSupported("this WITH clause");
      Put("AS (");
      EmitQuery(i + 2, t_[i + 1].Match);
      Put(")", false);
      i = t_[i + 1].Match + 1;
      if (!Op(i, ",")) break;
      Put(",", false);
      ++i;
    }
  }
  std::vector<std::pair<int, int>> arms;
  std::vector<std::string> ops;
  int s = i;
  for (int k = i; k < e;) {
    if (Kw(k, "UNION") || Kw(k, "INTERSECT") || Kw(k, "MINUS")) {
      arms.push_back({s, k});
      std::string op = t_[k].Up == "MINUS" ? "EXCEPT" : t_[k].Up;
      ++k;
      if (Kw(k, "ALL")) {
        op += " ALL";
        ++k;
      }
      ops.push_back(op);
      s = k;
    } else {
      k = Skip(k);
    }
  }
  arms.push_back({s, e});
  bool compound = arms.size() > 1;
  for (size_t a = 0; a < arms.size(); ++a) {
    auto [ab, ae] = arms[a];
    if (a) Put(ops[a - 1]);
    if (Op(ab, "(") && t_[ab].Match == ae - 1) {
      // A parenthesised arm: the engine takes it as a subquery.
      Put(compound ? "SELECT * FROM (" : "(");
      EmitQuery(ab + 1, ae - 1);
      Put(")", false);
    } else if (Kw(ab, "SELECT")) {
      EmitSelect(ab, ae, compound);
    } else {
      NotSupported("a query " + (ab < e ? "starting with '" + t_[ab].Text + "'" : Near(ab)));
    }
  }
}

std::string Rewriter::Heading(int b, int e) const {
  std::string h;
  for (int i = b; i < e; ++i) {
    const Token& k = t_[i];
    if (k.Kind == Tk::QIdent)
      h += k.Text.substr(1, k.Text.size() - 2);
    else if (k.Kind == Tk::Param)
      h += ":" + k.Up;
    else
      h += k.Up;
  }
  return h;
}

void Rewriter::EmitSelectItem(int b, int e) {
  // Alias: "expr AS name", "expr name", "expr "Name"".
  int exprEnd = e;
  std::string alias;
  if (e - b >= 2 && IsName(e - 1)) {
    const Token& prev = t_[e - 2];
    bool aliasFollows = prev.Kind == Tk::Ident || prev.Kind == Tk::QIdent ||
                        prev.Kind == Tk::String || prev.Kind == Tk::Number ||
                        prev.Kind == Tk::Param || Op(e - 2, ")");
    if (aliasFollows) {
      exprEnd = (Kw(e - 2, "AS")) ? e - 2 : e - 1;
      alias = t_[e - 1].Kind == Tk::QIdent ? t_[e - 1].Text : Quote(t_[e - 1].Up);
    }
  }
  if (alias.empty()) {
    std::vector<int> parts;
    bool star = false;
    int j = ReadChain(b, e, parts, &star);
    if (Op(b, "*") && e == b + 1) {
      Put("*");
      return;
    }
    if (star && j == e) {
      EmitRange(b, e, Ctx::SelectList);
      return;
    }
    bool plainColumn = j == e && !parts.empty() &&
                       !(parts.size() == 1 && t_[b].Kind == Tk::Ident &&
                         (PseudoColumnSql(t_[b].Up) || t_[b].Up == "ROWNUM"));
    if (plainColumn && parts.size() >= 2 && cat_.IsFunction(Dotted(parts), nullptr))
      plainColumn = false;
    alias = Quote(plainColumn ? PartName(t_[parts.back()]) : Heading(b, e));
  }
  EmitRange(b, exprEnd, Ctx::SelectList);
  Put("AS " + alias);
}

void Rewriter::EmitFromItem(int b, int e) {
  bool table = true;
  for (int k = b; k < e;) {
    if (table) {
      if (IsTableCall(k)) {
        // The function's engine name called with its arguments: the
        // engine's table-valued function, whose hidden columns take them.
        std::vector<int> parts;
        int call = ReadChain(k + 2, e, parts);
        Put(EngineName(Dotted(parts)), t_[k].Space);
        Put("(", false);
        EmitRange(call + 1, t_[call].Match);
        Put(")", false);
        k = t_[k + 1].Match + 1;
      } else if (Op(k, "(")) {
        int m = t_[k].Match;
        Put("(", t_[k].Space);
        if (Kw(k + 1, "SELECT") || Kw(k + 1, "WITH"))
          EmitQuery(k + 1, m);
        else
          EmitFromItem(k + 1, m);
        int alias = Kw(m + 1, "AS") ? m + 2 : m + 1;
        if (alias < e && IsName(alias) && ReadOncePerRow(k, m, alias)) Put("LIMIT -1 OFFSET 0");
        Put(")", false);
        k = m + 1;
      } else {
        std::vector<int> parts;
        k = ReadChain(k, e, parts);
        if (parts.empty()) NotSupported("a table reference " + Near(k));
        Put(TableSql(parts));
      }
      if (Kw(k, "AS")) ++k;
      if (k < e && IsName(k)) Put(PartSql(t_[k++]));
      table = false;
    } else if (Kw(k, "JOIN")) {
      Put("JOIN");
      ++k;
      table = true;
    } else if (Kw(k, "ON")) {
      int end = k + 1;
      while (end < e &&
             !(Kw(end, "JOIN") || Kw(end, "LEFT") || Kw(end, "RIGHT") || Kw(end, "FULL") ||
               Kw(end, "INNER") || Kw(end, "CROSS") || Kw(end, "NATURAL")))
        end = Skip(end);
      Put("ON");
      EmitRange(k + 1, end);
      k = end;
    } else {
      EmitToken(k++);
    }
  }
}

void Rewriter::EmitSelect(int b, int e, bool compound) {
  selects_.push_back({b, e});
  struct Pop {
    std::vector<std::pair<int, int>>& s;
    ~Pop() { s.pop_back(); }
  } pop{selects_};
  // Clause positions at this level.
  int from = -1, where = -1;
  std::vector<int> tails;  // GROUP, HAVING, ORDER, FOR UPDATE starts
  int forUpdate = -1;
  for (int k = b + 1; k < e;) {
    const Token& t = t_[k];
    if (t.Kind == Tk::Ident) {
      if (t.Up == "FROM" && from < 0)
        from = k;
      else if (t.Up == "WHERE" && where < 0)
        where = k;
      else if ((t.Up == "GROUP" || t.Up == "ORDER") && Kw(k + 1, "BY"))
        tails.push_back(k);
      else if (t.Up == "HAVING")
        tails.push_back(k);
      else if (t.Up == "FOR" && Kw(k + 1, "UPDATE") && forUpdate < 0)
        forUpdate = k;
      else if (t.Up == "CONNECT" || (t.Up == "START" && Kw(k + 1, "WITH")))
        NotSupported("CONNECT BY");
      else if (t.Up == "INTO")
        NotSupported("SELECT INTO outside a block");
    }
    k = Skip(k);
  }
  int end = forUpdate >= 0 ? forUpdate : e;  // FOR UPDATE: the engine locks the whole file
  auto nextAfter = [&](int pos) {
    int n = end;
    for (int c : {from, where})
      if (c > pos && c < n) n = c;
    for (int c : tails)
      if (c > pos && c < n) n = c;
    return n;
  };

  int listB = b + 1;
  std::string distinct;
  if (Kw(listB, "DISTINCT") || Kw(listB, "UNIQUE")) {
    distinct = "DISTINCT";
    ++listB;
  } else if (Kw(listB, "ALL")) {
    ++listB;
  }
  int listE = nextAfter(b);

  // FROM items and the tables they bring into scope.
  struct FromItem {
    int B, E;
    std::string Key;
    bool Simple = true;
    std::vector<std::pair<int, int>> On;
    std::set<std::string> Deps;
  };
  std::vector<FromItem> items;
  scopes_.emplace_back();
  if (from >= 0) {
    int fe = nextAfter(from);
    for (auto [ib, ie] : SplitTop(from + 1, fe)) {
      FromItem item{ib, ie, {}, true, {}, {}};
      size_t before = scopes_.back().size();
      int k = ParseTableRef(ib, ie, scopes_.back());
      item.Key = scopes_.back()[before].Key;
      // ANSI joins inside the item bring their own tables.
      for (; k < ie;) {
        if (Kw(k, "JOIN")) {
          item.Simple = false;
          k = ParseTableRef(k + 1, ie, scopes_.back());
        } else {
          k = Skip(k);
        }
      }
      items.push_back(item);
    }
  }

  // WHERE: split into conjuncts when the condition is a plain AND list.
  std::vector<std::pair<int, int>> conj;
  std::string limit;
  bool anyOuter = false;
  if (where >= 0) {
    int we = nextAfter(where);
    bool hasOr = false;
    std::vector<int> ands;
    bool between = false;
    for (int k = where + 1; k < we; k = Skip(k)) {
      if (Kw(k, "OR")) hasOr = true;
      if (Kw(k, "BETWEEN")) between = true;
      if (Kw(k, "AND")) {
        if (between)
          between = false;
        else
          ands.push_back(k);
      }
    }
    if (hasOr) ands.clear();
    int s = where + 1;
    for (int a : ands) {
      conj.push_back({s, a});
      s = a + 1;
    }
    conj.push_back({s, we});

    std::vector<std::pair<int, int>> kept;
    for (auto [cb, ce] : conj) {
      // ROWNUM limits.
      int rn = -1;
      for (int k = cb; k < ce; k = Skip(k))
        if (Kw(k, "ROWNUM") && !Op(k - 1, ".")) rn = k;
      if (rn >= 0) {
        std::string op;
        int vb, ve;
        if (rn == cb && ce - cb >= 3) {
          op = t_[cb + 1].Text;
          vb = cb + 2;
          ve = ce;
        } else if (rn == ce - 1 && ce - cb >= 3) {
          op = t_[ce - 2].Text;
          if (op == ">=")
            op = "<=";
          else if (op == ">")
            op = "<";
          else if (op != "=")
            op = "?";
          vb = cb;
          ve = ce - 2;
        } else {
          NotSupported("this ROWNUM condition");
        }
        std::string value = Capture([&] { EmitRange(vb, ve); });
        long long whole = 0;
        bool one = ve == vb + 1 && WholeNumber(t_[vb], whole);
        if (op == "<=") {
          limit = value;
        } else if (op == "<") {
          limit = one ? std::to_string(whole - 1) : "(" + value + ") - 1";
        } else if (op == "=" && one && whole == 1) {
          limit = "1";
        } else {
          NotSupported("this ROWNUM condition");
        }
        continue;
      }
      // (+) marks: the condition joins the marked table as an outer table.
      std::string outer;
      bool marked = false;
      for (int k = cb; k < ce; ++k) {
        if (t_[k].Kind != Tk::OuterMark) continue;
        marked = true;
        int q = k - 1;
        while (q - 2 >= cb && Op(q - 1, ".")) q -= 2;
        if (q == k - 1) NotSupported("the outer join operator (+) on an unqualified column");
        std::string alias = PartName(t_[q]);
        if (!outer.empty() && outer != alias)
          NotSupported("a condition marking two tables with (+)");
        outer = alias;
      }
      if (!marked) {
        kept.push_back({cb, ce});
        continue;
      }
      if (hasOr) NotSupported("the outer join operator (+) under OR");
      anyOuter = true;
      auto it = std::find_if(items.begin(), items.end(),
                             [&](const FromItem& f) { return f.Key == outer; });
      if (it == items.end() || !it->Simple)
        NotSupported("the outer join operator (+) on table " + outer);
      it->On.push_back({cb, ce});
      for (int k = cb; k + 1 < ce; ++k)
        if ((t_[k].Kind == Tk::Ident || t_[k].Kind == Tk::QIdent) && Op(k + 1, ".") &&
            !Op(k - 1, ".") && PartName(t_[k]) != outer)
          it->Deps.insert(PartName(t_[k]));
    }
    conj = kept;
  }

  bool wantTypes = wantTypes_;
  wantTypes_ = false;
  // "SELECT * FROM (inner)" lets a caller add conditions around a statement:
  // its columns are the inner select's, so that select records their types.
  auto list = SplitTop(listB, listE);
  if (wantTypes && list.size() == 1 && Op(list[0].first, "*") &&
      list[0].second == list[0].first + 1 && items.size() == 1 && Op(items[0].B, "(")) {
    wantTypes_ = true;
    wantTypes = false;
  }
  if (wantTypes) {
    std::vector<TFieldType> types;
    int firstStar = -1, lastStar = -1;
    for (auto [ib, ie] : SplitTop(listB, listE)) {
      std::vector<int> parts;
      bool s = false;
      int j = ReadChain(ib, ie, parts, &s);
      if ((Op(ib, "*") && ie == ib + 1) || (s && j == ie)) {
        lastStar = static_cast<int>(types.size());
        if (firstStar < 0) firstStar = lastStar;
        types.push_back(ftUnknown);
      } else {
        types.push_back(ItemType(ib, ie));
      }
    }
    tr_.ColumnTypes = types;
    tr_.FirstStar = firstStar;
    tr_.LastStar = lastStar;
  }

  // ROWNUM counts the rows the conditions keep, before they are grouped,
  // made distinct or aggregated: the limit then goes on the rows read.
  bool groups = !distinct.empty() || GroupsRows(listB, listE) ||
                std::any_of(tails.begin(), tails.end(), [&](int c) { return !Kw(c, "ORDER"); });
  bool limitRows = !limit.empty() && groups;
  if (limitRows && (items.size() != 1 || !items[0].Simple || anyOuter))
    NotSupported("ROWNUM in a query that groups the rows of several tables");
  bool wrap = compound && !limit.empty();
  if (wrap) Put("SELECT * FROM (");
  Put("SELECT", t_[b].Space);
  if (!distinct.empty()) Put(distinct);
  bool firstItem = true;
  for (auto [ib, ie] : SplitTop(listB, listE)) {
    if (!firstItem) Put(",", false);
    firstItem = false;
    EmitSelectItem(ib, ie);
  }
  if (from >= 0) {
    Put("FROM");
    // Inner tables first, in the order written; outer tables after the
    // tables their conditions name.
    std::set<std::string> placed;
    bool first = true;
    for (const FromItem& f : items) {
      if (!f.On.empty()) continue;
      if (!first) Put(",", false);
      first = false;
      placed.insert(f.Key);
      if (limitRows) Put("(SELECT * FROM");
      EmitFromItem(f.B, f.E);
    }
    if (first && anyOuter) NotSupported("an outer join without an inner table");
    std::vector<const FromItem*> pending;
    for (const FromItem& f : items)
      if (!f.On.empty()) pending.push_back(&f);
    while (!pending.empty()) {
      auto ready = std::find_if(pending.begin(), pending.end(), [&](const FromItem* f) {
        return std::all_of(f->Deps.begin(), f->Deps.end(), [&](const std::string& d) {
          return placed.count(d) || std::none_of(items.begin(), items.end(),
                                                 [&](const FromItem& x) { return x.Key == d; });
        });
      });
      if (ready == pending.end()) ready = pending.begin();
      const FromItem* f = *ready;
      pending.erase(ready);
      Put("LEFT JOIN");
      EmitFromItem(f->B, f->E);
      Put("ON");
      skipOuterMarks_ = true;
      for (size_t c = 0; c < f->On.size(); ++c) {
        if (c) Put("AND");
        Put("(");
        EmitRange(f->On[c].first, f->On[c].second);
        Put(")", false);
      }
      skipOuterMarks_ = false;
      placed.insert(f->Key);
    }
  }
  if (!conj.empty()) {
    Put("WHERE");
    for (size_t c = 0; c < conj.size(); ++c) {
      if (c) Put("AND");
      // A number column compared greater than zero (the key's "> 0" of the
      // list screens, written to steer Oracle to the key) keeps nearly
      // every row: sought through an index it walks the whole table. The
      // engine tests it on the rows the other conditions find instead: a
      // unary plus keeps the value and its comparison, not the index term.
      if (KeepsEveryRow(conj[c].first, conj[c].second)) Put("+");
      EmitRange(conj[c].first, conj[c].second);
    }
  }
  if (limitRows) {
    // The rows read keep the name the select list calls them by.
    Put("LIMIT " + limit + ")");
    int last = items[0].E - 1;
    if (last > items[0].B && IsName(last) && !Op(last - 1, ".")) Put(t_[last].Text);
  }
  for (int c : tails) EmitRange(c, nextAfter(c));
  if (!limit.empty() && !limitRows) Put("LIMIT " + limit);
  if (wrap) Put(")", false);
  scopes_.pop_back();
}

// ---------------------------------------------------------------------------
// Types of select-list items

// The engine merges a subquery in FROM into the query around it, putting
// each of its columns' expressions where the outer query names the column.
// A column computed by a subquery of its own (a count of the romaneio's
// orders, say) then runs that subquery once for every mention: in a CASE
// that tests it several times, in the WHERE, in the select list. Oracle
// computes the inline view's row once. A subquery that an OFFSET ends is
// never merged (and OFFSET 0 after LIMIT -1 keeps every row), so such a
// subquery is read once per row when the outer query mentions one of its
// computed columns more than once (a star counts once for each).
bool Rewriter::ReadOncePerRow(int open, int close, int alias) const {
  if (selects_.empty() || !Kw(open + 1, "SELECT")) return false;
  int from = -1;
  for (int k = open + 1; k < close; k = Skip(k)) {
    if (Kw(k, "UNION") || Kw(k, "INTERSECT") || Kw(k, "MINUS") || Kw(k, "ROWNUM")) return false;
    if (from < 0 && Kw(k, "FROM")) from = k;
  }
  if (from < 0) return false;
  int list = open + 2;
  if (Kw(list, "DISTINCT") || Kw(list, "UNIQUE") || Kw(list, "ALL")) ++list;
  std::set<std::string> computed;  // the columns a subquery of their own computes
  for (auto [ib, ie] : SplitTop(list, from)) {
    bool sub = false;
    for (int k = ib; k < ie && !sub; ++k) sub = Op(k, "(") && Kw(k + 1, "SELECT");
    if (sub && ie - 1 > ib && IsName(ie - 1)) computed.insert(PartName(t_[ie - 1]));
  }
  if (computed.empty()) return false;
  const std::string name = PartName(t_[alias]);
  auto [ob, oe] = selects_.back();
  std::map<std::string, int> mentions;
  int stars = 0;
  for (int k = ob; k < oe; ++k) {
    if (k == open) {
      k = close;
      continue;
    }
    const Token& t = t_[k];
    if (Op(k, "*") && (Op(k - 1, ",") || Kw(k - 1, "SELECT"))) ++stars;
    if (!(t.Kind == Tk::Ident || t.Kind == Tk::QIdent)) continue;
    if (PartName(t) == name && Op(k + 1, ".")) {
      if (Op(k + 2, "*"))
        ++stars;
      else if (k + 2 < oe && computed.count(PartName(t_[k + 2])))
        ++mentions[PartName(t_[k + 2])];
      k += 2;
    } else if (computed.count(PartName(t)) && !Op(k - 1, ".") && !Op(k + 1, ".") &&
               !Op(k + 1, "(")) {
      ++mentions[PartName(t)];
    }
  }
  for (const auto& [column, n] : mentions)
    if (n + stars >= 2) return true;
  return false;
}

bool Rewriter::KeepsEveryRow(int b, int e) const {
  std::vector<int> parts;
  int op = ReadChain(b, e, parts);
  if (parts.empty() || op + 2 != e || !(Op(op, ">") || Op(op, ">=")) ||
      t_[op + 1].Kind != Tk::Number || t_[op + 1].Text != "0")
    return false;
  return IsNumericType(ColumnTypeOf(parts));
}

// An aggregate in the select list [b, e) (not one over a window, nor one of
// a subquery) folds the rows into one.
bool Rewriter::GroupsRows(int b, int e) const {
  static const std::set<std::string> kAggregates{"COUNT",   "SUM",    "AVG",      "MIN",   "MAX",
                                                 "LISTAGG", "STDDEV", "VARIANCE", "MEDIAN"};
  for (int k = b; k < e;) {
    if (Op(k, "(") && (Kw(k + 1, "SELECT") || Kw(k + 1, "WITH")) && t_[k].Match > k) {
      k = t_[k].Match + 1;
      continue;
    }
    if (t_[k].Kind == Tk::Ident && kAggregates.count(t_[k].Up) && Op(k + 1, "(") &&
        !Op(k - 1, ".") && t_[k + 1].Match > k && !Kw(t_[k + 1].Match + 1, "OVER"))
      return true;
    ++k;
  }
  return false;
}

TFieldType Rewriter::ColumnTypeOf(const std::vector<int>& parts) const {
  std::string col = PartName(t_[parts.back()]);
  if (parts.size() == 3)
    return cat_.ColumnType(PartName(t_[parts[0]]) + "." + PartName(t_[parts[1]]), col);
  if (parts.size() == 2) {
    const TableRef* ref = Lookup(PartName(t_[parts[0]]));
    if (!ref) return ftUnknown;
    if (ref->Catalog.empty()) {
      auto it = ref->Columns.find(col);
      return it == ref->Columns.end() ? ftUnknown : it->second;
    }
    return cat_.ColumnType(ref->Catalog, col);
  }
  for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s) {
    for (const TableRef& r : *s) {
      TFieldType t = ftUnknown;
      if (!r.Catalog.empty()) {
        t = cat_.ColumnType(r.Catalog, col);
      } else if (auto it = r.Columns.find(col); it != r.Columns.end()) {
        t = it->second;
      }
      if (t != ftUnknown) return t;
    }
  }
  return ftUnknown;
}

// A plain column is left to the engine's declared type, except one a subquery
// computes (the engine declares none for an expression).
TFieldType Rewriter::SubqueryColumnType(const std::vector<int>& parts) const {
  const std::string col = PartName(t_[parts.back()]);
  auto typed = [&](const TableRef& r) {
    auto it = r.Columns.find(col);
    return r.Catalog.empty() && it != r.Columns.end() ? it->second : ftUnknown;
  };
  if (parts.size() == 2) {
    const TableRef* ref = Lookup(PartName(t_[parts[0]]));
    return ref ? typed(*ref) : ftUnknown;
  }
  if (parts.size() != 1) return ftUnknown;
  for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s)
    for (const TableRef& r : *s)
      if (TFieldType t = typed(r); t != ftUnknown) return t;
  return ftUnknown;
}

// The named columns of the select at b (up to e) with the types its list
// settles: its FROM is brought into a scope of its own while the list is read.
// A compound select is typed by its first arm, as the engine names its columns.
std::map<std::string, TFieldType> Rewriter::SubqueryColumns(int b, int e) {
  std::map<std::string, TFieldType> columns;
  int from = -1, fromEnd = e;
  for (int k = b + 1; k < e; k = Skip(k)) {
    if (t_[k].Kind != Tk::Ident) continue;
    const std::string& up = t_[k].Up;
    if (from < 0) {
      if (up == "FROM") from = k;
      continue;
    }
    if (up == "WHERE" || up == "GROUP" || up == "ORDER" || up == "HAVING" || up == "UNION" ||
        up == "INTERSECT" || up == "MINUS" || up == "CONNECT" || up == "START" || up == "FOR") {
      fromEnd = k;
      break;
    }
  }
  if (from < 0) return columns;
  int listB = b + 1;
  if (Kw(listB, "DISTINCT") || Kw(listB, "UNIQUE") || Kw(listB, "ALL")) ++listB;
  scopes_.emplace_back();
  for (auto [ib, ie] : SplitTop(from + 1, fromEnd)) {
    int k = ParseTableRef(ib, ie, scopes_.back());
    while (k < ie) k = Kw(k, "JOIN") ? ParseTableRef(k + 1, ie, scopes_.back()) : Skip(k);
  }
  for (auto [ib, ie] : SplitTop(listB, from)) {
    std::string name;
    int end = ie;
    if (ie - ib >= 2 && IsName(ie - 1) && !Op(ie - 2, ".")) {
      name = PartName(t_[ie - 1]);
      end = Kw(ie - 2, "AS") ? ie - 2 : ie - 1;
    }
    std::vector<int> parts;
    bool star = false;
    const bool chain = ReadChain(ib, end, parts, &star) == end && !parts.empty() && !star;
    if (name.empty() && chain) name = PartName(t_[parts.back()]);
    if (name.empty()) continue;
    const bool call = chain && ((parts.size() == 1 && PseudoColumnSql(t_[parts[0]].Up)) ||
                                (parts.size() >= 2 && cat_.IsFunction(Dotted(parts), nullptr)));
    columns[name] = chain && !call ? ColumnTypeOf(parts) : TypeOf(ib, end);
  }
  scopes_.pop_back();
  return columns;
}

TFieldType Rewriter::ItemType(int b, int e) const {
  // Drop the alias; a plain column is left to the engine's declared type.
  if (e - b >= 2 && IsName(e - 1)) {
    const Token& prev = t_[e - 2];
    if (prev.Kind == Tk::Ident || prev.Kind == Tk::QIdent || prev.Kind == Tk::String ||
        prev.Kind == Tk::Number || prev.Kind == Tk::Param || Op(e - 2, ")"))
      e = Kw(e - 2, "AS") ? e - 2 : e - 1;
  }
  std::vector<int> parts;
  if (ReadChain(b, e, parts) == e && !parts.empty()) {
    bool pseudo = parts.size() == 1 && t_[b].Kind == Tk::Ident && PseudoColumnSql(t_[b].Up);
    bool function = parts.size() >= 2 && cat_.IsFunction(Dotted(parts), nullptr);
    if (!pseudo && !function) return SubqueryColumnType(parts);
  }
  return TypeOf(b, e);
}

TFieldType Rewriter::TypeOf(int b, int e) const {
  while (e - b >= 2 && Op(b, "(") && t_[b].Match == e - 1) ++b, --e;
  if (b >= e) return ftUnknown;
  if (Kw(b, "SELECT")) return ftUnknown;
  // Binary operators at this level, lowest precedence first.
  std::vector<int> ops;
  bool concat = false, mult = false;
  for (int k = b; k < e; k = Skip(k)) {
    if (Op(k, "||")) concat = true;
    if ((Op(k, "+") || Op(k, "-")) && k > b && t_[k - 1].Kind != Tk::Op) ops.push_back(k);
    if ((Op(k, "+") || Op(k, "-")) && k > b && Op(k - 1, ")")) ops.push_back(k);
    if ((Op(k, "*") || Op(k, "/")) && k > b) mult = true;
  }
  if (concat) return ftString;
  if (!ops.empty()) {
    std::sort(ops.begin(), ops.end());
    ops.erase(std::unique(ops.begin(), ops.end()), ops.end());
    // Date arithmetic: a date plus or minus days is a date, a date minus a
    // date is a number of days. A side of unknown type leaves the result
    // unknown unless the other side settles it.
    TFieldType acc = TypeOf(b, ops[0]);
    for (size_t k = 0; k < ops.size(); ++k) {
      int ob = ops[k] + 1, oe = k + 1 < ops.size() ? ops[k + 1] : e;
      const TFieldType t = TypeOf(ob, oe);
      const bool dateL = acc == ftDateTime, dateR = t == ftDateTime;
      const bool knownL = acc != ftUnknown, knownR = t != ftUnknown;
      if (!Op(ops[k], "-"))
        acc = dateL || dateR ? ftDateTime : knownL && knownR ? ftFloat : ftUnknown;
      else if (dateL)
        acc = dateR ? ftFloat : knownR ? ftDateTime : ftUnknown;
      else if (knownL || dateR)
        acc = ftFloat;  // a number minus anything, or what only a date may be minus a date
      else
        acc = ftUnknown;
    }
    return acc;
  }
  if (mult) return ftFloat;
  const Token& k = t_[b];
  if (e == b + 1) {
    if (k.Kind == Tk::Number) return ftFloat;
    if (k.Kind == Tk::String) return k.Text == "''" ? ftUnknown : ftString;
    if (k.Kind == Tk::Ident) {
      if (TFieldType t = PseudoColumnType(k.Up); t != ftUnknown) return t;
      if (k.Up == "ROWNUM") return ftFloat;
      if (k.Up == "NULL") return ftUnknown;
    }
  }
  if ((Op(b, "-") || Op(b, "+")) && e > b + 1) {
    // Signs in a row are one step, not one level each.
    int s = b;
    while (s + 1 < e && (Op(s, "-") || Op(s, "+"))) ++s;
    return TypeOf(s, e);
  }
  if (Kw(b, "CASE") && k.Match == e - 1) {
    for (int i = b + 1; i < e - 1; i = Skip(i)) {
      if (!Kw(i, "THEN")) continue;
      int j = i + 1;
      while (j < e - 1 && !Kw(j, "WHEN") && !Kw(j, "ELSE")) j = Skip(j);
      TFieldType t = TypeOf(i + 1, j);
      if (t != ftUnknown) return t;
    }
    return ftUnknown;
  }
  std::vector<int> parts;
  int j = ReadChain(b, e, parts);
  if (parts.empty()) return ftUnknown;
  std::string dotted = Dotted(parts);
  TFieldType rt = ftUnknown;
  if (parts.size() >= 2 && cat_.IsFunction(dotted, &rt)) return rt;
  if (j == e) return ColumnTypeOf(parts);
  if (parts.size() == 1 && t_[b].Up == "LISTAGG") return ftString;
  if (!Op(j, "(") || t_[j].Match != e - 1) return ftUnknown;
  auto args = SplitTop(j + 1, e - 1);
  auto firstTyped = [&](size_t from, size_t step, bool lastToo) {
    for (size_t a = from; a < args.size(); a += step) {
      TFieldType t = TypeOf(args[a].first, args[a].second);
      if (t != ftUnknown) return t;
    }
    if (lastToo && !args.empty()) return TypeOf(args.back().first, args.back().second);
    return ftUnknown;
  };
  const std::string& fn = t_[b].Up;
  if (fn == "NVL" || fn == "COALESCE" || fn == "GREATEST" || fn == "LEAST" || fn == "MAX" ||
      fn == "MIN")
    return firstTyped(0, 1, false);
  if (fn == "NVL2") return firstTyped(1, 1, false);
  if (fn == "DECODE") return firstTyped(2, 2, args.size() % 2 == 0);
  if (fn == "SUM" || fn == "COUNT" || fn == "AVG") return ftFloat;
  if (fn == "TRUNC" || fn == "ROUND") {
    if (args.size() == 2 && t_[args[1].first].Kind == Tk::String) return ftDateTime;
    if (args.empty()) return ftUnknown;
    TFieldType t = TypeOf(args[0].first, args[0].second);
    return t == ftUnknown ? ftUnknown : t == ftDateTime ? ftDateTime : ftFloat;
  }
  return BuiltinResultType(fn);
}

// ---------------------------------------------------------------------------
// Statements

void Rewriter::Insert() {
  int n = Size();
  if (!Kw(1, "INTO")) NotSupported("INSERT without INTO");
  Put("INSERT INTO");
  std::string alias;
  scopes_.emplace_back();
  int i = ParseTableRef(2, n, scopes_.back(), &alias);
  std::vector<int> parts;
  ReadChain(2, n, parts);
  if (parts.empty()) NotSupported("INSERT INTO a subquery");
  Put(TableSql(parts));
  if (!alias.empty()) Put("AS " + alias);
  EmitRange(i, n);
  scopes_.pop_back();
}

void Rewriter::UpdateOrDelete(bool isDelete) {
  int n = Size();
  int i = 1;
  if (isDelete && Kw(i, "FROM")) ++i;
  Put(isDelete ? "DELETE FROM" : "UPDATE");
  std::vector<int> parts;
  ReadChain(i, n, parts);
  if (parts.empty()) NotSupported(std::string(isDelete ? "DELETE" : "UPDATE") + " without a table");
  std::string alias;
  scopes_.emplace_back();
  int j = ParseTableRef(i, n, scopes_.back(), &alias);
  Put(TableSql(parts));
  if (!alias.empty()) Put("AS " + alias);
  int where = n;
  for (int k = j; k < n; k = Skip(k)) {
    if (Kw(k, "RETURNING")) NotSupported("RETURNING");
    if (Kw(k, "WHERE") && where == n) where = k;
  }
  if (!isDelete) {
    if (!Kw(j, "SET")) NotSupported("UPDATE without SET");
    Put("SET");
    bool first = true;
    for (auto [ab, ae] : SplitTop(j + 1, where)) {
      if (!first) Put(",", false);
      first = false;
      int eq = ab;
      while (eq < ae && !Op(eq, "=")) eq = Skip(eq);
      if (eq >= ae) NotSupported("this UPDATE assignment");
      // The engine takes bare column names on the left of SET.
      auto bare = [&](int b, int e) {
        std::vector<int> parts;
        if (ReadChain(b, e, parts) != e || parts.empty()) NotSupported("this UPDATE assignment");
        return PartSql(t_[parts.back()]);
      };
      if (Op(ab, "(") && t_[ab].Match == eq - 1) {
        std::string cols;
        for (auto [cb, ce] : SplitTop(ab + 1, eq - 1))
          cols += (cols.empty() ? "" : ", ") + bare(cb, ce);
        Put("(" + cols + ") =");
      } else {
        Put(bare(ab, eq) + " =");
      }
      EmitRange(eq + 1, ae);
    }
    j = where;
  }
  EmitRange(j, n);
  scopes_.pop_back();
}

void Rewriter::Merge() {
  int n = Size();
  if (!Kw(1, "INTO")) NotSupported("MERGE without INTO");
  std::vector<int> tparts;
  int i = ReadChain(2, n, tparts);
  if (tparts.empty()) NotSupported("MERGE without a target table");
  std::string target = TableSql(tparts);
  scopes_.emplace_back();
  TableRef tref = MakeTableRef(tparts);
  std::string ta = PartSql(t_[tparts.back()]);
  if (Kw(i, "AS")) ++i;
  if (IsName(i)) ta = PartSql(t_[i]), tref.Key = PartName(t_[i]), ++i;
  tref.Sql = ta;
  scopes_.back().push_back(tref);
  if (!Kw(i, "USING")) NotSupported("MERGE without USING");
  ++i;
  std::string source;
  TableRef sref;
  if (Op(i, "(")) {
    int m = t_[i].Match;
    source = "(" + Capture([&] { EmitQuery(i + 1, m); }) + ")";
    i = m + 1;
  } else {
    std::vector<int> sparts;
    i = ReadChain(i, n, sparts);
    if (sparts.empty()) NotSupported("this MERGE source");
    source = TableSql(sparts);
    sref = MakeTableRef(sparts);
  }
  std::string sa = sref.Key.empty() ? "MERGE_SOURCE" : PartSql(t_[i - 1]);
  if (Kw(i, "AS")) ++i;
  if (IsName(i)) sa = PartSql(t_[i]), sref.Key = PartName(t_[i]), ++i;
  sref.Sql = sa;
  scopes_.back().push_back(sref);
  if (!Kw(i, "ON") || !Op(i + 1, "(")) NotSupported("MERGE without ON (...)");
  int condB = i + 2, condE = t_[i + 1].Match;
  i = condE + 1;
  auto cond = [&] { return Capture([&] { EmitRange(condB, condE); }); };
  // Strips a target qualifier: the engine's SET and column lists take bare names.
  auto bare = [&](int b, int e) {
    std::vector<int> parts;
    if (ReadChain(b, e, parts) != e || parts.empty()) NotSupported("this MERGE column");
    return PartSql(t_[parts.back()]);
  };
  std::string update, insert;
  while (i < n) {
    if (!Kw(i, "WHEN")) NotSupported("this MERGE clause");
    bool matched = Kw(i + 1, "MATCHED");
    int k = matched ? i + 2 : i + 3;
    if (!matched && !(Kw(i + 1, "NOT") && Kw(i + 2, "MATCHED"))) NotSupported("this MERGE clause");
    if (!Kw(k, "THEN")) NotSupported("this MERGE clause");
    ++k;
    int end = k;
    while (end < n && !Kw(end, "WHEN")) end = Skip(end);
    if (matched) {
      if (!Kw(k, "UPDATE") || !Kw(k + 1, "SET")) NotSupported("this MERGE update");
      int sb = k + 2, se = end, wb = -1;
      for (int q = sb; q < end; q = Skip(q)) {
        if (Kw(q, "DELETE")) NotSupported("MERGE ... DELETE WHERE");
        if (Kw(q, "WHERE") && wb < 0) se = q, wb = q + 1;
      }
      std::string set;
      for (auto [ab, ae] : SplitTop(sb, se)) {
        int eq = ab, valueEnd = ae;  // clang before 16 cannot capture ae itself
        while (eq < valueEnd && !Op(eq, "=")) ++eq;
        if (eq == valueEnd) NotSupported("this MERGE assignment");
        if (!set.empty()) set += ", ";
        set += bare(ab, eq) + " = " + Capture([&] { EmitRange(eq + 1, valueEnd); });
      }
      update = "UPDATE " + target + " AS " + ta + " SET " + set + " FROM " + source + " AS " + sa +
               " WHERE (" + cond() + ")";
      if (wb >= 0) update += " AND (" + Capture([&] { EmitRange(wb, end); }) + ")";
    } else {
      if (!Kw(k, "INSERT")) NotSupported("this MERGE insert");
      int q = k + 1;
      std::string cols;
      if (Op(q, "(")) {
        for (auto [cb, ce] : SplitTop(q + 1, t_[q].Match))
          cols += (cols.empty() ? "" : ", ") + bare(cb, ce);
        cols = " (" + cols + ")";
        q = t_[q].Match + 1;
      }
      if (!Kw(q, "VALUES") || !Op(q + 1, "(")) NotSupported("this MERGE insert");
      int vb = q + 2, ve = t_[q + 1].Match;
      insert = "INSERT INTO " + target + cols + " SELECT " + Capture([&] { EmitRange(vb, ve); }) +
               " FROM " + source + " AS " + sa + " WHERE NOT EXISTS (SELECT 1 FROM " + target +
               " AS " + ta + " WHERE " + cond() + ")";
      if (Kw(ve + 1, "WHERE")) insert += " AND (" + Capture([&] { EmitRange(ve + 2, end); }) + ")";
    }
    i = end;
  }
  scopes_.pop_back();
  // Rows updated first, so that the rows the insert adds are not updated too.
  if (!update.empty()) {
    out_ = update;
    if (!insert.empty()) tr_.MoreSql.push_back(insert);
  } else {
    out_ = insert;
  }
  if (out_.empty()) NotSupported("MERGE without WHEN clauses");
}

void Rewriter::Create() {
  int n = Size();
  int i = 1;
  bool orReplace = false, unique = false;
  if (Kw(i, "OR") && Kw(i + 1, "REPLACE")) orReplace = true, i += 2;
  if (Kw(i, "GLOBAL") && Kw(i + 1, "TEMPORARY")) tr_.Temporary = true, i += 2;
  if (Kw(i, "UNIQUE")) unique = true, ++i;
  std::vector<int> parts;
  // CREATE [PUBLIC] DATABASE LINK name [CONNECT TO ...] USING 'target': the
  // connection keeps where the link leads and attaches it.
  if (Kw(i, "PUBLIC")) ++i;
  if (Kw(i, "DATABASE") && Kw(i + 1, "LINK")) {
    if (!IsName(i + 2)) NotSupported("CREATE DATABASE LINK without a name");
    int using_ = i + 3;
    while (using_ < n && !Kw(using_, "USING")) ++using_;
    if (using_ + 2 != n || t_[using_ + 1].Kind != Tk::String)
      NotSupported("CREATE DATABASE LINK without USING 'target'");
    tr_.LinkName = PartName(t_[i + 2]);
    const std::string& lit = t_[using_ + 1].Text;
    for (size_t k = 1; k + 1 < lit.size(); ++k) {
      tr_.LinkTarget += lit[k];
      if (lit[k] == '\'' && lit[k + 1] == '\'') ++k;
    }
    return;
  }
  if (Kw(i, "TABLE")) {
    i = ReadChain(i + 1, n, parts);
    if (parts.empty()) NotSupported("CREATE TABLE without a name");
    Put(std::string("CREATE ") + (tr_.Temporary ? "TEMP " : "") + "TABLE " + TableSql(parts));
    if (Op(i, "(")) {
      int m = t_[i].Match;
      Put("(", true);
      for (int k = i + 1; k < m;) {
        // Defaults run in the engine, which knows no SYSDATE of ours there.
        if (Kw(k, "DEFAULT") && Kw(k + 1, "SYSDATE")) {
          Put("DEFAULT (julianday('now','localtime') - 2415018.5)");
          k += 2;
          continue;
        }
        int next = k + 1;
        while (next < m && !Kw(next, "DEFAULT")) next = Skip(next);
        EmitRange(k, next);
        k = next;
      }
      Put(")", false);
      i = m + 1;
    }
    if (Kw(i, "AS")) {
      Put("AS");
      EmitRange(i + 1, n);
    }
    // ON COMMIT, TABLESPACE and storage clauses mean nothing to the engine.
    return;
  }
  if (Kw(i, "INDEX")) {
    i = ReadChain(i + 1, n, parts);
    if (parts.empty() || !Kw(i, "ON")) NotSupported("this CREATE INDEX");
    std::string name = parts.size() == 1 ? PartSql(t_[parts[0]]) : Quote(Dotted(parts));
    std::vector<int> tparts;
    i = ReadChain(i + 1, n, tparts);
    if (tparts.empty() || !Op(i, "(")) NotSupported("this CREATE INDEX");
    Put(std::string("CREATE ") + (unique ? "UNIQUE " : "") + "INDEX " + name + " ON " +
        TableSql(tparts));
    EmitRange(i, t_[i].Match + 1);
    // The rows an index keeps, written out (what Oracle keeps with an index
    // on an expression that is NULL for the others).
    if (Kw(t_[i].Match + 1, "WHERE")) {
      Put("WHERE");
      EmitRange(t_[i].Match + 2, n);
      return;
    }
    // Oracle keeps no entry for a row whose indexed column is NULL; the
    // engine's index leaves those rows out too, so that a lookup on a column
    // most rows leave empty costs, and is planned, as it is there. (A NOT
    // NULL column has no such rows, and the engine would not use the index
    // for it with the condition.)
    auto columns = SplitTop(i + 1, t_[i].Match);
    if (columns.size() == 1 && columns[0].second == columns[0].first + 1 &&
        IsName(columns[0].first) &&
        !cat_.ColumnNotNull(Dotted(tparts), PartName(t_[columns[0].first])))
      Put("WHERE " + PartSql(t_[columns[0].first]) + " IS NOT NULL");
    return;
  }
  if (Kw(i, "SEQUENCE")) {
    i = ReadChain(i + 1, n, parts);
    if (parts.empty()) NotSupported("CREATE SEQUENCE without a name");
    tr_.SequenceName = Dotted(parts);
    auto number = [&](int k, long long& out) {
      bool neg = Op(k, "-");
      if (neg) ++k;
      if (k >= n || !WholeNumber(t_[k], out)) NotSupported("this CREATE SEQUENCE option");
      if (neg) out = -out;
      return k + 1;
    };
    while (i < n) {
      if (Kw(i, "START") && Kw(i + 1, "WITH"))
        i = number(i + 2, tr_.SequenceStart);
      else if (Kw(i, "INCREMENT") && Kw(i + 1, "BY"))
        i = number(i + 2, tr_.SequenceIncrement);
      else
        ++i;  // MINVALUE, CACHE, NOCYCLE ... have no meaning here
    }
    return;
  }
  if (Kw(i, "VIEW") || (Kw(i, "FORCE") && Kw(i + 1, "VIEW"))) {
    if (Kw(i, "FORCE")) ++i;
    i = ReadChain(i + 1, n, parts);
    if (parts.empty() || !Kw(i, "AS")) NotSupported("this CREATE VIEW");
    std::string name = TableSql(parts);
    std::string create = "CREATE VIEW " + name + " AS " + Capture([&] { EmitRange(i + 1, n); });
    if (orReplace) {
      out_ = "DROP VIEW IF EXISTS " + name;
      tr_.MoreSql.push_back(create);
    } else {
      out_ = create;
    }
    return;
  }
  NotSupported("CREATE " + (i < n ? t_[i].Up : "at the end of the text"));
}

// ALTER TABLE t ADD c TYPE [DEFAULT ...], or ADD (c TYPE): the engine adds
// one column per statement, so a list of several is refused. ALTER TABLE t
// RENAME COLUMN a TO b renames a column; the engine rewrites the views that
// read it.
void Rewriter::Alter() {
  int n = Size();
  std::vector<int> parts;
  int i = ReadChain(2, n, parts);
  if (!parts.empty() && Kw(i, "RENAME") && Kw(i + 1, "COLUMN") && IsName(i + 2) &&
      Kw(i + 3, "TO") && IsName(i + 4) && i + 5 == n) {
    Put("ALTER TABLE " + TableSql(parts) + " RENAME COLUMN " + PartSql(t_[i + 2]) + " TO " +
        PartSql(t_[i + 4]));
    return;
  }
  if (parts.empty() || !Kw(i, "ADD")) NotSupported("this ALTER TABLE");
  int from = i + 1, to = n;
  if (Op(from, "(")) {
    to = t_[from].Match;
    ++from;
  }
  for (int k = from; k < to; k = Skip(k))
    if (Op(k, ",")) NotSupported("ALTER TABLE ADD of more than one column");
  Put("ALTER TABLE " + TableSql(parts) + " ADD COLUMN ");
  EmitRange(from, to);
}

void Rewriter::Drop() {
  int n = Size();
  std::vector<int> parts;
  if (Kw(1, "TABLE") || Kw(1, "VIEW") || Kw(1, "INDEX")) {
    ReadChain(2, n, parts);
    if (parts.empty()) NotSupported("DROP without a name");
    std::string name =
        (Kw(1, "INDEX") && parts.size() == 1) ? PartSql(t_[parts[0]]) : TableSql(parts);
    Put("DROP " + t_[1].Up + " " + name);  // CASCADE CONSTRAINTS, PURGE: nothing to do
    return;
  }
  NotSupported("DROP " + (n > 1 ? t_[1].Up : "at the end of the text"));
}

// LOCK TABLE t [, t2 ...] IN mode MODE [NOWAIT | WAIT n]. The engine locks
// the whole database for writing, not a table: the modes that keep other
// sessions from changing the tables (SHARE, SHARE ROW EXCLUSIVE, EXCLUSIVE)
// take that write lock at once, by a write that changes no row, and it lasts
// until the transaction ends, as Oracle's does; the row modes (ROW SHARE,
// ROW EXCLUSIVE, SHARE UPDATE) block nobody's changes, so they only check
// that the tables exist. A lock held elsewhere ends in ORA-00054.
void Rewriter::Lock() {
  int n = Size();
  int in = 2;
  while (in < n && !Kw(in, "IN")) ++in;
  if (in >= n) NotSupported("LOCK TABLE without IN ... MODE");
  std::vector<std::string> tables;
  for (int i = 2; i < in;) {
    std::vector<int> parts;
    int j = ReadChain(i, in, parts);
    if (parts.empty()) NotSupported("a table reference " + Near(i));
    tables.push_back(TableSql(parts));
    if (j < in && !Op(j, ",")) NotSupported("a table reference " + Near(j));
    i = j + 1;
  }
  if (tables.empty()) NotSupported("LOCK TABLE without a table");
  int mode = in + 1;
  while (mode < n && !Kw(mode, "MODE")) ++mode;
  if (mode >= n || mode == in + 1) NotSupported("LOCK TABLE without IN ... MODE");
  std::string words;
  for (int k = in + 1; k < mode; ++k) words += (words.empty() ? "" : " ") + t_[k].Up;
  bool rows = words == "ROW SHARE" || words == "ROW EXCLUSIVE" || words == "SHARE UPDATE";
  if (!rows && words != "SHARE" && words != "SHARE ROW EXCLUSIVE" && words != "EXCLUSIVE")
    NotSupported("LOCK TABLE IN " + words + " MODE");
  int rest = mode + 1;
  if (Kw(rest, "NOWAIT"))
    ++rest;
  else if (Kw(rest, "WAIT") && rest + 1 < n && t_[rest + 1].Kind == Tk::Number)
    rest += 2;
  if (rest < n) NotSupported("what follows LOCK TABLE ... MODE " + Near(rest));
  for (size_t k = 0; k < tables.size(); ++k) {
    std::string sql = (rows ? "SELECT 1 FROM " : "DELETE FROM ") + tables[k] + " WHERE 0";
    if (k == 0)
      out_ = sql;
    else
      tr_.MoreSql.push_back(sql);
  }
}

Translation Rewriter::Run() {
  while (!t_.empty() && (Op(Size() - 1, ";") || Op(Size() - 1, "/"))) t_.pop_back();
  for (const Token& k : t_) {
    if (k.Kind != Tk::Param || params_.count(k.Up)) continue;
    params_[k.Up] = static_cast<int>(tr_.ParamNames.size()) + 1;
    tr_.ParamNames.push_back(k.Up);
  }
  if (t_.empty()) return std::move(tr_);  // comments only: a no-op
  const Token& w = t_[0];
  std::string first = w.Kind == Tk::Ident ? w.Up : w.Text;
  int n = Size();
  bool query =
      first == "SELECT" || first == "WITH" || (first == "(" && (Kw(1, "SELECT") || Kw(1, "WITH")));
  wantTypes_ = query;  // subqueries of DML and DDL return no columns
  if (query) {
    tr_.Kind = StatementKind::Select;
    EmitQuery(0, n);
  } else if (first == "INSERT") {
    tr_.Kind = StatementKind::Insert;
    Insert();
  } else if (first == "UPDATE" || first == "DELETE") {
    tr_.Kind = first == "UPDATE" ? StatementKind::Update : StatementKind::Delete;
    UpdateOrDelete(first == "DELETE");
  } else if (first == "MERGE") {
    tr_.Kind = StatementKind::Merge;
    Merge();
  } else if (first == "BEGIN" || first == "DECLARE") {
    tr_.Kind = StatementKind::Block;
  } else if (first == "SET" && Kw(1, "ROLE")) {
    tr_.Kind = StatementKind::SetRole;
  } else if ((first == "SET" && Kw(1, "TRANSACTION")) || (first == "ALTER" && Kw(1, "SESSION"))) {
    tr_.Kind = StatementKind::Other;
  } else if (first == "CREATE") {
    tr_.Kind = StatementKind::Ddl;
    Create();
  } else if (first == "DROP") {
    tr_.Kind = StatementKind::Ddl;
    Drop();
  } else if (first == "ALTER" && Kw(1, "TABLE")) {
    tr_.Kind = StatementKind::Ddl;
    Alter();
  } else if (first == "TRUNCATE" && Kw(1, "TABLE")) {
    tr_.Kind = StatementKind::Delete;
    std::vector<int> parts;
    ReadChain(2, n, parts);
    if (parts.empty()) NotSupported("TRUNCATE without a table");
    out_ = "DELETE FROM " + TableSql(parts);
  } else if (first == "COMMIT" || first == "ROLLBACK") {
    tr_.Kind = StatementKind::Other;
    out_ = first;
  } else if (first == "LOCK" && Kw(1, "TABLE")) {
    tr_.Kind = StatementKind::Other;
    Lock();
  } else {
    NotSupported(first);
  }
  tr_.Sql = std::move(out_);
  return std::move(tr_);
}

}  // namespace

Translation Translate(std::string_view oracleSql, const Catalog& catalog) {
  Translation tr = Rewriter(IndexFriendly(oracleSql), catalog).Run();
  switch (tr.Kind) {
    case StatementKind::Select:
    case StatementKind::Insert:
    case StatementKind::Update:
    case StatementKind::Delete:
    case StatementKind::Merge:
      tr.Flags = FindBoundFlags(oracleSql);
      break;
    default:
      break;
  }
  return tr;
}

// ---------------------------------------------------------------------------

struct TranslationCache::Impl {
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  explicit Impl(const Catalog& c) : catalog(c) {}
  const Catalog& catalog;
  // unique_ptr: references handed out stay valid while the map grows.
  std::unordered_map<std::string, std::unique_ptr<Translation>, Hash, std::equal_to<>> map;
};

TranslationCache::TranslationCache(const Catalog& catalog)
    : impl_(std::make_unique<Impl>(catalog)) {}
TranslationCache::~TranslationCache() = default;

const Translation& TranslationCache::Get(std::string_view oracleSql) {
  auto it = impl_->map.find(oracleSql);
  if (it != impl_->map.end()) return *it->second;
  auto t = std::make_unique<Translation>(Translate(oracleSql, impl_->catalog));
  return *impl_->map.emplace(std::string(oracleSql), std::move(t)).first->second;
}

void TranslationCache::Clear() { impl_->map.clear(); }

}  // namespace vorta::oracle
