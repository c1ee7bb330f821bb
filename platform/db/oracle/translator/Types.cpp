#include "platform/db/oracle/Functions.h"
#include "platform/db/oracle/translator/Rewriter.h"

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

Known Rewriter::ColumnOf(const std::vector<int>& parts, bool* outer) const {
  Known k;
  k.Name = PartName(t_[parts.back()]);
  if (outer) *outer = false;
  auto fromCatalog = [&](const std::string& table) {
    if (const std::vector<CatalogColumn>* columns = cat_.TableColumns(table)) {
      for (const CatalogColumn& c : *columns)
        if (c.Name == k.Name) {
          k.Type = c.Type;
          k.Size = c.Size;
          k.NotNull = c.NotNull;
          return true;
        }
      return false;
    }
    k.Type = cat_.ColumnType(table, k.Name);
    if (k.Type == ftUnknown) return false;
    k.NotNull = cat_.ColumnNotNull(table, k.Name);
    return true;
  };
  auto fromRef = [&](const TableRef& r) {
    bool found = false;
    if (!r.Catalog.empty()) {
      found = fromCatalog(r.Catalog);
    } else if (auto it = r.Columns.Columns.find(k.Name); it != r.Columns.Columns.end()) {
      k = it->second;
      found = true;
    }
    if (found && r.Outer) {
      k.NotNull = false;
      if (outer) *outer = true;
    }
    return found;
  };
  if (parts.size() == 3) {
    fromCatalog(PartName(t_[parts[0]]) + "." + PartName(t_[parts[1]]));
    return k;
  }
  if (parts.size() == 2) {
    if (const TableRef* ref = Lookup(PartName(t_[parts[0]]))) fromRef(*ref);
    return k;
  }
  for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s)
    for (const TableRef& r : *s)
      if (fromRef(r)) return k;
  return k;
}

int Rewriter::AliasAt(int b, int e, std::string* alias) const {
  if (e - b >= 2 && IsName(e - 1)) {
    const Token& prev = t_[e - 2];
    if (prev.Kind == Tk::Ident || prev.Kind == Tk::QIdent || prev.Kind == Tk::String ||
        prev.Kind == Tk::Number || prev.Kind == Tk::Param || Op(e - 2, ")")) {
      if (alias) *alias = PartName(t_[e - 1]);
      return Kw(e - 2, "AS") ? e - 2 : e - 1;
    }
  }
  if (alias) alias->clear();
  return e;
}

bool Rewriter::IsStarItem(int b, int e) const {
  if (Op(b, "*") && e == b + 1) return true;
  std::vector<int> parts;
  bool star = false;
  return ReadChain(b, e, parts, &star) == e && star;
}

// A plain column (not a pseudo-column, not a package function called
// without parentheses) of the item [b, e).
bool Rewriter::PlainColumn(int b, int e, std::vector<int>& parts) const {
  bool star = false;
  if (ReadChain(b, e, parts, &star) != e || parts.empty() || star) return false;
  if (parts.size() == 1 && t_[b].Kind == Tk::Ident &&
      (PseudoColumnSql(t_[b].Up) || t_[b].Up == "ROWNUM"))
    return false;
  return !(parts.size() >= 2 && cat_.IsFunction(Dotted(parts), nullptr));
}

Known Rewriter::ItemKnown(int b, int e) const {
  std::string alias;
  const int end = AliasAt(b, e, &alias);
  Known k;
  std::vector<int> parts;
  if (PlainColumn(b, end, parts)) {
    k = ColumnOf(parts);
  } else {
    k.Type = TypeOf(b, end);
    k.Size = SizeOf(b, end);
    k.NotNull = NeverNull(b, end);
  }
  if (!alias.empty()) k.Name = alias;
  return k;
}

bool Rewriter::ExpandStar(int b, int e, std::vector<Known>& out) const {
  out.clear();
  auto fromRef = [&](const TableRef& r) {
    if (!r.Catalog.empty()) {
      const std::vector<CatalogColumn>* columns = cat_.TableColumns(r.Catalog);
      if (!columns || columns->empty()) return false;
      for (const CatalogColumn& c : *columns)
        out.push_back({c.Name, c.Type, c.Size, c.NotNull && !r.Outer});
      return true;
    }
    if (!r.Columns.Complete) return false;
    for (Known k : r.Columns.Ordered) {
      if (r.Outer) k.NotNull = false;
      out.push_back(k);
    }
    return true;
  };
  if (Op(b, "*")) {
    // The engine lists the columns of several tables in the order it joins
    // them, not always as written: only a single table is expanded.
    if (scopes_.empty() || scopes_.back().size() != 1) return false;
    return fromRef(scopes_.back()[0]);
  }
  std::vector<int> parts;
  ReadChain(b, e, parts);
  if (parts.size() != 1) return false;
  const TableRef* ref = nullptr;
  if (!scopes_.empty())
    for (const TableRef& r : scopes_.back())
      if (r.Key == PartName(t_[parts[0]])) ref = &r;
  return ref && fromRef(*ref);
}

