// The order detail's monitoring of its rural properties against the service
// on loopback: what the integration switch shows, a new request and its
// consultation until the service answers, what stops a request, and the
// refresh of the requests page.
#include <gmock/gmock.h>

#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "livestock/purchasing/tests/NicePlanetTest.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"

namespace vorta {
namespace {

using ::testing::HasSubstr;

class Monitoramento : public NicePlanetTest {
 protected:
  // The clerk confirms the request dialog with this priority and observation.
  void Confirma(int prioridade, const std::string& observacao) {
    ui.onModal<TF_OrdemCompraDetalhePrioridadeMonitoramento>(
        [=](TF_OrdemCompraDetalhePrioridadeMonitoramento& p) {
          p.rdgPrioridade->userSelect(prioridade);
          p.edtObservacao->typeText(observacao);
          p.btnSolicitar->userClick();
        });
  }
  void Sucesso() { ui.expectDlg(mtInformation, "Operação realizada com sucesso!"); }
  // A request row as the table holds it.
  void InsereSolicitacao(int id, const char* ordem, int propriedade, const char* solicitacao,
                         const char* situacao) {
    db.exec(
        "INSERT INTO VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO (ID_ORDEM_COMPRA_MONITORAMENTO, "
        "ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, ID_SOLICITACAO, SITUACAO_SOLICITACAO) "
        "VALUES (:I, " +
            std::string(ordem) + ", :P, :S, :T)",
        {{"I", Variant(id)},
         {"P", Variant(propriedade)},
         {"S", Variant(std::string(solicitacao))},
         {"T", Variant(std::string(situacao))}});
  }
};

// The switch shows the TAC numbers, the reception page and the requests; the
// numbers are typed only on a pending order, and closing needs the TAC.
TEST_F(Monitoramento, TheIntegrationSwitchShapesTheScreenAndTheClosingCheck) {
  InsereOrdem({102, kHoje, "FE"});
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    EXPECT_TRUE(d.pnlNumeroMonitoramentoTac->Visible());
    EXPECT_TRUE(d.tbPropriedadeRecebimento->TabVisible);
    EXPECT_TRUE(d.tabMonitoramento->TabVisible);
    EXPECT_TRUE(d.DBEdtNumeroTAC->Enabled());
    EXPECT_TRUE(d.edtMonitTacReceb->Enabled());
    d.DBEdtNumeroTAC->typeText("   ");
    ui.expectDlg(mtWarning, "Atenção! É necessário informar o campo \"Nº. Monitoramento TAC\" ");
    EXPECT_FALSE(d.ValidaNumeroMonitoramentoTAC());
    d.DBEdtNumeroTAC->typeText("TAC-1");
    EXPECT_TRUE(d.ValidaNumeroMonitoramentoTAC());
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    d.B_Sair->userClick();
  });
  NaOrdem(102, [&](TF_OrdemCompraDetalhe& d) {
    EXPECT_FALSE(d.DBEdtNumeroTAC->Enabled());
    EXPECT_FALSE(d.edtMonitTacReceb->Enabled());
    SaiSemGravar(d);
  });
  // A new order has no property yet: nothing of it is listed.
  ui.onModal<TF_OrdemCompraDetalhe>([&](TF_OrdemCompraDetalhe& d) {
    EXPECT_TRUE(d.tabMonitoramento->TabVisible);
    EXPECT_TRUE(d.Q_OrdemCompraMonitoramento->IsEmpty());
    SaiSemGravar(d);
  });
  lista->B_Novo->userClick();

  // The detail reads the purchase parameters again on each opening.
  db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET UTILIZA_INTEGRACAO_NICEPLANET = 0");
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    EXPECT_FALSE(d.pnlNumeroMonitoramentoTac->Visible());
    EXPECT_FALSE(d.tbPropriedadeRecebimento->TabVisible);
    EXPECT_FALSE(d.tabMonitoramento->TabVisible);
    EXPECT_TRUE(d.ValidaNumeroMonitoramentoTAC());
    SaiSemGravar(d);
  });
}

