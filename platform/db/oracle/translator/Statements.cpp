#include "platform/db/oracle/translator/Rewriter.h"

namespace vorta::oracle::rewrite {

// A value written to a column of NUMBER(p,s) is taken to the column's scale
// as Oracle stores it (ORA_STORE, Functions.cpp): rounded to s places, and
// refused with ORA-01438 beyond its precision. A NUMBER without them keeps
// the value as it comes.
std::pair<int, int> Rewriter::ScaleOf(const std::string& table, const std::string& column) const {
  if (const std::vector<CatalogColumn>* columns = cat_.TableColumns(table))
    for (const CatalogColumn& c : *columns)
      if (c.Name == column && c.Type == ftFloat && c.Scale != -1 && c.Precision > 0)
        return {c.Precision, c.Scale};
  return {-1, -1};
}

std::string Rewriter::Stored(const std::string& value, std::pair<int, int> scale) {
  if (scale.first < 0) return value;
  return "ORA_STORE(" + value + ", " + std::to_string(scale.first) + ", " +
         std::to_string(scale.second) + ")";
}

// The rows of the query at [b, e) given to `columns`, each value taken to
// its column's scale: the query named with a column per value, read again.
std::string Rewriter::StoredRows(int b, int e, const std::vector<std::pair<int, int>>& scales) {
  std::string names, values;
  for (size_t c = 0; c < scales.size(); ++c) {
    const std::string name = "C" + std::to_string(c + 1);
    names += (c ? ", " : "") + name;
    values += (c ? ", " : "") + Stored(name, scales[c]);
  }
  return "WITH ORA_ROWS(" + names + ") AS (" + Capture([&] { EmitQuery(b, e); }) + ") SELECT " +
         values + " FROM ORA_ROWS";
}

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
  // The columns written, as listed or all of the table's in order.
  const std::string table = MakeTableRef(parts).Catalog;
  std::vector<std::string> columns;
  int values = i;
  const bool listed = Op(i, "(") && !Kw(i + 1, "SELECT") && !Kw(i + 1, "WITH");
  if (listed) {
    for (auto [cb, ce] : SplitTop(i + 1, t_[i].Match)) {
      std::vector<int> c;
      ReadChain(cb, ce, c);
      columns.push_back(c.empty() ? std::string() : PartName(t_[c.back()]));
    }
    values = t_[i].Match + 1;
  } else if (const std::vector<CatalogColumn>* all = cat_.TableColumns(table)) {
    for (const CatalogColumn& c : *all) columns.push_back(c.Name);
  }
  std::vector<std::pair<int, int>> scales;
  bool scaled = false;
  for (const std::string& c : columns) {
    scales.push_back(ScaleOf(table, c));
    scaled = scaled || scales.back().first >= 0;
  }
  if (!scaled) {
    EmitRange(i, n);
    scopes_.pop_back();
    return;
  }
  if (listed) {
    EmitRange(i, values);
  } else {
    std::string list;
    for (const std::string& c : columns) list += (list.empty() ? "" : ", ") + Quote(c);
    Put("(" + list + ")");
  }
  if (Kw(values, "VALUES") && Op(values + 1, "(")) {
    const int close = t_[values + 1].Match;
    auto items = SplitTop(values + 2, close);
    if (items.size() != columns.size()) {
      EmitRange(values, n);  // the engine names the mismatch
    } else {
      Put("VALUES (");
      for (size_t c = 0; c < items.size(); ++c) {
        if (c) Put(",", false);
        Put(Stored(Capture([&] { EmitRange(items[c].first, items[c].second); }), scales[c]));
      }
      Put(")", false);
      EmitRange(close + 1, n);
    }
  } else if (Kw(values, "SELECT") || Kw(values, "WITH") || Op(values, "(")) {
    Put(StoredRows(values, n, scales));
  } else {
    EmitRange(values, n);
  }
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
      const std::string table = scopes_.back()[0].Catalog;
      if (Op(ab, "(") && t_[ab].Match == eq - 1) {
        std::string cols;
        std::vector<std::pair<int, int>> scales;
        bool scaled = false;
        for (auto [cb, ce] : SplitTop(ab + 1, eq - 1)) {
          const std::string column = bare(cb, ce);
          cols += (cols.empty() ? "" : ", ") + column;
          std::vector<int> c;
          ReadChain(cb, ce, c);
          scales.push_back(ScaleOf(table, PartName(t_[c.back()])));
          scaled = scaled || scales.back().first >= 0;
        }
        Put("(" + cols + ") =");
        // (a, b) = (SELECT ...): the row the query gives, each value taken
        // to its column's scale.
        int vb = eq + 1, ve = ae;
        if (scaled && Op(vb, "(") && t_[vb].Match == ve - 1 &&
            (Kw(vb + 1, "SELECT") || Kw(vb + 1, "WITH"))) {
          Put("(" + StoredRows(vb + 1, ve - 1, scales) + ")");
          continue;
        }
        EmitRange(eq + 1, ae);
      } else {
        const std::string column = bare(ab, eq);
        std::vector<int> c;
        ReadChain(ab, eq, c);
        Put(column + " =");
        Put(Stored(Capture([&] { EmitRange(eq + 1, ae); }),
                   ScaleOf(table, PartName(t_[c.back()]))));
      }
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
        std::vector<int> c;
        ReadChain(ab, eq, c);
        set += bare(ab, eq) + " = " +
               Stored(Capture([&] { EmitRange(eq + 1, valueEnd); }),
                      ScaleOf(tref.Catalog, PartName(t_[c.back()])));
      }
      update = "UPDATE " + target + " AS " + ta + " SET " + set + " FROM " + source + " AS " + sa +
               " WHERE (" + cond() + ")";
      if (wb >= 0) update += " AND (" + Capture([&] { EmitRange(wb, end); }) + ")";
    } else {
      if (!Kw(k, "INSERT")) NotSupported("this MERGE insert");
      int q = k + 1;
      std::string cols;
      std::vector<std::string> names;
      if (Op(q, "(")) {
        for (auto [cb, ce] : SplitTop(q + 1, t_[q].Match)) {
          cols += (cols.empty() ? "" : ", ") + bare(cb, ce);
          std::vector<int> c;
          ReadChain(cb, ce, c);
          names.push_back(PartName(t_[c.back()]));
        }
        cols = " (" + cols + ")";
        q = t_[q].Match + 1;
      } else if (const std::vector<CatalogColumn>* all = cat_.TableColumns(tref.Catalog)) {
        for (const CatalogColumn& c : *all) names.push_back(c.Name);
      }
      if (!Kw(q, "VALUES") || !Op(q + 1, "(")) NotSupported("this MERGE insert");
      int vb = q + 2, ve = t_[q + 1].Match;
      auto items = SplitTop(vb, ve);
      std::string values;
      for (size_t v = 0; v < items.size(); ++v) {
        std::string value = Capture([&] { EmitRange(items[v].first, items[v].second); });
        if (items.size() == names.size()) value = Stored(value, ScaleOf(tref.Catalog, names[v]));
        values += (v ? ", " : "") + value;
      }
      insert = "INSERT INTO " + target + cols + " SELECT " + values + " FROM " + source + " AS " +
               sa + " WHERE NOT EXISTS (SELECT 1 FROM " + target + " AS " + ta + " WHERE " +
               cond() + ")";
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
      bool first = true;
      for (auto [b, e] : SplitTop(i + 1, m)) {
        if (!first) Put(",", false);
        first = false;
        EmitColumn(b, e, Dotted(parts));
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
    // What is known of the query's columns goes with the view (the engine
    // keeps no type for an expression column).
    std::string known;
    if (Kw(i + 1, "SELECT") || Kw(i + 1, "WITH") || Op(i + 1, "(")) {
      const Shape shape = SubqueryColumns(i + 1, n);
      if (shape.Complete) {
        std::vector<CatalogColumn> columns;
        for (const Known& k : shape.Ordered) columns.push_back({k.Name, k.Type, k.Size, k.NotNull});
        known = ViewColumnsComment(columns) + " ";
      }
    }
    std::string create =
        "CREATE VIEW " + name + " AS " + known + Capture([&] { EmitRange(i + 1, n); });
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
  EmitColumn(from, to, Dotted(parts));
}

void Rewriter::EmitColumn(int b, int e, const std::string& table) {
  for (int k = b; k < e;) {
    // Defaults run in the engine, which knows no SYSDATE of ours there.
    if (Kw(k, "DEFAULT") && Kw(k + 1, "SYSDATE")) {
      Put("DEFAULT (julianday('now','localtime') - 2415018.5)");
      k += 2;
      continue;
    }
    int next = k + 1;
    while (next < e && !Kw(next, "DEFAULT")) next = Skip(next);
    EmitRange(k, next);
    k = next;
  }
  // NAME VARCHAR2(n [BYTE | CHAR]), CHAR(n), NVARCHAR2(n), NCHAR(n)
  if (!IsName(b) || Kw(b, "CONSTRAINT") || Kw(b, "PRIMARY") || Kw(b, "UNIQUE") || Kw(b, "CHECK") ||
      Kw(b, "FOREIGN"))
    return;
  const int type = b + 1;
  if (!(Kw(type, "VARCHAR2") || Kw(type, "VARCHAR") || Kw(type, "CHAR") || Kw(type, "NVARCHAR2") ||
        Kw(type, "NCHAR")) ||
      !Op(type + 1, "(") || type + 2 >= e || t_[type + 2].Kind != Tk::Number)
    return;
  const std::string width = t_[type + 2].Text;
  const std::string column = PartName(t_[b]);
  Put("CONSTRAINT " + Quote(WidthCheckName(table, column, width)) + " CHECK (length(" +
      PartSql(t_[b]) + ") <= " + width + ")");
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

}  // namespace vorta::oracle::rewrite
