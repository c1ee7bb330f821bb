#pragma once
// The adapter's rewriter of one statement, shared by the sources that write
// its expressions, queries, select-list types and other statements.
#include <algorithm>
#include <charconv>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/db/oracle/Lexer.h"
#include "platform/db/oracle/Translator.h"

namespace vorta::oracle::rewrite {

[[noreturn]] inline void NotSupported(const std::string& what) {
  throw EDatabaseError(900, "ORA-00900: invalid SQL statement: " + what + " is not supported");
}

// The pseudo-columns, written as the calls that answer them.
inline const char* PseudoColumnSql(std::string_view up) {
  if (up == "SYSDATE" || up == "CURRENT_DATE") return "ORA_SYSDATE()";
  if (up == "SYSTIMESTAMP" || up == "CURRENT_TIMESTAMP" || up == "LOCALTIMESTAMP")
    return "ORA_SYSTIMESTAMP()";
  if (up == "USER") return "ORA_USER()";
  if (up == "UID") return "ORA_UID()";
  return nullptr;
}

inline TFieldType PseudoColumnType(std::string_view up) {
  if (up == "USER") return ftString;
  if (up == "UID") return ftFloat;
  return PseudoColumnSql(up) ? ftDateTime : ftUnknown;
}

inline std::string Quote(std::string_view name) {
  std::string r = "\"";
  for (char c : name) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + "\"";
}

// A number token written as a whole number that fits 64 bits ("12"; not
// "1.5", "1e3" or twenty digits).
inline bool WholeNumber(const Token& t, long long& out) {
  if (t.Kind != Tk::Number) return false;
  const char* end = t.Text.data() + t.Text.size();
  auto [stop, error] = std::from_chars(t.Text.data(), end, out);
  return error == std::errc() && stop == end;
}

// The name a part stands for: unquoted upper-cased, quoted as written.
inline std::string PartName(const Token& t) {
  return t.Kind == Tk::QIdent ? t.Text.substr(1, t.Text.size() - 2) : t.Up;
}

// How a part is written in the engine's SQL.
inline std::string PartSql(const Token& t) { return t.Kind == Tk::QIdent ? t.Text : t.Up; }

inline std::string EngineName(std::string_view dotted) {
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
  bool EmitArithmetic(int b, int e, Ctx ctx);
  static std::string NumberLiteral(const std::string& text);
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
  // Join order: [b, e) without parentheses around all of it; the alias of
  // the table a condition compares a column of with values alone (empty
  // when it does not); the two aliases an equality of two columns joins.
  void Unwrap(int& b, int& e) const;
  std::string SoughtTable(int b, int e) const;
  std::pair<std::string, std::string> JoinedTables(int b, int e) const;
  // Whether every key of the ORDER BY at c (up to e) is a column of `alias`.
  bool OrdersByColumnsOf(int c, int e, const std::string& alias) const;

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
  // A column definition at [b, e) of table `table`: as written, and a text
  // column of declared width also refuses a wider value (WidthCheck).
  void EmitColumn(int b, int e, const std::string& table);
  void Drop();
  void Alter();
  void Lock();
};

}  // namespace vorta::oracle::rewrite
