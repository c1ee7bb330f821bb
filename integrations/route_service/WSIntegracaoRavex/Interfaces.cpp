// The service's three interfaces, their registration and the factory.
#include <memory>
#include <mutex>

#include "integrations/route_service/WSIntegracaoRavex.h"
#include "integrations/route_service/WSIntegracaoRavex/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/net/SoapRegistros.h"

#ifndef VORTA_RAVEX_HOST
#error "VORTA_RAVEX_HOST: the route and delivery service's host is a build setting"
#endif

namespace vorta {

namespace {

using C = TSoapTipo::Categoria;

// The texts with "R:" written as the service namespace.
std::string ComNamespace(const char* texto) {
  // Works on its own copy, since the catalogue text is a constant.
  std::string r = texto;
  // The trailing colon belongs to the replacement, because the two characters "R:" are swapped as
  // a whole: " R:Table1" becomes a space, the namespace, a colon and "Table1".
  const std::string ns = NamespaceRavex() + ":";
  // The leading space is part of the search, so an "R:" inside a longer word is left alone, and p
  // + 1 keeps that space in place. The next search starts at p + ns.size(), the last character
  // just written, so inserted text is not scanned again. In "array R:ArrayOfTable1 of R:Table1"
  // both references are expanded, one per pass.
  for (size_t p = r.find(" R:"); p != std::string::npos; p = r.find(" R:", p + ns.size()))
    r.replace(p + 1, 2, ns);
  return r;
}

// An operation as its interface declares it: the parameters' types and the
// answer's, "-" for none.
struct Op {
  const char* Nome;
  // A type name as the service spells it, without the 2 some classes carry: "Retorno", not
  // "Retorno2".
  const char* Resultado;
  // Name and type of each parameter. The order matters: the calls below pass bare values without
  // names, so a value can only be matched to its parameter by position.
  std::vector<std::pair<const char*, const char*>> Parametros;
};

// Turns a type name into its description: the simple types first, then the catalogue under the
// service namespace. The pointer for a message type leads into the catalogue, which must therefore
// outlive whatever stores it. An unknown name throws, so a misspelled type in the operation lists
// stops the registration instead of surfacing in a later call.
const TSoapTipo* Resolve(const std::string& nome) {
  // Only the simple types that operations take directly; decimal occurs just inside message types,
  // so an operation with a decimal parameter would need a new row here.
  static const std::pair<const char*, C> basicos[] = {{"string", C::Texto},
                                                      {"int", C::Inteiro},
                                                      {"boolean", C::Booleano},
                                                      {"dateTime", C::DataHora}};
  for (const auto& [n, c] : basicos)
    if (nome == n) return &TSoapTipo::Basico(c);
  const TSoapTipo* t = CatalogoRavex().Tipo(NamespaceRavex(), nome);
  if (!t) throw std::logic_error("route service type " + nome + " not declared");
  return t;
}

// Turns the compact tables into the method descriptions the registry takes, keeping the order of
// operations and parameters.
std::vector<TMethodInfo> Operacoes(const std::vector<Op>& ops) {
  std::vector<TMethodInfo> r;
  for (const Op& op : ops) {
    TMethodInfo m;
    m.Nome = op.Nome;
    // The std::string makes this a comparison of characters, not of pointers. For "-", as
    // GravarLog has, Resultado keeps its default value.
    if (std::string(op.Resultado) != "-") m.Resultado = Resolve(op.Resultado);
    for (const auto& [nome, tipo] : op.Parametros) {
      TParamInfo p;
      p.Nome = nome;
      p.Tipo = Resolve(tipo);
      m.Parametros.push_back(std::move(p));
    }
    r.push_back(std::move(m));
  }
  return r;
}

using P = std::vector<std::pair<const char*, const char*>>;

// A function, not a namespace-scope vector: the library registers the
// interfaces from its load constructor, which may run before this unit's
// static objects exist.
P Login() { return {{"Login", "string"}, {"Senha", "string"}}; }
// Puts the two credentials in front of an operation's own parameters. CancelarViagem, with four of
// its own, ends up with six: Login, Senha, IdViagem, Identificador, Cnpj, Anomalia.
P ComLogin(P resto) {
  P r = Login();
  r.insert(r.end(), resto.begin(), resto.end());
  return r;
}

// The full list, with typed parameters. An operation answering an ArrayOf type is called through
// ChamaLista by the methods below, one answering a single object through Chama.
std::vector<Op> OperacoesSoap() {
  // Shared by the import, add and edit operations, so a change here alters all three.
  const P programacao =
      ComLogin({{"CNPJUnidade", "string"}, {"IdUnidade", "int"}, {"programacao", "programacao"}});
  // Shared by RetornarViagemDevolucao and RetornarAnomalias. RetornarNFsEntregues has no
  // viagensCanceladas and so spells out its own list.
  const P devolucoes = ComLogin({{"CNPJEmissor", "string"},
                                 {"viagemFechadas", "boolean"},
                                 {"viagensCanceladas", "boolean"},
                                 {"periodoHoras", "int"}});
  return {
      {"sgrImportarProgramacao", "sgrAdicionarProgramacaoResult", programacao},
      {"sgrAdicionarProgramacao", "sgrAdicionarProgramacaoResult", programacao},
      {"sgrCancelaProgramacao", "sgrCancelaProgramacaoResult",
       ComLogin({{"CNPJUnidade", "string"},
                 {"IdUnidade", "int"},
                 {"cdProgramacao", "string"},
                 {"cdMotivoCancelaProg", "string"},
                 {"dsDetalhamentoCancela", "string"},
                 {"dsEmail", "string"}})},
      {"sgrEditarProgramacao", "sgrEditarProgramacaoResult", programacao},
      {"sgrRetornaReservasCliente", "sgrRetornaReservasClienteResult",
       ComLogin({{"CNPJUnidade", "string"},
                 {"IdUnidade", "int"},
                 {"dtInicial", "dateTime"},
                 {"dtFinal", "dateTime"}})},
      {"Autenticar", "Retorno", Login()},
      {"ImportarViagem", "Retorno", ComLogin({{"Viagem", "Viagem"}})},
      {"ImportarVendedor", "Retorno", ComLogin({{"Vendedor", "Pessoa"}})},
      {"ImportarGerente", "Retorno", ComLogin({{"Gerente", "Pessoa"}})},
      {"ImportarSupervisor", "Retorno", ComLogin({{"Supervisor", "Pessoa"}})},
      {"ImportarPromotor", "Retorno", ComLogin({{"Promotor", "Pessoa"}})},
      {"ImportarMotorista", "Retorno", ComLogin({{"Motorista", "Motorista"}})},
      {"GravarLog", "-", ComLogin({{"Texto", "string"}, {"Arquivo", "string"}})},
      {"ImportarCliente", "Retorno", ComLogin({{"Cliente", "Cliente"}})},
      {"ImportarTransportadora", "Retorno", ComLogin({{"Transportadora", "Transportadora"}})},
      {"ImportarProduto", "Retorno", ComLogin({{"Produto", "Produto"}})},
      {"RetornarViagemDevolucao", "ArrayOfRetornoDevolucao", devolucoes},
      {"CancelarViagem", "Retorno",
       ComLogin({{"IdViagem", "int"},
                 {"Identificador", "string"},
                 {"Cnpj", "string"},
                 {"Anomalia", "string"}})},
      {"ConsultaIndicadores", "ArrayOfIndicadores",
       ComLogin({{"IdUnidade", "int"},
                 {"TipoRetorno", "string"},
                 {"CNPJTransportadora", "string"},
                 {"InicioPeriodo", "dateTime"},
                 {"FimPeriodo", "dateTime"}})},
      {"ImportarRoteiroViagem", "Retorno", ComLogin({{"Roteiro", "RoteiroViagem"}})},
      {"RetornarAnomalias", "ArrayOfAnomalia", devolucoes},
      {"RetornarNFsEntregues", "ArrayOfNotaEntregue",
       ComLogin(
           {{"CNPJEmissor", "string"}, {"viagemFechadas", "boolean"}, {"periodoHoras", "int"}})},
      {"RetornarStatusVeiculo", "StatusVeiculo", ComLogin({{"Placa", "string"}})},
      {"ConsultarPlacaDisponivel", "StatusVeiculo", ComLogin({{"Placa", "string"}})},
      {"ImportarViagemFaturada", "Retorno", ComLogin({{"Viagem", "Viagem"}})},
      {"ImportarViagemPlanejada", "Retorno", ComLogin({{"ViagemPlanejada", "ViagemPlanejada"}})},
      {"CancelarViagemPlanejada", "Retorno",
       ComLogin({{"IdViagem", "int"}, {"Identificador", "string"}, {"Anomalia", "string"}})},
  };
}

// The GET and POST forms: the same list, every argument text.
std::vector<Op> OperacoesHttp() {
  // Declares the given names as string parameters; Login and Senha must be named too, as ComLogin
  // is not used here.
  auto textos = [](std::initializer_list<const char*> nomes) {
    P r;
    for (const char* n : nomes) r.emplace_back(n, "string");
    return r;
  };
  // A subset of the SOAP operations: none listed here takes a message object. IdViagem, an int
  // over SOAP, is a string here, while the answers resolve to the same types as in the SOAP list.
  return {
      {"sgrCancelaProgramacao", "sgrCancelaProgramacaoResult",
       textos({"Login", "Senha", "CNPJUnidade", "IdUnidade", "cdProgramacao", "cdMotivoCancelaProg",
               "dsDetalhamentoCancela", "dsEmail"})},
      {"sgrRetornaReservasCliente", "sgrRetornaReservasClienteResult",
       textos({"Login", "Senha", "CNPJUnidade", "IdUnidade", "dtInicial", "dtFinal"})},
      {"Autenticar", "Retorno", textos({"Login", "Senha"})},
      {"GravarLog", "-", textos({"Login", "Senha", "Texto", "Arquivo"})},
      {"RetornarViagemDevolucao", "ArrayOfRetornoDevolucao",
       textos({"Login", "Senha", "CNPJEmissor", "viagemFechadas", "viagensCanceladas",
               "periodoHoras"})},
      {"CancelarViagem", "Retorno",
       textos({"Login", "Senha", "IdViagem", "Identificador", "Cnpj", "Anomalia"})},
      {"RetornarAnomalias", "ArrayOfAnomalia",
       textos({"Login", "Senha", "CNPJEmissor", "viagemFechadas", "viagensCanceladas",
               "periodoHoras"})},
      {"RetornarNFsEntregues", "ArrayOfNotaEntregue",
       textos({"Login", "Senha", "CNPJEmissor", "viagemFechadas", "periodoHoras"})},
      {"RetornarStatusVeiculo", "StatusVeiculo", textos({"Login", "Senha", "Placa"})},
      {"ConsultarPlacaDisponivel", "StatusVeiculo", textos({"Login", "Senha", "Placa"})},
      {"CancelarViagemPlanejada", "Retorno",
       textos({"Login", "Senha", "IdViagem", "Identificador", "Anomalia"})},
  };
}

// Declares one interface and binds it to the service namespace; soap tells the SOAP interface from
// the plain HTTP forms.
void Registra(const std::string& nome, const std::vector<Op>& ops, bool soap) {
  TInterfaceInfo i;
  i.Nome = nome;
  i.Unidade = kUnidadeRavex;
  // Resolved before the registry is touched, so an unknown type throws while this interface is
  // still undeclared.
  i.Operacoes = Operacoes(ops);
  TInvokableClassRegistry& r = InvRegistry();
  // The declaration comes first because the calls after it refer to the interface by name alone.
  r.DeclareInterface(std::move(i));
  r.RegisterInterface(nome, NamespaceRavex(), "utf-8");
  if (!soap) return;
  // The placeholder stands for the operation called, so ImportarViagem gets the namespace followed
  // by "/ImportarViagem" as its action.
  r.RegisterDefaultSOAPAction(nome, NamespaceRavex() + "/%operationName%");
  // Marks the interface as document style rather than RPC style.
  r.RegisterInvokeOptions(nome, ioDocument);
}

}  // namespace

// The setting must be a bare host, as NamespaceRavex adds the scheme before it and the path after
// it.
std::string HostServicoRavex() { return VORTA_RAVEX_HOST; }

// Address and namespace are one value, so changing the host also changes the qualified name of
// every type and the SOAP actions.
std::string NamespaceRavex() { return "http://" + HostServicoRavex() + "/sivirafull/Service.asmx"; }

// Freed with the library at unload; the SOAP registries point into it until then.
const TSoapCatalogo& CatalogoRavex() {
  // Built on the first call, under the language's guard for local statics; if loading throws, the
  // next call tries again.
  static const std::unique_ptr<const TSoapCatalogo> catalogo = [] {
    // Both texts are static and finish construction before the catalogue does, so they are
    // destroyed after it and stay valid for its whole life.
    static const std::string tipos = ComNamespace(kTiposViagemRavex);
    static const std::string mensagens = ComNamespace(kMensagensRavex);
    auto c = std::make_unique<TSoapCatalogo>();
    c->Carrega({tipos, mensagens});
    return c;
  }();
  return *catalogo;
}

// Concurrent callers wait until the first has finished. An exception leaves the flag unset, so the
// next call runs the whole block again.
void RegistraWSIntegracaoRavex() {
  static std::once_flag uma;
  std::call_once(uma, [] {
    // The interfaces can precede the message types because Resolve reads the catalogue, not the
    // class registry filled by the loop below.
    Registra(SiviraFullWebServiceSoap::kInterface, OperacoesSoap(), true);
    Registra(kSiviraFullWebServiceHttpGet, OperacoesHttp(), false);
    Registra(kSiviraFullWebServiceHttpPost, OperacoesHttp(), false);
    for (const TSoapCatalogo::Declaracao& d : CatalogoRavex().Declaracoes()) {
      // Contracts are created as objects and need class, element and item name entries; the other
      // declarations, the arrays, need only their type information.
      if (d.Tipo->categoria == C::Contrato) {
        TSoapCatalogo::RegistraClasse(d);
        TSoapCatalogo::RegistraElemento(d);
        TSoapCatalogo::RegistraNomesItens(d);
      } else {
        TSoapCatalogo::RegistraInfo(d);
      }
    }
  });
}

// Registers first, since the lookup reads the class registry and may be the first use of the unit.
// The caller owns the new object.
std::unique_ptr<TRemotable> NovaMensagemRavex(std::string_view Classe) {
  RegistraWSIntegracaoRavex();
  // Only contracts pass: an array name such as "ArrayOfTable1" ends in the exception, just like an
  // unknown one.
  if (const TSoapTipo* t = RemClassRegistry().Classe(kUnidadeRavex, Classe);
      t && t->categoria == C::Contrato)
    return std::make_unique<TRemotable>(*t);
  throw Exception("A unidade WSIntegracaoRavex não declara a classe " + std::string(Classe));
}

// The three values follow the declared order Login, Senha, Viagem.
std::unique_ptr<TRemotable> SiviraFullWebServiceSoap::ImportarViagem(const std::string& Login,
                                                                     const std::string& Senha,
                                                                     const TRemotable& Viagem) {
  return Chama("ImportarViagem",
               {TSoapValor::Texto(Login), TSoapValor::Texto(Senha), TSoapValor::Objeto(Viagem)});
}

// Both strings and the number go out in the order of the operation table; swapping Identificador
// and Cnpj would still compile, as both are text.
std::unique_ptr<TRemotable> SiviraFullWebServiceSoap::CancelarViagem(
    const std::string& Login, const std::string& Senha, int IdViagem,
    const std::string& Identificador, const std::string& Cnpj, const std::string& Anomalia) {
  return Chama("CancelarViagem", {TSoapValor::Texto(Login), TSoapValor::Texto(Senha),
                                  TSoapValor::Inteiro(IdViagem), TSoapValor::Texto(Identificador),
                                  TSoapValor::Texto(Cnpj), TSoapValor::Texto(Anomalia)});
}

// The six values match the shared devolucoes list, the two flags before the hours.
std::vector<TSoapValor> SiviraFullWebServiceSoap::RetornarViagemDevolucao(
    const std::string& Login, const std::string& Senha, const std::string& CNPJEmissor,
    bool viagemFechadas, bool viagensCanceladas, int periodoHoras) {
  return ChamaLista("RetornarViagemDevolucao",
                    {TSoapValor::Texto(Login), TSoapValor::Texto(Senha),
                     TSoapValor::Texto(CNPJEmissor), TSoapValor::Booleano(viagemFechadas),
                     TSoapValor::Booleano(viagensCanceladas), TSoapValor::Inteiro(periodoHoras)});
}

// Takes the same six values as RetornarViagemDevolucao; a change to their shared parameter list
// must be made in both calls.
std::vector<TSoapValor> SiviraFullWebServiceSoap::RetornarAnomalias(
    const std::string& Login, const std::string& Senha, const std::string& CNPJEmissor,
    bool viagemFechadas, bool viagensCanceladas, int periodoHoras) {
  return ChamaLista("RetornarAnomalias",
                    {TSoapValor::Texto(Login), TSoapValor::Texto(Senha),
                     TSoapValor::Texto(CNPJEmissor), TSoapValor::Booleano(viagemFechadas),
                     TSoapValor::Booleano(viagensCanceladas), TSoapValor::Inteiro(periodoHoras)});
}

// Five values, without viagensCanceladas: an extra flag here would push periodoHoras out of its
// position.
std::vector<TSoapValor> SiviraFullWebServiceSoap::RetornarNFsEntregues(
    const std::string& Login, const std::string& Senha, const std::string& CNPJEmissor,
    bool viagemFechadas, int periodoHoras) {
  return ChamaLista(
      "RetornarNFsEntregues",
      {TSoapValor::Texto(Login), TSoapValor::Texto(Senha), TSoapValor::Texto(CNPJEmissor),
       TSoapValor::Booleano(viagemFechadas), TSoapValor::Inteiro(periodoHoras)});
}

// TipoRetorno is text in this query, unlike the int field of the same name in Anomalia and
// RetornoDevolucao.
std::vector<TSoapValor> SiviraFullWebServiceSoap::ConsultaIndicadores(
    const std::string& Login, const std::string& Senha, int IdUnidade,
    const std::string& TipoRetorno, const std::string& CNPJTransportadora,
    const TXSDateTime& InicioPeriodo, const TXSDateTime& FimPeriodo) {
  return ChamaLista(
      "ConsultaIndicadores",
      {TSoapValor::Texto(Login), TSoapValor::Texto(Senha), TSoapValor::Inteiro(IdUnidade),
       TSoapValor::Texto(TipoRetorno), TSoapValor::Texto(CNPJTransportadora),
       TSoapValor::DataHora(InicioPeriodo), TSoapValor::DataHora(FimPeriodo)});
}

// Registration comes before binding, which finds the interface by its name.
std::unique_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(
    bool UseWSDL, const std::string& Addr, std::unique_ptr<THTTPRIO>&& HTTPRIO) {
  RegistraWSIntegracaoRavex();
  // In order: interface, default address, service, port and default description address.
  const TFabricaSoap fabrica{SiviraFullWebServiceSoap::kInterface, NamespaceRavex(),
                             "SiviraFullWebService", "SiviraFullWebServiceSoap12",
                             NamespaceRavex() + "?WSDL"};
  // HTTPRIO has a name and so counts as an lvalue; std::move passes on the caller's own pointer,
  // which lets a failed cast leave the client with its owner.
  return VinculaCliente<SiviraFullWebServiceSoap>(fabrica, UseWSDL, Addr, std::move(HTTPRIO));
}

}  // namespace vorta
