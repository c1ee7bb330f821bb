#pragma once
// "Consulta Cliente Sefaz": the check, before a shipment is invoiced or
// loaded, of every client of its orders at the state taxpayer registry.
// Clients the registry reports as not enabled are blocked (a blocking
// history row) and their orders marked 'B'; the caller refuses the
// operation while `bloqueado`. Two twins share this design: the invoicing
// check (TF_FaturamentoConsultaClienteSefaz) and the expedition check
// (TF_ExpedicaoNovoConsultaClienteSefaz); what differs is a virtual here.
//
// The registry is asked before anything is written for the order, and the
// writes of one order commit by themselves: no transaction is held open
// while the registry is asked. Callers must not call this inside a save
// transaction of their own.
//
//   auto f = make<TF_FaturamentoConsultaClienteSefaz>(owner);
//   f->gerenciaConsultaClienteSefaz(romaneio);
//   if (f->bloqueado) ... f->sMsg ...; if (f->qtdeNaoConsultado > 0) ...
#include <functional>
#include <string>
#include <vector>

#include "frame/C_Form5.h"

namespace vorta {

class TF_SEFAZ;
class TRichEdit;
class TProgressBar;
class TQuery;

// What an automatic registry query leaves for the client, in the caller's
// transaction: the occurrence carrying the answer (its file named after the
// CNPJ and the day), and the block when the registry says the client is not
// enabled. The order save records its own query with them.
void GravaOcorrenciaConsultaSefaz(double Cliente, const std::string& Cnpj,
                                  const std::string& Resposta, const std::string& Historico);
void GravaBloqueioConsultaSefaz(double Cliente);

class TConsultaClienteSefaz : public TF_Single_Form5 {
 public:
  TLabel* lblConsultandoRomaneio;
  TLabel* barraProgressoConsulta;  // position / maximum, as text
  TRichEdit* redtResultado;
  TF_SEFAZ* F_SEFAZ = nullptr;

  double romaneioConsulta = 0;
  bool bloqueado = false;
  std::string sMsg;
  int qtdeNaoConsultado = 0;
  int progressoMaximo = 0, progressoPosicao = 0;

  // Proves the supervisor's login for the release; by default the frame's
  // confirmation login. The invoicing screens put their shipping login here.
  std::function<bool()> LoginSupervisor;

  // Shows the form (which runs the check) when some order of the shipment
  // has a category that asks for it; otherwise nothing is blocked.
  void gerenciaConsultaClienteSefaz(double romaneio);
  void executaConsultaSefaz();
  // The supervisor release of a shipment whose clients were not queried.
  bool validarPedidosSemConsulta();

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormActivate(TObject* Sender) override;

  // What a caller does with the outcome: refuses while a client is blocked
  // and asks for the supervisor's release when clients were not queried.
  // False when the operation must stop.
  bool LiberaOperacao(double romaneio);
  // The same over orders about to go on shipment `romaneio`, which may not
  // exist yet: a save asks it before its transaction writes them.
  bool LiberaPedidos(double romaneio, const std::vector<double>& pedidos);

 protected:
  explicit TConsultaClienteSefaz(TComponent* owner);
  // The orders to check (parameter ROMANEIO).
  virtual const char* SqlPedidos() const = 0;
  // One order about to go on a shipment (parameters PEDIDO and ROMANEIO);
  // only the checks a save asks before writing have it.
  virtual const char* SqlPedido() const { return nullptr; }
  virtual const char* SqlSituacaoPedido() const = 0;
  virtual std::string DesfechoPessoaFisica() const = 0;
  virtual std::string DesfechoNaoConsultado(int resultado) const = 0;
  virtual std::string PerguntaLiberacao() const = 0;

 private:
  void consultarClientesRomaneio();
  bool desfechoConsulta(double romaneio);
  void gravarOcorrenciaCliente(double cliente, const std::string& cnpj, const std::string& resposta,
                               const std::string& historico);
  void gravarBloqueioCliente(double cliente);
  void atualizarSituacaoPedido(double pedido, const std::string& situacao);
  void Linha(const std::string& texto, TColor cor);

  // Set while orders not yet on the shipment are checked.
  std::vector<double> pedidosConsulta_;
};

}  // namespace vorta
