// The route and delivery service's queries that answer lists (returns,
// anomalies, delivered notes), read back from the service's stand-in, and
// the shapes of the load-scheduling messages.
#include <gmock/gmock.h>

#include "integrations/route_service/WSIntegracaoRavex.h"
#include "integrations/standin/ParesIntegracao.h"
#include "platform/net/SoapEnvelope.h"

namespace vorta {
namespace {

using pares::Conta;
using ::testing::IsEmpty;

constexpr const char* kEmissor = "11222333000144";

class ConsultasRavex : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(pares.Servidor().Problemas(), IsEmpty()); }

  std::unique_ptr<SiviraFullWebServiceSoap> Ws() {
    return GetSiviraFullWebServiceSoap(false, pares.Url("/sivirafull/Service.asmx"));
  }

  // A trip of the issuer with one delivery of the notes given; its id.
  int Importa(const std::string& identificador, const std::string& cnpj,
              const std::vector<std::string>& notas) {
    const TXSDateTime inicio = TXSDateTime::DoTexto("2024-03-16T11:00:00Z"),
                      fim = TXSDateTime::DoTexto("2024-03-16T18:00:00Z");
    auto v = NovaMensagemRavex("Viagem");
    v->SetTexto("Identificador", identificador);
    v->SetTexto("CNPJUnidade", cnpj);
    v->SetTexto("Placa", "ABC1D23");
    v->SetDataHora("EstimativaInicio", inicio);
    v->SetDataHora("EstimativaFim", fim);
    TRemotable& e = v->AdicionaObjeto("Entregas");
    e.SetDataHora("EstimativaInicio", inicio);
    e.SetDataHora("EstimativaFim", fim);
    for (const std::string& n : notas) {
      TRemotable& nf = e.AdicionaObjeto("NotasFiscais");
      nf.SetTexto("Numero", n);
      nf.SetInteiro("Serie", 1);
      nf.SetDataHora("EstimativaInicio", inicio);
      nf.SetDataHora("EstimativaFim", fim);
    }
    const Conta& a = pares.SiviraFull().Acesso;
    return static_cast<int>(Ws()->ImportarViagem(a.Usuario, a.Senha, *v)->Inteiro("Id"));
  }

  pares::ParesIntegracao pares;
};

