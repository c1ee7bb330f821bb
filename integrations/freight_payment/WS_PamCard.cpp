/*
 * Describes a SOAP freight-payment service to the platform's registries and offers helpers to
 * build its messages. A small text catalogue declares the types, and Catalogo loads it once with
 * the real namespace filled in. RegistraWS_PamCard then uses those types to register the
 * interface, its single operation and the message classes. NovaMensagemPamCard triggers that
 * registration itself, so messages can be built without prior setup, and execute sends a finished
 * one and returns the answer as a list.
 */
#include "integrations/freight_payment/WS_PamCard.h"

#include <memory>
#include <mutex>

#include "platform/core/Exceptions.h"
#include "platform/net/SoapCatalogo.h"
#include "platform/net/SoapRegistros.h"

#ifndef VORTA_PAMCARD_NAMESPACE
#error "VORTA_PAMCARD_NAMESPACE: the freight-payment service's namespace is a build setting"
#endif

namespace vorta {

namespace {

// Must equal the unit name written in the catalogue text, since classes are looked up by this
// name.
constexpr const char* kUnidade = "WS_PamCard";

// "P:" stands for the service namespace.
// clang-format off
constexpr const char kTipos[] = R"cat(
contract P:requestTO unqualified WS_PamCard=requestTO/requestTO
  context string opt
  fields P:responseTO opt nil unbounded
contract P:fieldTO unqualified WS_PamCard=fieldTO/fieldTO
  key string opt
  value string opt
array P:responseTO of P:fieldTO unqualified WS_PamCard=responseTO
)cat";
// clang-format on

// Freed with the library at unload; the SOAP registries point into it until then.
const TSoapCatalogo& Catalogo() {
  static const std::unique_ptr<const TSoapCatalogo> catalogo = [] {
    // Static so that the text outlives the lambda. It is finished before the catalogue is, and so
    // is destroyed after it.
    static std::string texto = kTipos;
    const std::string ns = NamespacePamCard() + ":";
    // Puts the namespace in place of each "P:" that follows a blank, so "array P:responseTO of
    // P:fieldTO" changes twice. The search resumes at the end of the inserted text, so a namespace
    // that itself contained the pattern could not cause an endless loop.
    for (size_t p = texto.find(" P:"); p != std::string::npos; p = texto.find(" P:", p + ns.size()))
      texto.replace(p + 1, 2, ns);
    auto c = std::make_unique<TSoapCatalogo>();
    c->Carrega({texto});
    return c;
  }();
  return *catalogo;
}

}  // namespace

std::string NamespacePamCard() { return VORTA_PAMCARD_NAMESPACE; }

void RegistraWS_PamCard() {
  static std::once_flag uma;
  // Later calls return at once, and concurrent first calls wait for the one running. If the
  // registration raises, the flag stays unset and the next call tries again.
  std::call_once(uma, [] {
    const TSoapCatalogo& c = Catalogo();
    const std::string ns = NamespacePamCard();
    TInterfaceInfo i;
    i.Nome = WSTransacional::kInterface;
    i.Unidade = kUnidade;
    TMethodInfo op;
    op.Nome = "execute";
    op.Resultado = c.Tipo(ns, "responseTO");
    TParamInfo arg;
    arg.Nome = "arg0";
    arg.Tipo = c.Tipo(ns, "requestTO");
    op.Parametros.push_back(std::move(arg));
    i.Operacoes.push_back(std::move(op));
    TInvokableClassRegistry& r = InvRegistry();
    // The description is moved away here, so the registrations that follow use the constant and
    // not i.Nome.
    r.DeclareInterface(std::move(i));
    r.RegisterInterface(WSTransacional::kInterface, ns, "");
    r.RegisterInvokeOptions(WSTransacional::kInterface, ioDocument);
    r.RegisterMethodInfo(WSTransacional::kInterface, "execute", "", "return",
                         pfOptional | pfUnqualified);
    r.RegisterParamInfo(WSTransacional::kInterface, "execute", "arg0", "", "", "", pfUnqualified);
    // Names "fields" as the element that repeats in the returned list, matching the member
    // declared in requestTO.
    r.RegisterParamInfo(WSTransacional::kInterface, "execute", "return", "", "", "fields",
                        pfOptional | pfUnqualified);
    // Contracts are registered both as classes, which NovaMensagemPamCard looks up, and as
    // elements. The array responseTO has no class to create and gets only its type information.
    for (const TSoapCatalogo::Declaracao& d : c.Declaracoes()) {
      if (d.Tipo->categoria == TSoapTipo::Categoria::Contrato) {
        TSoapCatalogo::RegistraClasse(d);
        TSoapCatalogo::RegistraElemento(d);
      } else {
        TSoapCatalogo::RegistraInfo(d);
      }
    }
    RemClassRegistry().RegisterExternalPropName(kUnidade, "requestTO", *c.Tipo(ns, "requestTO"),
                                                "fields", "fields");
  });
}

std::unique_ptr<TRemotable> NovaMensagemPamCard(std::string_view Classe) {
  RegistraWS_PamCard();
  // Only contracts can be created: "requestTO" and "fieldTO" give a message, while "responseTO",
  // being an array, raises just like an unknown name.
  if (const TSoapTipo* t = RemClassRegistry().Classe(kUnidade, Classe);
      t && t->categoria == TSoapTipo::Categoria::Contrato)
    return std::make_unique<TRemotable>(*t);
  throw Exception("A unidade WS_PamCard não declara a classe " + std::string(Classe));
}

// A null value leaves the member unset, which the catalogue allows because it is optional. A
// pointer to an empty string sets it to empty text instead.
std::unique_ptr<TRemotable> CampoPamCard(const std::string& key, const std::string* value) {
  auto f = NovaMensagemPamCard("fieldTO");
  f->SetTexto("key", key);
  if (value) f->SetTexto("value", *value);
  return f;
}

std::vector<TSoapValor> WSTransacional::execute(const TRemotable& arg0) {
  return ChamaLista("execute", {TSoapValor::Objeto(arg0)});
}

}  // namespace vorta
