// The cargo service's client on a loopback peer: the operations whose wire
// form the service's contract singles out travel letter for letter as the
// service has them (the action, the wrapping element, plain parameters,
// arrays of plain values, enumerations by name), and the answer is read
// from the operation's Result element.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "freight_soap/ClientesFretes.h"
#include "freight_soap/Contratos/Catalogo.h"
#include "freight_soap/WSCargas/WSCargas.h"
#include "platform/net/tests/ServidorSoapTeste.h"

using namespace vorta;

namespace {

const std::string kArrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";

// What the platform answers any operation: its result envelope, code 200.
std::string Responde(const ServidorSoapTeste::Requisicao& r) {
  std::string acao = r.Cabecalho("soapaction");
  const std::string op = acao.substr(acao.rfind('/') + 1, acao.size() - acao.rfind('/') - 2);
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope "
         "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" +
         op + "Response xmlns=\"http://tempuri.org/\"><" + op +
         "Result xmlns:a=\"http://schemas.datacontract.org/2004/07/VEZ.WebService\">"
         "<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem>ok " +
         op + "</a:Mensagem></" + op + "Result></" + op + "Response></s:Body></s:Envelope>";
}

// The operation element of a request body, as written.
std::string Operacao(const std::string& corpo, const std::string& op) {
  const std::regex e("<" + op + " xmlns=\"http://tempuri.org/\"(/>|>.*</" + op + ">)");
  std::smatch m;
  return std::regex_search(corpo, m, e) ? m.str(0) : "<sem " + op + " em " + corpo + ">";
}

TEST(CargasChamadas, EachOperationTravelsAsTheServiceHasIt) {
  RegistraClientesFretes();
  ServidorSoapTeste srv(&Responde);
  std::unique_ptr<ICargas> cargas = GetICargas(false, srv.Url() + "/VEZ.WebService/Cargas.svc");

  // An operation without parameters sends its element with no children.
  std::unique_ptr<TRemotable> r = cargas->Chama("BuscarCargasPorTransportador", {});
  // Plain parameters without a record are plain elements of the service's
  // namespace, in parameter order.
  cargas->Chama("InformarSeparacaoMercadoria",
                {TSoapValor::Inteiro(7), TSoapValor::Inteiro(50), TSoapValor::Booleano(true)});
  // An array of int: one "int" element per protocol, in the Arrays namespace.
  cargas->Chama("AgruparCargas",
                {TSoapValor::Lista({TSoapValor::Inteiro(3), TSoapValor::Inteiro(4)})});
  // An enumeration travels as the name of its value; a string left empty is
  // an empty element; names are the service's own, misspellings included.
  cargas->Chama("AverbarCarga",
                {TSoapValor::Inteiro(11), TSoapValor::Inteiro(0), TSoapValor::Texto(""),
                 TSoapValor::Inteiro(0), TSoapValor::Texto("OS-9"),
                 TSoapValor::Enumeracao(1, "Provisoria"), TSoapValor::Texto("1500.75")});
  cargas->AdicionarCarga(*NovoContrato("Cargas", "CargaIntegracao2"));

  const std::vector<ServidorSoapTeste::Requisicao> pedidos = srv.Requisicoes();
  ASSERT_EQ(pedidos.size(), 5u);
  for (const auto& p : pedidos) {
    EXPECT_EQ(p.Metodo, "POST");
    EXPECT_EQ(p.Caminho, "/VEZ.WebService/Cargas.svc");
    EXPECT_EQ(p.Cabecalho("content-type"), "text/xml; charset=utf-8");
  }
  EXPECT_EQ(pedidos[0].Cabecalho("soapaction"),
            "\"http://tempuri.org/ICargas/BuscarCargasPorTransportador\"");
  const std::string vazia = Operacao(pedidos[0].Corpo, "BuscarCargasPorTransportador");
  EXPECT_TRUE(vazia == "<BuscarCargasPorTransportador xmlns=\"http://tempuri.org/\"/>" ||
              vazia ==
                  "<BuscarCargasPorTransportador xmlns=\"http://tempuri.org/\">"
                  "</BuscarCargasPorTransportador>")
      << vazia;
  EXPECT_EQ(r->Texto("Mensagem"), "ok BuscarCargasPorTransportador");

  EXPECT_EQ(Operacao(pedidos[1].Corpo, "InformarSeparacaoMercadoria"),
            "<InformarSeparacaoMercadoria xmlns=\"http://tempuri.org/\"><protocolo>7</protocolo>"
            "<percentualSeparacao>50</percentualSeparacao><separacaoMercadoriaConfirmada>true"
            "</separacaoMercadoriaConfirmada></InformarSeparacaoMercadoria>");

  const std::string agrupa = Operacao(pedidos[2].Corpo, "AgruparCargas");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(
      agrupa, m,
      std::regex("<ProtocoloCargas xmlns:(\\w+)=\"([^\"]+)\"><\\1:int>3</\\1:int><\\1:int>4</"
                 "\\1:int></ProtocoloCargas>")))
      << agrupa;
  EXPECT_EQ(m.str(2), kArrays);

  EXPECT_EQ(Operacao(pedidos[3].Corpo, "AverbarCarga"),
            "<AverbarCarga xmlns=\"http://tempuri.org/\"><protocoloIntegracaoCarga>11"
            "</protocoloIntegracaoCarga><codigoBooking>0</codigoBooking><numeroBooking/>"
            "<codigoOrdemServico>0</codigoOrdemServico><numeroOrgemServico>OS-9"
            "</numeroOrgemServico><forma>Provisoria</forma><novoValorMercadoria>1500.75"
            "</novoValorMercadoria></AverbarCarga>");

  // A contract none of whose members was assigned is an empty element.
  EXPECT_EQ(pedidos[4].Cabecalho("soapaction"), "\"http://tempuri.org/ICargas/AdicionarCarga\"");
  EXPECT_TRUE(std::regex_search(
      Operacao(pedidos[4].Corpo, "AdicionarCarga"),
      std::regex("^<AdicionarCarga xmlns=\"http://tempuri.org/\"><cargaIntegracao( xmlns:\\w+=\""
                 "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService."
                 "Carga\")?(/>|></cargaIntegracao>)</AdicionarCarga>$")))
      << pedidos[4].Corpo;
}

}  // namespace
