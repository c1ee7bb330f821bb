// The traceability service over SOAP 1.1: the operation "xml" with the
// document, the plant's company code and password, answered with a text.
// Each document is read as the service reads it: an order with its boxes.
#include <regex>

#include "integrations/standin/ParesIntegracao.h"
#include "platform/net/Xml.h"

namespace vorta::pares {

namespace {

std::string Envelope(const std::string& corpo) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><S:Envelope "
         "xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>" +
         corpo + "</S:Body></S:Envelope>";
}

Resposta Falha(const std::string& texto) {
  return {500,
          Envelope("<S:Fault><faultcode>S:Client</faultcode><faultstring>" + XmlEscape(texto) +
                   "</faultstring></S:Fault>"),
          "text/xml; charset=utf-8"};
}

std::vector<std::string> Nomes(const XmlNode& n) {
  std::vector<std::string> r;
  for (const XmlNode& f : n.Children()) r.push_back(f.Name());
  return r;
}

void ConfereDocumento(ServidorPares& s, const std::string& texto) {
  if (texto.rfind("<?xml version=\"1.0\"?><pedido>", 0) != 0) {
    s.Problema("safetrace: o documento não começa pela declaração e pelo pedido");
    return;
  }
  XmlDocument doc;
  try {
    doc = XmlDocument::Parse(texto);
  } catch (const std::exception& e) {
    s.Problema(std::string("safetrace: documento inválido: ") + e.what());
    return;
  }
  const XmlNode pedido = doc.Root();
  if (Nomes(pedido) != std::vector<std::string>{"tipoProteina", "numeroPedido", "emailRetorno",
                                                "sifFrigorifico", "siglaWebService", "entradas",
                                                "caixas"})
    s.Problema("safetrace: pedido fora da forma do serviço");
  if (pedido.Child("siglaWebService").Text() != "SAFETRACE")
    s.Problema("safetrace: siglaWebService \"" + pedido.Child("siglaWebService").Text() + "\"");
  static const std::regex digitos(R"(\d+)"), peso(R"(\d{1,3}(,\d{3})*\.\d{3})"),
      momento(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} UTC)"), dia(R"(\d{4}-\d{2}-\d{2} UTC)");
  for (const XmlNode& c : pedido.Child("caixas").Children()) {
    if (c.Name() != "caixa" ||
        Nomes(c) != std::vector<std::string>{"codigoArquivo", "numeroPedido", "codigoProduto",
                                             "nomeProduto", "pesoLiquidoProduto", "idCaixa",
                                             "dataDesossa", "loteDesossa", "sifFrigorifico",
                                             "numeroNota", "palete", "cnpjDestino"}) {
      s.Problema("safetrace: caixa fora da forma do serviço");
      continue;
    }
    auto confere = [&](const char* nome, const std::regex& forma) {
      const std::string v = c.Child(nome).Text();
      if (!v.empty() && !std::regex_match(v, forma))
        s.Problema(std::string("safetrace: caixa.") + nome + " \"" + v + "\"");
    };
    if (c.Child("codigoArquivo").Text() != "2") s.Problema("safetrace: caixa.codigoArquivo");
    confere("codigoProduto", digitos);
    confere("cnpjDestino", digitos);
    confere("pesoLiquidoProduto", peso);
    confere("dataDesossa", momento);
    const XmlNode lote = c.Child("loteDesossa");
    if (Nomes(lote) != std::vector<std::string>{"inter"})
      s.Problema("safetrace: loteDesossa sem inter");
    const std::string inter = lote.Child("inter").Text();
    if (!inter.empty() && !std::regex_match(inter, dia))
      s.Problema("safetrace: loteDesossa.inter \"" + inter + "\"");
  }
}

}  // namespace

ParSafeTrace::ParSafeTrace(ParesIntegracao& pares, std::string ns)
    : Namespace(std::move(ns)), pares_(pares) {}

void ParSafeTrace::Responde(const std::string& texto) {
  std::lock_guard<std::mutex> l(m_);
  respostas_.push_back(texto);
}

std::vector<std::string> ParSafeTrace::Documentos() const {
  std::lock_guard<std::mutex> l(m_);
  return documentos_;
}

Resposta ParSafeTrace::Atende(const Requisicao& r) {
  ServidorPares& s = pares_.Servidor();
  const std::string onde = r.Metodo + " " + r.Caminho;
  if (r.Cabecalho("Content-Type") != "text/xml; charset=utf-8")
    s.Problema(onde + ": Content-Type " + r.Cabecalho("Content-Type"));
  if (r.Cabecalho("SOAPAction") != "\"" + Namespace + "xml\"")
    s.Problema(onde + ": SOAPAction " + r.Cabecalho("SOAPAction"));
  XmlNode operacao;
  try {
    const XmlDocument doc = XmlDocument::Parse(r.Corpo);
    const std::vector<XmlNode> corpo = doc.Root().Child("Body").Children();
    if (doc.Root().Name() != "Envelope" || corpo.size() != 1 || corpo[0].Name() != "xml")
      throw std::runtime_error("não é a operação xml num envelope SOAP");
    operacao = corpo[0];
  } catch (const std::exception& e) {
    s.Problema(onde + ": " + e.what());
    return Falha("Requisição inválida");
  }
  if (operacao.Attribute("xmlns") != Namespace) s.Problema(onde + ": xml fora do namespace");
  if (Nomes(operacao) != std::vector<std::string>{"xml", "codigoEmpresa", "senha"})
    s.Problema(onde + ": xml deveria ter xml, codigoEmpresa e senha, nessa ordem");
  if (operacao.Child("codigoEmpresa").Text() != Acesso.Usuario ||
      operacao.Child("senha").Text() != Acesso.Senha)
    return Falha("Empresa ou senha inválida");
  const std::string documento = operacao.Child("xml").Text();
  ConfereDocumento(s, documento);
  std::string resposta;
  {
    std::lock_guard<std::mutex> l(m_);
    documentos_.push_back(documento);
    if (!respostas_.empty()) {
      resposta = respostas_.front();
      respostas_.erase(respostas_.begin());
    } else if (!RespostaPadrao.empty()) {
      resposta = RespostaPadrao;
    } else {
      resposta = "SUCESSO - XML recebido. Protocolo " + std::to_string(documentos_.size());
    }
  }
  return {200,
          Envelope("<ns2:xmlResponse xmlns:ns2=\"" + XmlEscape(Namespace) + "\"><return>" +
                   XmlEscape(resposta) + "</return></ns2:xmlResponse>"),
          "text/xml; charset=utf-8"};
}

}  // namespace vorta::pares
