#include "platform/db/oracle/IndexFriendly.h"

#include <cstdlib>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/db/oracle/Lexer.h"

namespace vorta::oracle {

namespace {

// What the words of one query level are part of.
enum class Clause { Other, List, From, Cond, Set };

class Pass : TokenPass {
 public:
  Pass(std::string_view sql, std::vector<Token> tokens) : TokenPass(sql, std::move(tokens)) {
    MarkClauses();
  }

  std::string Run() {
    std::string out;
    size_t copied = 0;
    bool changed = false;
    int n = Size();
    for (int i = 0; i < n;) {
      std::string replacement;
      int end = -1;
      if (ctx_[i] == Clause::Cond && StartsCondition(i)) end = Match(i, replacement);
      if (end < 0) {
        ++i;
        continue;
      }
      out.append(sql_.substr(copied, t_[i].Pos - copied));
      out += replacement;
      copied = t_[end - 1].End;
      changed = true;
      i = end;
    }
    if (!changed) return std::string(sql_);
    out.append(sql_.substr(copied));
    return out;
  }

 private:
  std::vector<Clause> ctx_;

  void MarkClauses() {
    std::vector<Clause> stack{Clause::Other};
    ctx_.assign(t_.size(), Clause::Other);
    for (int i = 0; i < Size(); ++i) {
      const Token& k = t_[i];
      if (Op(i, "(")) {
        ctx_[i] = stack.back();
        stack.push_back(Kw(i + 1, "SELECT") || Kw(i + 1, "WITH") ? Clause::Other : stack.back());
        continue;
      }
      if (Op(i, ")")) {
        if (stack.size() > 1) stack.pop_back();
        ctx_[i] = stack.back();
        continue;
      }
      if (k.Kind == Tk::Ident) {
        const std::string& w = k.Up;
        if (w == "SELECT")
          stack.back() = Clause::List;
        else if (w == "FROM" || w == "JOIN" || w == "LEFT" || w == "RIGHT" || w == "INNER" ||
                 w == "FULL" || w == "CROSS" || w == "NATURAL")
          stack.back() = Clause::From;
        else if (w == "WHERE" || w == "HAVING" || w == "ON" || w == "CONNECT" || w == "START")
          stack.back() = Clause::Cond;
        else if (w == "SET")
          stack.back() = Clause::Set;
        else if (w == "GROUP" || w == "ORDER" || w == "VALUES" || w == "UNION" ||
                 w == "INTERSECT" || w == "MINUS" || w == "INTO" || w == "USING" ||
                 w == "RETURNING")
          stack.back() = Clause::Other;
      }
      ctx_[i] = stack.back();
    }
  }

  // A condition may start at i: nothing binds to its left.
  bool StartsCondition(int i) const {
    if (i == 0) return true;
    if (Op(i - 1, "(")) return true;
    for (const char* w : {"AND", "OR", "NOT", "WHERE", "ON", "WHEN", "HAVING"})
      if (Kw(i - 1, w)) return true;
    return false;
  }
  // A condition may end before i: nothing binds to its right.
  bool EndsCondition(int i) const {
    if (i >= Size() || Op(i, ")") || Op(i, ";")) return true;
    if (t_[i].Kind != Tk::Ident) return false;
    for (const char* w :
         {"AND",   "OR",     "THEN",  "WHEN",      "ELSE",  "END",     "WHERE", "ORDER",
          "GROUP", "HAVING", "UNION", "INTERSECT", "MINUS", "JOIN",    "LEFT",  "RIGHT",
          "INNER", "FULL",   "CROSS", "NATURAL",   "FOR",   "CONNECT", "START"})
      if (t_[i].Up == w) return true;
    return false;
  }

