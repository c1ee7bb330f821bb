#pragma once
// Tokens of Oracle SQL and PL/SQL, shared by the statement rewriter and the
// block interpreter. Comments are dropped; every token remembers whether
// blank space preceded it and where it starts in the source text.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorta::oracle {

enum class Tk {
  Ident,   // unquoted name; Up holds it upper-cased
  QIdent,  // "quoted name", Text with the quotes
  String,  // 'literal', Text with the quotes
  Number,
  Param,      // :name; Up holds the name upper-cased, Name as written
  OuterMark,  // (+)
  Op,         // punctuation and operators: ( ) , . ; || <= >= <> != := => .. etc.
};

struct Token {
  Tk Kind = Tk::Op;
  std::string Text;  // as written
  std::string Up;    // upper-cased Text for Ident/Param, else Text
  std::string Name;  // Param name as written
  size_t Pos = 0;    // offset in the source
  size_t End = 0;    // offset after the token
  bool Space = false;
  int Match = -1;  // index of the matching paren, or of END for CASE
  // name@LINK: the database link written after a name, upper-cased; the "@"
  // and the link's own token are folded into the name's token.
  std::string Link;

  bool Is(std::string_view up) const { return (Kind == Tk::Ident || Kind == Tk::Op) && Up == up; }
};

// How deep parentheses and CASE may nest in one statement or block. The
// screens' statements stay below a dozen levels (the engine's own parser
// stops well before this); each level costs the rewriter and the block
// parser stack.
inline constexpr int kMaxNesting = 200;

// The questions a pass over one statement's tokens asks by index; an index
// outside the statement answers false.
class TokenPass {
 protected:
  TokenPass(std::string_view sql, std::vector<Token> tokens) : sql_(sql), t_(std::move(tokens)) {}

  int Size() const { return static_cast<int>(t_.size()); }
  bool Op(int i, std::string_view op) const {
    return i >= 0 && i < Size() && t_[i].Kind == Tk::Op && t_[i].Text == op;
  }
  bool Kw(int i, std::string_view up) const {
    return i >= 0 && i < Size() && t_[i].Kind == Tk::Ident && t_[i].Up == up;
  }
  // The source text of tokens [b, e).
  std::string Text(int b, int e) const {
    return std::string(sql_.substr(t_[b].Pos, t_[e - 1].End - t_[b].Pos));
  }

  std::string_view sql_;
  std::vector<Token> t_;
};

// Throws EDatabaseError for an unterminated literal, quoted name, comment, an
// unbalanced parenthesis, a CASE without its END or nesting deeper than
// kMaxNesting, unless `lenient` (the text is still being edited): then the
// unterminated rest is dropped and groups stay unpaired.
std::vector<Token> Lex(std::string_view sql, bool lenient = false);

// Where the first token at or after `from` starts, blanks and comments
// skipped; sql.size() when only they remain (an unterminated comment runs to
// the end).
size_t SkipBlanksAndComments(std::string_view sql, size_t from = 0);

// True when `up` is an unquoted word that cannot be a column alias or a name.
bool IsReservedWord(std::string_view up);

}  // namespace vorta::oracle
