/*
 * Builds the reply of the endorsement service for each request the loopback server hands to Corpo.
 * The test queues replies with Responde and Corpo takes the oldest, both under m_. The result XML
 * is escaped into a string element of the SOAP envelope, so a client has to decode that text
 * before it can parse the XML within.
 */
#include "edocs/tests/SeguradoraStandIn.h"

#include "platform/core/Text.h"

namespace vorta {

namespace {

std::string Escapa(const std::string& s) {
  std::string r;
  for (char c : s) {
    if (c == '<')
      r += "&lt;";
    else if (c == '>')
      r += "&gt;";
    else if (c == '&')
      r += "&amp;";
    else
      r += c;
  }
  return r;
}

// Entities and numeric character references of ISO-8859-1 text, as UTF-8.
std::string Desescapa(std::string s) {
  // Converted first, because the references decoded below are inserted as UTF-8 and a later
  // conversion would encode them twice.
  s = Latin1ToUtf8(s);
  // The search goes on after the decoded character's first byte, so "&#38;#60;" becomes "&#60;"
  // here and is not decoded again.
  for (size_t p = s.find("&#"); p != std::string::npos; p = s.find("&#", p + 1)) {
    size_t fim = s.find(';', p);
    if (fim == std::string::npos) break;
    const std::string numero = s.substr(p + 2, fim - p - 2);
    char32_t cp = numero.empty() ? 0
                  : numero[0] == 'x'
                      ? static_cast<char32_t>(std::stoul(numero.substr(1), nullptr, 16))
                      : static_cast<char32_t>(std::stoul(numero));
    std::u16string u;
    // Code points above FFFF need a surrogate pair: 1F600 leaves F600 after the subtraction,
    // giving D83D and DE00.
    if (cp >= 0x10000) {
      u += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      u += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      u += static_cast<char16_t>(cp);
    }
    s.replace(p, fim - p + 1, Utf16ToUtf8(u));
  }
  // "&amp;" is decoded last, so "&amp;lt;" ends as the text "&lt;" and not as "<".
  for (auto [de, para] : std::vector<std::pair<std::string, std::string>>{
           {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}) {
    for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + para.size()))
      s.replace(p, de.size(), para);
  }
  return s;
}

// The service writes ISO-8859-1, as it declares.
std::string Envelope(const std::string& corpo) {
  return Utf8ToLatin1Xml(
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><SOAP-ENV:Envelope "
      "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><SOAP-ENV:Body>" +
      corpo + "</SOAP-ENV:Body></SOAP-ENV:Envelope>");
}

// Echoes the number and series of the CT-e that was sent, so the reply names the caller's own
// document. An element that is absent, or written with attributes, comes back empty.
std::string Documento(const std::string& xmlCte) {
  auto elemento = [&](const char* nome) {
    size_t i = xmlCte.find(std::string("<") + nome + ">");
    if (i == std::string::npos) return std::string();
    i += std::string(nome).size() + 2;
    return xmlCte.substr(i, xmlCte.find(std::string("</") + nome + ">", i) - i);
  };
  return "<NUMDOC>" + elemento("nCT") + "</NUMDOC><SERIEDOC>" + elemento("serie") +
         "</SERIEDOC><FILIALDOC>1</FILIALDOC><CNPJEMISSOR>11222333000181</CNPJEMISSOR>";
}

}  // namespace

void SeguradoraStandIn::Responde(Resposta r) {
  std::lock_guard l(m_);
  respostas_.push_back(std::move(r));
}

std::string SeguradoraStandIn::Parametro(const Requisicao& r, const std::string& nome) {
  // The server's version returns the text as written, entities included; Documento can find its
  // tags only after they are decoded.
  return Desescapa(ServidorSoapTeste::Parametro(r, nome));
}

std::string SeguradoraStandIn::Corpo(const Requisicao& r) {
  // Starts as an endorsed reply with the default protocol, and stays so when the queue is empty.
  Resposta resposta;
  {
    std::lock_guard l(m_);
    if (!respostas_.empty()) {
      resposta = respostas_.front();
      respostas_.pop_front();
    }
  }
  // Leaves before the request is read, so a fault does not depend on the document sent.
  if (resposta.tipo == Tipo::Falha)
    return Envelope(
        "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>Usuário ou senha "
        "inválidos</faultstring></SOAP-ENV:Fault>");
  const std::string doc = Documento(Parametro(r, "xmlCTe"));
  const std::string protocolo =
      "<PROTOCOLO><DATA>20/03/2024</DATA><HORA>14:35:10</HORA>"
      "<PROTOCOLONUMERO>" +
      resposta.Protocolo + "</PROTOCOLONUMERO></PROTOCOLO>";
  std::string xml;
  switch (resposta.tipo) {
    case Tipo::Averbado:
      xml = "<Response><AVERBADO>" + doc + protocolo + "</AVERBADO></Response>";
      break;
    // Endorsed with a protocol number but without its date and time.
    case Tipo::SemData:
      xml = "<Response><AVERBADO>" + doc + "<PROTOCOLO><PROTOCOLONUMERO>" + resposta.Protocolo +
            "</PROTOCOLONUMERO></PROTOCOLO></AVERBADO></Response>";
      break;
    case Tipo::Teste:
      xml = "<Response><TESTE>" + doc + protocolo + "</TESTE></Response>";
      break;
    // An already endorsed document answers code 001, whatever Codigo holds, and carries the
    // protocol inside the error's detail; a plain error has no protocol.
    case Tipo::Erro:
    case Tipo::ErroJaAverbado:
      xml = "<Response><ERRO>" + doc + "<ERRODETALHE><CODIGO>" +
            (resposta.tipo == Tipo::ErroJaAverbado ? std::string("001") : resposta.Codigo) +
            "</CODIGO><DESCCOMPLETA>" + resposta.Descricao + "</DESCCOMPLETA>" +
            (resposta.tipo == Tipo::ErroJaAverbado ? protocolo : std::string()) +
            "</ERRODETALHE></ERRO></Response>";
      break;
    case Tipo::Falha:
      break;
  }
  return Envelope(
      "<ns1:averbaCTe20Response xmlns:ns1=\"urn:ATMWebSvr\"><Response "
      "xsi:type=\"xsd:string\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">" +
      Escapa(xml) + "</Response></ns1:averbaCTe20Response>");
}

}  // namespace vorta