TEST_F(ConsultasRavex, ListAnswersComeBackItemByItemWithTheirOwnLists) {
  // The three trips tell the filters apart: 601 gets delivered, 602 cancelled, and 603 belongs to
  // another issuer, so its note 7001 must not show in the lists asked for kEmissor.
  const int entregue = Importa("601", kEmissor, {"5001", "5002"});
  const int cancelada = Importa("602", kEmissor, {"5003"});
  Importa("603", "99888777000166", {"7001"});  // another issuer's
  pares.SiviraFull().EntregaNotas(entregue);
  pares.SiviraFull().Devolve(entregue, "5001", "Avaria",
                             {{"80", 2.5, 2.75, 2.5}, {"81", 1, 10.2, 10}});
  const Conta& a = pares.SiviraFull().Acesso;
  auto ws = Ws();
  ws->CancelarViagem(a.Usuario, a.Senha, cancelada, "602", kEmissor, "12");

  std::vector<TSoapValor> notas = ws->RetornarNFsEntregues(a.Usuario, a.Senha, kEmissor, false, 24);
  // Note 5003 was never delivered and 7001 is another issuer's, which leaves 5001 and 5002. Note
  // 5001 still counts as delivered in spite of its return.
  ASSERT_EQ(notas.size(), 2u);
  for (size_t i = 0; i < notas.size(); ++i) {
    const TRemotable& n = *notas[i].AsObjeto();
    EXPECT_EQ(n.Tipo().Nome, "NotaEntregue");
    EXPECT_EQ(n.Texto("NotaFiscal"), i == 0 ? "5001" : "5002");
    EXPECT_EQ(n.Inteiro("IdViagem"), entregue);
    EXPECT_EQ(n.Inteiro("Serie"), 1);
    EXPECT_EQ(n.Texto("Identificador"), "601");
  }

  std::vector<TSoapValor> devolucoes =
      ws->RetornarViagemDevolucao(a.Usuario, a.Senha, kEmissor, true, true, 24);
  ASSERT_EQ(devolucoes.size(), 1u);
  const TRemotable& d = *devolucoes[0].AsObjeto();
  EXPECT_EQ(d.Texto("NumeroNF"), "5001");
  EXPECT_EQ(d.Texto("Motivo"), "Avaria");
  const std::vector<TSoapValor>& itens = d.Lista("ItensDevolvidos");
  ASSERT_EQ(itens.size(), 2u);
  EXPECT_EQ(itens[0].AsObjeto()->Decimal("QtdeDevolvida").DecimalString(), "2.5");
  EXPECT_EQ(itens[1].AsObjeto()->Decimal("PesoBrutoDevolvido").DecimalString(), "10.2");
  // A nil decimal is read as set to nothing.
  EXPECT_TRUE(itens[0].AsObjeto()->Valor("ValorDevolvido").Vazio());

  std::vector<TSoapValor> anomalias =
      ws->RetornarAnomalias(a.Usuario, a.Senha, kEmissor, false, true, 24);
  // Only the cancelled trip is an anomaly here: the return recorded on trip 601 adds no second
  // item.
  ASSERT_EQ(anomalias.size(), 1u);
  EXPECT_EQ(anomalias[0].AsObjeto()->Texto("CodigoMotivo"), "12");
  EXPECT_EQ(anomalias[0].AsObjeto()->Inteiro("IdViagem"), cancelada);
  // A list sent empty must be told from one left out: the member counts as specified although it
  // holds no item.
  EXPECT_TRUE(anomalias[0].AsObjeto()->Especificado("ItensDevolvidos"));
  EXPECT_THAT(anomalias[0].AsObjeto()->Lista("ItensDevolvidos"), IsEmpty());
  // Without the cancelled trips the answer is an empty list.
  EXPECT_THAT(ws->RetornarAnomalias(a.Usuario, a.Senha, kEmissor, false, false, 24), IsEmpty());

  // The indicators: one item per trip still on the road or closed.
  std::vector<TSoapValor> indicadores = ws->ConsultaIndicadores(
      a.Usuario, a.Senha, 3, "V", "", TXSDateTime::DoTexto("2024-03-16T00:00:00Z"),
      TXSDateTime::DoTexto("2024-03-17T00:00:00Z"));
  // Of the three trips imported, the cancelled one drops out. This call does not pass kEmissor, so
  // trip 603 counts beside 601.
  ASSERT_EQ(indicadores.size(), 2u);
  EXPECT_EQ(indicadores[0].AsObjeto()->Inteiro("TripId"), entregue);
  EXPECT_EQ(indicadores[0].AsObjeto()->Decimal("EfetividadeNF").DecimalString(), "1");
  EXPECT_EQ(indicadores[1].AsObjeto()->Decimal("Devolucao").DecimalString(), "0");

  // Caught by hand because EXPECT_THROW does not compare the message. A call that returns reaches
  // ADD_FAILURE, and an exception of another type leaves the test and fails it.
  try {
    ws->RetornarAnomalias(a.Usuario, "errada", kEmissor, false, true, 24);
    ADD_FAILURE() << "a wrong password was answered";
  } catch (const ERemotableException& e) {
    EXPECT_EQ(e.Message(), "Usuário ou senha inválidos");
  }
}

TEST_F(ConsultasRavex, LoadSchedulingMessagesTravelWithTheirItemNames) {
  // Must come before the registry lookups below, whose results are dereferenced straight away.
  RegistraWSIntegracaoRavex();
  auto p = NovaMensagemRavex("programacao");
  p->SetTexto("nrProgramacao", "P1");
  p->AdicionaObjeto("destinatarios").SetTexto("dsCliDestino", "A");
  p->AdicionaObjeto("destinatarios").SetTexto("dsCliDestino", "B");
  const TInterfaceInfo& i = *InvRegistry().Interface(SiviraFullWebServiceSoap::kInterface);
  const std::string req = TSoapEnvelope::Requisicao(
      i, *i.Operacao("sgrImportarProgramacao"),
      {TSoapValor::Texto("u"), TSoapValor::Texto("s"), TSoapValor::Texto(kEmissor),
       TSoapValor::Inteiro(3), TSoapValor::Objeto(*p)},
      {}, false);
  // The member's name wraps the whole list, while each item is tagged with the name of its type,
  // which this test never sets itself.
  EXPECT_NE(req.find("<destinatarios><DestinatarioProgramacao><dsCliDestino>A</dsCliDestino>"),
            std::string::npos)
      << req;
  // A closing tag followed directly by the next opening one shows that both items share a single
  // wrapper.
  EXPECT_NE(req.find("</DestinatarioProgramacao><DestinatarioProgramacao><dsCliDestino>B"),
            std::string::npos);
  // The class and its alias read the one XML type.
  EXPECT_EQ(NovaMensagemRavex("sgrRetornaReservasClienteResult")->Tipo().Nome,
            "sgrRetornaReservasClienteResult");
  // Addresses are compared, so both names must lead to the very same type object, not to two equal
  // ones.
  EXPECT_EQ(&NovaMensagemRavex("sgrRetornaReservasClienteResult")->Tipo(),
            &NovaMensagemRavex("sgrRetornaReservasClienteResult2")->Tipo());
}

}  // namespace
}  // namespace vorta