void Rewriter::MarkOuterMarks(int b, int e) {
  if (scopes_.empty()) return;
  for (int k = b; k < e; ++k) {
    if (Op(k, "(") && Kw(k + 1, "SELECT") && t_[k].Match > k) {
      k = t_[k].Match;
      continue;
    }
    if (t_[k].Kind != Tk::OuterMark) continue;
    int q = k - 1;
    while (q - 2 >= b && Op(q - 1, ".")) q -= 2;
    if (q == k - 1 || q < b) continue;
    const std::string alias = PartName(t_[q]);
    for (TableRef& r : scopes_.back())
      if (r.Key == alias) r.Outer = true;
  }
}

void Rewriter::MarkJoin(int join, Scope& scope, size_t itemFirst) {
  int q = join - 1;
  if (Kw(q, "OUTER")) --q;
  const bool left = Kw(q, "LEFT") || Kw(q, "FULL");
  const bool right = Kw(q, "RIGHT") || Kw(q, "FULL");
  if (left) scope.back().Outer = true;
  if (right)
    for (size_t r = itemFirst; r + 1 < scope.size(); ++r) scope[r].Outer = true;
}

Shape Rewriter::SelectColumns(int b, int e) {
  Shape shape;
  int from = -1, fromEnd = e, where = -1, whereEnd = e;
  for (int k = b + 1; k < e; k = Skip(k)) {
    if (t_[k].Kind != Tk::Ident) continue;
    const std::string& up = t_[k].Up;
    if (from < 0) {
      if (up == "FROM") from = k;
      continue;
    }
    const bool tail = up == "GROUP" || up == "ORDER" || up == "HAVING" || up == "CONNECT" ||
                      up == "START" || up == "FOR";
    if (up == "WHERE" && where < 0) {
      if (fromEnd == e) fromEnd = k;
      where = k;
    } else if (tail) {
      if (fromEnd == e) fromEnd = k;
      if (where >= 0 && whereEnd == e) whereEnd = k;
    }
  }
  if (from < 0) return shape;
  int listB = b + 1;
  if (Kw(listB, "DISTINCT") || Kw(listB, "UNIQUE") || Kw(listB, "ALL")) ++listB;
  scopes_.emplace_back();
  for (auto [ib, ie] : SplitTop(from + 1, fromEnd)) {
    const size_t first = scopes_.back().size();
    int k = ParseTableRef(ib, ie, scopes_.back());
    while (k < ie) {
      if (Kw(k, "JOIN")) {
        const int join = k;
        k = ParseTableRef(k + 1, ie, scopes_.back());
        MarkJoin(join, scopes_.back(), first);
      } else {
        k = Skip(k);
      }
    }
  }
  if (where >= 0) MarkOuterMarks(where + 1, whereEnd);
  shape.Complete = true;
  for (auto [ib, ie] : SplitTop(listB, from)) {
    if (IsStarItem(ib, ie)) {
      std::vector<Known> columns;
      if (!ExpandStar(ib, ie, columns)) shape.Complete = false;
      for (const Known& k : columns) shape.Ordered.push_back(k);
      continue;
    }
    Known k = ItemKnown(ib, ie);
    if (k.Name.empty()) {
      // An unnamed expression: the engine names it by its text.
      k.Name = Heading(ib, ie);
    }
    shape.Ordered.push_back(k);
  }
  scopes_.pop_back();
  for (const Known& k : shape.Ordered) shape.Columns.emplace(k.Name, k);
  return shape;
}

