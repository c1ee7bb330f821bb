/*
 * Runs a PL/SQL block outside the database by parsing it into a tree of statements and walking
 * that tree. The parser settles what each name means: variables, record fields and the cursor's
 * row count are written into the SQL text as binds, and the runner supplies values under the same
 * names for each statement it sends to the host. Simple expressions are computed in place, while
 * others go to the database as a SELECT from DUAL. Oracle errors travel as C++ exceptions, which
 * the block's handlers match by code. Parsed trees are cached by their text and are not changed by
 * a run, whose variables and row count live in the runner.
 */
#include "platform/db/oracle/Plsql.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <set>
#include <unordered_map>

#include "platform/core/Exceptions.h"
#include "platform/db/oracle/Lexer.h"

namespace vorta::oracle {

namespace {

// Marked noreturn so that a function such as ParseStmt can end with this call and return no value.
[[noreturn]] void NotSupported(const std::string& what) {
  throw EDatabaseError(
      900, "ORA-00900: invalid SQL statement: " + what + " is not supported in a PL/SQL block");
}

// Record fields and the cursor attribute travel as binds with these names.
std::string FieldBind(const std::string& record, const std::string& field) {
  // The $ is a name character to the lexer, so the bind for field NAME of record R is read back as
  // the single parameter :R$NAME. The parser writes these names and the runner stores values under
  // them, so both must build them here.
  return record + "$" + field;
}
// The runner adds this bind to every statement it sends, whether or not the text uses it.
const char* const kRowCount = "SQL$ROWCOUNT";

// An expression of the block: constants and variables are read directly,
// anything else is evaluated by the database as SELECT <sql> FROM DUAL.
struct Expr {
  // The default, a Constant with an empty value, stands for NULL. A declaration without an initial
  // value relies on that.
  enum Kind { Constant, Variable, Found, NotFound, IsNull, IsNotNull, Sql } kind = Constant;
  Variant value;     // Constant
  std::string name;  // Variable / IsNull / IsNotNull: upper-case bind or local name
  std::string sql;   // Sql: Oracle text with variables as binds
};

struct Arg {
  // Empty for a positional argument.
  std::string name;  // named notation
  Expr value;
  // The parser does not know which parameters are outputs, so it fills this for every argument
  // that is a plain variable or bind.
  std::string target;  // variable written back after the call, empty when none
};

// Handler and Stmt contain each other through vectors, which accept an element type that is still
// incomplete at this point.
struct Stmt;
using StmtList = std::vector<Stmt>;

// One WHEN clause. The names joined by OR are gathered in codes, and others is set when OTHERS
// appears among them.
struct Handler {
  std::set<int> codes;
  bool others = false;
  StmtList body;
};

// One struct serves every kind of statement, and kind decides which of the fields below carry
// meaning. A default Stmt is the NULL statement, which does nothing.
struct Stmt {
  enum Kind {
    Null,
    Sql,
    SelectInto,
    Call,
    Assign,
    If,
    Block,
    Commit,
    Rollback,
    RaiseApp,
    Raise,
    ForQuery,
    ForRange,
    Exit
  } kind = Null;
  std::string sql;                                  // Sql, SelectInto, ForQuery
  std::vector<std::string> into;                    // SelectInto targets
  std::string name;                                 // Call, Assign target, loop variable
  std::vector<Arg> args;                            // Call; RaiseApp (code, text)
  Expr expr;                                        // Assign value, Exit condition
  std::vector<std::pair<Expr, StmtList>> arms;      // If: conditions and bodies
  StmtList body;                                    // Block, loops, If's ELSE
  std::vector<std::pair<std::string, Expr>> decls;  // Block
  std::vector<Handler> handlers;                    // Block
  Expr lo, hi;                                      // ForRange
  bool reverse = false;
};

// Oracle's error numbers without their sign, as EDatabaseError carries them; SQLCODE gets the
// minus later. A name missing from this table is refused while parsing, so a new entry here is all
// a further predefined exception needs.
const std::unordered_map<std::string, int> kNamedExceptions = {
    {"NO_DATA_FOUND", 1403}, {"DUP_VAL_ON_INDEX", 1}, {"TOO_MANY_ROWS", 1422},
    {"ZERO_DIVIDE", 1476},   {"VALUE_ERROR", 6502},   {"INVALID_NUMBER", 1722}};

// Recursive descent over the tokens, with i_ as the only cursor. A parse function starts with i_
// on its first token and leaves it just past its last. Statements it has no form for are refused
// here, before the runner has sent anything to the database.
class Parser {
 public:
  // Lexing is strict, so the code below can count on each parenthesis having its Match.
  explicit Parser(std::string_view text) : t_(Lex(text)) {}

