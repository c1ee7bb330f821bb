#pragma once
// The followers of a shipment outside the fiscal flow, as the e-Doc console
// tells them after its notes are sent or cancelled: the carrier's e-mail
// with the shipment's notes (queued as notifications), the trip sent to the
// monitoring platform (as a trip XML, or as a trip integration), the trip's
// cancellation, and the shipment's traceability XML. The console's side is
// here (which shipments qualify, in which order, what is logged; methods
// of TF_eDoc); the services themselves belong to the service integrations.
// ServicosViagem() starts with the trip-monitoring screen of the
// integrations and the route and delivery service's trip send and
// cancellation; a service not installed stops with "not available",
// reported per shipment like any failure of the service.
#include <functional>
#include <memory>
#include <string>

namespace vorta {

class TComponent;
class TF_IntegracaoMonitoramentoViagens;

// What the trip-monitoring service answers a trip or a cancellation.
struct TResultadoViagem {
  std::string xmlEnvio, xmlRetorno, mensagem;
  int codigo = -1;  // below 1: failure
};

// The trip-monitoring screen, driven without being shown.
class TIntegracaoMonitoramentoViagens {
 public:
  virtual ~TIntegracaoMonitoramentoViagens() = default;
  int vCodigoEmpresa = 0;
  double vSequencialRomaneio = 0;
  bool vViagemFaturada = false;
  std::string memoRetorno;
  virtual void FormShow() = 0;
  virtual void btn_EnviaClick() = 0;
};

struct TServicosViagem {
  // company, shipment, record flag
  std::function<TResultadoViagem(int, double, bool)> EnviaViagemRavex;
  // trip protocol, shipment, reason, record flag, company
  std::function<TResultadoViagem(const std::string&, double, const std::string&, bool, int)>
      CancelaViagemRavex;
  // record flag, shipment, company; the XML sent
  std::function<std::string(bool, double, int)> EnviaRomaneioSafeTrace;
  std::function<std::unique_ptr<TIntegracaoMonitoramentoViagens>(TComponent* dono)>
      CriaIntegracaoMonitoramentoViagens;
};

TServicosViagem& ServicosViagem();

// Sends the screen's progress lines to the e-Doc console's log while the
// console is visible, whoever opened the screen.
void LigaAoConsoleEdoc(TF_IntegracaoMonitoramentoViagens& Tela);

}  // namespace vorta
