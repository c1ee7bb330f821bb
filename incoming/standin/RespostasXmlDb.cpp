/*
 * Composes SOAP answers as plain text and picks header values out of a request. Both kinds of
 * answer, the document list and the fault, pass through Envelope, which declares the namespace
 * prefixes that their bodies use.
 */
#include "incoming/standin/RespostasXmlDb.h"

#include <cctype>

namespace vorta::xmldb {

std::string Envelope(const std::string& corpo) {
  return "<?xml version=\"1.0\"?><SOAP-ENV:Envelope "
         "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
         "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:NS2=\"urn:U_SDM\"><SOAP-ENV:Body>" +
         corpo + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

std::string ConsultaNotasDestinadas(const std::vector<Documento>& documentos,
                                    const std::string& condicao) {
  std::string itens, estruturas;
  // Id 1 belongs to the array itself, so the structures are numbered from 2 and id - 2 is their
  // count: two matches leave id at 4 and declare an array of 2.
  int id = 2;
  for (const auto& [chave, situacao] : documentos) {
    // The quotes are part of the search, so a key that is only a piece of a longer one in the
    // condition doesn't match.
    if (condicao.find("'" + chave + "'") == std::string::npos) continue;
    itens += "<item href=\"#" + std::to_string(id) + "\"/>";
    estruturas += "<NS2:NFeStruct id=\"" + std::to_string(id) +
                  "\" xsi:type=\"NS2:NFeStruct\"><chave xsi:type=\"xsd:string\">" + chave +
                  "</chave><situacao xsi:type=\"xsd:string\">" + situacao +
                  "</situacao><nnf xsi:type=\"xsd:int\">1</nnf></NS2:NFeStruct>";
    ++id;
  }
  return Envelope(
      "<NS1:ConsultaNotasDestinadasResponse xmlns:NS1=\"urn:U_SDM-ISDM\"><return "
      "href=\"#1\"/></NS1:ConsultaNotasDestinadasResponse><NS2:NFeStructArray id=\"1\" "
      "xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:NFeStruct[" +
      std::to_string(id - 2) + "]\">" + itens + "</NS2:NFeStructArray>" + estruturas);
}

std::string OperacaoDesconhecida() {
  return Envelope(
      "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>Operação "
      "desconhecida</faultstring></SOAP-ENV:Fault>");
}

std::string Cabecalho(const std::string& cabecalhos, const std::string& nome) {
  size_t i = 0;
  // Starts after the first line break, so the first line, where a request has its method and path,
  // is never taken for a header.
  while ((i = cabecalhos.find("\r\n", i)) != std::string::npos) {
    i += 2;
    const size_t fim = cabecalhos.find("\r\n", i);
    const std::string linha = cabecalhos.substr(i, fim == std::string::npos ? fim : fim - i);
    const size_t d = linha.find(':');
    // Comparing lengths first rules out lines without a colon and keeps the loop within both
    // texts. For "Content-Length: 42" the colon is at 14, the length of the name, and the result
    // is "42".
    if (d != nome.size()) continue;
    bool igual = true;
    for (size_t k = 0; igual && k < d; ++k)
      igual = std::tolower(static_cast<unsigned char>(linha[k])) ==
              std::tolower(static_cast<unsigned char>(nome[k]));
    if (!igual) continue;
    const size_t b = linha.find_first_not_of(' ', d + 1);
    return b == std::string::npos ? "" : linha.substr(b);
  }
  return {};
}

}  // namespace vorta::xmldb