  Stmt ParseTop() {
    Stmt s = ParseBlock();
    while (Op(i_, ";") || Op(i_, "/")) ++i_;
    // A trailing ; or / is accepted after the final END, but a second block in the same text is
    // not.
    if (i_ < Size()) NotSupported("text after the block's END");
    return s;
  }

 private:
  std::vector<Token> t_;
  int i_ = 0;
  // Names of the variables visible now, one set per open scope. Only membership matters here: a
  // name found in any set becomes a bind, and its value is the runner's business.
  std::vector<std::set<std::string>> locals_;
  // Loop records of the FOR queries now open, innermost last.
  std::vector<std::string> records_;
  int depth_ = 0;  // statement lists open: the parser and the runner recurse per level

  int Size() const { return static_cast<int>(t_.size()); }
  // Unlike the upper bound, a negative index is not checked, so callers must not pass one.
  bool Op(int i, std::string_view op) const {
    return i < Size() && t_[i].Kind == Tk::Op && t_[i].Text == op;
  }
  bool Kw(int i, std::string_view up) const {
    return i < Size() && t_[i].Kind == Tk::Ident && t_[i].Up == up;
  }
  void Expect(std::string_view up) {
    // Keywords and punctuation are both tried, so the same call serves for END and for ";".
    if (!(Kw(i_, up) || Op(i_, up)))
      NotSupported("a block where " + std::string(up) + " was expected (found '" +
                   (i_ < Size() ? t_[i_].Text : std::string("end of text")) + "')");
    ++i_;
  }
  // A parenthesis or CASE is skipped whole: a THEN or ";" inside it is not the block's.
  int Skip(int i) const {
    // The forward test on Match guarantees progress: a closer, whose Match points backwards, is
    // stepped over as one token, and Find cannot loop.
    if ((Op(i, "(") || Kw(i, "CASE")) && t_[i].Match > i) return t_[i].Match + 1;
    return i + 1;
  }
  // Index of the next token at this level satisfying `stop`.
  template <typename F>
  int Find(int i, F stop) const {
    while (i < Size() && !stop(i)) i = Skip(i);
    // Size() means that nothing was found. Callers go on with that index, and the bounds checks in
    // Op and Kw then answer false.
    return i;
  }
  bool IsLocal(const std::string& up) const {
    for (const auto& s : locals_)
      if (s.count(up)) return true;
    return false;
  }
  bool IsRecord(const std::string& up) const {
    for (const auto& r : records_)
      if (r == up) return true;
    return false;
  }

  // Oracle text of tokens [b, e) with variables, record fields and cursor
  // attributes turned into binds.
  std::string Text(int b, int e) const {
    // The lexer pairs a CASE with the next END, even that of an END IF: a
    // group must close inside the statement it opens in.
    for (int i = b; i < e; ++i) {
      int m = t_[i].Match;
      if (m >= 0 && (m < b || m >= e)) {
        if (t_[i].Kind == Tk::Op) throw EDatabaseError(907, "ORA-00907: missing right parenthesis");
        throw EDatabaseError(905, "ORA-00905: missing keyword: CASE without END");
      }
    }
    std::string out;
    // Blanks are reproduced only where the source had a gap, and a gap of any width or a comment
    // becomes one blank.
    auto put = [&](const std::string& s, bool space) {
      if (space && !out.empty()) out += ' ';
      out += s;
    };
    for (int i = b; i < e; ++i) {
      const Token& k = t_[i];
      // A name after a dot is a column or a member, so in T.TOTAL the second part stays as written
      // even when the block has a variable TOTAL.
      bool qualified = i > b && Op(i - 1, ".");
      if (k.Kind == Tk::Ident && k.Up == "SQL" && Op(i + 1, "%") && i + 2 < e) {
        const std::string& attr = t_[i + 2].Up;
        // SQL%FOUND, for example, becomes (:SQL$ROWCOUNT > 0). The parentheses keep the comparison
        // whole under a NOT or beside other operators.
        std::string bind = std::string(":") + kRowCount;
        if (attr == "ROWCOUNT")
          put(bind, k.Space);
        else if (attr == "FOUND")
          put("(" + bind + " > 0)", k.Space);
        else if (attr == "NOTFOUND")
          put("(" + bind + " = 0)", k.Space);
        else
          NotSupported("SQL%" + attr);
        // Together with the loop's own step this passes the three tokens SQL, % and the attribute.
        i += 2;
      } else if (k.Kind == Tk::Ident && !qualified && IsRecord(k.Up) && Op(i + 1, ".") &&
                 i + 2 < e) {
        put(":" + FieldBind(k.Up, t_[i + 2].Up), k.Space);
        i += 2;
      } else if (k.Kind == Tk::Ident && !qualified && IsLocal(k.Up)) {
        put(":" + k.Up, k.Space);
      } else {
        // A name's link is kept on its token: the statement names it again.
        put(k.Link.empty() ? k.Text : k.Text + "@" + k.Link, k.Space && !out.empty());
      }
    }
    return out;
  }

