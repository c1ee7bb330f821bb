/*
 * Plays the boleto service over HTTP for the tests: it registers boletos, reports their situation,
 * groups them in print lots and serves a lot's PDF. A registration gives an id, a lot request
 * turns ids into a protocol, and the download turns the protocol into a document. Requests that
 * break the expected format are reported as problems on the server object, some of them while
 * still being answered normally. The maps are shared by the request handlers and the test's own
 * calls, so the mutex guards them.
 */
#include "finance/boletos/tests/PlugBoletoStandIn.h"

#include <regex>

#include "finance/boletos/U_MapeamentoDadosPlugBoleto.h"
#include "platform/core/Text.h"

namespace vorta {

using pares::Json;
using pares::Requisicao;
using pares::Resposta;

PlugBoletoStandIn::PlugBoletoStandIn() {
  // The handlers capture this object, so it must stay at the same address while the server can
  // call them.
  servidor_.Monta("/plugboleto", [this](const Requisicao& r) { return Api(r); });
  servidor_.Monta("/plugboleto-download", [this](const Requisicao& r) { return Download(r); });
}

void PlugBoletoStandIn::Recusa(const std::string& nossoNumero, const std::string& errosJson) {
  std::lock_guard<std::mutex> l(m_);
  // The text is later pasted into the answer as JSON, so it must be valid JSON itself, not a plain
  // message.
  recusas_[nossoNumero] = errosJson;
}

void PlugBoletoStandIn::Falha(const std::string& id, const std::string& motivo) {
  std::lock_guard<std::mutex> l(m_);
  // Ids are given in sequence, so a test can mark PB1 as failed before any boleto is registered.
  // Unlike a refusal, the failure is not used up by being reported.
  falhas_[id] = motivo;
}

// Restarts the ids at PB1 and drops boletos and lots. Planned refusals and failures stay, so a
// failure set for PB1 also applies to the next PB1.
void PlugBoletoStandIn::Esquece() {
  std::lock_guard<std::mutex> l(m_);
  proximo_ = 1;
  registrados_.clear();
  lotes_.clear();
}

std::map<std::string, Json> PlugBoletoStandIn::Registrados() const {
  std::lock_guard<std::mutex> l(m_);
  return registrados_;
}

// The same ids in the same order give the same bytes, so a test can compute the expected document
// and compare it with what was stored.
std::string PlugBoletoStandIn::PdfDe(const std::vector<std::string>& ids) {
  std::string t = "%PDF-1.4\n% boletos";
  for (const std::string& id : ids) t += " " + id;
  return t + "\n%%EOF\n";
}

bool PlugBoletoStandIn::ConfereCabecalhos(const Requisicao& r) {
  const std::string onde = r.Metodo + " " + r.Caminho;
  bool certo = true;
  // Does not stop at the first mismatch, so one request reports all its wrong headers.
  auto exige = [&](const char* nome, const std::string& valor) {
    if (r.Cabecalho(nome) != valor) {
      servidor_.Problema(onde + ": cabeçalho " + nome + " errado");
      certo = false;
    }
  };
  exige("Content-Type", "application/json");
  exige("cnpj-sh", kCnpjSh);
  exige("token-sh", kToken);
  exige("cnpj-cedente", kCedente);
  return certo;
}

Resposta PlugBoletoStandIn::Api(const Requisicao& r) {
  if (!ConfereCabecalhos(r)) return {401, R"({"_status":"erro","_mensagem":"não autorizado"})"};
  const std::string onde = r.Metodo + " " + r.Caminho;
  if (r.Metodo == "POST" && r.Caminho == "/plugboleto/api/v1/boletos/lote") {
    // The body is Windows-1252: read as UTF-8 an accented text would not be.
    const Json lote = Json::parse(Cp1252ToUtf8(r.Corpo), nullptr, false);
    // Parsing is told not to throw, so malformed text arrives here as a discarded value and is
    // refused like a list of the wrong size.
    if (lote.is_discarded() || !lote.is_array() || lote.size() != 1) {
      servidor_.Problema(onde + ": o corpo deve ser uma lista JSON de um boleto");
      return pares::Recusa("corpo inválido");
    }
    const Json& b = lote[0];
    std::vector<std::string> esperados;
    // The expected members come from the same mapping that the program uses, so a new field there
    // needs no change here.
    for (const TDeDadosParaJSON& c : ListaCamposBoleto()) esperados.push_back(c.NomeColunaAPI);
    std::vector<std::string> recebidos;
    for (auto it = b.begin(); it != b.end(); ++it) recebidos.push_back(it.key());
    for (size_t i = 0; i < recebidos.size(); ++i) {
      // Within the mapping the names must match by position; after it, only names that begin with
      // TituloMensagem are accepted. A mismatch is reported, yet the boleto is still registered.
      if (i < esperados.size() ? recebidos[i] != esperados[i]
                               : recebidos[i].rfind("TituloMensagem", 0) != 0)
        servidor_.Problema(onde + ": membro fora de ordem ou desconhecido: " + recebidos[i]);
      if (!b[recebidos[i]].is_string())
        servidor_.Problema(onde + ": o membro " + recebidos[i] + " deveria ser texto");
    }
    if (recebidos.size() < esperados.size()) servidor_.Problema(onde + ": faltam membros");
    const std::string valor = b.value("TituloValor", "");
    // Accepts "150,00" and "1.234,56" but not "1234,56", as thousands need their dot, nor "150,0",
    // as two decimals are required.
    if (!std::regex_match(valor, std::regex(R"(\d{1,3}(\.\d{3})*,\d{2})")))
      servidor_.Problema(onde + ": TituloValor fora do formato #.##0,00: " + valor);
    const std::string nn = b.value("TituloNossoNumero", "");
    std::lock_guard<std::mutex> l(m_);
    if (auto rec = recusas_.find(nn); rec != recusas_.end()) {
      const std::string erros = rec->second;
      // A refusal serves once: sending the same number again registers it, which lets a test cover
      // refusal followed by a retry. The HTTP status is 200 in both cases; the outcome is in the
      // body.
      recusas_.erase(rec);
      return {200, R"({"_status":"sucesso","_dados":{"_sucesso":[],"_falha":[{"_erro":{"erros":)" +
                       erros + "}}]}}"};
    }
    const std::string id = "PB" + std::to_string(proximo_++);
    registrados_[id] = b;
    return {200, R"({"_status":"sucesso","_dados":{"_sucesso":[{"idintegracao":")" + id +
                     R"(","situacao":"SALVO"}],"_falha":[]}})"};
  }
  if (r.Metodo == "GET" && r.Caminho == "/plugboleto/api/v1/boletos") {
    std::lock_guard<std::mutex> l(m_);
    Json dados = Json::array();
    const std::string motivoDe = r.Parametro("idIntegracao");
    // Two lookups share this path and differ in the case of one letter: idIntegracao first in the
    // query asks for one boleto's failure reason, IdIntegracao for the situation of a list.
    if (r.Consulta.rfind("idIntegracao=", 0) == 0) {
      auto f = falhas_.find(motivoDe);
      dados.push_back(
          {{"idintegracao", motivoDe}, {"motivo", f == falhas_.end() ? "" : f->second}});
      return pares::RespostaJson(200, {{"_status", "sucesso"}, {"_dados", dados}});
    }
    std::string ids = r.Parametro("IdIntegracao");
    size_t inicio = 0;
    // Splits at the commas: "PB1,PB2" gives PB1, then PB2 from position 4 to the end. Ids not
    // registered, an empty one included, are left out of the answer without an error.
    while (inicio <= ids.size()) {
      const size_t virgula = ids.find(',', inicio);
      const std::string id = ids.substr(inicio, virgula - inicio);
      if (registrados_.count(id))
        dados.push_back(
            {{"idintegracao", id}, {"situacao", falhas_.count(id) ? "FALHA" : "SALVO"}});
      if (virgula == std::string::npos) break;
      inicio = virgula + 1;
    }
    return pares::RespostaJson(200, {{"_status", "sucesso"}, {"_dados", dados}});
  }
  if (r.Metodo == "POST" && r.Caminho == "/plugboleto/api/v1/boletos/impressao/lote") {
    const Json pedido = pares::LeJson(servidor_, r);
    if (!pares::Confere(
            servidor_, onde, pedido,
            {{"TipoImpressao", pares::TipoMembro::Numero}, {"Boletos", pares::TipoMembro::Lista}}))
      return pares::Recusa("pedido inválido");
    std::vector<std::string> ids;
    std::lock_guard<std::mutex> l(m_);
    for (const Json& id : pedido["Boletos"]) {
      ids.push_back(id.is_string() ? id.get<std::string>() : id.dump());
      // One failed boleto refuses the whole lot: no protocol is created and the others are not
      // printed either.
      if (falhas_.count(ids.back()))
        return {200, R"({"_status":"erro","_dados":{"situacao":"FALHA"}})"};
    }
    // The number follows from the lots held so far, PROT1 for the first, and stays unique because
    // lots are only removed all together.
    const std::string protocolo = "PROT" + std::to_string(lotes_.size() + 1);
    lotes_[protocolo] = ids;
    return {200, R"({"_status":"sucesso","_dados":{"protocolo":")" + protocolo + R"("}})"};
  }
  servidor_.Problema(onde + ": recurso desconhecido");
  return {404, "{}"};
}

Resposta PlugBoletoStandIn::Download(const Requisicao& r) {
  if (!ConfereCabecalhos(r)) return {401, "{}"};
  const std::string protocolo =
      pares::Resto(r.Caminho, "/plugboleto-download/api/v1/boletos/impressao/lote/");
  std::lock_guard<std::mutex> l(m_);
  auto lote = lotes_.find(protocolo);
  // Only protocols given by the lot request above are known, so the lot must be asked for before
  // its download.
  if (r.Metodo != "GET" || lote == lotes_.end()) {
    servidor_.Problema(r.Metodo + " " + r.Caminho + ": lote desconhecido");
    return {404, "{}"};
  }
  return {200, PdfDe(lote->second), "application/pdf"};
}

}  // namespace vorta