Shape Rewriter::SubqueryColumns(int b, int e) {
  Unwrap(b, e);
  int i = b;
  if (Kw(i, "WITH")) i = ReadWith(i, e);
  std::vector<std::pair<int, int>> arms;
  int s = i;
  for (int k = i; k < e;) {
    if (Kw(k, "UNION") || Kw(k, "INTERSECT") || Kw(k, "MINUS")) {
      arms.push_back({s, k});
      ++k;
      if (Kw(k, "ALL")) ++k;
      s = k;
    } else {
      k = Skip(k);
    }
  }
  arms.push_back({s, e});
  Shape shape;
  for (size_t a = 0; a < arms.size(); ++a) {
    auto [ab, ae] = arms[a];
    Shape arm = Op(ab, "(")        ? SubqueryColumns(ab, ae)
                : Kw(ab, "SELECT") ? SelectColumns(ab, ae)
                                   : Shape{};
    if (a == 0) {
      shape = std::move(arm);
      continue;
    }
    // The columns are named by the first arm; each position takes the type
    // the first arm that knows it gives, and is never NULL only when no arm
    // gives a NULL there.
    const bool same = arm.Complete && shape.Complete && arm.Ordered.size() == shape.Ordered.size();
    for (size_t c = 0; c < shape.Ordered.size(); ++c) {
      Known& k = shape.Ordered[c];
      if (!same) {
        k.NotNull = false;
        continue;
      }
      const Known& o = arm.Ordered[c];
      if (k.Type == ftUnknown)
        k.Size = o.Size;
      else if (o.Type != ftUnknown)
        k.Size = k.Size && o.Size ? std::max(k.Size, o.Size) : 0;
      if (k.Type == ftUnknown) k.Type = o.Type;
      k.NotNull = k.NotNull && o.NotNull;
    }
    if (!same) shape.Complete = false;
  }
  shape.Columns.clear();
  for (const Known& k : shape.Ordered) shape.Columns.emplace(k.Name, k);
  return shape;
}

int Rewriter::ReadWith(int i, int e) {
  ++i;  // WITH
  while (i < e && IsName(i)) {
    const std::string name = PartName(t_[i]);
    ++i;
    std::vector<std::string> names;
    if (Op(i, "(")) {
      for (auto [nb, ne] : SplitTop(i + 1, t_[i].Match))
        if (ne == nb + 1) names.push_back(PartName(t_[nb]));
      i = Skip(i);
    }
    if (!Kw(i, "AS") || !Op(i + 1, "(")) break;
    Shape shape = SubqueryColumns(i + 2, t_[i + 1].Match);
    if (!names.empty() && names.size() == shape.Ordered.size()) {
      shape.Columns.clear();
      for (size_t c = 0; c < names.size(); ++c) {
        shape.Ordered[c].Name = names[c];
        shape.Columns.emplace(names[c], shape.Ordered[c]);
      }
    }
    with_[name] = std::move(shape);
    i = t_[i + 1].Match + 1;
    if (!Op(i, ",")) break;
    ++i;
  }
  return i;
}

TFieldType Rewriter::TypeOf(int b, int e) const {
  while (e - b >= 2 && Op(b, "(") && t_[b].Match == e - 1) ++b, --e;
  if (b >= e) return ftUnknown;
  // A scalar subquery gives its one column.
  if (Kw(b, "SELECT") || Kw(b, "WITH")) return ScalarKnown(b, e).Type;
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
  // MIN(DISTINCT x) is typed as x.
  if (!args.empty() && args[0].second - args[0].first > 1 &&
      (Kw(args[0].first, "DISTINCT") || Kw(args[0].first, "ALL")))
    ++args[0].first;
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

namespace {

// The characters of a text literal ('d''água' is six).
int LiteralLength(const std::string& text) {
  int n = 0;
  for (size_t k = 1; k + 1 < text.size(); ++k) {
    if (text[k] == '\'' && text[k + 1] == '\'') ++k;
    if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) ++n;
  }
  return n;
}

bool IsText(TFieldType t) { return t == ftString || t == ftFixedChar; }

}  // namespace

Known Rewriter::ScalarKnown(int b, int e) const {
  auto it = scalars_.find({b, e});
  if (it != scalars_.end()) return it->second;
  Known k;
  // Reading the subquery's columns brings its tables into a scope of its
  // own, gone again when they are read: the rewriter is as it was.
  const Shape shape = const_cast<Rewriter*>(this)->SubqueryColumns(b, e);
  if (!shape.Ordered.empty()) k = shape.Ordered[0];
  k.NotNull = false;  // no row is NULL
  scalars_[{b, e}] = k;
  return k;
}

