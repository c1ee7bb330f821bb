#pragma once
// The SOAP client's two registries, filled when a library loads and read by
// every call:
//
//   InvRegistry()       the invokable interfaces: for each, its namespace,
//                       encoding, default SOAP action, invoke options and the
//                       records of its operations and parameters;
//   RemClassRegistry()  the remotable types of each client unit: its classes
//                       (a type class and an element class per contract), its
//                       array and enumeration types and the item names of its
//                       array members.
//
// An interface is first declared with its operations and their parameter
// types in slot order (what the interface's declaration says), then
// registered; records name operations and parameters without regard to case,
// a record for a name not known yet is appended, one for a known name updates
// it (parameter flags add up), and a record for an interface not registered
// is ignored. A unit's call writes only types registered for that unit.
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/SoapTipos.h"

namespace vorta {

// Invoke options of an interface.
enum TInvokeOption : unsigned {
  ioDefault = 0,
  ioDocument = 1,  // document style (else RPC)
  ioLiteral = 2,   // literal parameters, unwrapped
  ioSOAP12 = 4,    // SOAP 1.2 envelopes
};

// Flags of operation results and parameters.
enum TParamFlag : unsigned {
  pfNone = 0,
  pfOptional = 1,
  pfNillable = 2,
  pfUnqualified = 4,  // travels without a namespace
};

struct TParamInfo {
  std::string Nome;
  const TSoapTipo* Tipo = nullptr;
  // Filled by RegisterParamInfo; a parameter without a record keeps them
  // empty.
  bool Registrado = false;
  std::string NomeExterno, Namespace, NomeItem;
  unsigned Flags = pfNone;
  // The name it travels under.
  const std::string& NomeNoFio() const { return NomeExterno.empty() ? Nome : NomeExterno; }
};

struct TMethodInfo {
  std::string Nome;
  const TSoapTipo* Resultado = nullptr;
  std::vector<TParamInfo> Parametros;
  // RegisterMethodInfo's record.
  bool Registrado = false;
  std::string NomeExterno, NomeRetorno;
  unsigned FlagsRetorno = pfNone;
  // The result's own record (RegisterParamInfo under the return name).
  TParamInfo RegistroResultado;
  const std::string& NomeNoFio() const { return NomeExterno.empty() ? Nome : NomeExterno; }
  // The answer's element that holds the result.
  std::string ElementoRetorno() const {
    return NomeRetorno.empty() ? Nome + "Result" : NomeRetorno;
  }
};

struct TInterfaceInfo {
  std::string Nome, Unidade, Guid;
  std::vector<TMethodInfo> Operacoes;  // in slot order
  bool Registrada = false;
  std::string Namespace, Codificacao, Documentacao, NomeExterno;
  std::string AcaoPadrao;  // with %operationName%
  unsigned Opcoes = ioDefault;

  // By name, ignoring case; nullptr when the interface has none.
  const TMethodInfo* Operacao(std::string_view nome) const;
  // The SOAP action of an operation.
  std::string Acao(const TMethodInfo& op) const;
};

class TInvokableClassRegistry {
 public:
  // The interface as its declaration gives it.
  void DeclareInterface(TInterfaceInfo declaracao);
  void RegisterInterface(const std::string& Interface, const std::string& Namespace,
                         const std::string& WSDLEncoding, const std::string& Doc = "",
                         const std::string& ExtName = "");
  void RegisterDefaultSOAPAction(const std::string& Interface, const std::string& Acao);
  void RegisterInvokeOptions(const std::string& Interface, TInvokeOption Opcao);
  void RegisterMethodInfo(const std::string& Interface, const std::string& Operacao,
                          const std::string& ExtName, const std::string& ReturnName,
                          unsigned Flags);
  void RegisterParamInfo(const std::string& Interface, const std::string& Operacao,
                         const std::string& Parametro, const std::string& ExtName,
                         const std::string& Namespace, const std::string& ItemName, unsigned Flags);

  // The registered interface of that name; nullptr when it is not.
  const TInterfaceInfo* Interface(std::string_view nome) const;
  // Declared, registered or not.
  const TInterfaceInfo* Declarada(std::string_view nome) const;

 private:
  TInterfaceInfo* Procura(std::string_view nome);
  mutable std::mutex m_;
  std::map<std::string, TInterfaceInfo, std::less<>> interfaces_;
};

class TRemotableTypeRegistry {
 public:
  struct Contagem {
    int Classes = 0;     // type classes and element classes
    int Tipos = 0;       // array and enumeration types
    int NomesItens = 0;  // item names of array members
  };

  // A contract's class of a unit, internal name `Classe`, travelling under
  // the type's XML name and namespace.
  void RegisterXSClass(const std::string& Unidade, const std::string& Classe,
                       const TSoapTipo& Tipo);
  // An array or enumeration type of a unit.
  void RegisterXSInfo(const std::string& Unidade, const std::string& Nome, const TSoapTipo& Tipo);
  // The item name of an array member of a unit's class (whether or not the
  // class is registered yet).
  void RegisterExternalPropName(const std::string& Unidade, const std::string& Classe,
                                const TSoapTipo& Tipo, const std::string& Membro,
                                const std::string& NomeItem);

  // The type registered as that class of the unit; nullptr when none is.
  const TSoapTipo* Classe(const std::string& Unidade, std::string_view Classe) const;
  bool Registrado(const std::string& Unidade, const TSoapTipo& Tipo) const;
  // The item name of a member of a type, as the unit registered it; empty
  // when it did not.
  std::string NomeItem(const std::string& Unidade, const TSoapTipo& Tipo,
                       const std::string& Membro) const;
  Contagem Contagens(const std::string& Unidade) const;

 private:
  struct Unidade {
    std::map<std::string, const TSoapTipo*, std::less<>> classes;
    std::map<const TSoapTipo*, int> registrados;
    std::map<std::pair<const TSoapTipo*, std::string>, std::string> nomesItens;
    Contagem contagem;
  };
  mutable std::mutex m_;
  std::map<std::string, Unidade, std::less<>> unidades_;
};

TInvokableClassRegistry& InvRegistry();
TRemotableTypeRegistry& RemClassRegistry();

}  // namespace vorta
