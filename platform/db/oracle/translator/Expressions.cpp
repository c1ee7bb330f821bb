#include "platform/db/oracle/translator/Rewriter.h"

namespace vorta::oracle::rewrite {

void Rewriter::EmitRange(int b, int e, Ctx ctx) {
  int i = b;
  while (i < e) {
    if (Kw(i, "SELECT") || Kw(i, "WITH")) {
      EmitQuery(i, e);
      return;
    }
    if (Kw(i, "ORDER") && Kw(i + 1, "BY")) {
      i = EmitOrderBy(i, e);
      continue;
    }
    if (StartsOperand(i) ||
        ((Op(i, "-") || Op(i, "+")) && i + 1 < e && StartsOperand(i + 1) && SignStarts(i, b))) {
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

// An operand made of factors and the four operators is written with the
// functions that compute on the decimals the numbers stand for (ORA_ADD,
// ORA_SUB, ORA_MUL, ORA_DIV; Functions.cpp), so that a total less its parts
// is 0 as with Oracle's NUMBER, and ORA_DIV raises ORA-01476 for a zero
// divisor as Oracle does (the engine would answer NULL). Its factors keep
// their order: * and / bind alike, left to right, and + and - split the
// terms. A date plus or minus days keeps the engine's + and -: a time of
// day is no decimal.
bool Rewriter::EmitArithmetic(int b, int e, Ctx ctx) {
  auto factorEnd = [&](int i) {
    while (i < e && (Op(i, "-") || Op(i, "+"))) ++i;
    return i < e && StartsOperand(i) ? ReadAtom(i, e) : -1;
  };
  // Only an operand made of factors and the four operators is rewritten.
  bool operators = false;
  for (int i = factorEnd(b); i != e; i = factorEnd(i + 1)) {
    if (i < 0 || i > e || !(Op(i, "+") || Op(i, "-") || Op(i, "*") || Op(i, "/"))) return false;
    operators = true;
  }
  if (!operators) return false;
  auto factor = [&](int s, int end) { return Capture([&] { EmitOperand(s, end, ctx); }); };
  // A run of the same operation is one call of it with every operand (the
  // engine's parser would not take fifty calls nested); a call is closed
  // when another operation follows.
  struct Call {
    std::string Function;  // empty: a single operand, or the engine's own + and -
    std::vector<std::string> Operands;
    void Open(const char* function, const std::string& operand) {
      if (Function == function) return Operands.push_back(operand);
      std::string left = Text();
      Function = function;
      Operands = {left, operand};
    }
    std::string Text() const {
      if (Function.empty()) return Operands.front();
      std::string r = Function + "(";
      for (size_t k = 0; k < Operands.size(); ++k) r += (k ? ", " : "") + Operands[k];
      return r + ")";
    }
  };
  Call sum, term;
  int i = b, end = factorEnd(b), from = b;
  term.Operands = {factor(i, end)};
  // The term that ends at `to`, added to or taken from the sum so far.
  auto addTerm = [&](int sign, int to) {
    if (sign < 0) {
      sum.Operands = {term.Text()};
    } else if (TypeOf(b, sign) == ftDateTime || TypeOf(from, to) == ftDateTime) {
      sum.Operands = {sum.Text() + " " + t_[sign].Text + " " + term.Text()};
      sum.Function.clear();
    } else {
      sum.Open(Op(sign, "+") ? "ORA_ADD" : "ORA_SUB", term.Text());
    }
  };
  int sign = -1;
  for (i = end; i < e; i = end) {
    end = factorEnd(i + 1);
    std::string next = factor(i + 1, end);
    if (Op(i, "/") || Op(i, "*")) {
      term.Open(Op(i, "/") ? "ORA_DIV" : "ORA_MUL", next);
    } else {
      addTerm(sign, i);
      sign = i;
      from = i + 1;
      term = Call{};
      term.Operands = {next};
    }
  }
  addTerm(sign, e);
  Put(sum.Text(), t_[b].Space);
  return true;
}

void Rewriter::EmitOperand(int b, int e, Ctx ctx) {
  if (EmitArithmetic(b, e, ctx)) return;
  int i = b;
  while (i < e) {
    const Token& k = t_[i];
    if (Op(i, "(")) {
      int m = k.Match;
      Put("(", k.Space);
      const std::string column = (Kw(i + 1, "SELECT") || Kw(i + 1, "WITH")) && TakesOneValue(i)
                                     ? ColumnOfManyRows(i + 1, m)
                                     : std::string();
      if (!column.empty()) {
        // Oracle refuses a second row where one value is taken (ORA-01427);
        // the engine would take the first. Two rows are all it takes to
        // know. The value is the column itself, not a function of it, so
        // that it compares with the affinity of the column it comes from
        // (a text column to a number, as Oracle converts it).
        Put("SELECT " + column + " FROM (SELECT * FROM (", false);
        EmitQuery(i + 1, m);
        Put(") LIMIT 2) GROUP BY NULL HAVING ORA_SINGLE_ROW(COUNT(*))", false);
      } else if (Kw(i + 1, "SELECT") || Kw(i + 1, "WITH")) {
        EmitQuery(i + 1, m);
      } else if (Kw(i - 1, "OVER") || (Kw(i - 1, "GROUP") && Kw(i - 2, "WITHIN"))) {
        // A window's ORDER BY names no position nor alias of a select list.
        orders_.push_back({});
        EmitRange(i + 1, m, ctx);
        orders_.pop_back();
      } else {
        EmitRange(i + 1, m, ctx);
      }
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

bool Rewriter::TakesOneValue(int open) const {
  if (open == 0) return false;
  const Token& p = t_[open - 1];
  if (p.Kind == Tk::Op) return p.Text != ")" && p.Text != ".";
  if (p.Kind != Tk::Ident) return false;
  static const std::set<std::string> kBefore{"SELECT",  "DISTINCT", "UNIQUE", "WHERE",  "AND",
                                             "OR",      "WHEN",     "THEN",   "ELSE",   "CASE",
                                             "BETWEEN", "LIKE",     "ON",     "HAVING", "BY"};
  return kBefore.count(p.Up) > 0;
}

std::string Rewriter::ColumnOfManyRows(int b, int e) const {
  Unwrap(b, e);
  if (Kw(b, "WITH")) {
    // The queries it names, then the one that gives the rows.
    int i = b + 1;
    while (IsName(i)) {
      ++i;
      if (Op(i, "(") && !Kw(i + 1, "SELECT")) i = Skip(i);
      if (!Kw(i, "AS") || !Op(i + 1, "(")) return {};
      i = Skip(i + 1);
      if (!Op(i, ",")) break;
      ++i;
    }
    return ColumnOfManyRows(i, e);
  }
  // A compound query's column is named by its first arm; its arms together
  // may give several rows.
  bool compound = false;
  int ab = b, ae = e;
  for (int k = b; k < e; k = Skip(k))
    if (Kw(k, "UNION") || Kw(k, "INTERSECT") || Kw(k, "MINUS")) {
      compound = true;
      ae = k;
      break;
    }
  Unwrap(ab, ae);
  if (!Kw(ab, "SELECT")) return {};
  int listB = ab + 1;
  if (Kw(listB, "DISTINCT") || Kw(listB, "UNIQUE") || Kw(listB, "ALL")) ++listB;
  int from = -1, where = -1;
  bool grouped = false;
  int listE = ae;
  for (int k = listB; k < ae; k = Skip(k)) {
    if (Kw(k, "FROM") && from < 0) from = k;
    if (Kw(k, "WHERE") && where < 0) where = k;
    if (Kw(k, "GROUP") && Kw(k + 1, "BY")) grouped = true;
    const bool clause = Kw(k, "FROM") || Kw(k, "WHERE") || Kw(k, "HAVING") ||
                        ((Kw(k, "GROUP") || Kw(k, "ORDER")) && Kw(k + 1, "BY"));
    if (clause && listE == ae) listE = k;
  }
  auto items = SplitTop(listB, listE);
  if (items.size() != 1) return {};
  int exprEnd = 0;
  const std::string column = ItemAlias(items[0].first, items[0].second, &exprEnd);
  if (column.empty() || compound) return column;
  // One row whatever the tables hold.
  if (!grouped && GroupsRows(listB, listE)) return {};
  if (from >= 0 && Kw(from + 1, "DUAL") && (from + 2 == ae || Kw(from + 2, "WHERE"))) return {};
  if (where >= 0) {
    int we = where + 1;
    while (we < ae && !Kw(we, "GROUP") && !Kw(we, "HAVING") && !Kw(we, "ORDER")) we = Skip(we);
    bool between = false;
    int s = where + 1;
    for (int k = where + 1; k <= we; k = k < we ? Skip(k) : k + 1) {
      if (k < we && Kw(k, "BETWEEN")) between = true;
      if (k < we && (!Kw(k, "AND") || std::exchange(between, false))) continue;
      // The conjunct [s, k): ROWNUM = 1, ROWNUM <= 1, ROWNUM < 2 and their mirrors.
      long long n = 0;
      if (k - s == 3) {
        const bool left = Kw(s, "ROWNUM") && WholeNumber(t_[s + 2], n);
        const bool right = Kw(s + 2, "ROWNUM") && WholeNumber(t_[s], n);
        const std::string op = t_[s + 1].Text;
        if (left && ((op == "=" && n == 1) || (op == "<=" && n == 1) || (op == "<" && n == 2)))
          return {};
        if (right && ((op == "=" && n == 1) || (op == ">=" && n == 1) || (op == ">" && n == 2)))
          return {};
      }
      s = k + 1;
    }
  }
  return column;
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
    case Tk::Number:
      Put(NumberLiteral(k.Text), k.Space);
      return;
    default:
      Put(k.Text, k.Space);
  }
}

// The engine reads a literal with more than three decimals through
// extended precision, which can land one unit in the last place away from
// the double nearest to it (0.061657): such a literal is written as the
// quotient of two whole numbers, which the engine divides exactly rounded.
// Three decimals or fewer always read right; a literal past 15 significant
// digits or with an exponent is left as written.
std::string Rewriter::NumberLiteral(const std::string& text) {
  const size_t point = text.find('.');
  if (point == std::string::npos || text.find_first_of("eE") != std::string::npos) return text;
  const size_t decimals = text.size() - point - 1;
  if (decimals <= 3) return text;
  std::string digits = text.substr(0, point) + text.substr(point + 1);
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  if (digits.size() > 15 || decimals > 22) return text;
  return "(" + digits + "/1" + std::string(decimals, '0') + ".0)";
}

}  // namespace vorta::oracle::rewrite