  // Recognises the forms the runner can answer without the database and leaves everything else as
  // SQL text. The token counts are exact on purpose: V + 1 has three tokens but matches no short
  // form, so it is sent as :V + 1.
  Expr ParseExpr(int b, int e) const {
    Expr x;
    if (e - b == 1) {
      const Token& k = t_[b];
      if (k.Kind == Tk::Number) return x.value = Variant(std::strtod(k.Text.c_str(), nullptr)), x;
      if (k.Kind == Tk::String) {
        std::string s;
        // The bounds leave out the enclosing quotes, and the inner step drops the second of two
        // quotes: 'it''s' gives it's.
        for (size_t i = 1; i + 1 < k.Text.size(); ++i) {
          s += k.Text[i];
          if (k.Text[i] == '\'') ++i;
        }
        // An empty literal leaves the value unset, that is NULL, following Oracle's rule for empty
        // strings.
        if (!s.empty()) x.value = Variant(s);
        return x;
      }
      if (k.Kind == Tk::Ident && k.Up == "NULL") return x;
      // A caller's bind :X and a block variable X are read the same way, by upper-cased name
      // without the colon.
      if (k.Kind == Tk::Param || (k.Kind == Tk::Ident && IsLocal(k.Up)))
        return x.kind = Expr::Variable, x.name = k.Up, x;
    }
    if (e - b == 3 && t_[b].Kind == Tk::Ident && IsRecord(t_[b].Up) && Op(b + 1, ".")) {
      x.kind = Expr::Variable;
      x.name = FieldBind(t_[b].Up, t_[b + 2].Up);
      return x;
    }
    bool negated = Kw(b, "NOT");
    int s = negated ? b + 1 : b;
    if (e - s == 3 && Kw(s, "SQL") && Op(s + 1, "%") &&
        (Kw(s + 2, "FOUND") || Kw(s + 2, "NOTFOUND"))) {
      // The NOT is folded into the kind: NOT SQL%FOUND gives true != true, which is false, so it
      // becomes NotFound. NOT SQL%NOTFOUND gives false != true and becomes Found.
      bool found = Kw(s + 2, "FOUND") != negated;
      x.kind = found ? Expr::Found : Expr::NotFound;
      return x;
    }
    bool var =
        e - b >= 3 && (t_[b].Kind == Tk::Param || (t_[b].Kind == Tk::Ident && IsLocal(t_[b].Up)));
    // Three tokens are V IS NULL and four are V IS NOT NULL. The count keeps out longer conditions
    // that merely end in NULL, such as V IS NULL AND W IS NULL, which go to the database whole.
    if (var && Kw(b + 1, "IS") && Kw(e - 1, "NULL") &&
        (e - b == 3 || (e - b == 4 && Kw(b + 2, "NOT")))) {
      x.kind = e - b == 3 ? Expr::IsNull : Expr::IsNotNull;
      x.name = t_[b].Up;
      return x;
    }
    x.kind = Expr::Sql;
    x.sql = Text(b, e);
    return x;
  }

