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
#include <utility>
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

// What a query knows of one column it gives: its type, the declared width
// of a text, and whether it is never NULL.
struct Known {
  std::string Name;
  TFieldType Type = ftUnknown;
  int Size = 0;
  bool NotNull = false;
};

// The columns a subquery (or a WITH query) gives, by name and in order.
struct Shape {
  std::map<std::string, Known> Columns;
  std::vector<Known> Ordered;
  bool Complete = false;  // Ordered holds every column (no star left unexpanded)
};

// A table (or subquery) visible to column references of one query level.
struct TableRef {
  std::string Key;      // alias, or the bare table name when there is none
  std::string Catalog;  // "VORTA_VEN.ROMANEIO" for the catalog; empty for a subquery
  std::string Sql;      // how a column qualifier reaches it: alias, or "S.T" quoted
  // A subquery's columns as its own select list settles them, so that an
  // outer expression over them (a date plus days) is typed as the catalog's
  // columns are.
  Shape Columns;
  // Joined outer (LEFT JOIN, (+)): a row of the others may find none of
  // its rows, and its columns are NULL there, declared NOT NULL or not.
  bool Outer = false;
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
  std::map<std::string, Shape> with_;  // the queries of WITH clauses, by name
  // Where an ORDER BY being written stands: the select whose list its
  // positions and aliases name (none inside a window, OVER (...)), and
  // whether that select is an arm of a compound one.
  struct OrderContext {
    int ListB = -1, ListE = -1;
    bool Compound = false;
  };
  std::vector<OrderContext> orders_;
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
      if ((Kw(i + 1, "SELECT") || Kw(i + 1, "WITH") || Op(i + 1, "(")) && t_[i].Match > i)
        ref.Columns = SubqueryColumns(i + 1, t_[i].Match);
      i = Skip(i);
    } else if (IsTableCall(i)) {
      i = Skip(i + 1);
    } else {
      std::vector<int> parts;
      int j = ReadChain(i, e, parts);
      if (parts.empty()) NotSupported("a table reference " + Near(i));
      if (parts.size() > 2) NotSupported("a table name with more than two parts");
      ref = MakeTableRef(parts);
      // A query of the statement's WITH clause, named as a table.
      if (parts.size() == 1 && t_[parts[0]].Link.empty())
        if (auto w = with_.find(PartName(t_[parts[0]])); w != with_.end()) {
          ref.Catalog.clear();
          ref.Sql = PartSql(t_[parts[0]]);
          ref.Columns = w->second;
        }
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
  // Whether the sign at i (within a range that starts at b) is a unary one
  // that starts an operand: at the start, after an operator, or after a
  // word such as THEN, ELSE, AND or BETWEEN. Its operand then runs on to
  // the operators after it: THEN -0.7 - 0.1 is (-0.7) - 0.1, not -(0.7 - 0.1).
  bool SignStarts(int i, int b) const {
    if (i == b) return true;
    const Token& p = t_[i - 1];
    if (p.Kind == Tk::Op) return p.Text != ")";
    return p.Kind == Tk::Ident && IsReservedWord(p.Up) && p.Up != "END" && p.Up != "NULL";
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
  // ORDER BY at b and its keys up to e (or to a window's frame); returns
  // the index after them.
  int EmitOrderBy(int b, int e);
  // Whether the ORDER BY key [b, e) may be NULL where it is written.
  bool KeyMayBeNull(int b, int e) const;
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
  // The engine name a select-list item [b, e) gives its column (its alias,
  // quoted), and where its expression ends; empty for a star.
  std::string ItemAlias(int b, int e, int* exprEnd) const;
  // A subquery whose parenthesis opens at `open` and stands where an
  // expression takes its single value (a select list, a comparison, a SET),
  // not under IN, EXISTS, ANY or ALL, nor as a table or an INSERT's rows.
  bool TakesOneValue(int open) const;
  // The engine name of the one column of the query [b, e) when it may give
  // more than one row; empty when it gives at most one (an aggregate without
  // GROUP BY, a ROWNUM = 1 limit, a row of DUAL) or more than one column.
  std::string ColumnOfManyRows(int b, int e) const;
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
  // The declared width of a text expression that keeps its column's
  // (a column, NVL, MIN, CASE ... of columns); 0 when none is known.
  int SizeOf(int b, int e) const;
  // Whether the expression [b, e) is never NULL: a literal, a column
  // declared NOT NULL of a table not joined outer, COUNT, NVL of such.
  bool NeverNull(int b, int e) const;
  // A column reference: what the catalog or the subquery knows of it, and
  // whether its table is joined outer.
  Known ColumnOf(const std::vector<int>& parts, bool* outer = nullptr) const;
  TFieldType ColumnTypeOf(const std::vector<int>& parts) const { return ColumnOf(parts).Type; }
  // The columns of the query at [b, e) (b at its SELECT, WITH or an opening
  // parenthesis): its FROM brought into a scope of its own while its list
  // is read; a compound query's columns by position over its arms.
  Shape SubqueryColumns(int b, int e);
  Shape SelectColumns(int b, int e);
  // The columns a star item at [b, e) stands for, in order; false when
  // they are not all known.
  bool ExpandStar(int b, int e, std::vector<Known>& out) const;
  // The tables of the current scope that a (+) mark of the conditions at
  // [b, e) joins outer are marked so.
  void MarkOuterMarks(int b, int e);
  // The table the JOIN at `join` just registered, or those of its FROM item
  // before it (from `itemFirst` on), marked as joined outer by LEFT, RIGHT
  // or FULL.
  void MarkJoin(int join, Scope& scope, size_t itemFirst);
  // The queries of a WITH clause at i (up to e) registered by name; returns
  // the index of the query they precede.
  int ReadWith(int i, int e);
  // Where the expression of a select-list item [b, e) ends, before its
  // alias (the alias's name into `alias`, empty when it has none).
  int AliasAt(int b, int e, std::string* alias) const;
  bool IsStarItem(int b, int e) const;
  bool PlainColumn(int b, int e, std::vector<int>& parts) const;
  // What the select-list item [b, e) gives, named by its alias.
  Known ItemKnown(int b, int e) const;
  // What the scalar subquery [b, e) (b at its SELECT) gives.
  Known ScalarKnown(int b, int e) const;
  mutable std::map<std::pair<int, int>, Known> scalars_;
  // Whether the condition [b, e) is a number column "> 0" or ">= 0".
  bool KeepsEveryRow(int b, int e) const;
  bool GroupsRows(int b, int e) const;

  // --- statements -----------------------------------------------------------
  // The precision and scale of TABLE.COLUMN when it is a NUMBER(p,s); -1, -1
  // otherwise.
  std::pair<int, int> ScaleOf(const std::string& table, const std::string& column) const;
  // The value as written to such a column.
  static std::string Stored(const std::string& value, std::pair<int, int> scale);
  std::string StoredRows(int b, int e, const std::vector<std::pair<int, int>>& scales);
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
