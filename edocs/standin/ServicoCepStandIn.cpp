#include "edocs/standin/ServicoCepStandIn.h"

#include <algorithm>

namespace vorta {

namespace {

std::string Item(const CepStruct& c) {
  return "<item xsi:type=\"NS2:CepStruct\"><cod_munic xsi:type=\"xsd:string\">" + c.cod_munic +
         "</cod_munic><cep xsi:type=\"xsd:string\">" + c.cep +
         "</cep><endereco xsi:type=\"xsd:string\">" + c.endereco +
         "</endereco><uf xsi:type=\"xsd:string\">" + c.uf +
         "</uf><nome_munic xsi:type=\"xsd:string\">" + c.nome_munic +
         "</nome_munic><bairro xsi:type=\"xsd:string\">" + c.bairro + "</bairro></item>";
}

std::string EnvelopeCep(const std::string& corpo) {
  return "<?xml version=\"1.0\"?><SOAP-ENV:Envelope "
         "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
         "xmlns:NS2=\"urn:ActionWebService\"><SOAP-ENV:Body>" +
         corpo + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

bool Contem(const std::string& texto, const std::string& parte) {
  std::string a = texto, b = parte;
  std::transform(a.begin(), a.end(), a.begin(), ::toupper);
  std::transform(b.begin(), b.end(), b.begin(), ::toupper);
  return a.find(b) != std::string::npos;
}

}  // namespace

void ServicoCepStandIn::Endereco(CepStruct c) {
  std::lock_guard l(m_);
  enderecos_.push_back(std::move(c));
}

std::string ServicoCepStandIn::Responde(const Requisicao& r) {
  if (falhar_)
    return EnvelopeCep(
        "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>Chave de acesso "
        "inválida</faultstring></SOAP-ENV:Fault>");
  std::lock_guard l(m_);
  std::string itens;
  std::string operacao = "ConsultaCep";
  if (r.SoapAction.find("#ConsultaCep") != std::string::npos) {
    for (const CepStruct& c : enderecos_)
      if (c.cep == Parametro(r, "cep")) itens += Item(c);
  } else {
    operacao = "ConsultaEndereco";
    int limite = std::stoi("0" + Parametro(r, "limit")), n = 0;
    for (const CepStruct& c : enderecos_)
      if (n < limite && Contem(c.endereco, Parametro(r, "endereco")) &&
          Contem(c.bairro, Parametro(r, "bairro")) &&
          Contem(c.nome_munic, Parametro(r, "nome_munic")) && Contem(c.uf, Parametro(r, "uf"))) {
        itens += Item(c);
        ++n;
      }
  }
  return EnvelopeCep("<NS1:" + operacao + "Response xmlns:NS1=\"urn:U_SDM-ISDMCep\"><return " +
                     "xsi:type=\"SOAP-ENC:Array\">" + itens + "</return></NS1:" + operacao +
                     "Response>");
}

}  // namespace vorta