  // Also called for nested blocks, each of which opens a scope of its own and closes it on
  // leaving.
  Stmt ParseBlock() {
    Stmt s;
    s.kind = Stmt::Block;
    locals_.emplace_back();
    if (Kw(i_, "DECLARE")) {
      ++i_;
      while (i_ < Size() && !Kw(i_, "BEGIN")) {
        if (Kw(i_, "PRAGMA") || Kw(i_, "CURSOR") || Kw(i_, "TYPE") || Kw(i_, "FUNCTION") ||
            Kw(i_, "PROCEDURE"))
          NotSupported(t_[i_].Up + " in DECLARE");
        if (t_[i_].Kind != Tk::Ident) NotSupported("this declaration");
        std::string name = t_[i_].Up;
        // Only the name and the initial value are kept, and the type between them is skipped. For
        // N NUMBER(3) := 0; the name is N, init stops at := and the expression is 0.
        int end = Find(i_, [&](int k) { return Op(k, ";"); });
        int init = Find(i_, [&](int k) { return k >= end || Op(k, ":=") || Kw(k, "DEFAULT"); });
        Expr value;
        if (init < end) value = ParseExpr(init + 1, end);
        // Added after the initial value is parsed, so an initialiser sees the variables declared
        // before it but not its own name.
        locals_.back().insert(name);
        s.decls.push_back({name, value});
        i_ = end + 1;
      }
    }
    Expect("BEGIN");
    s.body = ParseStmts();
    if (Kw(i_, "EXCEPTION")) {
      ++i_;
      while (Kw(i_, "WHEN")) {
        ++i_;
        Handler h;
        for (;;) {
          if (Kw(i_, "OTHERS")) {
            h.others = true;
          } else {
            auto it = kNamedExceptions.find(i_ < Size() ? t_[i_].Up : "");
            if (it == kNamedExceptions.end())
              NotSupported("exception " + (i_ < Size() ? t_[i_].Up : std::string()));
            h.codes.insert(it->second);
          }
          ++i_;
          if (!Kw(i_, "OR")) break;
          ++i_;
        }
        Expect("THEN");
        // These two names are variables only inside a handler. The runner fills them just before
        // it runs the handler's body.
        locals_.push_back({"SQLERRM", "SQLCODE"});
        h.body = ParseStmts();
        locals_.pop_back();
        s.handlers.push_back(std::move(h));
      }
    }
    Expect("END");
    // The name after END is optional and is not compared with anything.
    if (i_ < Size() && t_[i_].Kind == Tk::Ident) ++i_;  // END label
    if (Op(i_, ";")) ++i_;
    locals_.pop_back();
    return s;
  }

  // These words end a list without being consumed. The caller decides whether the word belongs to
  // it, and its Expect reports one that does not.
  bool AtListEnd() const {
    return i_ >= Size() || Kw(i_, "END") || Kw(i_, "EXCEPTION") || Kw(i_, "ELSIF") ||
           Kw(i_, "ELSE") || Kw(i_, "WHEN");
  }

  StmtList ParseStmts() {
    // The lexer's cap counts only parentheses and CASE, so nested blocks, IFs and loops need a
    // count of their own. It is kept while parsing because the runner later recurses over the same
    // tree.
    if (++depth_ > kMaxNesting)
      NotSupported("blocks, IF and loops nested more than " + std::to_string(kMaxNesting) +
                   " deep");
    StmtList list;
    while (!AtListEnd()) list.push_back(ParseStmt());
    --depth_;
    return list;
  }

  int StmtEnd() const {
    return Find(i_, [&](int k) { return Op(k, ";"); });
  }

