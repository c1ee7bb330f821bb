/*
 * Describes SOAP types, converts decimals and dates to and from their XML text, and holds the
 * values of data contracts. A TRemotable keeps one TSoapValor and one "specified" flag per member,
 * in the descriptor's member order. Most setters look the member up by name and end in Guarda,
 * which lets Cabe check the value against the member's type before storing it; AdicionaItem does
 * its own check to append to a list. Values own their nested objects, so copies are deep and
 * comparisons go by content. Descriptors are held by address and must outlive the objects built on
 * them.
 */
#include "platform/net/SoapTipos.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Exceptions.h"

namespace vorta {

// ---- descriptors -----------------------------------------------------------------

TSoapTipo::TSoapTipo(Categoria c, std::string ns, std::string nome)
    : categoria(c), Namespace(std::move(ns)), Nome(std::move(nome)) {}

// Must run again after Membros changes, because IndiceMembro consults only this index. If two
// members share a name, emplace keeps the first position.
void TSoapTipo::IndexaMembros() {
  indice_.clear();
  for (size_t i = 0; i < Membros.size(); ++i) indice_.emplace(Membros[i].Nome, static_cast<int>(i));
}

// The match is exact, including case; -1 means no such member.
int TSoapTipo::IndiceMembro(std::string_view nome) const {
  auto it = indice_.find(std::string(nome));
  return it == indice_.end() ? -1 : it->second;
}

int TSoapTipo::IndiceValor(std::string_view nome) const {
  for (size_t i = 0; i < Valores.size(); ++i)
    if (Valores[i] == nome) return static_cast<int>(i);
  return -1;
}

std::string TSoapTipo::Descricao() const {
  return Namespace.empty() ? Nome : Nome + " (" + Namespace + ")";
}

const TSoapTipo& TSoapTipo::Basico(Categoria categoria) {
  // The category serves as the index into this table, so the rows must stay in the order of the
  // enumerators. Being static, the entries keep one address for the life of the program.
  static const TSoapTipo tipos[] = {
      {Categoria::Texto, kSoapNamespaceXsd, "string"},
      {Categoria::Inteiro, kSoapNamespaceXsd, "int"},
      {Categoria::Longo, kSoapNamespaceXsd, "long"},
      {Categoria::Real, kSoapNamespaceXsd, "double"},
      {Categoria::Booleano, kSoapNamespaceXsd, "boolean"},
      {Categoria::Decimal, kSoapNamespaceXsd, "decimal"},
      {Categoria::DataHora, kSoapNamespaceXsd, "dateTime"},
      {Categoria::Qualquer, kSoapNamespaceXsd, "anyType"},
      {Categoria::Bytes, kSoapNamespaceXsd, "base64Binary"},
  };
  // Contracts, enumerations and lists have no built-in descriptor; without this test they would
  // index past the table.
  if (categoria >= Categoria::Contrato) throw std::logic_error("not a built-in type");
  return tipos[static_cast<int>(categoria)];
}

// ---- decimal and dateTime ------------------------------------------------------------

TXSDecimal::TXSDecimal(double valor) {
  // Infinity and NaN have no decimal notation.
  if (!std::isfinite(valor)) throw EConvertError("Valor decimal inválido");
  char buf[64];
  // Gives the shortest text that reads back as the same double, so 0.1 stays "0.1". It may choose
  // an exponent when that is shorter, as in "1e+05".
  auto r = std::to_chars(buf, buf + sizeof buf, valor);
  std::string s(buf, r.ptr);
  // Scientific notation is no decimal: write it out in full.
  if (s.find('e') != std::string::npos) {
    // 1e-07 becomes "0.00000010000000000" and is trimmed to "0.0000001". For 1e+05 the zero
    // trimming stops at the point, which keeps the zeros of "100000."; the point itself goes next.
    std::snprintf(buf, sizeof buf, "%.17f", valor);
    s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  // Reached by negative zero and by tiny negative values that the 17 places round away.
  if (s == "-0") s = "0";
  texto_ = s;
}

// Checks the form but keeps the text as given, so "+1.50" retains its sign and trailing zero. "5."
// and ".5" pass; an exponent, a space or a second point stops the scan early and is refused.
TXSDecimal TXSDecimal::DoTexto(std::string_view texto) {
  // [+-]? digits [. digits] with at least one digit.
  size_t i = 0;
  if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) ++i;
  int digitos = 0;
  bool ponto = false;
  for (; i < texto.size(); ++i) {
    if (texto[i] >= '0' && texto[i] <= '9')
      ++digitos;
    else if (texto[i] == '.' && !ponto)
      ponto = true;
    else
      break;
  }
  if (i != texto.size() || digitos == 0)
    throw EConvertError("Valor decimal inválido: " + std::string(texto));
  TXSDecimal d;
  d.texto_ = std::string(texto);
  return d;
}

double TXSDecimal::AsDouble() const { return std::strtod(texto_.c_str(), nullptr); }

// Writes no zone, and adds the fraction only when there are milliseconds, always with three
// digits: 5 ms is ".005".
TXSDateTime::TXSDateTime(TDateTime valor) {
  DateParts p = DecodeDateTime(valor);
  char buf[80];
  if (p.MilliSecond)
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", p.Year, p.Month, p.Day,
                  p.Hour, p.Minute, p.Second, p.MilliSecond);
  else
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", p.Year, p.Month, p.Day, p.Hour,
                  p.Minute, p.Second);
  texto_ = buf;
}