  // A column a.b.c at i (no call, no (+)); the index after it or -1.
  int Column(int i) const {
    auto part = [&](int k) {
      if (k >= Size()) return false;
      if (t_[k].Kind == Tk::QIdent) return true;
      if (t_[k].Kind != Tk::Ident || IsReservedWord(t_[k].Up)) return false;
      for (const char* w : {"SYSDATE", "USER", "UID", "ROWNUM", "LEVEL", "ROWID"})
        if (t_[k].Up == w) return false;
      return true;
    };
    if (!part(i)) return -1;
    int j = i + 1;
    while (Op(j, ".") && part(j + 1)) j += 2;
    if (Op(j, "(") || Op(j, ".") || (j < Size() && t_[j].Kind == Tk::OuterMark)) return -1;
    return j;
  }
  // A column, bind parameter or literal at i; the index after it or -1.
  int Plain(int i) const {
    if (i >= Size()) return -1;
    if (t_[i].Kind == Tk::Param || t_[i].Kind == Tk::Number || t_[i].Kind == Tk::String)
      return i + 1;
    return Column(i);
  }
  // A bind parameter or literal at i (what a DECODE selector compares).
  int Constant(int i) const {
    if (i >= Size()) return -1;
    if (t_[i].Kind == Tk::Param || t_[i].Kind == Tk::Number || t_[i].Kind == Tk::String)
      return i + 1;
    return -1;
  }
  // A date bound: parameters, numbers, SYSDATE and date functions of them,
  // joined by + and -; the index after it or -1.
  int DateBound(int i) const {
    auto term = [&](int k) {
      if (k >= Size()) return -1;
      if (t_[k].Kind == Tk::Param || t_[k].Kind == Tk::Number) return k + 1;
      if (Kw(k, "SYSDATE")) return k + 1;
      for (const char* f : {"TRUNC", "TO_DATE", "ADD_MONTHS", "LAST_DAY"})
        if (Kw(k, f) && Op(k + 1, "(") && t_[k + 1].Match > k + 1) return t_[k + 1].Match + 1;
      return -1;
    };
    int j = term(i);
    while (j > 0 && (Op(j, "+") || Op(j, "-"))) {
      int next = term(j + 1);
      if (next < 0) return -1;
      j = next;
    }
    return j;
  }
  // The arguments of the call whose "(" is at open, as [begin, end) ranges.
  std::vector<std::pair<int, int>> Args(int open) const {
    std::vector<std::pair<int, int>> args;
    int close = t_[open].Match;
    int s = open + 1;
    for (int k = s; k < close;) {
      if (Op(k, ",")) {
        args.push_back({s, k});
        s = ++k;
      } else if ((Op(k, "(") || Kw(k, "CASE")) && t_[k].Match > k) {
        k = t_[k].Match + 1;
      } else {
        ++k;
      }
    }
    args.push_back({s, close});
    return args;
  }
  bool Call(int i, std::initializer_list<const char*> names) const {
    if (i >= Size() || t_[i].Kind != Tk::Ident || !Op(i + 1, "(") || t_[i + 1].Match < 0)
      return false;
    for (const char* f : names)
      if (t_[i].Up == f) return true;
    return false;
  }

  // The rewrite of the condition starting at i, and the index after it; -1 when none applies.
  int Match(int i, std::string& out) const {
    int end = MatchNvl(i, out);
    if (end < 0) end = MatchTrunc(i, out);
    return end;
  }

  // Whether two literals, each one token, are equal (1) or not (0); -1 when
  // either is not a literal, or is Oracle's '' (NULL, equal to nothing).
  int SameLiteral(int b1, int e1, int b2, int e2) const {
    if (e1 != b1 + 1 || e2 != b2 + 1) return -1;
    const Token &p = t_[b1], &q = t_[b2];
    if (p.Kind == Tk::Number && q.Kind == Tk::Number)
      return std::strtod(p.Text.c_str(), nullptr) == std::strtod(q.Text.c_str(), nullptr) ? 1 : 0;
    if (p.Kind == Tk::String && q.Kind == Tk::String && p.Text != "''" && q.Text != "''")
      return p.Text == q.Text ? 1 : 0;
    return -1;
  }