  // The first word picks the form. The order of the tests matters: the call form near the end
  // accepts any name that is not reserved, so the statements with a form of their own must be
  // tried before it.
  Stmt ParseStmt() {
    Stmt s;
    const Token& k = t_[i_];
    // Other tokens keep their text as written, quotes included, so a literal 'BEGIN' is not taken
    // for the keyword.
    const std::string w = k.Kind == Tk::Ident ? k.Up : k.Text;
    if (w == "BEGIN" || w == "DECLARE") return ParseBlock();
    if (w == "NULL" && Op(i_ + 1, ";")) {
      i_ += 2;
      return s;
    }
    if (w == "COMMIT" || w == "ROLLBACK") {
      s.kind = w == "COMMIT" ? Stmt::Commit : Stmt::Rollback;
      i_ = StmtEnd() + 1;
      return s;
    }
    if (w == "IF") {
      s.kind = Stmt::If;
      ++i_;
      for (;;) {
        int then = Find(i_, [&](int q) { return Kw(q, "THEN"); });
        Expr cond = ParseExpr(i_, then);
        i_ = then + 1;
        // Each pass adds one arm, its condition with its body, and goes round again only for
        // ELSIF.
        s.arms.push_back({cond, ParseStmts()});
        if (Kw(i_, "ELSIF")) {
          ++i_;
          continue;
        }
        break;
      }
      if (Kw(i_, "ELSE")) {
        ++i_;
        // Without an ELSE this list stays empty, and running it does nothing.
        s.body = ParseStmts();
      }
      Expect("END");
      Expect("IF");
      Expect(";");
      return s;
    }
    if (w == "FOR") {
      if (i_ + 1 >= Size() || t_[i_ + 1].Kind != Tk::Ident || !Kw(i_ + 2, "IN"))
        NotSupported("this FOR loop");
      s.name = t_[i_ + 1].Up;
      i_ += 3;
      if (Op(i_, "(")) {
        s.kind = Stmt::ForQuery;
        // The query is taken before the record's name is pushed, so it can use the records of
        // outer loops but not its own.
        s.sql = Text(i_ + 1, t_[i_].Match);
        i_ = t_[i_].Match + 1;
        records_.push_back(s.name);
      } else {
        s.kind = Stmt::ForRange;
        if (Kw(i_, "REVERSE")) s.reverse = true, ++i_;
        int dots = Find(i_, [&](int q) { return Op(q, ".."); });
        int loop = Find(dots, [&](int q) { return Kw(q, "LOOP"); });
        // Both bounds are parsed before the loop variable enters scope. A bound that mentions the
        // same name therefore means the outer variable.
        s.lo = ParseExpr(i_, dots);
        s.hi = ParseExpr(dots + 1, loop);
        i_ = loop;
        locals_.push_back({s.name});
      }
      Expect("LOOP");
      s.body = ParseStmts();
      Expect("END");
      Expect("LOOP");
      Expect(";");
      // Undoes exactly the push made above, so the loop's name stops being a bind after END LOOP.
      if (s.kind == Stmt::ForQuery)
        records_.pop_back();
      else
        locals_.pop_back();
      return s;
    }
    if (w == "EXIT") {
      s.kind = Stmt::Exit;
      int end = StmtEnd();
      // A bare EXIT is an EXIT WHEN TRUE. The value is replaced when a WHEN follows.
      s.expr.value = Variant(true);
      if (Kw(i_ + 1, "WHEN")) s.expr = ParseExpr(i_ + 2, end);
      i_ = end + 1;
      return s;
    }
    if (w == "RAISE_APPLICATION_ERROR") {
      s.kind = Stmt::RaiseApp;
      if (!Op(i_ + 1, "(")) NotSupported("RAISE_APPLICATION_ERROR without arguments");
      int close = t_[i_ + 1].Match;
      // Commas inside nested calls are skipped by Find. The second argument ends at a further
      // comma or at the closing parenthesis, so a third argument is ignored.
      int comma = Find(i_ + 2, [&](int q) { return q >= close || Op(q, ","); });
      int comma2 = Find(comma + 1, [&](int q) { return q >= close || Op(q, ","); });
      s.args.push_back({"", ParseExpr(i_ + 2, comma), ""});
      s.args.push_back({"", ParseExpr(comma + 1, comma2), ""});
      i_ = StmtEnd() + 1;
      return s;
    }
    if (w == "RAISE") {
      s.kind = Stmt::Raise;
      if (!Op(i_ + 1, ";")) NotSupported("RAISE of a named exception");
      i_ += 2;
      return s;
    }
    if (w == "SELECT") {
      int end = StmtEnd();
      // The INTO list is cut out so that the database gets a plain query: SELECT NAME INTO V FROM
      // T is sent as SELECT NAME FROM T, and V becomes the target.
      int into = Find(i_, [&](int q) { return q >= end || Kw(q, "INTO"); });
      if (into >= end) NotSupported("SELECT without INTO");
      int from = Find(into, [&](int q) { return q >= end || Kw(q, "FROM"); });
      s.kind = Stmt::SelectInto;
      for (int q = into + 1; q < from; ++q)
        if (t_[q].Kind == Tk::Param || t_[q].Kind == Tk::Ident) s.into.push_back(t_[q].Up);
      s.sql = Text(i_, into) + " " + Text(from, end);
      i_ = end + 1;
      return s;
    }
    // A table lock runs as the statement it is outside a block and lasts,
    // like it, until the transaction ends.
    if (w == "INSERT" || w == "UPDATE" || w == "DELETE" || w == "MERGE" ||
        (w == "LOCK" && Kw(i_ + 1, "TABLE"))) {
      int end = StmtEnd();
      s.kind = Stmt::Sql;
      s.sql = Text(i_, end);
      i_ = end + 1;
      return s;
    }
    if ((k.Kind == Tk::Ident || k.Kind == Tk::Param) && Op(i_ + 1, ":=")) {
      s.kind = Stmt::Assign;
      s.name = k.Up;
      int end = StmtEnd();
      s.expr = ParseExpr(i_ + 2, end);
      i_ = end + 1;
      return s;
    }
    if (k.Kind == Tk::Ident && !IsReservedWord(k.Up)) {
      // A procedure call: dotted name, optional arguments.
      s.kind = Stmt::Call;
      int q = i_;
      s.name = t_[q].Up;
      while (Op(q + 1, ".") && q + 2 < Size() && t_[q + 2].Kind == Tk::Ident) {
        s.name += "." + t_[q + 2].Up;
        q += 2;
      }
      // A routine of another database: pkg.proc@LINK(...).
      if (!t_[q].Link.empty()) s.name += "@" + t_[q].Link;
      ++q;
      // A package's variable set for the session: PKG.VARIAVEL := valor.
      if (Op(q, ":=") && s.name.find('.') != std::string::npos) {
        s.kind = Stmt::Assign;
        int end = StmtEnd();
        s.expr = ParseExpr(q + 1, end);
        i_ = end + 1;
        return s;
      }
      if (Op(q, "(")) {
        int close = t_[q].Match;
        // With empty parentheses close equals q + 1, so the loop does not run and the call has no
        // arguments.
        for (int a = q + 1; a < close;) {
          int end = Find(a, [&](int z) { return z >= close || Op(z, ","); });
          Arg arg;
          int vb = a;
          if (t_[a].Kind == Tk::Ident && Op(a + 1, "=>")) arg.name = t_[a].Up, vb = a + 2;
          arg.value = ParseExpr(vb, end);
          // This is how output values get back: the runner writes the argument's value to the
          // target after the call.
          if (arg.value.kind == Expr::Variable) arg.target = arg.value.name;
          s.args.push_back(std::move(arg));
          a = end + 1;
        }
        q = close + 1;
      }
      if (!Op(q, ";")) NotSupported("the statement starting with " + s.name);
      i_ = q + 1;
      return s;
    }
    NotSupported(w);
  }
};

// One run of a block: the caller's binds and the block's variables.
class Runner {
 public:
  // Both are held by reference and must outlive the run. What the block assigns to the caller's
  // binds is left in them.
  Runner(BlockHost& host, BindValues& binds) : host_(host), binds_(binds) {}