namespace {

// Reads n digits at s[i], moving i; -1 when they are not there.
int Digitos(std::string_view s, size_t& i, size_t n) {
  // On failure i stays where it was; it advances only once all n digits have been read.
  if (i + n > s.size()) return -1;
  int v = 0;
  for (size_t k = 0; k < n; ++k) {
    char c = s[i + k];
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  i += n;
  return v;
}

// Consumes c only if it is next, so it serves for required separators as well as optional parts.
bool Caractere(std::string_view s, size_t& i, char c) {
  if (i < s.size() && s[i] == c) {
    ++i;
    return true;
  }
  return false;
}

// yyyy-mm-ddThh:nn:ss[.f+][Z|(+|-)hh:mm] -> parts; false when malformed.
bool LeDataHora(std::string_view s, DateParts& p) {
  // Walks the fixed layout from left to right with i as the shared cursor. Nothing is written to p
  // until the whole text has been accepted.
  size_t i = 0;
  int ano = Digitos(s, i, 4);
  if (ano < 0 || !Caractere(s, i, '-')) return false;
  int mes = Digitos(s, i, 2);
  if (mes < 0 || !Caractere(s, i, '-')) return false;
  int dia = Digitos(s, i, 2);
  if (dia < 0 || !Caractere(s, i, 'T')) return false;
  int hora = Digitos(s, i, 2);
  if (hora < 0 || !Caractere(s, i, ':')) return false;
  int minuto = Digitos(s, i, 2);
  if (minuto < 0 || !Caractere(s, i, ':')) return false;
  int segundo = Digitos(s, i, 2);
  if (segundo < 0) return false;
  int ms = 0;
  if (Caractere(s, i, '.')) {
    int casas = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      // Digits after the third are read but cut off, not rounded: ".12345" gives 123.
      if (casas < 3) ms = ms * 10 + (s[i] - '0');
      ++casas;
      ++i;
    }
    if (casas == 0) return false;
    // Scales short fractions up to milliseconds: ".5" reads as 5 with one digit, then becomes 500.
    for (int k = casas; k < 3; ++k) ms *= 10;
  }
  if (Caractere(s, i, 'Z')) {
  } else if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    ++i;
    // The offset is checked only for its shape; p receives the clock reading as written.
    if (Digitos(s, i, 2) < 0 || !Caractere(s, i, ':') || Digitos(s, i, 2) < 0) return false;
  }
  // Refuses trailing text, which includes anything after a "Z".
  if (i != s.size()) return false;
  // The digits alone would allow month 13 or second 75. Hour 24 and second 60 are refused too.
  if (!IsValidDate(ano, mes, dia) || hora > 23 || minuto > 59 || segundo > 59) return false;
  p.Year = static_cast<uint16_t>(ano);
  p.Month = static_cast<uint16_t>(mes);
  p.Day = static_cast<uint16_t>(dia);
  p.Hour = static_cast<uint16_t>(hora);
  p.Minute = static_cast<uint16_t>(minuto);
  p.Second = static_cast<uint16_t>(segundo);
  p.MilliSecond = static_cast<uint16_t>(ms);
  return true;
}

}  // namespace

TXSDateTime TXSDateTime::DoTexto(std::string_view texto) {
  DateParts p;
  if (!LeDataHora(texto, p)) throw EConvertError("Data e hora inválida: " + std::string(texto));
  TXSDateTime d;
  // The original text is kept, so its zone and extra fraction digits survive even though DateParts
  // cannot hold them.
  d.texto_ = std::string(texto);
  return d;
}

