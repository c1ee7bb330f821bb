#pragma once
// The cargo-insurance endorsement service (SOAP 1.1, rpc style, namespace
// "urn:ATMWebSvr", service ATMWebSvr, port ATMWebSvrPort): a CT-e whose
// insurance the carrier bears is endorsed with its insurer once authorised,
// and the endorsement cancelled when the CT-e is. The service's address is
// a setting of the installation (key "Software\Corvella\Vorta\Averbacao",
// value "Endereco"); each insurer's web-service password too (value
// "Senha" + the insurer's id), never a column, a log line or a message.
#include <cstdint>
#include <memory>
#include <string>

namespace vorta {

// What is sent for one CT-e.
struct TEnvioAverbacao {
  bool utilizaWebService = false;
  std::string usuario, senha, codAtm, xmlCte, xmlCteCancel;
  // 1 the web service is used, 0 the insurer does not use it, -1 no
  // insurance row qualifies.
  int32_t retorno = -1;
};

// One reply of the service.
struct TXMLAverbacao {
  std::string XML, NumDoc, SerieDoc, FilialDoc, CNPJEmissor, DataAverbacao, HoraAverbacao,
      ProtocoloAverbacao, CodigoErro, ValorEnviado, ValorEsperado, Limite, DescCompletaErro;
  // 0 endorsed, 1 refused with an error, 2 accepted in the insurer's test
  // mode, 3 the insurer does not use the web service, 4 no insurance row.
  uint8_t tipoRetorno = 1;
};

class ATMWebSvrPortType {
 public:
  virtual ~ATMWebSvrPortType() = default;
  // The service's reply as XML text; a SOAP fault or a failed exchange raises.
  virtual std::string averbaCTe20(const std::string& usuario, const std::string& senha,
                                  const std::string& codatm, const std::string& xmlCTe) = 0;
};

// The configured service's address (path "/index.soap"); empty when none.
std::string EnderecoAverbacao();
// The insurer's web-service password from the settings.
std::string SenhaSeguradora(double idSeguradora);
// With UsarWSDL the address is the description's ("?wsdl/..."); an empty
// Endereco means the configured service.
std::unique_ptr<ATMWebSvrPortType> CriarClienteAverbacao(bool UsarWSDL = false,
                                                         const std::string& Endereco = "");
TEnvioAverbacao BuscarDadosEnvioAverbacao(double IdCte);
// Raises when the text is not a reply of the service.
TXMLAverbacao LerRetornoAverbacao(const std::string& Texto);
TXMLAverbacao AverbarCTe(bool Cancelar, double IdCte);

}  // namespace vorta