  void Run(const Stmt& s) {
    switch (s.kind) {
      case Stmt::Null:
        return;
      case Stmt::Block:
        return RunBlock(s);
      case Stmt::Sql: {
        // Kept for SQL%ROWCOUNT, SQL%FOUND and SQL%NOTFOUND in the statements that follow.
        rowCount_ = host_.Execute(s.sql, Binds()).RowsAffected;
        return;
      }
      case Stmt::SelectInto: {
        StatementResult r = host_.Execute(s.sql, Binds());
        // Raised with Oracle's number so that WHEN NO_DATA_FOUND catches it like an error from the
        // database. Both checks come before the first Set, so a failed SELECT INTO leaves its
        // targets as they were.
        if (r.Rows.empty()) throw EDatabaseError(1403, "ORA-01403: no data found");
        if (r.Rows.size() > 1)
          throw EDatabaseError(1422,
                               "ORA-01422: exact fetch returns more than requested number of rows");
        // The shorter of the two lists decides: surplus columns or targets are passed over without
        // an error.
        for (size_t c = 0; c < s.into.size() && c < r.Rows[0].size(); ++c)
          Set(s.into[c], r.Rows[0][c]);
        rowCount_ = 1;
        return;
      }
      case Stmt::Call: {
        std::vector<PackageArg> args;
        for (const Arg& a : s.args) args.push_back({a.name, Eval(a.value)});
        // The host gets a list it can write to. Position k in it belongs to argument k of the
        // statement, which the copying back below depends on.
        host_.Call(s.name, args);
        for (size_t k = 0; k < s.args.size() && k < args.size(); ++k)
          if (!s.args[k].target.empty()) Set(s.args[k].target, args[k].Value);
        return;
      }
      case Stmt::Assign:
        if (s.name.find('.') != std::string::npos)
          host_.SetPackageVariable(s.name, Eval(s.expr));
        else
          Set(s.name, Eval(s.expr));
        return;
      case Stmt::If:
        // The first arm that tests true runs and ends the statement, so later conditions are not
        // evaluated. A NULL condition counts as false.
        for (const auto& [cond, body] : s.arms)
          if (Test(cond)) return RunList(body);
        return RunList(s.body);
      case Stmt::Commit:
        return host_.Commit();
      case Stmt::Rollback:
        return host_.Rollback();
      case Stmt::RaiseApp: {
        Variant code = Eval(s.args[0].value), text = Eval(s.args[1].value);
        // The sign is dropped for the message and the code alike: -20001 gives code 20001 and text
        // starting ORA-20001.
        long long n = std::llabs(code.AsInt64());
        char num[32];
        std::snprintf(num, sizeof num, "%05lld", n);
        throw EDatabaseError(static_cast<int>(n),
                             "ORA-" + std::string(num) + ": " + text.AsString());
      }
      case Stmt::Raise:
        // current_ is set only while a handler runs. Rethrowing it keeps the original exception
        // with its type and code.
        if (!current_) NotSupported("RAISE outside an exception handler");
        std::rethrow_exception(current_);
      case Stmt::ForQuery: {
        // The result is taken whole before the first pass, so statements in the body do not change
        // which rows are visited.
        StatementResult r = host_.Execute(s.sql, Binds());
        for (const auto& row : r.Rows) {
          for (size_t c = 0; c < r.Columns.size() && c < row.size(); ++c) {
            std::string col = r.Columns[c];
            // The parser upper-cased the field names, so the column names must match that to be
            // found.
            for (char& ch : col)
              ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            locals_[FieldBind(s.name, col)] = row[c];
          }
          if (!RunLoopBody(s.body)) break;
        }
        return;
      }
      case Stmt::ForRange: {
        // The bounds are evaluated once. FOR I IN REVERSE 1..3 gives 3, 2, 1, and with lo above hi
        // the body does not run in either direction.
        long long lo = Eval(s.lo).AsInt64(), hi = Eval(s.hi).AsInt64();
        for (long long v = s.reverse ? hi : lo; s.reverse ? v >= lo : v <= hi;
             v += s.reverse ? -1 : 1) {
          // The variable is a copy of v, so assigning to it in the body does not change the number
          // of passes.
          locals_[s.name] = Variant(v);
          if (!RunLoopBody(s.body)) break;
        }
        return;
      }
      case Stmt::Exit:
        if (Test(s.expr)) throw ExitLoop{};
        return;
    }
  }