// Parses the text again on each call and throws when it is malformed; an empty text counts as
// malformed.
TDateTime TXSDateTime::AsDateTime() const {
  DateParts p;
  if (!LeDataHora(texto_, p)) throw EConvertError("Data e hora inválida: " + texto_);
  return EncodeDateTime(p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second, p.MilliSecond);
}

// ---- values ----------------------------------------------------------------------

TSoapValor TSoapValor::Texto(std::string texto) {
  TSoapValor v;
  v.tipo_ = Tipo::Texto;
  v.texto_ = std::move(texto);
  return v;
}

TSoapValor TSoapValor::Inteiro(int64_t valor) {
  TSoapValor v;
  v.tipo_ = Tipo::Inteiro;
  v.inteiro_ = valor;
  return v;
}

TSoapValor TSoapValor::Real(double valor) {
  TSoapValor v;
  v.tipo_ = Tipo::Real;
  v.real_ = valor;
  return v;
}

TSoapValor TSoapValor::Booleano(bool valor) {
  TSoapValor v;
  v.tipo_ = Tipo::Booleano;
  // Booleans share inteiro_ with integers; the tag tells them apart.
  v.inteiro_ = valor ? 1 : 0;
  return v;
}

// Carries both position and name. The caller must pass a matching pair, since nothing is checked
// here.
TSoapValor TSoapValor::Enumeracao(int posicao, std::string nome) {
  TSoapValor v;
  v.tipo_ = Tipo::Enumeracao;
  v.inteiro_ = posicao;
  v.texto_ = std::move(nome);
  return v;
}

TSoapValor TSoapValor::Objeto(std::unique_ptr<TRemotable> objeto) {
  TSoapValor v;
  // A null pointer yields an empty value, so the Objeto tag is set only along with a real object.
  if (!objeto) return v;
  v.tipo_ = Tipo::Objeto;
  v.objeto_ = std::move(objeto);
  return v;
}

// Copies the object, leaving the caller's own independent of the value.
TSoapValor TSoapValor::Objeto(const TRemotable& objeto) {
  return Objeto(std::make_unique<TRemotable>(objeto));
}

TSoapValor TSoapValor::Lista(std::vector<TSoapValor> itens) {
  TSoapValor v;
  v.tipo_ = Tipo::Lista;
  v.itens_ = std::move(itens);
  return v;
}

// Clones the nested object, and the list copies its items through this same constructor, so the
// copy shares no object with the original.
TSoapValor::TSoapValor(const TSoapValor& o)
    : tipo_(o.tipo_),
      texto_(o.texto_),
      inteiro_(o.inteiro_),
      real_(o.real_),
      objeto_(o.objeto_ ? std::make_unique<TRemotable>(*o.objeto_) : nullptr),
      itens_(o.itens_) {}

TSoapValor& TSoapValor::operator=(const TSoapValor& o) {
  if (this != &o) {
    // Copying first keeps the old value intact if the copy throws. It also allows assigning a
    // value from one of its own items, which would otherwise be destroyed midway.
    TSoapValor copia(o);
    *this = std::move(copia);
  }
  return *this;
}

// With noexcept moves a growing vector moves its items instead of cloning them. A moved-from value
// keeps its tag but no longer has its object, so it is fit only for assignment or destruction.
TSoapValor::TSoapValor(TSoapValor&&) noexcept = default;
TSoapValor& TSoapValor::operator=(TSoapValor&&) noexcept = default;
TSoapValor::~TSoapValor() = default;

bool TSoapValor::operator==(const TSoapValor& o) const {
  // Different tags are unequal even for the same number: integer 1 is not real 1.0.
  if (tipo_ != o.tipo_) return false;
  switch (tipo_) {
    case Tipo::Nenhum:
      return true;
    case Tipo::Texto:
      // Decimals and dates are stored as text too, so "1.0" and "1.00" differ.
      return texto_ == o.texto_;
    case Tipo::Inteiro:
    case Tipo::Booleano:
      return inteiro_ == o.inteiro_;
    case Tipo::Real:
      return real_ == o.real_;
    case Tipo::Enumeracao:
      return inteiro_ == o.inteiro_ && texto_ == o.texto_;
    case Tipo::Objeto:
      // Compares the objects' contents, not their addresses; this recurses through nested
      // contracts.
      return *objeto_ == *o.objeto_;
    case Tipo::Lista:
      return itens_ == o.itens_;
  }
  return false;
}

