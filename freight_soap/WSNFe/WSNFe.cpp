#include "freight_soap/WSNFe/WSNFe.h"

#include "freight_soap/ClientesFretes.h"
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

namespace {

const TServicoFretes kServico = {
    INFe::kInterface,          "NFe",
    "/VEZ.WebService/NFe.svc", "/VEZ.WebService/NFe.svc?wsdl",
    "BasicHttpBinding_INFe",   "http://tempuri.org/INFe/%operationName%"};

}  // namespace

std::unique_ptr<TRemotable> INFe::EnviarArquivoXMLNFe(const std::string& arquivo) {
  return Chama("EnviarArquivoXMLNFe", {TSoapValor::Texto(arquivo)});
}

std::unique_ptr<TRemotable> INFe::IntegrarNotasFiscais(
    const TRemotable& protocolo, std::vector<TSoapValor> TokensXMLNotasFiscais) {
  return Chama("IntegrarNotasFiscais", {TSoapValor::Objeto(protocolo),
                                        TSoapValor::Lista(std::move(TokensXMLNotasFiscais))});
}

std::unique_ptr<INFe> GetINFe(bool UseWSDL, const std::string& Addr,
                              std::unique_ptr<THTTPRIO>&& HTTPRIO) {
  return VinculaCliente<INFe>(FabricaFretes(kServico, Addr), UseWSDL, Addr, std::move(HTTPRIO));
}

std::unique_ptr<INFe> GetINFe(bool UseWSDL, const std::string& Addr, THTTPRIO& HTTPRIO) {
  return VinculaCliente<INFe>(FabricaFretes(kServico, Addr), UseWSDL, Addr, HTTPRIO);
}

void RegistraTiposNFe1() { RegistraLote("NFe", {15, 24, 31, 30, 7}); }
void RegistraTiposNFe2() { RegistraLote("NFe", {8, 25, 33, 34, 6}); }
void RegistraTiposNFe3() { RegistraLote("NFe", {7, 1, 23, 23, 19}); }

void InicializaWSNFe() {
  static bool feito = false;
  if (feito) return;
  feito = true;
  RegistraInterfaceWcf(INFe::kInterface, "NFe", "{962A44B6-80C1-3A54-84D7-09A893F36BCC}",
                       kServico.Acao, CatalogoFretes().Operacoes(kOperacoesNFe));
  RegistraTiposNFe1();
  RegistraTiposNFe2();
  RegistraTiposNFe3();
}

}  // namespace vorta