 private:
  // Not derived from Exception, so an EXIT inside a nested block passes that block's handlers,
  // WHEN OTHERS included, and is caught by the nearest RunLoopBody.
  struct ExitLoop {};
  BlockHost& host_;
  BindValues& binds_;
  // One map for the whole run: variables of all blocks, record fields, loop variables and the
  // handler's SQLCODE and SQLERRM.
  std::map<std::string, Variant> locals_;
  long long rowCount_ = 0;
  std::exception_ptr current_;

  bool RunLoopBody(const StmtList& body) {
    try {
      RunList(body);
      return true;
    } catch (const ExitLoop&) {
      return false;
    }
  }

  void RunList(const StmtList& list) {
    for (const Stmt& s : list) Run(s);
  }

  void RunBlock(const Stmt& s) {
    // Evaluated in order, so a later initial value can use an earlier variable, and again on each
    // entry to the block. It happens outside the try, so an error here goes to the enclosing
    // block's handlers.
    for (const auto& [name, init] : s.decls) locals_[name] = Eval(init);
    if (s.handlers.empty()) return RunList(s.body);
    try {
      RunList(s.body);
    } catch (const EAbort&) {
      throw;
    } catch (const Exception& e) {
      const auto* db = dynamic_cast<const EDatabaseError*>(&e);
      // An exception that is not a database error gets code 0, which is in no handler's codes, so
      // only OTHERS takes it.
      int code = db ? db->OracleCode() : 0;
      // Handlers are tried as written and the first that fits wins. When none fits, the exception
      // goes on to the enclosing block.
      for (const Handler& h : s.handlers) {
        if (!h.others && !h.codes.count(code)) continue;
        // Remembered because a handler's body may hold a block with handlers of its own. Once the
        // inner one finishes, a RAISE in the outer handler again means the outer exception.
        std::exception_ptr saved = current_;
        current_ = std::current_exception();
        // A duplicate key carries code 1 and is seen by the block as -1.
        locals_["SQLCODE"] = Variant(-static_cast<long long>(code));
        locals_["SQLERRM"] = Variant(e.Message());
        RunList(h.body);
        current_ = saved;
        return;
      }
      throw;
    }
  }

  BindValues Binds() const {
    // The order sets precedence: the caller's binds come first, a variable of the same name
    // replaces them, and the row count is added last. Working on a copy keeps the block's
    // variables out of the caller's binds.
    BindValues b = binds_;
    for (const auto& [k, v] : locals_) b[k] = v;
    b[kRowCount] = Variant(rowCount_);
    return b;
  }

  void Set(const std::string& name, const Variant& v) {
    // A name the run already holds as a variable is updated there. Any other name belongs to the
    // caller and is created in its binds if missing.
    if (locals_.count(name))
      locals_[name] = v;
    else
      binds_[name] = v;
  }

