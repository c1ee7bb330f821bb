#pragma once
// The client description of the freight-payment service: its interface
// WSTransacional with the one operation `execute`, which takes a request of
// a context and key/value fields and answers a list of fields, and the
// message types requestTO, fieldTO and responseTO. The service's schema
// leaves every element unqualified: the argument "arg0", the answer
// "return" and the members travel without a namespace, each field of a
// request as a repeated "fields" element.
//
// Registered when the library loads; nothing in the system calls the
// service yet, so there is no factory: a caller binds a client itself.
//
//   THTTPRIO rio;
//   rio.Vincula(WSTransacional::kInterface);
//   rio.SetURL(endereco);
//   WSTransacional ws(rio, nullptr);
//   auto pedido = NovaMensagemPamCard("requestTO");
//   pedido->SetTexto("context", "FindCard");
//   pedido->AdicionaItem("fields", TSoapValor::Objeto(*CampoPamCard("viagem.id", "77")));
//   std::vector<TSoapValor> resposta = ws.execute(*pedido);   // fieldTO items
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/SoapCliente.h"

namespace vorta {

// The service's namespace, a build setting (VORTA_PAMCARD_NAMESPACE).
std::string NamespacePamCard();

class WSTransacional : public IInvokable {
 public:
  using IInvokable::IInvokable;
  static constexpr const char* kInterface = "WSTransacional";
  // The answer's fields (fieldTO), in the order they came.
  std::vector<TSoapValor> execute(const TRemotable& arg0);
};

// A new, empty message of a class of the unit ("requestTO", "fieldTO").
std::unique_ptr<TRemotable> NovaMensagemPamCard(std::string_view Classe);
// A fieldTO with its key and, when given, its value (a field without a
// value travels without the "value" element).
std::unique_ptr<TRemotable> CampoPamCard(const std::string& key, const std::string* value);

// The unit's registrations, made once.
void RegistraWS_PamCard();

}  // namespace vorta