// The order's property is asked for with the chosen priority and
// observation; while the service has not answered the button consults it,
// and the answer's monitoring key becomes the order's TAC number, saved.
TEST_F(Monitoramento, ARequestIsMadeThenConsultedUntilItsMonitoringBecomesTheTac) {
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    EXPECT_EQ(d.btnIntegracaoNicePlanet->Caption, "Solicitar Monitoramento");
    Confirma(1, "Lote urgente");
    Sucesso();
    d.btnIntegracaoNicePlanet->userClick();
    EXPECT_THAT(servico.Requisicoes("solicitacao").at(0).Corpo,
                HasSubstr(R"("propriedade":"F-10","unidade_origem":"UN-UBERABA",)"
                          R"("prioridade":"1","observacoes":"Lote urgente")"));
    EXPECT_EQ(d.btnIntegracaoNicePlanet->Caption, "Consultar Monitoramento");
    EXPECT_EQ(d.Q_OrdemCompraMonitoramento->FieldByName("DESCRICAO_SOLICITACAO")->AsString(),
              "Em Aberto");
    EXPECT_EQ(d.Q_OrdemCompraMonitoramento->FieldByName("PROPRIEDADE_RURAL")->AsString(),
              "Fazenda Boa Vista");

    servico.Responde("1", R"({"id":"MON-7","situacao":"1","biomas":"Cerrado",)"
                          R"("PDF":"https:\/\/smgeo.example\/r\/1.pdf"})");
    Sucesso();
    d.btnIntegracaoNicePlanet->userClick();
    EXPECT_EQ(servico.Requisicoes("solicitacao").size(), 1u);
    EXPECT_EQ(d.btnIntegracaoNicePlanet->Caption, "Solicitar Monitoramento");
    EXPECT_EQ(d.Q_Monitoramento->RecordCount(), 1);
    EXPECT_EQ(d.Q_Monitoramento->FieldByName("DESCRICAO_MONITORAMENTO")->AsString(), "Liberado");
    SaiSemGravar(d);
  });
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO",
                     "ID_ORDEM_COMPRA_GADO = 101 AND ID_PROPRIEDADE_RURAL = 10 AND "
                     "ID_SOLICITACAO = '1' AND SITUACAO_SOLICITACAO = '2' AND "
                     "ID_MONITORAMENTO = 'MON-7' AND SITUACAO_MONITORAMENTO = '1' AND "
                     "BIOMA = 'Cerrado' AND LINK_PDF_RESULTADO = 'https://smgeo.example/r/1.pdf' "
                     "AND USUARIO_SOLICITACAO = 'VORTA' AND DATA_SOLICITACAO IS NOT NULL"),
            1);
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO",
                     "ID_ORDEM_COMPRA_GADO = 101 AND NUMERO_MONITORAMENTO_TAC = 'MON-7' AND "
                     "PRIORIDADE_SOLICITACAO = 1"),
            1);
}

// What stops a request before or at the service, and what each leaves.
TEST_F(Monitoramento, ARequestThatCannotGoOutLeavesWhatTheClerkExpects) {
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    // Cancelled dialog: nothing is sent or written.
    ui.onModal<TF_OrdemCompraDetalhePrioridadeMonitoramento>(
        [](TF_OrdemCompraDetalhePrioridadeMonitoramento& p) {
          p.edtObservacao->typeText("Não enviar");
          p.B_Sair->userClick();
        });
    d.btnIntegracaoNicePlanet->userClick();
    EXPECT_TRUE(servico.Requisicoes().empty());

    // A property without its CAR number.
    db.exec(
        "UPDATE VORTA_PEC.PROPRIEDADE_RURAL SET NUMERO_CAR = NULL WHERE ID_PROPRIEDADE_RURAL = 10");
    Confirma(0, "");
    ui.expectDlg(mtWarning,
                 "É Necessário informar o número do car, verifique o cadastro da propriedade "
                 "rural!");
    d.btnIntegracaoNicePlanet->userClick();
    EXPECT_TRUE(servico.Requisicoes().empty());
    EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO"), 0);

    // Refused by the service: the refusal is kept with state 3 and no key...
    db.exec(
        "UPDATE VORTA_PEC.PROPRIEDADE_RURAL SET NUMERO_CAR = :C WHERE ID_PROPRIEDADE_RURAL = 10",
        {{"C", Variant(std::string(kCar))}});
    servico.Programa("solicitacao", 200, R"({"error":true,"message":"Unidade inativa"})");
    Confirma(0, "");
    ui.expectDlg(mtWarning, "Unidade inativa");
    d.btnIntegracaoNicePlanet->userClick();
    EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO",
                       "ID_ORDEM_COMPRA_GADO = 101 AND SITUACAO_SOLICITACAO = '3' AND "
                       "ID_SOLICITACAO IS NULL AND MENSAGEM = 'Unidade inativa'"),
              1);
    EXPECT_EQ(d.Q_OrdemCompraMonitoramento->FieldByName("DESCRICAO_SOLICITACAO")->AsString(),
              "Dados Insuficientes");

    // ...and a new request for that property is refused as pending, the
    // dialog asked all the same.
    const size_t enviadas = servico.Requisicoes().size();
    d.PageControl2->userSelect(d.tabMonitoramento);
    Confirma(0, "");
    ui.expectDlg(mtWarning, "Operação não permitida! Já existe uma Solicitação Pendente");
    d.bNovaSolicitacao->userClick();
    EXPECT_EQ(servico.Requisicoes().size(), enviadas);
    EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO"), 1);
    SaiSemGravar(d);
  });
}

