// The CT-e service's client on a loopback peer: the operations whose wire
// form stands out (a list of keys, the XML file as a stream, decimals and
// the service's own spellings, enumerations by name) travel letter for
// letter as the service has them, and each answer is read from the
// operation's Result element into the contract the operation returns.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "freight_soap/ClientesFretes.h"
#include "freight_soap/Contratos/Catalogo.h"
#include "freight_soap/WSCTe/WSCTe.h"
#include "platform/net/tests/ServidorSoapTeste.h"

using namespace vorta;

namespace {

const std::string kContratosCTe = "http://schemas.datacontract.org/2004/07/";

// What the platform answers: the operation's result envelope, code 200, its
// Objeto an empty record (a text for the XML upload).
std::string RespondeCTe(const ServidorSoapTeste::Requisicao& r) {
  std::string acao = r.Cabecalho("soapaction");
  const std::string op = acao.substr(acao.rfind('/') + 1, acao.size() - acao.rfind('/') - 2);
  const std::string objeto = op == "EnviarArquivoXMLCTe" ? "<a:Objeto>recebido</a:Objeto>"
                             : op.starts_with("BuscarCTe") ? "<a:Objeto/>"
                                                            : "";
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope "
         "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" +
         op + "Response xmlns=\"http://tempuri.org/\"><" + op + "Result xmlns:a=\"" + kContratosCTe +
         "VEZ.WebService\"><a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem>ok " + op +
         "</a:Mensagem>" + objeto + "</" + op + "Result></" + op + "Response></s:Body></s:Envelope>";
}

// The operation element of a request body, as written.
std::string ElementoCTe(const std::string& corpo, const std::string& op) {
  const std::regex e("<" + op + " xmlns=\"http://tempuri.org/\"(/>|>.*</" + op + ">)");
  std::smatch m;
  return std::regex_search(corpo, m, e) ? m.str(0) : "<sem " + op + " em " + corpo + ">";
}

TEST(CTeChamadas, EachOperationTravelsAsTheServiceHasIt) {
  RegistraClientesFretes();
  ServidorSoapTeste srv(&RespondeCTe);
  std::unique_ptr<ICTe> cte = GetICTe(false, srv.Url() + "/VEZ.WebService/CTe.svc");
  auto texto = [](const char* t) { return TSoapValor::Texto(t); };

  std::vector<std::unique_ptr<TRemotable>> r;
  // The keys: one "string" element each, in the Arrays namespace.
  r.push_back(cte->Chama("VerificarSituacaoCTe",
                         {TSoapValor::Lista({texto("3526"), texto("4127")})}));
  // The file: its bytes as one Base64 text.
  r.push_back(cte->Chama("EnviarArquivoXMLCTe", {texto("<CTe/>")}));
  // Decimals and ints are plain elements; names are the service's own.
  r.push_back(cte->Chama("QuitarTituloCTe", {TSoapValor::Inteiro(0), texto("2026-01-02"),
                                             texto(""), texto("10.50"), texto("0")}));
  r.push_back(cte->Chama("AnularCTe", {TSoapValor::Inteiro(9), texto("2026-01-03"),
                                       texto("1250.75"), texto("11222333000181"), texto("a"),
                                       texto("s")}));
  r.push_back(cte->Chama(
      "BuscarCTesComplementaresAguardandoIntegracao",
      {cte->Enumeracao("BuscarCTesComplementaresAguardandoIntegracao", "tipoDocumentoRetorno",
                       "XML"),
       texto("S"), TSoapValor::Inteiro(0), TSoapValor::Inteiro(0)}));
  r.push_back(cte->Chama("IntegrarDadosCTesAnteriores",
                         {TSoapValor::Objeto(NovoContrato("CTe", "Protocolos2")),
                          TSoapValor::Lista({TSoapValor::Objeto(NovoContrato("CTe", "CTe3"))})}));
  r.push_back(cte->Chama(
      "IntegrarCTesAnteriores",
      {TSoapValor::Objeto(NovoContrato("CTe", "Protocolos2")),
       TSoapValor::Lista({TSoapValor::Objeto(NovoContrato("CTe", "TokenCte2"))})}));
  // Two operations of one record each, answered with the CT-e of two
  // namespaces.
  r.push_back(cte->Chama("BuscarCTePorChave", {texto("3526")}));
  r.push_back(cte->Chama("BuscarCTePorProtocolo",
                         {TSoapValor::Inteiro(5),
                          cte->Enumeracao("BuscarCTePorProtocolo", "tipoDocumentoRetorno", "PDF")}));

  const std::vector<ServidorSoapTeste::Requisicao> pedidos = srv.Requisicoes();
  ASSERT_EQ(pedidos.size(), r.size());
  const char* ops[] = {"VerificarSituacaoCTe",
                       "EnviarArquivoXMLCTe",
                       "QuitarTituloCTe",
                       "AnularCTe",
                       "BuscarCTesComplementaresAguardandoIntegracao",
                       "IntegrarDadosCTesAnteriores",
                       "IntegrarCTesAnteriores",
                       "BuscarCTePorChave",
                       "BuscarCTePorProtocolo"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(ops[i]);
    EXPECT_EQ(pedidos[i].Caminho, "/VEZ.WebService/CTe.svc");
    EXPECT_EQ(pedidos[i].Cabecalho("soapaction"),
              std::string("\"http://tempuri.org/ICTe/") + ops[i] + "\"");
    EXPECT_EQ(r[i]->Texto("Mensagem"), std::string("ok ") + ops[i]);
  }

  std::smatch m;
  const std::string chaves = ElementoCTe(pedidos[0].Corpo, "VerificarSituacaoCTe");
  ASSERT_TRUE(std::regex_search(
      chaves, m,
      std::regex("<chavesCTe xmlns:(\\w+)=\"([^\"]+)\"><\\1:string>3526</\\1:string><\\1:string>"
                 "4127</\\1:string></chavesCTe>")))
      << chaves;
  EXPECT_EQ(m.str(2), "http://schemas.microsoft.com/2003/10/Serialization/Arrays");

  // The stream's element is the service's, like every parameter's; its
  // record alone names the Message namespace.
  EXPECT_EQ(ElementoCTe(pedidos[1].Corpo, "EnviarArquivoXMLCTe"),
            "<EnviarArquivoXMLCTe xmlns=\"http://tempuri.org/\"><arquivo>PENUZS8+</arquivo>"
            "</EnviarArquivoXMLCTe>");
  EXPECT_EQ(r[1]->Texto("Objeto"), "recebido");

  EXPECT_EQ(ElementoCTe(pedidos[2].Corpo, "QuitarTituloCTe"),
            "<QuitarTituloCTe xmlns=\"http://tempuri.org/\"><codigoTitulo>0</codigoTitulo>"
            "<dataPagamento>2026-01-02</dataPagamento><observacao/><valorAcrescimo>10.50"
            "</valorAcrescimo><valorDesconto>0</valorDesconto></QuitarTituloCTe>");
  EXPECT_EQ(ElementoCTe(pedidos[3].Corpo, "AnularCTe"),
            "<AnularCTe xmlns=\"http://tempuri.org/\"><protocoloCTe>9</protocoloCTe>"
            "<dataEventoDesacordo>2026-01-03</dataEventoDesacordo><valorCTeSustituicao>1250.75"
            "</valorCTeSustituicao><cnpjTomador>11222333000181</cnpjTomador>"
            "<observacaoCTeAnulacao>a</observacaoCTeAnulacao><observacaoCTeSustituicao>s"
            "</observacaoCTeSustituicao></AnularCTe>");
  EXPECT_EQ(ElementoCTe(pedidos[4].Corpo, "BuscarCTesComplementaresAguardandoIntegracao"),
            "<BuscarCTesComplementaresAguardandoIntegracao xmlns=\"http://tempuri.org/\">"
            "<tipoDocumentoRetorno>XML</tipoDocumentoRetorno><codificarUTF8>S</codificarUTF8>"
            "<inicio>0</inicio><limite>0</limite></BuscarCTesComplementaresAguardandoIntegracao>");
  // The lists of previous CT-e, by the names the service gives them.
  const std::string ctes = ElementoCTe(pedidos[5].Corpo, "IntegrarDadosCTesAnteriores");
  EXPECT_TRUE(std::regex_search(
      ctes, std::regex("<Ctes xmlns:(\\w+)=\"" + kContratosCTe +
                       "Dominio\\.ObjetosDeValor\\.Embarcador\\.CTe\"><\\1:CTe(/>|>)")))
      << ctes;
  const std::string tokens = ElementoCTe(pedidos[6].Corpo, "IntegrarCTesAnteriores");
  EXPECT_TRUE(std::regex_search(
      tokens, std::regex("<TokensXMLCtes xmlns:(\\w+)=\"" + kContratosCTe +
                         "Dominio\\.ObjetosDeValor\\.Embarcador\\.CTe\"><\\1:TokenCte(/>|>)")))
      << tokens;
  EXPECT_NE(ElementoCTe(pedidos[8].Corpo, "BuscarCTePorProtocolo")
                .find("<tipoDocumentoRetorno>PDF</tipoDocumentoRetorno>"),
            std::string::npos);

  // By key the platform answers with the CT-e of the layout proper; by
  // protocol, with the CT-e of its web services.
  ASSERT_NE(r[7]->Objeto("Objeto"), nullptr);
  EXPECT_EQ(r[7]->Tipo().Nome, "RetornoOfCTe_S2VakUsz");
  EXPECT_EQ(r[7]->Objeto("Objeto")->Tipo().Namespace,
            kContratosCTe + "Dominio.ObjetosDeValor.Embarcador.CTe");
  ASSERT_NE(r[8]->Objeto("Objeto"), nullptr);
  EXPECT_EQ(r[8]->Tipo().Nome, "RetornoOfCTepIzbOyUQ");
  EXPECT_EQ(r[8]->Objeto("Objeto")->Tipo().Namespace,
            kContratosCTe + "Dominio.ObjetosDeValor.WebService.CTe");
}

}  // namespace
