#pragma once
// The data of document/literal SOAP services: each XML type is a descriptor
// (a data contract with its members in travelling order, an array type with
// its item type, an enumeration with its values in order, or a built-in of
// XML Schema), and a contract's value is a TRemotable that holds one value
// and one "specified" flag per member.
//
// A contract is filled through its write accessors, each of which stores the
// value and sets the member's flag; only members whose flag is set travel,
// except those the descriptor marks as always written. A contract owns the
// contracts and lists its members hold: copying it copies them, freeing it
// frees them.
//
//   TRemotable carga(*tipoCargaIntegracao);
//   carga.SetTexto("NumeroCarga", "2");
//   carga.SetDecimal("PesoBruto", TXSDecimal(1234.5));
//   carga.SetEnum("TipoPagamento", "Pago");          // by name, or by position
//   TRemotable& destino = carga.NovoObjeto("Destinatario");
//   destino.SetTexto("RazaoSocial", "ACOUGUE CENTRAL");
//   carga.AdicionaObjeto("Produtos").SetTexto("CodigoProduto", "101");
//
// Reading a member never assigned gives its empty value (empty text, 0,
// false, no object, an empty list). Naming a member the contract does not
// have, or writing a value of another kind than the member's, raises: it is
// a mistake of the caller, never of the peer.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/DateTime.h"

namespace vorta {

// The namespaces of the services built on WCF: the service's own, the root
// of the data-contract namespaces (followed by a CLR namespace path), the
// arrays of plain values and the stream messages.
inline constexpr const char* kSoapNamespaceServico = "http://tempuri.org/";
inline constexpr const char* kSoapRaizContratos = "http://schemas.datacontract.org/2004/07/";
inline constexpr const char* kSoapNamespaceArrays =
    "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
inline constexpr const char* kSoapNamespaceMensagem = "http://schemas.microsoft.com/Message";
inline constexpr const char* kSoapNamespaceXsd = "http://www.w3.org/2001/XMLSchema";

class TSoapTipo;

struct TSoapMembro {
  std::string Nome;
  const TSoapTipo* Tipo = nullptr;
  // Has a write accessor and a specified flag, and travels only once
  // assigned; a member without one is always written.
  bool Opcional = true;
  // May travel as an empty element with nil "true".
  bool Anulavel = false;
  // A list whose items travel as repeated elements of the member's name
  // (maxOccurs unbounded), with no element of its own around them.
  bool Repetido = false;
};

class TSoapTipo {
 public:
  enum class Categoria {
    Texto,     // string
    Inteiro,   // int (32 bits)
    Longo,     // long (64 bits)
    Real,      // double
    Booleano,  // boolean
    Decimal,   // decimal, held as its lexical form (TXSDecimal)
    DataHora,  // dateTime, held as its lexical form (TXSDateTime)
    Qualquer,  // anyType, held as text
    Bytes,     // base64Binary (a stream body): the bytes themselves
    Contrato,
    Lista,
    Enumeracao,
  };

  TSoapTipo(Categoria categoria, std::string ns, std::string nome);

  Categoria categoria;
  std::string Namespace;             // the full URI
  std::string Nome;                  // the XML name
  std::vector<TSoapMembro> Membros;  // of a contract, in travelling order
  const TSoapTipo* Item = nullptr;   // of a list
  std::string NomeItem;              // of a list: the item elements' name
  std::vector<std::string> Valores;  // of an enumeration, position 0 first
  // Whether the elements of its members (or of its items, for a list) carry
  // the type's namespace; a schema with unqualified element forms writes
  // them without one.
  bool Qualificado = true;

  bool Simples() const { return categoria < Categoria::Contrato; }
  // The member's position; -1 when the contract has none of that name.
  int IndiceMembro(std::string_view nome) const;
  // The value's position; -1 when the enumeration has none of that name.
  int IndiceValor(std::string_view nome) const;
  // "Nome (namespace)" for messages.
  std::string Descricao() const;
  // Prepares the member look-up once the members are complete.
  void IndexaMembros();

  // The XML Schema built-ins.
  static const TSoapTipo& Basico(Categoria categoria);

 private:
  std::unordered_map<std::string, int> indice_;
};

// decimal: held as its XML Schema lexical form, so a value read travels back
// as it came.
class TXSDecimal {
 public:
  TXSDecimal() = default;
  // The shortest text that reads back as the same double, without exponent
  // ("1234.5", "0.1", "-3").
  explicit TXSDecimal(double valor);
  // Raises EConvertError unless the text is an XML Schema decimal.
  static TXSDecimal DoTexto(std::string_view texto);
  const std::string& DecimalString() const { return texto_; }
  double AsDouble() const;
  bool operator==(const TXSDecimal&) const = default;

 private:
  std::string texto_ = "0";
};

// dateTime: held as its XML Schema lexical form ("2024-03-15T10:00:00",
// fractions and an offset kept as received).
class TXSDateTime {
 public:
  TXSDateTime() = default;
  explicit TXSDateTime(TDateTime valor);  // local time, seconds (and milliseconds when any)
  // Raises EConvertError unless the text is an XML Schema dateTime.
  static TXSDateTime DoTexto(std::string_view texto);
  const std::string& NativeToXS() const { return texto_; }
  // The date and time as written, any offset left aside.
  TDateTime AsDateTime() const;
  bool operator==(const TXSDateTime&) const = default;

