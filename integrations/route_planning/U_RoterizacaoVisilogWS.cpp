#include "integrations/route_planning/U_RoterizacaoVisilogWS.h"

#include <initializer_list>
#include <mutex>

#include "platform/net/SoapRegistros.h"

#ifndef VORTA_VISILOG_NAMESPACE
#error "VORTA_VISILOG_NAMESPACE: the route-planning service's namespace is a build setting"
#endif

namespace vorta {

namespace {

TMethodInfo Operacao(const char* nome, std::initializer_list<const char*> parametros) {
  const TSoapTipo& texto = TSoapTipo::Basico(TSoapTipo::Categoria::Texto);
  TMethodInfo op;
  op.Nome = nome;
  op.Resultado = &texto;
  for (const char* p : parametros) {
    TParamInfo i;
    i.Nome = p;
    i.Tipo = &texto;
    op.Parametros.push_back(std::move(i));
  }
  return op;
}

std::vector<TSoapValor> Textos(std::initializer_list<std::string> valores) {
  std::vector<TSoapValor> r;
  for (const std::string& v : valores) r.push_back(TSoapValor::Texto(v));
  return r;
}

}  // namespace

std::string NamespaceVisilog() { return VORTA_VISILOG_NAMESPACE; }

void RegistraRoterizacaoVisilogWS() {
  static std::once_flag uma;
  std::call_once(uma, [] {
    const char* nome = VisiLog_Rotas_PRO_WSSoap::kInterface;
    TInterfaceInfo i;
    i.Nome = nome;
    i.Unidade = "U_RoterizacaoVisilogWS";
    i.Operacoes = {
        Operacao("getRotas", {"SeacAut", "Lote", "status", "codRota", "date"}),
        Operacao("deletePedidosLote", {"SeacAut", "Lote", "Justificativa"}),
        Operacao("getRotasPer", {"SeacAut", "Lote", "status", "codRota", "dateI", "dateF"}),
    };
    TInvokableClassRegistry& r = InvRegistry();
    r.DeclareInterface(std::move(i));
    r.RegisterInterface(nome, NamespaceVisilog(), "utf-8");
    r.RegisterDefaultSOAPAction(nome, NamespaceVisilog() + "%operationName%");
    r.RegisterInvokeOptions(nome, ioDocument);
  });
}

std::string VisiLog_Rotas_PRO_WSSoap::getRotas(const std::string& SeacAut, const std::string& Lote,
                                               const std::string& status,
                                               const std::string& codRota,
                                               const std::string& date) {
  return ChamaValor("getRotas", Textos({SeacAut, Lote, status, codRota, date})).AsTexto();
}

std::string VisiLog_Rotas_PRO_WSSoap::deletePedidosLote(const std::string& SeacAut,
                                                        const std::string& Lote,
                                                        const std::string& Justificativa) {
  return ChamaValor("deletePedidosLote", Textos({SeacAut, Lote, Justificativa})).AsTexto();
}

std::string VisiLog_Rotas_PRO_WSSoap::getRotasPer(
    const std::string& SeacAut, const std::string& Lote, const std::string& status,
    const std::string& codRota, const std::string& dateI, const std::string& dateF) {
  return ChamaValor("getRotasPer", Textos({SeacAut, Lote, status, codRota, dateI, dateF}))
      .AsTexto();
}

}  // namespace vorta
