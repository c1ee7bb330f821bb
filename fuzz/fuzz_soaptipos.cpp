// The typed SOAP bindings of the route and delivery service, the
// traceability service, the freight-payment service and the route-planning
// service, each given the peer's answer: the first byte chooses the
// operation, the rest is the HTTP body the service answers (status 200, or
// 500 with the high bit, as a fault travels). Whatever comes, the binding
// gives its typed answer, every member of which is read here, or raises
// vorta::Exception - no other exception, crash, hang or sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "integrations/freight_payment/WS_PamCard.h"
#include "integrations/route_planning/U_RoterizacaoVisilogWS.h"
#include "integrations/route_service/WSIntegracaoRavex.h"
#include "integrations/traceability/WSIntegracaoSafeTrace.h"
#include "platform/core/Exceptions.h"
#include "platform/net/Http.h"
#include "platform/net/SoapCliente.h"

namespace {

// One body shared by the entry point, which writes it, and the transport, which reads it. The
// reference goes to a function-local static, so an assignment through it is what the next request
// answers.
std::string& Resposta() {
  static std::string r;
  return r;
}
// Kept the same way as the body, and it must be set before a binding is called, since the
// transport reads it at each request.
int& Estado() {
  static int e = 200;
  return e;
}

// Every member of an answer, as its reader would take it.
size_t Percorre(const vorta::TSoapValor& v, int fundo = 0);

// The position in Membros is also the index that Especificado and Valor take, so members the
// answer left out are skipped without being read. The depth passes through unchanged; the overload
// for a value is the one that raises it.
size_t Percorre(const vorta::TRemotable& r, int fundo) {
  size_t n = 0;
  const auto& membros = r.Tipo().Membros;
  for (size_t i = 0; i < membros.size(); ++i)
    if (r.Especificado(static_cast<int>(i))) n += Percorre(r.Valor(static_cast<int>(i)), fundo);
  return n;
}

// Adds the text's length to what the value's object and its items hold. Each step into an object
// or an item costs one level.
size_t Percorre(const vorta::TSoapValor& v, int fundo) {
  // Stops values that nest very deep or lead back to themselves: level 64 is still read, level 65
  // counts as 0.
  if (fundo > 64) return 0;
  size_t n = v.AsTexto().size();
  if (const vorta::TRemotable* o = v.AsObjeto()) n += Percorre(*o, fundo + 1);
  for (const vorta::TSoapValor& item : v.Itens()) n += Percorre(item, fundo + 1);
  return n;
}

// Each value of the list starts again at depth 0, by the default argument.
size_t Percorre(const std::vector<vorta::TSoapValor>& lista) {
  size_t n = 0;
  for (const vorta::TSoapValor& v : lista) n += Percorre(v);
  return n;
}

void Inicia() {
  vorta::RegistraWS_PamCard();
  vorta::RegistraRoterizacaoVisilogWS();
  vorta::RegistraWSIntegracaoRavex();
  // The lambda captures nothing and reads the two statics when called, so setting it once serves
  // every input. No request leaves the process, whatever the URL.
  vorta::SetHttpTransport([](const vorta::HttpRequest&) {
    vorta::HttpResponse r;
    r.Status = Estado();
    r.Body = Resposta();
    return r;
  });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Inicia();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Estado() = data[0] & 0x80 ? 500 : 200;
  Resposta().assign(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string url = "http://127.0.0.1:9/servico";
  // Volatile keeps the compiler from dropping the stores, and so the sums read from the answers.
  volatile size_t lidos = 0;
  try {
    // The status bit is masked off, so it does not change the operation: 0x83 gives 3,
    // getRotasPer, answered with status 500.
    switch ((data[0] & 0x7F) % 10) {
      case 0: {
        // Declared before the binding that takes it, so it is destroyed after it.
        vorta::THTTPRIO rio;
        rio.Vincula(vorta::WSTransacional::kInterface);
        rio.SetURL(url);
        vorta::WSTransacional ws(rio, nullptr);
        auto pedido = vorta::NovaMensagemPamCard("requestTO");
        pedido->SetTexto("context", "FindCard");
        const std::string id = "77";
        pedido->AdicionaItem("fields",
                             vorta::TSoapValor::Objeto(*vorta::CampoPamCard("viagem.id", &id)));
        lidos = Percorre(ws.execute(*pedido));
        break;
      }
      case 1:
      case 2:
      case 3: {
        vorta::THTTPRIO rio;
        rio.Vincula(vorta::VisiLog_Rotas_PRO_WSSoap::kInterface);
        rio.SetURL(url);
        vorta::VisiLog_Rotas_PRO_WSSoap ws(rio, nullptr);
        // Must stay the same expression as the switch's, or the call made no longer matches the
        // case.
        const int op = (data[0] & 0x7F) % 10;
        lidos = (op == 1   ? ws.getRotas("chave", "L1", "A", "", "2024-03-15")
                 : op == 2 ? ws.deletePedidosLote("chave", "L1", "CANCELADO")
                           : ws.getRotasPer("chave", "L1", "A", "", "2024-03-01", "2024-03-15"))
                    .size();
        break;
      }
      case 4: {
        auto ws = vorta::GetSiviraFullWebServiceSoap(false, url);
        auto viagem = vorta::NovaMensagemRavex("Viagem");
        viagem->SetTexto("Identificador", "601");
        auto r = ws->ImportarViagem("login", "senha", *viagem);
        // A null answer is skipped. The depth is written out because the object overload has no
        // default for it.
        if (r) lidos = Percorre(*r, 0);
        break;
      }
      case 5: {
        auto ws = vorta::GetSiviraFullWebServiceSoap(false, url);
        auto r = ws->CancelarViagem("login", "senha", 1001, "601", "11222333000181", "");
        if (r) lidos = Percorre(*r, 0);
        break;
      }
      case 6: {
        auto ws = vorta::GetSiviraFullWebServiceSoap(false, url);
        lidos = Percorre(ws->RetornarViagemDevolucao("login", "senha", "11222333000181", true,
                                                     false, 24));
        break;
      }
      case 7: {
        auto ws = vorta::GetSiviraFullWebServiceSoap(false, url);
        // Two requests from one input: both get the same body, since the transport does not move
        // on between calls.
        lidos = Percorre(ws->RetornarAnomalias("login", "senha", "11222333000181", true, true, 24)) +
                Percorre(ws->RetornarNFsEntregues("login", "senha", "11222333000181", true, 24));
        break;
      }
      case 8: {
        auto ws = vorta::GetSiviraFullWebServiceSoap(false, url);
        vorta::TXSDateTime inicio, fim;
        lidos = Percorre(ws->ConsultaIndicadores("login", "senha", 1, "T", "11222333000181",
                                                 inicio, fim));
        break;
      }
      // Only 9 gets here. A load with a single order is written as XML and sent, and the size of
      // what comes back is counted.
      default: {
        vorta::romaneio r;
        r.pedidos.emplace_back();
        r.pedidos.back().numeroPedido = "7001";
        std::string documento;
        vorta::AdicionaObjetoXML(documento, r);
        lidos = vorta::ChamaLeitorCarnes(url, documento, "1", "senha").size();
        break;
      }
    }
  } catch (const vorta::Exception&) {
  }
  (void)lidos;
  return 0;
}