int Rewriter::SizeOf(int b, int e) const {
  Unwrap(b, e);
  if (b >= e) return 0;
  if (Kw(b, "SELECT") || Kw(b, "WITH")) return ScalarKnown(b, e).Size;
  // The widest of the texts that may come out, the literals' among them
  // (DECODE(T, 'U', 'UN', 'KG') is two wide); 0 when one of them is a text
  // of no known width, and for texts that are all literals.
  auto widest = [&](const std::vector<std::pair<int, int>>& branches) {
    int size = 0;
    bool column = false;
    for (auto [xb, xe] : branches) {
      if (xe == xb + 1 && t_[xb].Kind == Tk::String) {
        size = std::max(size, LiteralLength(t_[xb].Text));
        continue;
      }
      column = true;
      const TFieldType t = TypeOf(xb, xe);
      if (!IsText(t)) continue;
      const int s = SizeOf(xb, xe);
      if (s == 0) return 0;
      size = std::max(size, s);
    }
    return column ? size : 0;
  };
  if (Kw(b, "CASE") && t_[b].Match == e - 1) {
    std::vector<std::pair<int, int>> branches;
    for (int i = b + 1; i < e - 1; i = Skip(i)) {
      if (!Kw(i, "THEN") && !Kw(i, "ELSE")) continue;
      int j = i + 1;
      while (j < e - 1 && !Kw(j, "WHEN") && !Kw(j, "ELSE")) j = Skip(j);
      branches.push_back({i + 1, j});
    }
    return widest(branches);
  }
  std::vector<int> parts;
  const int j = ReadChain(b, e, parts);
  if (parts.empty()) return 0;
  if (j == e) {
    if (!PlainColumn(b, e, parts)) return 0;
    const Known k = ColumnOf(parts);
    return IsText(k.Type) ? k.Size : 0;
  }
  if (parts.size() != 1 || !Op(j, "(") || t_[j].Match != e - 1) return 0;
  auto args = SplitTop(j + 1, e - 1);
  if (args.empty()) return 0;
  if (args[0].second - args[0].first > 1 &&
      (Kw(args[0].first, "DISTINCT") || Kw(args[0].first, "ALL")))
    ++args[0].first;
  const std::string& fn = t_[b].Up;
  if (fn == "NVL" || fn == "COALESCE" || fn == "GREATEST" || fn == "LEAST" || fn == "MIN" ||
      fn == "MAX")
    return widest(args);
  if (fn == "NVL2" && args.size() == 3) return widest({args[1], args[2]});
  if (fn == "DECODE" && args.size() >= 3) {
    std::vector<std::pair<int, int>> results;
    for (size_t a = 2; a < args.size(); a += 2) results.push_back(args[a]);
    if (args.size() % 2 == 0) results.push_back(args.back());
    return widest(results);
  }
  if (fn == "TRIM" || fn == "LTRIM" || fn == "RTRIM" || fn == "UPPER" || fn == "LOWER" ||
      fn == "INITCAP")
    return SizeOf(args[0].first, args[0].second);
  return 0;
}

bool Rewriter::NeverNull(int b, int e) const {
  Unwrap(b, e);
  if (b >= e) return false;
  const Token& k = t_[b];
  if (e == b + 1) {
    if (k.Kind == Tk::Number) return true;
    if (k.Kind == Tk::String) return k.Text != "''";
    if (k.Kind == Tk::Ident && (PseudoColumnSql(k.Up) || k.Up == "ROWNUM")) return true;
  }
  if (Kw(b, "CASE") && k.Match == e - 1) {
    bool otherwise = false;
    for (int i = b + 1; i < e - 1; i = Skip(i)) {
      if (!Kw(i, "THEN") && !Kw(i, "ELSE")) continue;
      otherwise = otherwise || Kw(i, "ELSE");
      int j = i + 1;
      while (j < e - 1 && !Kw(j, "WHEN") && !Kw(j, "ELSE")) j = Skip(j);
      if (!NeverNull(i + 1, j)) return false;
    }
    return otherwise;
  }
  std::vector<int> parts;
  const int j = ReadChain(b, e, parts);
  if (parts.empty()) return false;
  if (j == e) return PlainColumn(b, e, parts) && ColumnOf(parts).NotNull;
  if (parts.size() != 1 || !Op(j, "(")) return false;
  const int close = t_[j].Match;
  const std::string& fn = k.Up;
  // COUNT and the row numbers of a window are never NULL.
  if (close + 1 < e && Kw(close + 1, "OVER") && Op(close + 2, "(") && t_[close + 2].Match == e - 1)
    return fn == "COUNT" || fn == "ROW_NUMBER" || fn == "RANK" || fn == "DENSE_RANK";
  if (close != e - 1) return false;
  auto args = SplitTop(j + 1, close);
  if (fn == "COUNT") return true;
  if (fn == "NVL" || fn == "COALESCE") {
    for (auto [ab, ae] : args)
      if (NeverNull(ab, ae)) return true;
    return false;
  }
  if (fn == "NVL2" && args.size() == 3)
    return NeverNull(args[1].first, args[1].second) && NeverNull(args[2].first, args[2].second);
  if (fn == "DECODE" && args.size() >= 4 && args.size() % 2 == 0) {
    for (size_t a = 2; a < args.size(); a += 2)
      if (!NeverNull(args[a].first, args[a].second)) return false;
    return NeverNull(args.back().first, args.back().second);
  }
  return false;
}

}  // namespace vorta::oracle::rewrite