// ---- contracts ----------------------------------------------------------------------

TRemotable::TRemotable(const TSoapTipo& tipo) : tipo_(&tipo) {
  if (tipo.categoria != TSoapTipo::Categoria::Contrato)
    throw std::logic_error(tipo.Nome + " is not a data contract");
  // The slots are sized once, here, so the descriptor's members must be complete before an object
  // is created.
  valores_.resize(tipo.Membros.size());
  especificado_.resize(tipo.Membros.size(), false);
  // A member without accessor is always written: a plain one starts with
  // its empty value, as a field does.
  for (size_t i = 0; i < tipo.Membros.size(); ++i) {
    const TSoapMembro& m = tipo.Membros[i];
    // Optional members stay empty and unspecified, which lets a reader tell them from members that
    // were set.
    if (m.Opcional) continue;
    switch (m.Tipo->categoria) {
      case TSoapTipo::Categoria::Texto:
      case TSoapTipo::Categoria::Qualquer:
        valores_[i] = TSoapValor::Texto("");
        break;
      case TSoapTipo::Categoria::Inteiro:
      case TSoapTipo::Categoria::Longo:
        valores_[i] = TSoapValor::Inteiro(0);
        break;
      case TSoapTipo::Categoria::Real:
        valores_[i] = TSoapValor::Real(0);
        break;
      case TSoapTipo::Categoria::Booleano:
        valores_[i] = TSoapValor::Booleano(false);
        break;
      case TSoapTipo::Categoria::Enumeracao:
        // Starts at the first value; an enumeration without values leaves the member empty.
        if (!m.Tipo->Valores.empty()) valores_[i] = TSoapValor::Enumeracao(0, m.Tipo->Valores[0]);
        break;
      // Decimals, dates, bytes, contracts and lists stay empty. Not creating nested contracts also
      // keeps a contract that contains its own type from building itself without end.
      default:
        break;
    }
  }
}

int TRemotable::Indice(std::string_view membro) const {
  int i = tipo_->IndiceMembro(membro);
  // Throwing here lets callers use the result as an index without testing it.
  if (i < 0) throw Exception(tipo_->Nome + " não tem o membro " + std::string(membro));
  return i;
}

namespace {

using C = TSoapTipo::Categoria;

[[noreturn]] void TipoErrado(const TSoapTipo& contrato, const TSoapMembro& m) {
  throw Exception("Valor de outro tipo para o membro " + m.Nome + " de " + contrato.Nome + " (" +
                  m.Tipo->Nome + ")");
}

// Whether `v` may be the value of a member (or list item) of type `t`.
bool Cabe(const TSoapTipo& t, const TSoapValor& v) {
  using T = TSoapValor::Tipo;
  // An empty value fits any member type; this is what SetNulo relies on.
  if (v.Vazio()) return true;
  switch (t.categoria) {
    case C::Texto:
    case C::Decimal:
    case C::DataHora:
    case C::Qualquer:
    case C::Bytes:
      // These categories share the text tag, so this test cannot tell a decimal from a plain
      // string. SetTexto, SetDecimal and SetDataHora therefore check the category before they call
      // Guarda.
      return v.tipo() == T::Texto;
    case C::Inteiro:
      // The value is held in 64 bits, so the range has to be tested: 2147483648 is refused here
      // but fits a Longo member.
      return v.tipo() == T::Inteiro && v.AsInteiro() >= INT32_MIN && v.AsInteiro() <= INT32_MAX;
    case C::Longo:
      return v.tipo() == T::Inteiro;
    case C::Real:
      return v.tipo() == T::Real;
    case C::Booleano:
      return v.tipo() == T::Booleano;
    case C::Enumeracao:
      return v.tipo() == T::Enumeracao;
    case C::Contrato:
      // Types are the same only if they are the same descriptor object; an equal name and
      // namespace are not enough.
      return v.tipo() == T::Objeto && &v.AsObjeto()->Tipo() == &t;
    case C::Lista:
      if (v.tipo() != T::Lista) return false;
      for (const TSoapValor& item : v.Itens())
        if (item.Vazio() || !Cabe(*t.Item, item)) return false;
      return true;
  }
  return false;
}

}  // namespace

void TRemotable::Guarda(int indice, TSoapValor valor) {
  const TSoapMembro& m = tipo_->Membros[static_cast<size_t>(indice)];
  // The check comes before any write, so a refused value leaves the member and its flag unchanged.
  if (!Cabe(*m.Tipo, valor)) TipoErrado(*tipo_, m);
  valores_[static_cast<size_t>(indice)] = std::move(valor);
  // Set for an empty value as well. An explicit null is thus empty and specified, while an
  // untouched optional member is empty and unspecified.
  especificado_[static_cast<size_t>(indice)] = true;
}

