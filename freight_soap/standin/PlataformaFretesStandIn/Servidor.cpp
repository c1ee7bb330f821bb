// The stand-in's server: the services' addresses, what a WCF service
// refuses before an operation runs (the content type, a body it cannot read,
// an unknown action), the token, the scripted answers and the calls kept.
#include <ctime>
#include <thread>

#include "freight_soap/ClientesFretes.h"
#include "freight_soap/standin/PlataformaFretesStandIn/Comum.h"
#include "platform/net/SoapRegistros.h"

namespace vorta {

PlataformaFretesStandIn::Comportamento PlataformaFretesStandIn::Codigo(int codigo,
                                                                       std::string mensagem) {
  return {Comportamento::Tipo::Codigo, codigo, std::move(mensagem), {}};
}
PlataformaFretesStandIn::Comportamento PlataformaFretesStandIn::Falha(std::string texto) {
  return {Comportamento::Tipo::Falha, 0, std::move(texto), {}};
}
PlataformaFretesStandIn::Comportamento PlataformaFretesStandIn::Corpo(std::string texto) {
  return {Comportamento::Tipo::Corpo, 0, std::move(texto), {}};
}
PlataformaFretesStandIn::Comportamento PlataformaFretesStandIn::SemObjeto() {
  return {Comportamento::Tipo::SemObjeto, 0, {}, {}};
}
PlataformaFretesStandIn::Comportamento PlataformaFretesStandIn::Atraso(
    std::chrono::milliseconds espera) {
  return {Comportamento::Tipo::Atraso, 0, {}, espera};
}

PlataformaFretesStandIn::PlataformaFretesStandIn() : PlataformaFretesStandIn(Opcoes{}) {}

PlataformaFretesStandIn::PlataformaFretesStandIn(Opcoes opcoes) : e_(std::make_unique<Estado>()) {
  RegistraClientesFretes();
  e_->opcoes = std::move(opcoes);
  Estado* e = e_.get();
  e_->servidor = std::make_unique<ServidorSoapTeste>(
      ServidorSoapTeste::RespostaCompleta(
          [e](const ServidorSoapTeste::Requisicao& r) { return e->Atende(r); }),
      e_->opcoes.Porta);
}

PlataformaFretesStandIn::~PlataformaFretesStandIn() { e_->servidor.reset(); }

int PlataformaFretesStandIn::Porta() const { return e_->servidor->Porta(); }

std::string PlataformaFretesStandIn::Url() const { return e_->servidor->Url() + "/VEZ.WebService"; }

void PlataformaFretesStandIn::Programa(const std::string& operacao, Comportamento c) {
  std::lock_guard l(e_->m);
  e_->programados[operacao].push_back(std::move(c));
}

void PlataformaFretesStandIn::Cancelamento(DesfechoCancelamento desfecho,
                                           std::string motivoRejeicao) {
  std::lock_guard l(e_->m);
  e_->desfecho = desfecho;
  e_->motivoRejeicao = std::move(motivoRejeicao);
}

void PlataformaFretesStandIn::EmiteDocumentos(bool emite) {
  std::lock_guard l(e_->m);
  e_->emite = emite;
}

std::vector<PlataformaFretesStandIn::Requisicao> PlataformaFretesStandIn::Requisicoes() const {
  std::lock_guard l(e_->m);
  return e_->requisicoes;
}

std::vector<PlataformaFretesStandIn::Requisicao> PlataformaFretesStandIn::Requisicoes(
    const std::string& operacao) const {
  std::lock_guard l(e_->m);
  std::vector<Requisicao> r;
  for (const Requisicao& q : e_->requisicoes)
    if (q.Operacao == operacao) r.push_back(q);
  return r;
}

std::vector<PlataformaFretesStandIn::Carga> PlataformaFretesStandIn::Cargas() const {
  std::lock_guard l(e_->m);
  return e_->cargas;
}

std::shared_ptr<const PlataformaFretesStandIn::Memoria> PlataformaFretesStandIn::Lembra() const {
  std::lock_guard l(e_->m);
  return std::make_shared<const Memoria>(static_cast<const Memoria&>(*e_));
}

void PlataformaFretesStandIn::Restaura(const Memoria& memoria) {
  std::lock_guard l(e_->m);
  static_cast<Memoria&>(*e_) = memoria;
}

std::string PlataformaFretesStandIn::Estado::Agora() const {
  if (!opcoes.Emissao.empty()) return opcoes.Emissao;
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%d/%m/%Y %H:%M:%S", &tm);
  return buf;
}

namespace {

ServidorSoapTeste::RespostaHttp Http(int status, std::string tipo, std::string corpo) {
  ServidorSoapTeste::RespostaHttp h;
  h.Status = status;
  h.ContentType = std::move(tipo);
  h.Corpo = std::move(corpo);
  return h;
}

ServidorSoapTeste::RespostaHttp RespostaFalha(const std::string& codigo, const std::string& texto) {
  return Http(500, "text/xml; charset=utf-8", TSoapEnvelope::Falha(codigo, texto));
}

}  // namespace

ServidorSoapTeste::RespostaHttp PlataformaFretesStandIn::Estado::Atende(
    const ServidorSoapTeste::Requisicao& r) {
  Requisicao registro;
  registro.SoapAction = r.SoapAction;
  registro.ContentType = r.Cabecalho("Content-Type");
  registro.Corpo = r.Corpo;
  const std::string prefixo = "/VEZ.WebService/";
  std::string servico;
  if (r.Caminho.rfind(prefixo, 0) == 0 && r.Caminho.size() > prefixo.size() + 4 &&
      r.Caminho.substr(r.Caminho.size() - 4) == ".svc")
    servico = r.Caminho.substr(prefixo.size(), r.Caminho.size() - prefixo.size() - 4);
  registro.Servico = servico;
  auto guarda = [this, &registro](ServidorSoapTeste::RespostaHttp h) {
    registro.Resposta = h.Corpo;
    std::lock_guard l(m);
    requisicoes.push_back(registro);
    return h;
  };
  const TInterfaceInfo* info = servico.empty() ? nullptr : InvRegistry().Interface("I" + servico);
  if (!info) return guarda(Http(404, "text/html", "<html><body>Not Found</body></html>"));
  if (r.Metodo != "POST") return guarda(Http(405, "text/html", "<html>Method Not Allowed</html>"));
  if (registro.ContentType.rfind("text/xml", 0) != 0)
    return guarda(Http(415, "text/plain",
                       "Cannot process the message because the content type '" +
                           registro.ContentType +
                           "' was not the expected type 'text/xml; charset=utf-8'."));
  TSoapEnvelope::Chamada chamada;
  try {
    chamada = TSoapEnvelope::LeRequisicao(*info, r.Corpo);
  } catch (const std::exception& e) {
    return guarda(RespostaFalha("a:DeserializationFailed",
                                std::string("The formatter threw an exception while trying to "
                                            "deserialize the message: ") +
                                    e.what()));
  }
  const TMethodInfo& op = *chamada.Operacao;
  registro.Operacao = op.Nome;
  if (r.SoapAction != "\"" + info->Acao(op) + "\"")
    return guarda(
        RespostaFalha("a:ActionNotSupported",
                      "The message with Action '" + r.SoapAction +
                          "' cannot be processed at the receiver, due to a ContractFilter "
                          "mismatch at the EndpointDispatcher."));

  TRemotable resultado(*op.Resultado);
  std::string token;
  for (const auto& [nome, texto] : chamada.Cabecalhos)
    if (nome == "Token") token = texto;
  Comportamento c{Comportamento::Tipo::Atraso, 0, {}, {}};
  bool programado = false;
  {
    std::lock_guard l(m);
    auto it = programados.find(op.Nome);
    if (it != programados.end() && !it->second.empty()) {
      c = it->second.front();
      it->second.pop_front();
      programado = true;
    }
  }
  if (programado) {
    switch (c.tipo) {
      case Comportamento::Tipo::Falha:
        return guarda(RespostaFalha("s:Client", c.Texto));
      case Comportamento::Tipo::Corpo:
        return guarda(Http(200, "text/xml; charset=utf-8", c.Texto));
      case Comportamento::Tipo::Codigo:
        resultado.SetInteiro("CodigoMensagem", c.Codigo);
        resultado.SetTexto("Mensagem", c.Texto);
        resultado.SetTexto("DataRetorno", Agora());
        resultado.SetBooleano("Status", false);
        return guarda(
            Http(200, "text/xml; charset=utf-8", TSoapEnvelope::RespostaDe(*info, op, resultado)));
      case Comportamento::Tipo::Atraso:
        std::this_thread::sleep_for(c.Espera);
        break;
      case Comportamento::Tipo::SemObjeto:
        break;
    }
  }
  resultado.SetTexto("DataRetorno", Agora());
  if (token != opcoes.Token) {
    resultado.SetInteiro("CodigoMensagem", 401);
    resultado.SetTexto("Mensagem", "Token de acesso inválido.");
    resultado.SetBooleano("Status", false);
  } else {
    try {
      std::lock_guard l(m);
      Opera(op, chamada.Argumentos, resultado);
    } catch (const std::exception& e) {
      return guarda(RespostaFalha("s:Server", e.what()));
    }
  }
  if (programado && c.tipo == Comportamento::Tipo::SemObjeto) resultado.SetNulo("Objeto");
  return guarda(
      Http(200, "text/xml; charset=utf-8", TSoapEnvelope::RespostaDe(*info, op, resultado)));
}

}  // namespace vorta