  Variant Get(const std::string& name) const {
    // Looks in the same order as Set, so a read sees the last write. A name found in neither place
    // is NULL.
    auto l = locals_.find(name);
    if (l != locals_.end()) return l->second;
    auto b = binds_.find(name);
    return b == binds_.end() ? Variant() : b->second;
  }

  Variant Eval(const Expr& x) {
    switch (x.kind) {
      case Expr::Constant:
        return x.value;
      case Expr::Variable:
        return Get(x.name);
      case Expr::Found:
        return Variant(rowCount_ > 0);
      case Expr::NotFound:
        // Before the first statement the count is 0, so NOTFOUND starts out true.
        return Variant(rowCount_ == 0);
      case Expr::IsNull:
        return Variant(Get(x.name).IsNull());
      case Expr::IsNotNull:
        return Variant(!Get(x.name).IsNull());
      case Expr::Sql: {
        StatementResult r = host_.Execute("SELECT " + x.sql + " FROM DUAL", Binds());
        // A result without a row or column counts as NULL.
        return r.Rows.empty() || r.Rows[0].empty() ? Variant() : r.Rows[0][0];
      }
    }
    return Variant();
  }

  bool Test(const Expr& x) {
    // A condition is not a value that can stand in an Oracle select list, so it is wrapped in a
    // CASE: V > 3 is sent as SELECT CASE WHEN :V > 3 THEN 1 ELSE 0 END FROM DUAL. A condition that
    // is NULL falls to the ELSE and counts as false.
    if (x.kind == Expr::Sql) {
      StatementResult r =
          host_.Execute("SELECT CASE WHEN " + x.sql + " THEN 1 ELSE 0 END FROM DUAL", Binds());
      return !r.Rows.empty() && !r.Rows[0].empty() && r.Rows[0][0].AsInt64() == 1;
    }
    Variant v = Eval(x);
    return !v.IsNull() && v.AsBool();
  }
};

}  // namespace

// Wraps the tree so that callers can hold a parsed block without seeing the statement types.
class Block {
 public:
  Stmt root;
};

// The key is the exact text, so a change in spacing or case parses anew. The returned block stays
// shared with the cache.
std::shared_ptr<const Block> ParseBlock(std::string_view blockSql) {
  static std::mutex mutex;
  static std::unordered_map<std::string, std::shared_ptr<const Block>> cache;
  std::string key(blockSql);
  {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
  }
  // Parsed with the lock released, so a long block does not hold up other threads. Two threads may
  // parse the same text at once; emplace then keeps the first result and both return it. A block
  // that fails to parse throws here and is not cached.
  std::shared_ptr<const Block> block = ParseBlockUncached(blockSql);
  std::lock_guard<std::mutex> lock(mutex);
  return cache.emplace(std::move(key), std::move(block)).first->second;
}

std::shared_ptr<const Block> ParseBlockUncached(std::string_view blockSql) {
  auto block = std::make_shared<Block>();
  block->root = Parser(blockSql).ParseTop();
  return block;
}

void RunBlock(const Block& block, BlockHost& host, BindValues& binds) {
  // A new Runner for each run means that no variable or row count carries over from an earlier
  // one.
  Runner(host, binds).Run(block.root);
}

void BlockHost::SetPackageVariable(std::string_view dottedName, const Variant&) {
  NotSupported("the assignment to " + std::string(dottedName));
}

// Asked of every statement run, so it reads only as far as the first word,
// past the blanks and comments before it, as the lexer would.
bool IsBlock(std::string_view sql) {
  size_t i = 0;
  const size_t n = sql.size();
  for (;;) {
    while (i < n && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
    if (sql.substr(i, 2) == "--") {
      while (i < n && sql[i] != '\n') ++i;
    } else if (sql.substr(i, 2) == "/*") {
      size_t e = sql.find("*/", i + 2);
      // With an unterminated comment there is no first word to judge, so the text is not treated
      // as a block.
      if (e == std::string_view::npos) return false;
      i = e + 2;
    } else {
      break;
    }
  }
  size_t e = i;
  for (; e < n; ++e) {
    unsigned char c = static_cast<unsigned char>(sql[e]);
    if (!std::isalnum(c) && c != '_' && c != '$' && c != '#' && c < 0x80) break;
  }
  // The whole word is compared, in any case: begin is a block, while BEGIN_DATE is not.
  std::string word(sql.substr(i, e - i));
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word == "BEGIN" || word == "DECLARE";
}

}  // namespace vorta::oracle