void TRemotable::SetValor(int indice, TSoapValor valor) {
  // This index comes from the caller rather than from Indice, so it needs its own bounds test.
  if (indice < 0 || static_cast<size_t>(indice) >= valores_.size())
    throw std::out_of_range("member index");
  Guarda(indice, std::move(valor));
}

void TRemotable::SetTexto(std::string_view membro, std::string valor) {
  int i = Indice(membro);
  C c = tipo_->Membros[static_cast<size_t>(i)].Tipo->categoria;
  if (c != C::Texto && c != C::Qualquer) TipoErrado(*tipo_, tipo_->Membros[static_cast<size_t>(i)]);
  Guarda(i, TSoapValor::Texto(std::move(valor)));
}

void TRemotable::SetInteiro(std::string_view membro, int64_t valor) {
  // No conversion takes place: an integer given to a Real member is refused by Cabe.
  Guarda(Indice(membro), TSoapValor::Inteiro(valor));
}

void TRemotable::SetReal(std::string_view membro, double valor) {
  Guarda(Indice(membro), TSoapValor::Real(valor));
}

void TRemotable::SetBooleano(std::string_view membro, bool valor) {
  Guarda(Indice(membro), TSoapValor::Booleano(valor));
}

void TRemotable::SetDecimal(std::string_view membro, const TXSDecimal& valor) {
  int i = Indice(membro);
  if (tipo_->Membros[static_cast<size_t>(i)].Tipo->categoria != C::Decimal)
    TipoErrado(*tipo_, tipo_->Membros[static_cast<size_t>(i)]);
  Guarda(i, TSoapValor::Decimal(valor));
}

void TRemotable::SetDataHora(std::string_view membro, const TXSDateTime& valor) {
  int i = Indice(membro);
  if (tipo_->Membros[static_cast<size_t>(i)].Tipo->categoria != C::DataHora)
    TipoErrado(*tipo_, tipo_->Membros[static_cast<size_t>(i)]);
  Guarda(i, TSoapValor::DataHora(valor));
}

void TRemotable::SetEnum(std::string_view membro, int posicao) {
  int i = Indice(membro);
  const TSoapTipo& e = *tipo_->Membros[static_cast<size_t>(i)].Tipo;
  if (e.categoria != C::Enumeracao) TipoErrado(*tipo_, tipo_->Membros[static_cast<size_t>(i)]);
  // Checked before Valores is indexed to obtain the name stored beside the position.
  if (posicao < 0 || static_cast<size_t>(posicao) >= e.Valores.size())
    throw Exception("Valor " + std::to_string(posicao) + " fora da enumeração " + e.Nome);
  Guarda(i, TSoapValor::Enumeracao(posicao, e.Valores[static_cast<size_t>(posicao)]));
}

void TRemotable::SetEnum(std::string_view membro, std::string_view nome) {
  int i = Indice(membro);
  const TSoapTipo& e = *tipo_->Membros[static_cast<size_t>(i)].Tipo;
  if (e.categoria != C::Enumeracao) TipoErrado(*tipo_, tipo_->Membros[static_cast<size_t>(i)]);
  // The name must match exactly, including case; the position found is stored with it.
  int p = e.IndiceValor(nome);
  if (p < 0) throw Exception("A enumeração " + e.Nome + " não tem o valor " + std::string(nome));
  Guarda(i, TSoapValor::Enumeracao(p, std::string(nome)));
}

// Takes ownership, so the object is destroyed if its type does not fit. The reference returned
// points to the stored object and lasts until the member is replaced.
TRemotable& TRemotable::SetObjeto(std::string_view membro, std::unique_ptr<TRemotable> objeto) {
  if (!objeto) throw std::invalid_argument("SetObjeto without an object; use SetNulo");
  int i = Indice(membro);
  Guarda(i, TSoapValor::Objeto(std::move(objeto)));
  return *valores_[static_cast<size_t>(i)].AsObjeto();
}

TRemotable& TRemotable::NovoObjeto(std::string_view membro) {
  int i = Indice(membro);
  const TSoapTipo& t = *tipo_->Membros[static_cast<size_t>(i)].Tipo;
  // Reports the offending member here, before the TRemotable constructor would throw its more
  // general error.
  if (t.categoria != C::Contrato) TipoErrado(*tipo_, tipo_->Membros[static_cast<size_t>(i)]);
  return SetObjeto(membro, std::make_unique<TRemotable>(t));
}

