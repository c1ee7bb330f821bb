// obterMonitoramento: a new monitoring request for a property, or the state
// of a request already made and, once it is answered, its monitoring. It
// never raises: what went wrong comes back in the result, and is shown when
// the caller asks for messages.
#include "livestock/purchasing/U_NicePlanetAPI.h"
#include "livestock/purchasing/U_NicePlanetAPI/Json.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

using niceplanet::Json;

constexpr const char* kSucessoMonitoramento = "Operação realizada com sucesso!";

// Turns the request's state code into the text shown for it; an unknown code gives an empty text.
// The monitoring has its own code table below, where the same digits mean other things.
std::string DescricaoSolicitacao(const std::string& codigo) {
  if (codigo == "0") return "Em Aberto";
  if (codigo == "1") return "Em Análise";
  if (codigo == "2") return "Respondida";
  if (codigo == "3") return "Dados Insuficientes";
  return {};
}

std::string DescricaoMonitoramento(const std::string& codigo) {
  if (codigo == "0") return "Em Aberto";
  if (codigo == "1") return "Liberado";
  if (codigo == "2") return "Alerta";
  if (codigo == "3") return "Bloqueado";
  return {};
}

// The service says it refused with "error": true and a message.
void RecusaDoServico(const Json& resposta) {
  if (resposta.is_object() && niceplanet::Verdadeiro(resposta, "error"))
    throw Exception(niceplanet::Texto(resposta, "message"));
}

// Copies one monitoring into the result. A missing member gives an empty text or a zero date, and
// it overwrites what was there: parecer and status are replaced even if the request's own answer
// had filled parecer.
void CopiaMonitoramento(const Json& m, TMonitoramento& r) {
  using niceplanet::DataHoraMembro;
  using niceplanet::Texto;
  r.status_monitoramento = Texto(m, "situacao");
  r.parecer = Texto(m, "parecer");
  r.monitoramento = Texto(m, "id");
  r.bioma = Texto(m, "biomas");
  r.latitude = Texto(m, "latitude");
  r.longitude = Texto(m, "longitude");
  r.coordenadas_alteradas = Texto(m, "coordenadas_alteradas");
  r.tipo_monitoramento = Texto(m, "tipo_monitoramento");
  r.data_monitoramento = DataHoraMembro(m, "data_monitoramento");
  r.analista = Texto(m, "analista");
  r.anotacoes = Texto(m, "anotacoes");
  r.status = Texto(m, "status");
  r.latitudeDecimal = Texto(m, "latitudeDecimal");
  r.longitudeDecimal = Texto(m, "longitudeDecimal");
  r.id_smba = Texto(m, "id_smba");
  r.nao_teve_comercializacao = Texto(m, "nao_teve_comercializacao");
  r.data_cadastro_partida = DataHoraMembro(m, "data_cadastro_partida");
  r.user_alteracao_partida = Texto(m, "user_alteracao_partida");
  r.blockChainHash = Texto(m, "blockChainHash");
  r.analise_cartografica_complemento = Texto(m, "analise_cartografica_complemento");
  r.analise_cartografica_parecer = Texto(m, "analise_cartografica_parecer");
  // Any backslash still in the text after the JSON was parsed is taken out.
  r.pdf = StringReplace(Texto(m, "PDF"), "\\", "", true, false);
}

}  // namespace