  // NVL(a, b) = x, or x = NVL(a, b).
  int MatchNvl(int i, std::string& out) const {
    int nvl = i, x = -1, xEnd = -1, end = -1;
    if (Call(i, {"NVL", "COALESCE"})) {
      int close = t_[i + 1].Match;
      if (!Op(close + 1, "=")) return -1;
      x = close + 2;
      xEnd = Plain(x);
      end = xEnd;
    } else {
      x = i;
      xEnd = Plain(x);
      if (xEnd < 0 || !Op(xEnd, "=") || !Call(xEnd + 1, {"NVL", "COALESCE"})) return -1;
      nvl = xEnd + 1;
      end = t_[nvl + 1].Match + 1;
    }
    if (xEnd < 0 || !EndsCondition(end)) return -1;
    auto args = Args(nvl + 1);
    if (args.size() != 2) return -1;
    auto [ab, ae] = args[0];
    auto [bb, be] = args[1];
    if (Column(ab) != ae || Plain(bb) != be) return -1;
    std::string a = Text(ab, ae), b = Text(bb, be), v = Text(x, xEnd);
    // NVL(a, 0) = 1: a default and a value both written in compare once and
    // for all; the OR that would keep a's index out goes with the test.
    if (int same = SameLiteral(bb, be, x, xEnd); same >= 0) {
      out = "(" + a + " IS NOT NULL AND " + a + " = " + v + (same ? " OR " + a + " IS NULL" : "") +
            ")";
      return end;
    }
    out = "(" + a + " IS NOT NULL AND " + a + " = " + v + " OR " + a + " IS NULL AND " + b + " = " +
          v + ")";
    return end;
  }

  // Bounds on column text `d` implied by TRUNC(d) <op> lo [AND hi].
  static std::string Bounds(const std::string& d, const std::string& op, const std::string& lo,
                            const std::string& hi) {
    if (op == "BETWEEN") return d + " > (" + lo + ") - 1 AND " + d + " < (" + hi + ") + 1";
    if (op == "=") return d + " > (" + lo + ") - 1 AND " + d + " < (" + lo + ") + 1";
    if (op == ">=" || op == ">") return d + " > (" + lo + ") - 1";
    return d + " < (" + lo + ") + 1";  // <=, <
  }

  // TRUNC(d) <op> ..., TRUNC(DECODE(p, v, d1, d2)) <op> ...
  int MatchTrunc(int i, std::string& out) const {
    if (!Call(i, {"TRUNC"})) return -1;
    int open = i + 1, close = t_[open].Match;
    int op = close + 1;
    if (op >= Size()) return -1;
    std::string how;
    std::string lo, hi;
    int end = -1;
    if (Kw(op, "BETWEEN")) {
      int loEnd = DateBound(op + 1);
      if (loEnd < 0 || !Kw(loEnd, "AND")) return -1;
      int hiEnd = DateBound(loEnd + 1);
      if (hiEnd < 0) return -1;
      how = "BETWEEN";
      lo = Text(op + 1, loEnd);
      hi = Text(loEnd + 1, hiEnd);
      end = hiEnd;
    } else {
      if (t_[op].Kind != Tk::Op) return -1;
      how = t_[op].Text;
      if (how != "=" && how != ">=" && how != ">" && how != "<=" && how != "<") return -1;
      end = DateBound(op + 1);
      if (end < 0) return -1;
      lo = Text(op + 1, end);
    }
    if (!EndsCondition(end)) return -1;
    std::string condition = Text(i, end);

    if (Column(open + 1) == close) {
      std::string d = Text(open + 1, close);
      out = "(" + Bounds(d, how, lo, hi) + " AND " + condition + ")";
      return end;
    }
    // A selector choosing which date column the search is on.
    if (!Call(open + 1, {"DECODE"}) || t_[open + 2].Match + 1 != close) return -1;
    auto args = Args(open + 2);
    if (args.size() != 4) return -1;
    if (Constant(args[0].first) != args[0].second || Constant(args[1].first) != args[1].second ||
        Column(args[2].first) != args[2].second || Column(args[3].first) != args[3].second)
      return -1;
    std::string pick = "DECODE(" + Text(args[0].first, args[0].second) + ", " +
                       Text(args[1].first, args[1].second) + ", 1, 0)";
    std::string d1 = Text(args[2].first, args[2].second);
    std::string d2 = Text(args[3].first, args[3].second);
    out = "(((" + pick + " = 1 AND " + Bounds(d1, how, lo, hi) + ") OR (" + pick + " = 0 AND " +
          Bounds(d2, how, lo, hi) + ")) AND " + condition + ")";
    return end;
  }
};

// An UPDATE or DELETE whose rows are chosen by EXISTS over other tables: the
// engine would read the whole target and run the subquery for each row. The
// keys the subquery can match, computed once from the subquery's own
// conditions, let it read only those rows.
class SemiJoin {
 public:
  SemiJoin(std::string_view sql, const std::vector<Token>& tokens) : sql_(sql), t_(tokens) {}