// The requests page lists the order's requests with those made without an
// order for its properties; a refresh of an answered request of the
// reception property fills that property's number; a consultation from the
// property's button adopts a request made without an order.
TEST_F(Monitoramento, TheRequestsPageRefreshesAndAdoptsTheOrdersRequests) {
  db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET ID_PROPRIEDADE_RURAL_RECEB = 11");
  InsereSolicitacao(1, "NULL", 10, "56", "0");
  InsereSolicitacao(2, "101", 11, "55", "1");
  InsereSolicitacao(3, "NULL", 12, "57", "0");  // not one of the order's properties
  servico.Solicitacao("55", "1");
  servico.Responde("55", R"({"id":"MON-R","situacao":"2","biomas":"Cerrado","latitude":"-19.7",)"
                         R"("parecer":"Alerta de desmatamento",)"
                         R"("PDF":"https:\/\/np.example\/r\/55.pdf"})");
  servico.Solicitacao("56", "1");
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    TQuery* q = d.Q_OrdemCompraMonitoramento;
    EXPECT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->FieldByName("ID_SOLICITACAO")->AsString(), "55");
    EXPECT_EQ(q->FieldByName("PECUARISTA")->AsString(), "AGROPECUARIA SERRA LTDA");
    EXPECT_EQ(d.btnSolicitacaoReceb->Caption, "Consultar Monitoramento");
    EXPECT_EQ(d.btnIntegracaoNicePlanet->Caption, "Solicitar Monitoramento");

    d.PageControl2->userSelect(d.tabMonitoramento);
    Sucesso();
    d.btnAtualizaSolicitacao->userClick();
    EXPECT_EQ(q->FieldByName("ID_SOLICITACAO")->AsString(), "55");
    EXPECT_EQ(q->FieldByName("DESCRICAO_MONITORAMENTO")->AsString(), "Alerta");
    EXPECT_EQ(d.btnSolicitacaoReceb->Caption, "Solicitar Monitoramento");

    // The property's own button consults the open request made without an
    // order once it is the newest of the list; the service has not answered.
    db.exec(
        "UPDATE VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO SET ID_ORDEM_COMPRA_MONITORAMENTO = 9 "
        "WHERE ID_SOLICITACAO = '56'");
    ui.expectDlg(mtWarning, "Monitoramento não localizado!");
    d.PageControl2->userSelect(d.TabSheet2);
    d.btnIntegracaoNicePlanet->userClick();
    EXPECT_TRUE(servico.Requisicoes("solicitacao").empty());
    SaiSemGravar(d);
  });
  // The answered request keeps its monitoring as the property's button keeps it.
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO",
                     "ID_SOLICITACAO = '55' AND ID_MONITORAMENTO = 'MON-R' AND "
                     "BIOMA = 'Cerrado' AND LATITUDE = '-19.7' AND "
                     "PARECER = 'Alerta de desmatamento' AND "
                     "LINK_PDF_RESULTADO = 'https://np.example/r/55.pdf'"),
            1);
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO",
                     "ID_ORDEM_COMPRA_GADO = 101 AND NUMERO_MONIT_TAC_RECEB = 'MON-R' AND "
                     "NUMERO_MONITORAMENTO_TAC IS NULL"),
            1);
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO",
                     "ID_SOLICITACAO = '56' AND ID_ORDEM_COMPRA_GADO = 101 AND "
                     "SITUACAO_SOLICITACAO = '1'"),
            1);
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO",
                     "ID_SOLICITACAO = '57' AND ID_ORDEM_COMPRA_GADO IS NULL"),
            1);
}

}  // namespace
}  // namespace vorta
