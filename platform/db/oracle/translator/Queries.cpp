#include "platform/db/oracle/translator/Rewriter.h"

namespace vorta::oracle::rewrite {

void Rewriter::EmitQuery(int b, int e) {
  int i = b;
  if (Kw(i, "WITH")) {
    ReadWith(i, e);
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
      // The statement's columns are its main query's, not a WITH query's.
      const bool wantTypes = wantTypes_;
      wantTypes_ = false;
      EmitQuery(i + 2, t_[i + 1].Match);
      wantTypes_ = wantTypes;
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
  // The statement's columns are typed over every arm: a position the first
  // arm leaves untyped (a NULL) takes the type a later arm gives it.
  const bool typeArms = compound && wantTypes_;
  std::vector<TFieldType> types;
  std::vector<int> sizes;
  int firstStar = -1, lastStar = -1;
  for (size_t a = 0; a < arms.size(); ++a) {
    auto [ab, ae] = arms[a];
    if (typeArms) wantTypes_ = true;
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
    if (!typeArms) continue;
    wantTypes_ = false;
    if (a == 0) {
      types = tr_.ColumnTypes;
      sizes = tr_.ColumnSizes;
      firstStar = tr_.FirstStar;
      lastStar = tr_.LastStar;
    } else if (firstStar < 0 && tr_.FirstStar < 0 && tr_.ColumnTypes.size() == types.size()) {
      for (size_t c = 0; c < types.size(); ++c) {
        if (types[c] == ftUnknown)
          sizes[c] = tr_.ColumnSizes[c];
        else if (tr_.ColumnTypes[c] != ftUnknown)
          sizes[c] = sizes[c] && tr_.ColumnSizes[c] ? std::max(sizes[c], tr_.ColumnSizes[c]) : 0;
        if (types[c] == ftUnknown) types[c] = tr_.ColumnTypes[c];
      }
    }
  }
  if (typeArms) {
    tr_.ColumnTypes = types;
    tr_.ColumnSizes = sizes;
    tr_.ColumnParams.clear();  // a compound's column is more than one arm's parameter
    tr_.FirstStar = firstStar;
    tr_.LastStar = lastStar;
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

std::string Rewriter::ItemAlias(int b, int e, int* exprEnd) const {
  // Alias: "expr AS name", "expr name", "expr "Name"".
  *exprEnd = e;
  if (e - b >= 2 && IsName(e - 1)) {
    const Token& prev = t_[e - 2];
    bool aliasFollows = prev.Kind == Tk::Ident || prev.Kind == Tk::QIdent ||
                        prev.Kind == Tk::String || prev.Kind == Tk::Number ||
                        prev.Kind == Tk::Param || Op(e - 2, ")");
    if (aliasFollows) {
      *exprEnd = (Kw(e - 2, "AS")) ? e - 2 : e - 1;
      return t_[e - 1].Kind == Tk::QIdent ? t_[e - 1].Text : Quote(t_[e - 1].Up);
    }
  }
  std::vector<int> parts;
  bool star = false;
  int j = ReadChain(b, e, parts, &star);
  if ((Op(b, "*") && e == b + 1) || (star && j == e)) return {};
  bool plainColumn = j == e && !parts.empty() &&
                     !(parts.size() == 1 && t_[b].Kind == Tk::Ident &&
                       (PseudoColumnSql(t_[b].Up) || t_[b].Up == "ROWNUM"));
  if (plainColumn && parts.size() >= 2 && cat_.IsFunction(Dotted(parts), nullptr))
    plainColumn = false;
  return Quote(plainColumn ? PartName(t_[parts.back()]) : Heading(b, e));
}

void Rewriter::EmitSelectItem(int b, int e) {
  int exprEnd = e;
  const std::string alias = ItemAlias(b, e, &exprEnd);
  if (alias.empty()) {
    // A star stands for its columns under their own names.
    if (Op(b, "*") && e == b + 1)
      Put("*");
    else
      EmitRange(b, e, Ctx::SelectList);
    return;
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

void Rewriter::Unwrap(int& b, int& e) const {
  while (e - b >= 2 && Op(b, "(") && t_[b].Match == e - 1) {
    ++b;
    --e;
  }
}

std::string Rewriter::SoughtTable(int b, int e) const {
  Unwrap(b, e);
  // An OR is sought through indexes when each of its terms is, on the same
  // table; an AND when one of its terms is.
  for (const char* word : {"OR", "AND"}) {
    std::vector<std::pair<int, int>> terms;
    int s = b;
    bool between = false;
    for (int k = b; k < e; k = Skip(k)) {
      if (Kw(k, "BETWEEN")) between = true;
      if (!Kw(k, word)) continue;
      if (between && std::string_view(word) == "AND") {
        between = false;
        continue;
      }
      terms.push_back({s, k});
      s = k + 1;
    }
    if (terms.empty()) continue;
    terms.push_back({s, e});
    std::string table;
    for (auto [tb, te] : terms) {
      std::string sought = SoughtTable(tb, te);
      if (std::string_view(word) == "AND") {
        if (!sought.empty()) return sought;
      } else if (sought.empty() || (!table.empty() && sought != table)) {
        return {};
      }
      table = sought;
    }
    return std::string_view(word) == "OR" ? table : std::string();
  }
  std::vector<int> parts;
  int j = ReadChain(b, e, parts);
  if (parts.size() != 2 || j >= e) return {};
  if (!(Op(j, "=") || Op(j, "<") || Op(j, ">") || Op(j, "<=") || Op(j, ">=") || Kw(j, "BETWEEN") ||
        Kw(j, "IN") || Kw(j, "LIKE")))
    return {};
  // Values alone on the other side: a subquery's own columns count as values.
  for (int k = j + 1; k < e; ++k) {
    if (Op(k, "(") && Kw(k + 1, "SELECT")) {
      k = t_[k].Match;
      continue;
    }
    if (t_[k].Kind == Tk::QIdent || (t_[k].Kind == Tk::Ident && Op(k + 1, "."))) return {};
  }
  return PartName(t_[parts[0]]);
}

std::pair<std::string, std::string> Rewriter::JoinedTables(int b, int e) const {
  Unwrap(b, e);
  std::vector<int> left, right;
  int j = ReadChain(b, e, left);
  if (left.size() != 2 || !Op(j, "=")) return {};
  if (ReadChain(j + 1, e, right) != e || right.size() != 2) return {};
  return {PartName(t_[left[0]]), PartName(t_[right[0]])};
}

bool Rewriter::OrdersByColumnsOf(int c, int e, const std::string& alias) const {
  for (auto [kb, ke] : SplitTop(c + 2, e)) {
    std::vector<int> parts;
    int j = ReadChain(kb, ke, parts);
    if (parts.size() != 2 || PartName(t_[parts[0]]) != alias) return false;
    if (Kw(j, "ASC") || Kw(j, "DESC")) ++j;
    if (Kw(j, "NULLS") && (Kw(j + 1, "FIRST") || Kw(j + 1, "LAST"))) j += 2;
    if (j != ke) return false;
  }
  return true;
}

void Rewriter::EmitSelect(int b, int e, bool compound) {
  selects_.push_back({b, e});
  struct Pop {
    std::vector<std::pair<int, int>>& s;
    std::vector<OrderContext>& o;
    ~Pop() {
      s.pop_back();
      o.pop_back();
    }
  } pop{selects_, orders_};
  orders_.push_back({});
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
  // The clauses come in their order: a WHERE after the grouping or the
  // ordering is where the command stops being one.
  if (where >= 0 && std::any_of(tails.begin(), tails.end(), [&](int c) { return c < where; }))
    throw EDatabaseError(933, "ORA-00933: SQL command not properly ended");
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
  orders_.back() = {listB, listE, compound};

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
          const int join = k;
          k = ParseTableRef(k + 1, ie, scopes_.back());
          MarkJoin(join, scopes_.back(), before);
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
  for (const FromItem& f : items)
    if (!f.On.empty())
      for (TableRef& r : scopes_.back())
        if (r.Key == f.Key) r.Outer = true;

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
    // A star stands for the columns of its table or subquery when they are
    // all known (a MIN of a date in a subquery is a date through TMP.*).
    std::vector<TFieldType> types;
    std::vector<int> sizes;
    std::vector<std::string> params;
    int firstStar = -1, lastStar = -1;
    for (auto [ib, ie] : SplitTop(listB, listE)) {
      if (IsStarItem(ib, ie)) {
        std::vector<Known> columns;
        if (ExpandStar(ib, ie, columns)) {
          for (const Known& k : columns) {
            types.push_back(k.Type);
            sizes.push_back(k.Size);
            params.emplace_back();
          }
          continue;
        }
        lastStar = static_cast<int>(types.size());
        if (firstStar < 0) firstStar = lastStar;
        types.push_back(ftUnknown);
        sizes.push_back(0);
        params.emplace_back();
      } else {
        const Known k = ItemKnown(ib, ie);
        types.push_back(k.Type);
        sizes.push_back(k.Size);
        std::string alias;
        const int end = AliasAt(ib, ie, &alias);
        params.push_back(end == ib + 1 && t_[ib].Kind == Tk::Param ? t_[ib].Up : std::string());
      }
    }
    tr_.ColumnTypes = types;
    tr_.ColumnSizes = sizes;
    tr_.ColumnParams = params;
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
  // A list sorted by columns of its first table, whose search bounds only
  // that table's columns and whose other inner tables each join a table
  // written before them (a company, a country, a category of the row), is
  // read from the first table: its index then gives the rows in the order
  // asked, and the first screenful comes without sorting the whole period.
  // The planner, seeing one-row tables among the others, would put them
  // first and sort what the first table finds.
  bool keepOrder = false;
  if (from >= 0 && !compound && !groups && !limitRows && !items.empty() && items[0].Simple &&
      IsName(items[0].B) && !IsTableCall(items[0].B) &&
      std::any_of(tails.begin(), tails.end(), [&](int c) {
        return Kw(c, "ORDER") && OrdersByColumnsOf(c, nextAfter(c), items[0].Key);
      })) {
    std::vector<std::string> inner;
    for (const FromItem& f : items) {
      if (!f.On.empty()) continue;
      inner.push_back(f.Key);
      keepOrder = f.Simple;
      if (!keepOrder) break;
    }
    keepOrder = keepOrder && inner.size() >= 2;
    bool seeksFirst = false;
    for (auto [cb, ce] : conj) {
      std::string sought = SoughtTable(cb, ce);
      if (sought.empty()) continue;
      if (sought == inner[0])
        seeksFirst = true;
      else if (std::find(inner.begin(), inner.end(), sought) != inner.end())
        keepOrder = false;
    }
    keepOrder = keepOrder && seeksFirst;
    for (size_t k = 1; keepOrder && k < inner.size(); ++k) {
      auto before = [&](const std::string& a) {
        return std::find(inner.begin(), inner.begin() + k, a) != inner.begin() + k;
      };
      keepOrder = std::any_of(conj.begin(), conj.end(), [&](std::pair<int, int> c) {
        auto [l, r] = JoinedTables(c.first, c.second);
        return (l == inner[k] && before(r)) || (r == inner[k] && before(l));
      });
    }
  }
  if (from >= 0) {
    Put("FROM");
    // Inner tables first, in the order written; outer tables after the
    // tables their conditions name.
    std::set<std::string> placed;
    bool first = true;
    for (const FromItem& f : items) {
      if (!f.On.empty()) continue;
      if (!first) keepOrder ? Put("CROSS JOIN") : Put(",", false);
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

// Oracle sorts NULL above every value: last going up, first going down.
// The engine sorts it below every value, so a key that may be NULL is
// written with the place Oracle gives its NULLs; one that never is (a
// column declared NOT NULL, of a table not joined outer) is written as it
// stands, and an index on it still gives the order. An explicit NULLS
// FIRST or NULLS LAST stays as written.
int Rewriter::EmitOrderBy(int b, int e) {
  int end = b + 2;
  while (end < e && !Kw(end, "ROWS") && !Kw(end, "RANGE") && !Kw(end, "GROUPS")) end = Skip(end);
  Put("ORDER BY", t_[b].Space);
  bool first = true;
  for (auto [kb, ke] : SplitTop(b + 2, end)) {
    if (!first) Put(",", false);
    first = false;
    int x = ke;
    const char* nulls = nullptr;
    if (x - kb > 2 && Kw(x - 2, "NULLS") && (Kw(x - 1, "FIRST") || Kw(x - 1, "LAST"))) {
      nulls = Kw(x - 1, "FIRST") ? "NULLS FIRST" : "NULLS LAST";
      x -= 2;
    }
    const char* direction = nullptr;
    if (x - kb > 1 && (Kw(x - 1, "ASC") || Kw(x - 1, "DESC"))) {
      direction = Kw(x - 1, "DESC") ? "DESC" : "ASC";
      --x;
    }
    EmitRange(kb, x);
    if (direction) Put(direction);
    if (!nulls && KeyMayBeNull(kb, x))
      nulls = direction && direction[0] == 'D' ? "NULLS FIRST" : "NULLS LAST";
    if (nulls) Put(nulls);
  }
  return end;
}

bool Rewriter::KeyMayBeNull(int b, int e) const {
  Unwrap(b, e);
  if (b >= e) return true;
  const OrderContext* at = orders_.empty() ? nullptr : &orders_.back();
  if (at && at->ListB >= 0 && e == b + 1) {
    // A position or a name of the select list stands for that item; in a
    // compound query for the items of every arm.
    auto items = SplitTop(at->ListB, at->ListE);
    long long position = 0;
    if (WholeNumber(t_[b], position)) {
      if (at->Compound || position < 1 || position > static_cast<long long>(items.size()))
        return true;
      for (long long k = 0; k < position; ++k)
        if (IsStarItem(items[k].first, items[k].second)) return true;
      return !ItemKnown(items[position - 1].first, items[position - 1].second).NotNull;
    }
    if (IsName(b)) {
      const std::string name = PartName(t_[b]);
      for (auto [ib, ie] : items) {
        if (IsStarItem(ib, ie)) continue;
        const Known k = ItemKnown(ib, ie);
        if (k.Name == name) return at->Compound || !k.NotNull;
      }
      if (at->Compound) return true;
    }
  }
  return !NeverNull(b, e);
}

}  // namespace vorta::oracle::rewrite
