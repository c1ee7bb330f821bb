#pragma once
// A catalogue of SOAP types kept as data: the descriptors of a service's
// data contracts, array types and enumerations, read from text at load time,
// with the class names each client unit gives them, and the operation tables
// of its interfaces.
//
// The text, one entry per line (blank lines and "#" comments skipped):
//
//   contract <ns>:<Name> <Unit>=<TypeClass>/<ElementClass> ...
//     <Member> <type> <use>              one line per member, in travelling order
//   enum <ns>:<Name> <Unit>[=<Class>] ... : <value0> <value1> ...
//   array <ns>:<Name> of <item type> <Unit>[=<Class>] ...
//
//   operation <Name> <ns>:<Result>       an interface's operations, in slot order
//     <parameter> <type> [nil|notnil]    its parameters in order
//
// <ns> is a CLR namespace path of the data contracts (Dominio.Enumeradores),
// "@arrays" (the arrays of plain values) or "@message" (the stream message).
// A <type> is a built-in (string int long double boolean decimal dateTime
// anyType) or <ns>:<Name> of a contract, enumeration or array; an array of
// "base64" is a byte stream written as one Base64 text (a service names its
// arrays "ArrayOf" and the item's name, and each is declared so, whole).
// <use> is "opt" (travels once assigned), "opt nil", "nil always" or
// "always": a member the service's tables mark "(no accessor)", with no
// specified flag, written whatever was assigned; a list member followed by
// "unbounded" travels as one element of its name per item, unwrapped. The
// word "unqualified" among a contract's or array's units writes its members'
// (items') elements without a namespace. A class is named after its XML name unless the
// unit's entry says otherwise. Entries may name types defined later or in
// another text of the same load.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/SoapTipos.h"

namespace vorta {

class TSoapCatalogo {
 public:
  struct Declaracao {
    std::string Unidade, Classe;
    std::string ClasseElemento;  // contracts only
    const TSoapTipo* Tipo = nullptr;
  };
  struct Parametro {
    std::string Nome;
    const TSoapTipo* Tipo = nullptr;
    int Anulavel = -1;  // as the table marks it: 1 nillable, 0 not, -1 by the parameter rule
  };
  struct Operacao {
    std::string Nome;
    const TSoapTipo* Resultado = nullptr;
    std::vector<Parametro> Parametros;
  };

  TSoapCatalogo();
  ~TSoapCatalogo();
  TSoapCatalogo(const TSoapCatalogo&) = delete;
  TSoapCatalogo& operator=(const TSoapCatalogo&) = delete;

  // Loads the texts together; raises Exception naming the line of the first
  // malformed entry or unknown type. A catalogue is loaded once.
  void Carrega(const std::vector<std::string_view>& textos);
  // An operation table, its types taken from this catalogue.
  std::vector<Operacao> Operacoes(std::string_view texto) const;

  // The type of that namespace URI and XML name; nullptr when there is none.
  const TSoapTipo* Tipo(std::string_view ns, std::string_view nome) const;
  // Every contract, enumeration and array, in the order of the texts.
  const std::vector<const TSoapTipo*>& Tipos() const { return ordem_; }
  // What each unit declares, in the order of the texts.
  const std::vector<Declaracao>& Declaracoes() const { return declaracoes_; }

  // The namespace URI of a namespace as the texts write it.
  static std::string Uri(std::string_view ns);

  // What a unit's type registrations make of a declaration (RemClassRegistry):
  // a contract's type class, its element class, an array or enumeration
  // type, and the item names of a contract's array members (answers how many).
  static void RegistraClasse(const Declaracao& d);
  static void RegistraElemento(const Declaracao& d);
  static void RegistraInfo(const Declaracao& d);
  static int RegistraNomesItens(const Declaracao& d);

 private:
  struct Estado;
  std::unique_ptr<Estado> e_;
  std::vector<const TSoapTipo*> ordem_;
  std::vector<Declaracao> declaracoes_;
};

// Registers a document-style interface of a WCF service with InvRegistry():
// the interface in the service namespace with the encoding "utf-8", its
// default SOAP action (the namespace, the interface's name and
// "/%operationName%"), the document invoke option, and for each operation in
// slot order its record (returned in the operation's name followed by
// "Result", optional and nillable), the records of its parameters by their
// kind and last its result's record. A contract, an array, a string, or a
// boolean, decimal or dateTime the table marks nillable gets a nillable
// record; an enumeration and a stream a record without flags; a whole number
// and the other plain values none. Contracts, arrays, enumerations and the
// stream carry their type's namespace, arrays their item name.
void RegistraInterfaceWcf(const std::string& Nome, const std::string& Unidade,
                          const std::string& Guid, const std::string& AcaoPadrao,
                          const std::vector<TSoapCatalogo::Operacao>& Operacoes);

}  // namespace vorta
