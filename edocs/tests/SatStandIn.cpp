/*
 * Answers the issue, consult, cancel and print calls, and the download of a printed PDF, choosing
 * by the request's path. Issuing stores a coupon by integration id; a consult finds it by that id,
 * a cancel by its key, and the cancelled status shows in later consults unless the test fixed
 * another. Responde is called by the server while the test uses the setters and getters, so both
 * sides lock m_ and the getters return copies.
 */
#include "edocs/tests/SatStandIn.h"

#include <cctype>

namespace vorta {

namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes form encoding: "a+b%3D1" becomes "a b=1". A '%' without two hex digits after it is copied
// as it is, so "50%" stays "50%".
std::string Decodifica(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && Hex(s[i + 1]) >= 0 && Hex(s[i + 2]) >= 0) {
      r += static_cast<char>(Hex(s[i + 1]) * 16 + Hex(s[i + 2]));
      i += 2;
    } else {
      r += s[i] == '+' ? ' ' : s[i];
    }
  }
  return r;
}

std::string Minusculas(std::string s) {
  // Goes through unsigned char because tolower is undefined for the negative values that accented
  // bytes take where char is signed.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The value of a name in "a=1&b=2", names without regard to case.
std::string Valor(const std::string& texto, const std::string& nome) {
  size_t i = 0;
  while (i <= texto.size()) {
    size_t fim = texto.find('&', i);
    if (fim == std::string::npos) fim = texto.size();
    const std::string par = texto.substr(i, fim - i);
    // Cuts at the first '=' and decodes afterwards, so an encoded '&' or '=' stays inside its
    // value. A name without '=' gives an empty text, as an absent one does.
    const size_t igual = par.find('=');
    if (Minusculas(Decodifica(par.substr(0, igual))) == Minusculas(nome))
      return igual == std::string::npos ? std::string() : Decodifica(par.substr(igual + 1));
    i = fim + 1;
  }
  return {};
}

}  // namespace

// The server is the last member declared, so it starts after the mutex and the maps exist and
// stops before they are destroyed.
SatStandIn::SatStandIn()
    : servidor_([this](const ServidorSoapTeste::Requisicao& r) { return Responde(r); }) {}

int SatStandIn::Porta() const {
  const std::string url = servidor_.Url();
  return std::stoi(url.substr(url.rfind(':') + 1));
}

void SatStandIn::RespostaEnvio(std::string resposta) {
  std::lock_guard l(m_);
  respostaEnvio_ = std::move(resposta);
}

void SatStandIn::StatusConsulta(const std::string& idIntegracao, std::string stat) {
  std::lock_guard l(m_);
  statusConsulta_[idIntegracao] = std::move(stat);
}

std::vector<SatStandIn::Cupom> SatStandIn::Cupons() const {
  std::lock_guard l(m_);
  std::vector<Cupom> r;
  // Map order, by the text of the id: "10" comes before "9", whatever was issued first.
  for (const auto& [id, c] : cupons_) r.push_back(c);
  return r;
}

std::vector<SatStandIn::Impressao> SatStandIn::Impressoes() const {
  std::lock_guard l(m_);
  return impressoes_;
}

std::string SatStandIn::Responde(const ServidorSoapTeste::Requisicao& r) {
  std::lock_guard l(m_);
  const size_t q = r.Caminho.find('?');
  const std::string caminho = r.Caminho.substr(0, q);
  const std::string consulta = q == std::string::npos ? "" : r.Caminho.substr(q + 1);

  if (caminho == "/ManagerAPIWeb/nfce/envia") {
    const std::string texto = Decodifica(r.Corpo);
    if (!respostaEnvio_.empty()) {
      // The swap empties the prepared answer, so it serves one send. That send returns before a
      // coupon is stored, and a consult of its id finds nothing.
      std::string resposta;
      resposta.swap(respostaEnvio_);
      return resposta;
    }
    Cupom c;
    c.Texto = texto;
    const size_t p = texto.find("IdIntegracao=");
    // 13 is the length of "IdIntegracao=": the line "IdIntegracao=77" ended by a carriage return
    // gives "77".
    c.IdIntegracao = texto.substr(p + 13, texto.find('\r', p) - p - 13);
    c.Numero = std::to_string(++numero_);
    std::string n = std::string(6 - c.Numero.size(), '0') + c.Numero;
    c.Chave = "CFe35240311222333000181599000010" + n + "123456";
    c.Stat = "06000";
    cupons_[c.IdIntegracao] = c;
    return "000123|" + c.Chave + "|06000|Emitido com sucesso + conteudo notas.";
  }
  if (caminho == "/ManagerAPIWeb/nfce/consultaoffline") {
    const std::string filtro = Valor(consulta, "filtro");
    // The filter is itself a name=value pair and the id is what follows its first '='.
    const std::string id = filtro.substr(filtro.find('=') + 1);
    auto it = cupons_.find(id);
    if (it == cupons_.end())
      return NaoEncontradoMinusculo ? "nenhum registro foi encontrado"
                                    : "Nenhum registro foi encontrado";
    std::string stat = it->second.Stat;
    if (auto s = statusConsulta_.find(id); s != statusConsulta_.end()) stat = s->second;
    return it->second.Chave + "|SAT|" + stat + "|x|2024-03-15|10:05:00|" + it->second.Numero +
           "|x|x|Documento " + (stat == "07000" ? "cancelado" : "emitido");
  }
  if (caminho == "/ManagerAPIWeb/nfce/cancela") {
    const std::string chave = Valor(r.Corpo, "chavenota");
    for (auto& [id, c] : cupons_)
      if (c.Chave == chave) {
        c.Stat = "07000";
        c.Justificativa = Valor(r.Corpo, "justificativa");
        return "000456|07000|Cupom cancelado com sucesso";
      }
    return "000456|07007|Cupom não encontrado";
  }
  if (caminho == "/ManagerAPIWeb/nfce/imprime") {
    // Recorded before the reply is chosen, so a print that asks for the PDF's address counts too.
    impressoes_.push_back({Valor(consulta, "ChaveNota"), Valor(consulta, "ModoImpressao"),
                           Valor(consulta, "Impressora")});
    if (Valor(consulta, "Url") == "1")
      return servidor_.Url() + "/arquivos/" + Valor(consulta, "ChaveNota") + ".pdf";
    return "OK|Impresso";
  }
  if (caminho.rfind("/arquivos/", 0) == 0) return "%PDF-1.4 CF-e";
  return "EXCEPTION|EspdManException|Caminho desconhecido: " + caminho;
}

}  // namespace vorta