void TRemotable::SetNulo(std::string_view membro) { Guarda(Indice(membro), TSoapValor()); }

void TRemotable::SetLista(std::string_view membro, std::vector<TSoapValor> itens) {
  // An empty vector stores a list with no items, which is different from the empty value left by
  // SetNulo.
  Guarda(Indice(membro), TSoapValor::Lista(std::move(itens)));
}

TRemotable& TRemotable::AdicionaObjeto(std::string_view membro) {
  int i = Indice(membro);
  const TSoapTipo& t = *tipo_->Membros[static_cast<size_t>(i)].Tipo;
  // Item is read only after the category is known to be a list.
  if (t.categoria != C::Lista || t.Item->categoria != C::Contrato)
    TipoErrado(*tipo_, tipo_->Membros[static_cast<size_t>(i)]);
  AdicionaItem(membro, TSoapValor::Objeto(std::make_unique<TRemotable>(*t.Item)));
  // The object lives on the heap, so the reference stays good when later additions make the vector
  // grow.
  return *valores_[static_cast<size_t>(i)].Itens().back().AsObjeto();
}

void TRemotable::AdicionaItem(std::string_view membro, TSoapValor item) {
  int i = Indice(membro);
  const TSoapMembro& m = tipo_->Membros[static_cast<size_t>(i)];
  // Checks only the new item. Going through Guarda would mean checking the whole list again on
  // each addition.
  if (m.Tipo->categoria != C::Lista || item.Vazio() || !Cabe(*m.Tipo->Item, item))
    TipoErrado(*tipo_, m);
  TSoapValor& v = valores_[static_cast<size_t>(i)];
  // An unset or null member becomes a list at its first item.
  if (v.tipo() != TSoapValor::Tipo::Lista) v = TSoapValor::Lista();
  v.Itens().push_back(std::move(item));
  especificado_[static_cast<size_t>(i)] = true;
}

bool TRemotable::Especificado(std::string_view membro) const {
  return especificado_[static_cast<size_t>(Indice(membro))];
}

const TSoapValor& TRemotable::Valor(std::string_view membro) const {
  return valores_[static_cast<size_t>(Indice(membro))];
}

std::string TRemotable::Texto(std::string_view membro) const { return Valor(membro).AsTexto(); }
int64_t TRemotable::Inteiro(std::string_view membro) const { return Valor(membro).AsInteiro(); }
double TRemotable::Real(std::string_view membro) const { return Valor(membro).AsReal(); }
bool TRemotable::Booleano(std::string_view membro) const { return Valor(membro).AsBooleano(); }

TXSDecimal TRemotable::Decimal(std::string_view membro) const {
  const TSoapValor& v = Valor(membro);
  // An empty member gives a default decimal instead of an error; other text goes through the
  // format check again.
  return v.Vazio() ? TXSDecimal() : TXSDecimal::DoTexto(v.AsTexto());
}

std::string TRemotable::NomeEnum(std::string_view membro) const { return Valor(membro).AsTexto(); }

int TRemotable::Enum(std::string_view membro) const {
  const TSoapValor& v = Valor(membro);
  // -1 marks an empty member, as 0 is a valid position.
  return v.Vazio() ? -1 : v.Posicao();
}

const TRemotable* TRemotable::Objeto(std::string_view membro) const {
  return Valor(membro).AsObjeto();
}

TRemotable* TRemotable::Objeto(std::string_view membro) {
  // Gives direct access to the nested object. Changes made through it do not touch this member's
  // specified flag.
  return valores_[static_cast<size_t>(Indice(membro))].AsObjeto();
}

const std::vector<TSoapValor>& TRemotable::Lista(std::string_view membro) const {
  return Valor(membro).Itens();
}

// Both objects must use the same descriptor object. A required integer set to 0 equals an
// untouched one, whereas an optional member set to null differs from one left alone, although both
// hold empty values.
bool TRemotable::operator==(const TRemotable& o) const {
  if (tipo_ != o.tipo_ || valores_ != o.valores_) return false;
  // A member that is always written has no flag of its own.
  for (size_t i = 0; i < especificado_.size(); ++i)
    if (tipo_->Membros[i].Opcional && especificado_[i] != o.especificado_[i]) return false;
  return true;
}

}  // namespace vorta