 private:
  std::string texto_ = "0001-01-01T00:00:00";
};

class TRemotable;

// One value of a member, a parameter or a list item.
class TSoapValor {
 public:
  enum class Tipo { Nenhum, Texto, Inteiro, Real, Booleano, Enumeracao, Objeto, Lista };

  TSoapValor() = default;                      // nothing: absent, or nil
  static TSoapValor Texto(std::string texto);  // string, decimal, dateTime, anyType, bytes
  static TSoapValor Inteiro(int64_t valor);
  static TSoapValor Real(double valor);
  static TSoapValor Booleano(bool valor);
  // An enumeration value by position; `nome` is its name (kept as received
  // when the peer sent a name the enumeration does not know: position -1).
  static TSoapValor Enumeracao(int posicao, std::string nome);
  static TSoapValor Objeto(std::unique_ptr<TRemotable> objeto);
  static TSoapValor Objeto(const TRemotable& objeto);  // a copy
  static TSoapValor Lista(std::vector<TSoapValor> itens = {});
  static TSoapValor Decimal(const TXSDecimal& d) { return Texto(d.DecimalString()); }
  static TSoapValor DataHora(const TXSDateTime& d) { return Texto(d.NativeToXS()); }

  TSoapValor(const TSoapValor& outro);
  TSoapValor& operator=(const TSoapValor& outro);
  TSoapValor(TSoapValor&&) noexcept;
  TSoapValor& operator=(TSoapValor&&) noexcept;
  ~TSoapValor();

  Tipo tipo() const { return tipo_; }
  bool Vazio() const { return tipo_ == Tipo::Nenhum; }
  const std::string& AsTexto() const { return texto_; }
  int64_t AsInteiro() const { return inteiro_; }
  double AsReal() const { return real_; }
  bool AsBooleano() const { return inteiro_ != 0; }
  int Posicao() const { return static_cast<int>(inteiro_); }  // of an enumeration
  const TRemotable* AsObjeto() const { return objeto_.get(); }
  TRemotable* AsObjeto() { return objeto_.get(); }
  const std::vector<TSoapValor>& Itens() const { return itens_; }
  std::vector<TSoapValor>& Itens() { return itens_; }

  bool operator==(const TSoapValor& outro) const;

 private:
  Tipo tipo_ = Tipo::Nenhum;
  std::string texto_;
  int64_t inteiro_ = 0;
  double real_ = 0;
  std::unique_ptr<TRemotable> objeto_;
  std::vector<TSoapValor> itens_;
};

class TRemotable {
 public:
  explicit TRemotable(const TSoapTipo& tipo);  // a contract descriptor
  TRemotable(const TRemotable& outro) = default;
  TRemotable& operator=(const TRemotable& outro) = default;
  virtual ~TRemotable() = default;

  const TSoapTipo& Tipo() const { return *tipo_; }

  // ---- write accessors: store the value and set the member's flag
  void SetTexto(std::string_view membro, std::string valor);  // string, anyType
  void SetInteiro(std::string_view membro, int64_t valor);    // int, long
  void SetReal(std::string_view membro, double valor);        // double
  void SetBooleano(std::string_view membro, bool valor);
  void SetDecimal(std::string_view membro, const TXSDecimal& valor);
  void SetDataHora(std::string_view membro, const TXSDateTime& valor);
  void SetEnum(std::string_view membro, int posicao);  // raises outside the list
  void SetEnum(std::string_view membro, std::string_view nome);
  // A contract of the member's own type; the member now owns it.
  TRemotable& SetObjeto(std::string_view membro, std::unique_ptr<TRemotable> objeto);
  // A new contract of the member's type, stored and returned.
  TRemotable& NovoObjeto(std::string_view membro);
  // The flag set with no object: travels as nil.
  void SetNulo(std::string_view membro);
  // A list member: its items (possibly none); the flag is set.
  void SetLista(std::string_view membro, std::vector<TSoapValor> itens = {});
  // Appends to a list member (setting its flag): a new contract item, or a
  // plain one.
  TRemotable& AdicionaObjeto(std::string_view membro);
  void AdicionaItem(std::string_view membro, TSoapValor item);

  // Any member by position, checked against its type (the reader's way in).
  void SetValor(int indice, TSoapValor valor);

  // ---- reading
  bool Especificado(std::string_view membro) const;
  bool Especificado(int indice) const { return especificado_[static_cast<size_t>(indice)]; }
  const TSoapValor& Valor(std::string_view membro) const;
  const TSoapValor& Valor(int indice) const { return valores_[static_cast<size_t>(indice)]; }
  std::string Texto(std::string_view membro) const;
  int64_t Inteiro(std::string_view membro) const;
  double Real(std::string_view membro) const;
  bool Booleano(std::string_view membro) const;
  TXSDecimal Decimal(std::string_view membro) const;  // 0 when absent
  // The value's name (empty when absent) and position (-1 when absent or
  // unknown).
  std::string NomeEnum(std::string_view membro) const;
  int Enum(std::string_view membro) const;
  const TRemotable* Objeto(std::string_view membro) const;
  TRemotable* Objeto(std::string_view membro);
  // Empty when absent.
  const std::vector<TSoapValor>& Lista(std::string_view membro) const;

  bool operator==(const TRemotable& outro) const;

 private:
  int Indice(std::string_view membro) const;  // raises for an unknown name
  void Guarda(int indice, TSoapValor valor);

  const TSoapTipo* tipo_;
  std::vector<TSoapValor> valores_;
  std::vector<bool> especificado_;
};

}  // namespace vorta
