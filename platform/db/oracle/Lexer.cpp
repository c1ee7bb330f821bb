/*
 * Splits Oracle SQL or PL/SQL text into tokens in one left-to-right scan, then makes two more
 * passes over the token list. The second pass folds a database link into the name before it, and
 * the third pairs parentheses, and CASE with END, by storing each other's index. The pairing has
 * to come last, because folding erases tokens and would shift the stored indexes. Failures are
 * thrown as EDatabaseError with Oracle's codes, or passed over when the caller asks for lenient
 * reading. The two helpers at the end work on plain text, without tokens.
 */
#include "platform/db/oracle/Lexer.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "platform/core/Exceptions.h"

namespace vorta::oracle {

namespace {

// Bytes from 0x80 up count as letters, so an accented name stays one token whatever its encoding.
// The unsigned parameter matters: isalpha is undefined for a negative char.
bool IsNameStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
bool IsNameChar(unsigned char c) {
  return std::isalnum(c) || c == '_' || c == '$' || c == '#' || c >= 0x80;
}

std::string UpperLexer(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

// Returns normally in lenient mode, so each caller must leave its own loop afterwards.
void Unterminated(const char* what, bool lenient) {
  if (lenient) return;
  throw EDatabaseError(900, std::string("ORA-00900: invalid SQL statement: unterminated ") + what);
}

}  // namespace

std::vector<Token> Lex(std::string_view s, bool lenient) {
  std::vector<Token> out;
  bool space = false;
  size_t i = 0;
  const size_t n = s.size();
  // The token after a gap takes the Space flag, which is cleared at once for the next one. For a
  // Param this leaves the colon in Up, so the parameter branches overwrite Up, and fill Name, on
  // out.back() right after the call.
  auto push = [&](Tk kind, size_t from, size_t to) {
    Token t;
    t.Kind = kind;
    t.Text = std::string(s.substr(from, to - from));
    t.Up = (kind == Tk::Ident) ? UpperLexer(t.Text) : t.Text;
    t.Pos = from;
    t.End = to;
    t.Space = space;
    space = false;
    out.push_back(std::move(t));
  };
  while (i < n) {
    unsigned char c = s[i];
    if (std::isspace(c)) {
      space = true;
      ++i;
    } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
      while (i < n && s[i] != '\n') ++i;
      space = true;
    } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      size_t e = s.find("*/", i + 2);
      if (e == std::string_view::npos) {
        Unterminated("comment", lenient);
        // Only the scan ends here: the tokens already read still go through link folding and
        // pairing.
        break;
      }
      i = e + 2;
      space = true;
    } else if (c == '\'') {
      size_t j = i + 1;
      for (;;) {
        if (j >= n) {
          Unterminated("string literal", lenient);
          j = n;
          break;
        }
        if (s[j] == '\'') {
          // A doubled quote stays inside the literal: 'it''s' is one token of seven characters,
          // and Text keeps both quotes for the reader to undouble.
          if (j + 1 < n && s[j + 1] == '\'') {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      if (j >= n) break;
      push(Tk::String, i, j + 1);
      i = j + 1;
    } else if (c == '"') {
      size_t e = s.find('"', i + 1);
      if (e == std::string_view::npos) {
        Unterminated("quoted identifier", lenient);
        break;
      }
      push(Tk::QIdent, i, e + 1);
      i = e + 1;
    } else if (IsNameStart(c)) {
      size_t j = i;
      while (j < n && IsNameChar(s[j])) ++j;
      push(Tk::Ident, i, j);
      i = j;
    } else if (std::isdigit(c) ||
               (c == '.' && i + 1 < n && std::isdigit((unsigned char)s[i + 1]))) {
      size_t j = i;
      while (j < n && std::isdigit((unsigned char)s[j])) ++j;
      // "1..10" is a range in a FOR loop, not a decimal point.
      if (j < n && s[j] == '.' && !(j + 1 < n && s[j + 1] == '.')) {
        ++j;
        while (j < n && std::isdigit((unsigned char)s[j])) ++j;
      }
      if (j < n && (s[j] == 'e' || s[j] == 'E')) {
        // k looks ahead and j follows only when a digit is found: 1e-5 is one number, while 2ex
        // gives the number 2 and then the name ex.
        size_t k = j + 1;
        if (k < n && (s[k] == '+' || s[k] == '-')) ++k;
        if (k < n && std::isdigit((unsigned char)s[k])) {
          j = k;
          while (j < n && std::isdigit((unsigned char)s[j])) ++j;
        }
      }
      push(Tk::Number, i, j);
      i = j;
    } else if (c == ':' && i + 1 < n && s[i + 1] == ':') {
      push(Tk::Op, i, i + 1);  // escaped colon: a literal ":"
      i += 2;
    } else if (c == ':' && i + 1 < n && s[i + 1] == '=') {
      push(Tk::Op, i, i + 2);
      i += 2;
    } else if (c == ':' && i + 1 < n && s[i + 1] == '"') {
      // A quoted bind name, as a field with blanks in its name is bound:
      // :"Data Abate".
      size_t e = s.find('"', i + 2);
      if (e == std::string_view::npos) {
        Unterminated("quoted parameter name", lenient);
        break;
      }
      push(Tk::Param, i, e + 1);
      out.back().Name = std::string(s.substr(i + 2, e - i - 2));
      out.back().Up = UpperLexer(out.back().Name);
      i = e + 1;
    } else if (c == ':' && i + 1 < n && IsNameChar(s[i + 1])) {
      // Testing with IsNameChar rather than IsNameStart lets a bind begin with a digit, as in :1.
      size_t j = i + 1;
      while (j < n && IsNameChar(s[j])) ++j;
      push(Tk::Param, i, j);
      out.back().Name = std::string(s.substr(i + 1, j - i - 1));
      out.back().Up = UpperLexer(out.back().Name);
      i = j;
    } else if (c == '(') {
      size_t j = i + 1;
      while (j < n && std::isspace((unsigned char)s[j])) ++j;
      if (j < n && s[j] == '+') {
        // Blanks are allowed inside the mark, so ( + ) is one token too. As it is not an Op, the
        // pairing below passes it by and its Match stays -1. Text such as (+ 1) falls through to
        // an ordinary parenthesis.
        size_t k = j + 1;
        while (k < n && std::isspace((unsigned char)s[k])) ++k;
        if (k < n && s[k] == ')') {
          push(Tk::OuterMark, i, k + 1);
          i = k + 1;
          continue;
        }
      }
      push(Tk::Op, i, i + 1);
      ++i;
    } else {
      static const char* const kTwo[] = {
          "||", "<=", ">=", "<>", "!=", "^=", "=>", "..", "<<", ">>"};
      size_t len = 1;
      // At the last character of the text substr yields a single character, which equals none of
      // the pairs, so len stays 1.
      for (const char* op : kTwo)
        if (s.substr(i, 2) == op) len = 2;
      push(Tk::Op, i, i + len);
      i += len;
    }
  }
  // A database link: "name@LINK", the "@" right after the name. The link
  // goes with the name's token, so that both the rewriter and the block
  // parser see one name.
  for (size_t k = 1; k + 1 < out.size();) {
    Token& name = out[k - 1];
    if (out[k].Kind == Tk::Op && out[k].Text == "@" && !out[k].Space &&
        (name.Kind == Tk::Ident || name.Kind == Tk::QIdent) && out[k + 1].Kind == Tk::Ident &&
        !out[k + 1].Space) {
      // Text keeps the bare name while End moves past the link, so a slice of the source from Pos
      // to End still includes it: emp@hq becomes the name emp with Link HQ.
      name.Link = out[k + 1].Up;
      name.End = out[k + 1].End;
      out.erase(out.begin() + static_cast<long>(k), out.begin() + static_cast<long>(k) + 2);
      // k stays where it is because the erase has moved the following token into its place.
      continue;
    }
    ++k;
  }
  // Pair parentheses, and CASE with its END, so rewrites can skip over groups.
  // The rewriter and the block parser descend one level per group, so the
  // depth is capped here, before either of them runs.
  std::vector<int> stack;
  // The stack holds the indexes of openers still waiting for their closer. With the cap at 200,
  // the 200th open level is accepted and the 201st throws; lenient reading has no cap.
  auto open = [&](int k) {
    stack.push_back(k);
    if (!lenient && static_cast<int>(stack.size()) > kMaxNesting)
      throw EDatabaseError(900,
                           "ORA-00900: invalid SQL statement: parentheses and CASE nested "
                           "more than " +
                               std::to_string(kMaxNesting) + " deep");
  };
  auto caseWithoutEnd = [&] {
    if (!lenient) throw EDatabaseError(905, "ORA-00905: missing keyword: CASE without END");
  };
  for (int k = 0; k < static_cast<int>(out.size()); ++k) {
    Token& t = out[k];
    if (t.Kind == Tk::Op && t.Text == "(") {
      open(k);
    } else if (t.Kind == Tk::Ident && t.Up == "CASE") {
      open(k);
    } else if (t.Kind == Tk::Op && t.Text == ")") {
      // A CASE still open when its parenthesis closes never gets its END.
      while (!stack.empty() && out[stack.back()].Kind == Tk::Ident) {
        caseWithoutEnd();
        stack.pop_back();
      }
      if (stack.empty()) {
        if (lenient) continue;
        throw EDatabaseError(907, "ORA-00907: missing left parenthesis");
      }
      // Both ends learn each other's index, so a closer has a Match smaller than its own position
      // and an opener a larger one.
      out[stack.back()].Match = k;
      t.Match = stack.back();
      stack.pop_back();
    } else if (t.Kind == Tk::Ident && t.Up == "END" && !stack.empty() &&
               out[stack.back()].Kind == Tk::Ident) {
      // Reached only with a CASE on top of the stack. An END met without one, such as the END of a
      // plain block, keeps Match -1.
      out[stack.back()].Match = k;
      t.Match = stack.back();
      stack.pop_back();
    }
  }
  if (!lenient) {
    // Leftover openers are visited from the outermost inwards, so the first of them decides which
    // error is reported.
    for (int k : stack) {
      if (out[k].Kind == Tk::Op) throw EDatabaseError(907, "ORA-00907: missing right parenthesis");
      caseWithoutEnd();
    }
  }
  return out;
}

// The lookup is exact, so the word must already be upper-cased: "select" is not found.
bool IsReservedWord(std::string_view up) {
  static const std::unordered_set<std::string_view> kWords = {
      "ALL",    "AND",    "AS",     "ASC",      "BETWEEN", "BY",        "CASE",   "CONNECT",
      "CREATE", "DELETE", "DESC",   "DISTINCT", "ELSE",    "END",       "EXISTS", "FOR",
      "FROM",   "FULL",   "GROUP",  "HAVING",   "IN",      "INNER",     "INSERT", "INTERSECT",
      "INTO",   "IS",     "JOIN",   "LEFT",     "LIKE",    "MINUS",     "NOT",    "NULL",
      "ON",     "OR",     "ORDER",  "OUTER",    "RIGHT",   "SELECT",    "SET",    "START",
      "THEN",   "UNION",  "UNIQUE", "UPDATE",   "USING",   "VALUES",    "WHEN",   "WHERE",
      "WITH",   "CROSS",  "PRIOR",  "ESCAPE",   "NATURAL", "RETURNING", "OVER",   "PARTITION"};
  return kWords.count(up) != 0;
}

// Does not throw, unlike Lex, when a comment never ends. For the line "-- x", a newline and SELECT
// it returns 5, the offset of the S.
size_t SkipBlanksAndComments(std::string_view sql, size_t from) {
  size_t i = from;
  while (i < sql.size()) {
    if (std::isspace(static_cast<unsigned char>(sql[i]))) {
      ++i;
    } else if (sql.substr(i, 2) == "/*") {
      size_t end = sql.find("*/", i + 2);
      i = end == std::string_view::npos ? sql.size() : end + 2;
    } else if (sql.substr(i, 2) == "--") {
      size_t end = sql.find('\n', i);
      i = end == std::string_view::npos ? sql.size() : end + 1;
    } else {
      break;
    }
  }
  return i;
}

}  // namespace vorta::oracle
