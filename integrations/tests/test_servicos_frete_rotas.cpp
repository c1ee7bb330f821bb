// The freight-payment and route-planning services as the SOAP client
// describes them: what a request carries on the wire and what an answer
// gives back, against a loopback service.
#include <gtest/gtest.h>

#include "integrations/freight_payment/WS_PamCard.h"
#include "integrations/route_planning/U_RoterizacaoVisilogWS.h"
#include "platform/net/tests/ServidorSoapTeste.h"

namespace vorta {
namespace {

TEST(ServicosFreteRotas, AFreightRequestWritesItsFieldsUnqualifiedAndReadsTheAnswersFields) {
  RegistraWS_PamCard();
  auto pedido = NovaMensagemPamCard("requestTO");
  pedido->SetTexto("context", "FindCard");
  const std::string id = "77";
  pedido->AdicionaItem("fields", TSoapValor::Objeto(*CampoPamCard("viagem.id", &id)));
  pedido->AdicionaItem("fields", TSoapValor::Objeto(*CampoPamCard("viagem.cartao", nullptr)));

  ServidorSoapTeste srv([](const ServidorSoapTeste::Requisicao&) -> std::string {
    return "<?xml version=\"1.0\"?><S:Envelope "
           "xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body><ns2:executeResponse "
           "xmlns:ns2=\"" +
           NamespacePamCard() +
           "\"><return><fields><key>mensagem.codigo</key><value>0</value></fields>"
           "<fields><key>mensagem.descricao</key><value>Cartão válido</value></fields>"
           "</return></ns2:executeResponse></S:Body></S:Envelope>";
  });
  THTTPRIO rio;
  rio.Vincula(WSTransacional::kInterface);
  rio.SetURL(srv.Url() + "/WSTransacional");
  WSTransacional ws(rio, nullptr);
  std::vector<TSoapValor> resposta = ws.execute(*pedido);

  auto reqs = srv.Requisicoes();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_NE(reqs[0].Corpo.find("<SOAP-ENV:Body><execute xmlns=\"" + NamespacePamCard() +
                               "\"><arg0 xmlns=\"\"><context>FindCard</context>"
                               "<fields><key>viagem.id</key><value>77</value></fields>"
                               "<fields><key>viagem.cartao</key></fields></arg0></execute>"
                               "</SOAP-ENV:Body>"),
            std::string::npos)
      << reqs[0].Corpo;
  EXPECT_EQ(reqs[0].SoapAction, "\"\"");
  ASSERT_EQ(resposta.size(), 2u);
  EXPECT_EQ(resposta[0].AsObjeto()->Texto("key"), "mensagem.codigo");
  EXPECT_EQ(resposta[1].AsObjeto()->Texto("value"), "Cartão válido");
}

TEST(ServicosFreteRotas, TheRoutePlannerTakesAndAnswersTextsWithItsOwnAction) {
  RegistraRoterizacaoVisilogWS();
  ServidorSoapTeste srv([](const ServidorSoapTeste::Requisicao&) -> std::string {
    return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
           "<getRotasResponse xmlns=\"" +
           NamespaceVisilog() +
           "\"><getRotasResult>[{\"rota\":\"R1\"}]</getRotasResult></getRotasResponse>"
           "</soap:Body></soap:Envelope>";
  });
  THTTPRIO rio;
  rio.Vincula(VisiLog_Rotas_PRO_WSSoap::kInterface);
  rio.SetURL(srv.Url());
  VisiLog_Rotas_PRO_WSSoap ws(rio, nullptr);
  EXPECT_EQ(ws.getRotas("chave", "L1", "A", "", "2024-03-15"), "[{\"rota\":\"R1\"}]");
  auto reqs = srv.Requisicoes();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].SoapAction, "\"" + NamespaceVisilog() + "getRotas\"");
  EXPECT_NE(reqs[0].Corpo.find("<getRotas xmlns=\"" + NamespaceVisilog() +
                               "\"><SeacAut>chave</SeacAut><Lote>L1</Lote><status>A</status>"
                               "<codRota/><date>2024-03-15</date></getRotas>"),
            std::string::npos)
      << reqs[0].Corpo;
}

}  // namespace
}  // namespace vorta