  std::string Run() {
    int n = static_cast<int>(t_.size());
    std::string target;
    int where = -1;
    if (!Target(target) || target.empty()) return std::string(sql_);
    for (int k = 1; k < n; k = Skip(k))
      if (Kw(k, "WHERE")) {
        where = k;
        break;
      }
    if (where < 0) return std::string(sql_);
    auto conditions = Conjuncts(where + 1, n);
    if (conditions.empty()) return std::string(sql_);
    std::string out;
    size_t copied = 0;
    for (auto [b, e] : conditions) {
      if (!Kw(b, "EXISTS") || !Op(b + 1, "(") || t_[b + 1].Match != e - 1) continue;
      std::string filter = Filter(target, b + 2, e - 1);
      if (filter.empty()) continue;
      out.append(sql_.substr(copied, t_[b].Pos - copied));
      out += "(" + filter + " AND " + Text(b, e) + ")";
      copied = t_[e - 1].End;
    }
    if (copied == 0) return std::string(sql_);
    out.append(sql_.substr(copied));
    return out;
  }

 private:
  std::string_view sql_;
  const std::vector<Token>& t_;

  int Size() const { return static_cast<int>(t_.size()); }
  bool Op(int i, std::string_view op) const {
    return i >= 0 && i < Size() && t_[i].Kind == Tk::Op && t_[i].Text == op;
  }
  bool Kw(int i, std::string_view up) const {
    return i >= 0 && i < Size() && t_[i].Kind == Tk::Ident && t_[i].Up == up;
  }
  bool Name(int i) const {
    return i >= 0 && i < Size() &&
           ((t_[i].Kind == Tk::Ident && !IsReservedWord(t_[i].Up)) || t_[i].Kind == Tk::QIdent);
  }
  int Skip(int i) const {
    if ((Op(i, "(") || Kw(i, "CASE")) && t_[i].Match > i) return t_[i].Match + 1;
    return i + 1;
  }
  std::string Text(int b, int e) const {
    return std::string(sql_.substr(t_[b].Pos, t_[e - 1].End - t_[b].Pos));
  }
  std::string Up(int i) const {
    return t_[i].Kind == Tk::QIdent ? t_[i].Text.substr(1, t_[i].Text.size() - 2) : t_[i].Up;
  }

  // The name the target's columns are qualified with: its alias, else the
  // table's last name part.
  bool Target(std::string& alias) const {
    int i = 1;
    if (Kw(0, "DELETE")) {
      if (Kw(i, "FROM")) ++i;
    } else if (!Kw(0, "UPDATE")) {
      return false;
    }
    if (!Name(i)) return false;
    while (Op(i + 1, ".") && Name(i + 2)) i += 2;
    alias = Up(i);
    if (Kw(i + 1, "AS")) ++i;
    if (Name(i + 1) && !Kw(i + 1, "SET") && !Kw(i + 1, "WHERE")) alias = Up(i + 1);
    return true;
  }

  // The AND-ed conditions of [b, e); none when an OR joins them.
  std::vector<std::pair<int, int>> Conjuncts(int b, int e) const {
    std::vector<std::pair<int, int>> parts;
    bool between = false;
    int s = b;
    for (int k = b; k < e; k = Skip(k)) {
      if (Kw(k, "OR")) return {};
      if (Kw(k, "BETWEEN")) between = true;
      if (Kw(k, "AND")) {
        if (between) {
          between = false;
          continue;
        }
        parts.push_back({s, k});
        s = k + 1;
      }
    }
    parts.push_back({s, e});
    return parts;
  }

