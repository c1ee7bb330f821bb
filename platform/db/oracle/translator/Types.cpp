#include "platform/db/oracle/translator/Rewriter.h"

#include "platform/db/oracle/Functions.h"

namespace vorta::oracle::rewrite {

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

}  // namespace vorta::oracle::rewrite
