#include "integrations/traceability/WSIntegracaoSafeTrace.h"

#include "integrations/RotinasIntegracao.h"
#include "platform/core/Exceptions.h"
#include "platform/net/SoapEnvelope.h"
#include "platform/net/Xml.h"

#ifndef VORTA_SAFETRACE_NAMESPACE
#error "VORTA_SAFETRACE_NAMESPACE: the traceability service's namespace is a build setting"
#endif

namespace vorta {

namespace {

void Campo(std::string& pai, const char* nome, const std::string& valor) {
  if (valor.empty())
    pai += std::string("<") + nome + "/>";
  else
    pai += std::string("<") + nome + ">" + XmlEscape(valor) + "</" + nome + ">";
}
void Campo(std::string& pai, const char* nome, int valor) {
  Campo(pai, nome, std::to_string(valor));
}
// A 64-bit number 0 is no value: an empty element.
void Campo64(std::string& pai, const char* nome, int64_t valor) {
  Campo(pai, nome, valor == 0 ? std::string() : std::to_string(valor));
}

void AdicionaObjetoXML(std::string& pai, const entrada& e) {
  pai += "<entrada>";
  Campo(pai, "codigoArquivo", e.codigoArquivo);
  Campo(pai, "numeroPedido", e.numeroPedido);
  Campo(pai, "dataAbate", e.dataAbate);
  Campo(pai, "loteAbate", e.loteAbate);
  Campo(pai, "sequencialAbateLote", e.sequencialAbateLote);
  Campo(pai, "sexo", e.sexo);
  Campo(pai, "idBanda", e.idBanda);
  Campo(pai, "qtdeDentes", e.qtdeDentes);
  Campo(pai, "acabamento", e.acabamento);
  Campo(pai, "pesoCarcacaQuente", e.pesoCarcacaQuente);
  Campo(pai, "dataDesossa", e.dataDesossa);
  Campo(pai, "loteDesossa", e.loteDesossa);
  Campo(pai, "nomeQuarto", e.nomeQuarto);
  Campo(pai, "sifFrigorifico", e.sifFrigorifico);
  Campo(pai, "razaosocialFrigorifico", e.razaosocialFrigorifico);
  Campo64(pai, "cnpjFrigorifico", e.cnpjFrigorifico);
  Campo(pai, "ufFrigorifico", e.ufFrigorifico);
  Campo(pai, "municipioFrigorifico", e.municipioFrigorifico);
  Campo(pai, "nomePropriedade", e.nomePropriedade);
  Campo(pai, "razaoSocialPropriedade", e.razaoSocialPropriedade);
  Campo64(pai, "cnpjPropriedade", e.cnpjPropriedade);
  Campo(pai, "ufPropriedade", e.ufPropriedade);
  Campo(pai, "nirfPropriedade", e.nirfPropriedade);
  Campo(pai, "municipioPropriedade", e.municipioPropriedade);
  Campo(pai, "latitudePropriedade", e.latitudePropriedade);
  Campo(pai, "longitudePropriedade", e.longitudePropriedade);
  Campo(pai, "CAR", e.CAR);
  Campo(pai, "codPropriedade", e.codPropriedade);
  Campo(pai, "nfPropriedade", e.nfPropriedade);
  Campo(pai, "GTA", e.GTA);
  Campo(pai, "sifDesossa", e.sifDesossa);
  pai += "</entrada>";
}

void AdicionaObjetoXML(std::string& pai, const caixa& c) {
  pai += "<caixa>";
  Campo(pai, "codigoArquivo", c.codigoArquivo);
  Campo(pai, "numeroPedido", c.numeroPedido);
  Campo64(pai, "codigoProduto", c.codigoProduto);
  Campo(pai, "nomeProduto", c.nomeProduto);
  Campo(pai, "pesoLiquidoProduto", c.pesoLiquidoProduto);
  Campo(pai, "idCaixa", c.idCaixa);
  Campo(pai, "dataDesossa", c.dataDesossa);
  pai += "<loteDesossa>";
  Campo(pai, "inter", c.loteDesossa.inter);
  pai += "</loteDesossa>";
  Campo(pai, "sifFrigorifico", c.sifFrigorifico);
  Campo(pai, "numeroNota", c.numeroNota);
  Campo(pai, "palete", c.palete);
  Campo64(pai, "cnpjDestino", c.cnpjDestino);
  pai += "</caixa>";
}

}  // namespace

void AdicionaObjetoXML(std::string& Pai, const pedido& p) {
  Pai += "<pedido>";
  Campo(Pai, "tipoProteina", p.tipoProteina);
  Campo(Pai, "numeroPedido", p.numeroPedido);
  Campo(Pai, "emailRetorno", p.emailRetorno);
  Campo(Pai, "sifFrigorifico", p.sifFrigorifico);
  Campo(Pai, "siglaWebService", p.siglaWebService);
  Pai += "<entradas>";
  for (const entrada& e : p.entradas) AdicionaObjetoXML(Pai, e);
  Pai += "</entradas><caixas>";
  for (const caixa& c : p.caixas) AdicionaObjetoXML(Pai, c);
  Pai += "</caixas></pedido>";
}

void AdicionaObjetoXML(std::string& Pai, const romaneio& r) {
  Pai += "<romaneio><pedidos>";
  for (const pedido& p : r.pedidos) AdicionaObjetoXML(Pai, p);
  Pai += "</pedidos></romaneio>";
}

std::string NamespaceSafeTrace() { return VORTA_SAFETRACE_NAMESPACE; }

std::string ChamaLeitorCarnes(const std::string& Url, const std::string& Documento,
                              const std::string& CodigoEmpresa, const std::string& Senha) {
  HttpRequest pedido;
  pedido.Method = "POST";
  pedido.Url = Url;
  pedido.Headers = {{"Content-Type", "text/xml; charset=utf-8"},
                    {"SOAPAction", "\"" + NamespaceSafeTrace() + "xml\""}};
  pedido.Body =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
      "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><xml xmlns=\"" +
      XmlEscape(NamespaceSafeTrace()) + "\"><xml>" + XmlEscape(Documento) +
      "</xml><codigoEmpresa>" + XmlEscape(CodigoEmpresa) + "</codigoEmpresa><senha>" +
      XmlEscape(Senha) + "</senha></xml></soap:Body></soap:Envelope>";
  const HttpResponse r = EnviaRequisicao(pedido);
  XmlDocument doc;
  try {
    doc = XmlDocument::Parse(TextoRecebido(r.Body));
  } catch (const Exception&) {
    if (r.Status / 100 != 2) throw Exception("HTTP " + std::to_string(r.Status));
    throw;
  }
  const XmlNode corpo = TSoapEnvelope::Corpo(doc);  // a fault raises
  const XmlNode resposta = corpo.Child("xmlResponse");
  if (!resposta || resposta.Children().empty())
    throw Exception("Resposta inválida do WebService Safe Trace");
  return resposta.Children().front().Text();
}

}  // namespace vorta