  // Whether [b, e) names only columns qualified by the subquery's tables.
  bool OnlyInner(int b, int e, const std::string& target) const {
    for (int k = b; k < e; ++k) {
      const Token& x = t_[k];
      if (x.Kind != Tk::Ident && x.Kind != Tk::QIdent) continue;
      if (x.Kind == Tk::Ident && IsReservedWord(x.Up)) continue;
      if (Op(k - 1, ".")) continue;         // a later part of a name
      if (Op(k + 1, "(")) continue;         // a function
      if (Op(k + 1, ".")) {                 // a qualified name
        if (Up(k) == target) return false;  // the target's own column
        continue;
      }
      if (x.Kind == Tk::Ident && (x.Up == "SYSDATE" || x.Up == "USER")) continue;
      return false;  // unqualified: it might be the target's
    }
    return true;
  }

  // "target.key IN (SELECT inner.col FROM ... WHERE <the subquery's own
  // conditions>)" for the subquery in [b, e); empty when it does not apply.
  std::string Filter(const std::string& target, int b, int e) const {
    if (!Kw(b, "SELECT")) return {};
    int from = -1, where = -1;
    for (int k = b + 1; k < e; k = Skip(k)) {
      if (Kw(k, "FROM") && from < 0) from = k;
      if (Kw(k, "WHERE") && where < 0) where = k;
      for (const char* w : {"GROUP", "HAVING", "ORDER", "UNION", "INTERSECT", "MINUS", "CONNECT"})
        if (Kw(k, w)) return {};
    }
    if (from < 0 || where < from) return {};
    // The subquery's tables: plain names with an alias each, none the target's.
    std::vector<std::string> aliases;
    int s = from + 1;
    for (int k = from + 1; k <= where; k = Skip(k)) {
      if (k < where && !Op(k, ",")) {
        if (Kw(k, "JOIN")) return {};
        continue;
      }
      int last = k - 1;
      if (last < s || !Name(last)) return {};
      aliases.push_back(Up(last));
      if (aliases.back() == target) return {};
      s = k + 1;
    }
    std::string key, column;
    std::vector<std::string> kept;
    for (auto [cb, ce] : Conjuncts(where + 1, e)) {
      // inner.col = target.key, either way round
      if (key.empty() && ce - cb == 7 && Op(cb + 1, ".") && Op(cb + 3, "=") && Op(cb + 5, ".")) {
        std::string l = Up(cb), r = Up(cb + 4);
        bool innerLeft = l != target && r == target;
        bool innerRight = r != target && l == target;
        if (innerLeft || innerRight) {
          int in = innerLeft ? cb : cb + 4, out = innerLeft ? cb + 4 : cb;
          column = Text(in, in + 3);
          key = Text(out, out + 3);
          continue;
        }
      }
      if (OnlyInner(cb, ce, target)) kept.push_back(Text(cb, ce));
    }
    if (key.empty() || kept.empty()) return {};
    std::string conditions;
    for (const std::string& c : kept) conditions += (conditions.empty() ? "" : " AND ") + c;
    return key + " IN (SELECT " + column + " FROM " + Text(from + 1, where) + " WHERE " +
           conditions + ")";
  }
};

}  // namespace

std::string IndexFriendly(std::string_view oracleSql) {
  std::vector<Token> tokens;
  try {
    tokens = Lex(oracleSql);
  } catch (const EDatabaseError&) {
    return std::string(oracleSql);  // the translator reports it
  }
  if (tokens.empty() || tokens[0].Up == "BEGIN" || tokens[0].Up == "DECLARE")
    return std::string(oracleSql);
  std::string text = SemiJoin(oracleSql, tokens).Run();
  if (text != oracleSql) tokens = Lex(text);
  return Pass(text, std::move(tokens)).Run();
}

}  // namespace vorta::oracle