// An empty idSolicitacao opens a new request; otherwise the state of that request is read first
// and its monitoring second. Failures along the way are thrown as exceptions to reach the one
// handler below, which fills in the result and the log record.
TMonitoramento tNicePlanetAPI::obterMonitoramento(
    const std::string& car, const std::string& unidade_origem,
    const std::string& id_ordem_compra_gado, const std::string& idSolicitacao, bool exibirMensagem,
    const std::string& prioridade, const std::string& observacao,
    const std::string& id_propriedade_rural) {
  TMonitoramento m;
  TResultado r;
  // Fixed at the start because the handler needs it too, to tell a request that was never opened
  // from one that already exists.
  const bool nova = idSolicitacao.empty();
  const std::string identificador = "Ordem Compra Gado - " + id_ordem_compra_gado;
  try {
    if (car.empty()) {
      m.status_servico = "Monitoramento Propriedade Rural - CAR não Informado";
      throw Exception(m.status_servico);
    }
    const TAutenticacao a = autenticacao(id_ordem_compra_gado, "OC");
    // A refused login comes back as an empty token, not as an exception, so it is turned into one
    // here with the request and answer kept for the log.
    if (a.token.empty()) {
      m.status_servico = a.smessage;
      r.jsonEnvio = a.jsonEnviado;
      r.jsonRetorno = a.jsonRetorno;
      throw Exception(a.smessage);
    }
    std::string resposta;
    if (nova) {
      // The ids come from the plant's tables, without a request to the service. Both the
      // property's and the rancher's are needed to open a request, and each one missing has its
      // own message.
      const TPropriedade p = listarPropriedadeOffline(id_ordem_compra_gado, id_propriedade_rural);
      if (p.idPropriedade.empty()) {
        m.status_servico = p.status;
        throw Exception(p.status);
      }
      if (p.pecuarista.idPecuarista.empty()) {
        m.status_servico = "Vínculo não localizado para a propriedade CAR " + car;
        throw Exception(m.status_servico);
      }
      buscarRecurso("solicitacao");
      r.jsonEnvio = Json{
          {"pecuarista", p.pecuarista.idPecuarista},
          {"propriedade", p.idPropriedade},
          {"unidade_origem", unidade_origem},
          {"prioridade", prioridade},
          {"observacoes",
           observacao}}.dump();
      requisicaoJson(FServicoHost, r.jsonEnvio, resposta, tMetodo::POST, a.token);
      r.jsonRetorno = resposta;
      const Json j = niceplanet::Le(resposta);
      if (niceplanet::Verdadeiro(j, "error")) {
        m.smessage = niceplanet::Texto(j, "message");
        throw Exception(m.smessage);
      }
      m.status_solicitacao = niceplanet::Texto(j, "status_solicitacao");
      // The service's id for the new request; passing it back as idSolicitacao in a later call is
      // how its state is read.
      m.idSolicitacao = niceplanet::Texto(j, "insert_id");
      m.data_solicitacao = niceplanet::DataHora(niceplanet::Texto(j, "data_solicitacao"));
      m.data_conclusao = niceplanet::DataHora(niceplanet::Texto(j, "data_conclusao"));
      m.status_servico = niceplanet::Texto(j, "status");
    } else {
      buscarRecurso("solicitacao_consulta");
      r.jsonEnvio = "idSolicitacao: " + idSolicitacao;
      requisicaoJson(FServicoHost + "/" + idSolicitacao, "", resposta, tMetodo::GET, a.token);
      r.jsonRetorno = resposta;
      const Json consulta = niceplanet::Le(resposta);
      RecusaDoServico(consulta);
      const Json& s = niceplanet::Primeiro(consulta);
      m.status_servico = niceplanet::Texto(s, "status");
      m.status_solicitacao = niceplanet::Texto(s, "status_solicitacao");
      m.parecer = niceplanet::Texto(s, "parecer");
      m.data_conclusao = niceplanet::DataHora(niceplanet::Texto(s, "data_conclusao"));
      m.idSolicitacao = idSolicitacao;
      // This branch makes two calls, and r will hold the second. The first is logged now, before
      // buscarRecurso changes FServicoIdRecurso and the next answer replaces resposta.
      if (FServicoIdRecurso != 0) {
        TResultado c;
        c.jsonEnvio = r.jsonEnvio;
        c.jsonRetorno = resposta;
        c.situacaoIntegracao = "Executada";
        c.mensagemRetorno = kSucessoMonitoramento;
        gravarLog("idSolicitacao: " + idSolicitacao, identificador, c, FServicoIdRecurso);
      }
      buscarRecurso("monitoramento");
      requisicaoJson(FServicoHost + "/" + idSolicitacao, "", resposta, tMetodo::GET, a.token);
      r.jsonRetorno = resposta;
      const Json monitoramentos = niceplanet::Le(resposta);
      RecusaDoServico(monitoramentos);
      // An empty list or a null means there is no monitoring. If the request was closed with code
      // "3" and the service gave its opinion, that opinion becomes the message; otherwise a
      // general one is used.
      if (!monitoramentos.is_object() && niceplanet::Primeiro(monitoramentos).is_null()) {
        m.status_monitoramento = "0";
        throw Exception(m.status_solicitacao == "3" && !m.parecer.empty()
                            ? m.parecer
                            : std::string("Monitoramento não localizado!"));
      }
      CopiaMonitoramento(niceplanet::Primeiro(monitoramentos), m);
      m.status_monitoramento_descricao = DescricaoMonitoramento(m.status_monitoramento);
    }
    // A request without a state counts as open: "0", described as "Em Aberto".
    if (m.status_solicitacao.empty()) m.status_solicitacao = "0";
    m.status_solicitacao_descricao = DescricaoSolicitacao(m.status_solicitacao);
    r.mensagemRetorno = kSucessoMonitoramento;
    r.situacaoIntegracao = "Executada";
  } catch (const std::exception& e) {
    // Every failure inside the try ends here, and its text goes to the service status, the message
    // and the log alike. A new request is marked "3"; for an existing one the state already read
    // is kept, so a failure while reading the monitoring does not hide it.
    const std::string texto = e.what();
    m.status_servico = texto;
    m.smessage = texto;
    m.status_monitoramento = "0";
    if (nova) m.status_solicitacao = "3";
    r.situacaoIntegracao = "Falha";
    r.mensagemRetorno = texto;
  }
  // The resource id is the one from the last successful lookup, so the entry is filed under the
  // step that was reached; 0 means none was loaded and nothing is logged. The key is the request's
  // id once it is known, else the order.
  if (FServicoIdRecurso != 0)
    gravarLog(m.idSolicitacao.empty() ? "OC " + id_ordem_compra_gado
                                      : "idSolicitacao: " + m.idSolicitacao,
              identificador, r, FServicoIdRecurso);
  // The message comes once the result and its log are complete.
  if (exibirMensagem)
    MessageDlg(r.situacaoIntegracao == "Executada" ? kSucessoMonitoramento : r.mensagemRetorno,
               r.situacaoIntegracao == "Executada" ? mtInformation : mtWarning, {mbOK});
  return m;
}

}  // namespace vorta
