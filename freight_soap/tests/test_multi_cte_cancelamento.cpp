// Cancelling a load: the reason dialog, the request and the consultation the
// platform answers with a confirmation, a rejection or "still under way".
#include <gtest/gtest.h>

#include "freight_soap/U_MultiCTeMotivoCancelamento.h"
#include "freight_soap/tests/MultiCTeTest.h"
#include "platform/net/Xml.h"

using namespace vorta;

namespace {

using Plataforma = PlataformaFretesStandIn;

class CancelamentoTest : public MultiCTeTest {
 protected:
  void SetUp() override {
    MultiCTeTest::SetUp();
    AbreTela();
    tela->btnEnviarNFe->userClick();
    ASSERT_EQ(plataforma.Cargas().size(), 1u);
    protocolo = std::to_string(plataforma.Cargas()[0].Protocolo);
  }
  // Cancels with this reason typed in the dialog.
  void Cancela(const std::string& motivo) {
    ui.onModal<TF_MultiCTeMotivoCancelamento>([motivo](TF_MultiCTeMotivoCancelamento& d) {
      d.edtMotivo->SetText(motivo);
      d.B_Confirmar->userClick();
    });
    tela->btnCancelaNFe->userClick();
  }
  std::string Cancelamento() {
    return Texto(
        "SELECT SITUACAO_CANCELAMENTO || ':' || MOTIVO_CANCELAMENTO || ':' || "
        "NVL(MOTIVO_REJEICAO_CANCELAMENTO, '-') FROM VORTA_VEN.ROMANEIO_MULTICTE");
  }
  std::string protocolo;
  static constexpr const char* kMotivo = "Carga desfeita pelo cliente";
};

TEST_F(CancelamentoTest, TheReasonNeedsTwentyCharactersALineBreakCountingTwo) {
  // Leaving the dialog asks nothing of the platform.
  ui.onModal<TF_MultiCTeMotivoCancelamento>(
      [](TF_MultiCTeMotivoCancelamento& d) { d.B_Sair->userClick(); });
  tela->btnCancelaNFe->userClick();
  EXPECT_TRUE(plataforma.Requisicoes("SolicitarCancelamentoDaCarga").empty());

  bool recusou = false;
  ui.onModal<TF_MultiCTeMotivoCancelamento>([&](TF_MultiCTeMotivoCancelamento& d) {
    d.edtMotivo->SetText("123456789\r\n12345678");  // 19
    ui.expectDlg(mtError,
                 "O Motivo cancelamento da Carga MultiCTe deverá possir ao menos 20 caracteres.");
    d.B_Confirmar->userClick();
    recusou = d.ModalResult() != mrOk;
    d.edtMotivo->SetText("123456789\r\n123456789");  // 20
    d.B_Confirmar->userClick();
  });
  tela->btnCancelaNFe->userClick();
  EXPECT_TRUE(recusou);
  auto pedidos = plataforma.Requisicoes("SolicitarCancelamentoDaCarga");
  ASSERT_EQ(pedidos.size(), 1u);
  XmlNode corpo = XmlDocument::Parse(pedidos[0].Corpo).Root();
  EXPECT_EQ(corpo.Find("motivoDoCancelamento").Text(), "123456789\n123456789");
  EXPECT_EQ(corpo.Find("protocoloIntegracaoCarga").Text(), protocolo);
}

TEST_F(CancelamentoTest, AConfirmedCancellationTakesTheLoadAndItsLinksOffTheScreen) {
  Cancela(kMotivo);
  EXPECT_EQ(Cancelamento(), std::string("C:") + kMotivo + ":-");
  // Who asked, as the platform tells it back.
  const std::string usuario =
      XmlDocument::Parse(plataforma.Requisicoes("SolicitarCancelamentoDaCarga").at(0).Corpo)
          .Root()
          .Find("usuarioERPSolicitouCancelamento")
          .Text();
  EXPECT_FALSE(usuario.empty());
  EXPECT_EQ(Texto("SELECT USUARIO_CANCELAMENTO FROM VORTA_VEN.ROMANEIO_MULTICTE"), usuario);
  EXPECT_TRUE(plataforma.Cargas()[0].Cancelada);
  // The romaneio shows as one never sent: the refresh that follows makes
  // no load row of its own, and the notes' links went with the load.
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO_MULTICTE"), 1);
  EXPECT_EQ(tela->edtRomaneio->Text(), "10");
  EXPECT_EQ(tela->edtPlaca->Text(), "ABC1D23");
  EXPECT_EQ(tela->edtSituacaoCarga->Text(), "Aguardando Envio");
  EXPECT_EQ(tela->btnEnviarNFe->Caption, "Envia");
  EXPECT_FALSE(tela->btnResolveNFe->Enabled());
  EXPECT_FALSE(tela->btnCancelaNFe->Enabled());
  EXPECT_TRUE(tela->Q_Romaneio->FieldByName("PROTOCOLO_INTEGRACAO")->IsNull());
  tela->Q_NotasFiscais->First();
  EXPECT_EQ(tela->Q_NotasFiscais->FieldByName("CTE_INTEGRADO")->AsString(), "NÃO");
  EXPECT_EQ(tela->Q_NotasFiscais->FieldByName("TOTAL_NAO_INTEGRADO")->AsInteger(), 2);
  EXPECT_NE(TextoProgresso().find("Consulta do Cancelamento de Carga realizada com sucesso!"),
            std::string::npos);
  // Request and consultation are logged under the romaneio, concluded.
  EXPECT_EQ(Texto("SELECT COUNT(*) || ':' || MIN(CHAVE) || ':' || MIN(SITUACAO) FROM "
                  "VORTA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO IN (96, 97)"),
            "2:10:Integração Concluída");

  // Sent again, the romaneio makes a new load, with its vehicle and
  // operation.
  tela->btnEnviarNFe->userClick();
  auto cargas = plataforma.Cargas();
  ASSERT_EQ(cargas.size(), 2u);
  EXPECT_TRUE(cargas[1].Fechada);
  const auto envios = plataforma.Requisicoes("AdicionarCarga");
  ASSERT_EQ(envios.size(), 4u);
  XmlNode carga = XmlDocument::Parse(envios[3].Corpo).Root();
  EXPECT_EQ(carga.Find("TipoOperacao").Find("CodigoIntegracao").Text(), "FRIGO");
  EXPECT_EQ(carga.Find("Veiculo").Find("Placa").Text(), "ABC1D23");
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO_MULTICTE"), 2);
  EXPECT_EQ(tela->Q_Romaneio->FieldByName("PROTOCOLO_INTEGRACAO")->AsString(),
            std::to_string(cargas[1].Protocolo));
  EXPECT_EQ(tela->edtSituacaoCarga->Text(), "Aguardando NFe");
}

TEST_F(CancelamentoTest, ACancellationUnderWayIsFollowedByResolveUntilTheAnswerComes) {
  plataforma.EmiteDocumentos(false);
  plataforma.Cancelamento(Plataforma::DesfechoCancelamento::AguardandoAprovacao);
  Cancela(kMotivo);
  EXPECT_EQ(Cancelamento().substr(0, 2), "E:");
  EXPECT_EQ(tela->Q_Romaneio->FieldByName("SITUACAO_CANCELAMENTO")->AsString(), "E");

  // While it is under way "Resolve" only consults it: no NF-e goes.
  plataforma.Cancelamento(Plataforma::DesfechoCancelamento::Rejeitada, "Carga já em transporte");
  tela->btnResolveNFe->userClick();
  EXPECT_TRUE(plataforma.Requisicoes("EnviarArquivoXMLNFe").empty());
  EXPECT_EQ(Cancelamento(), std::string("R:") + kMotivo + ":Carga já em transporte");
  // Rejected, the load is the romaneio's again: the next run resolves it.
  tela->btnResolveNFe->userClick();
  EXPECT_EQ(plataforma.Requisicoes("EnviarArquivoXMLNFe").size(), 2u);
}

TEST_F(CancelamentoTest, AConsultationWhoseDateCannotBeReadStoresNothingOfIt) {
  // Left without confirming: nothing is asked, the situation is refreshed.
  const size_t situacoes = plataforma.Requisicoes("BuscarSituacaoCarga").size();
  ui.onModal<TF_MultiCTeMotivoCancelamento>(
      [](TF_MultiCTeMotivoCancelamento& d) { d.B_Sair->userClick(); });
  tela->btnCancelaNFe->userClick();
  EXPECT_TRUE(plataforma.Requisicoes("SolicitarCancelamentoDaCarga").empty());
  EXPECT_EQ(plataforma.Requisicoes("BuscarSituacaoCarga").size(), situacoes + 1);

  plataforma.Programa(
      "ConsultarDetalhesCancelamentoDaCarga",
      Plataforma::Corpo(
          "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope "
          "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
          "<ConsultarDetalhesCancelamentoDaCargaResponse xmlns=\"http://tempuri.org/\">"
          "<ConsultarDetalhesCancelamentoDaCargaResult "
          "xmlns:a=\"http://schemas.datacontract.org/2004/07/VEZ.WebService\">"
          "<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem/><a:Objeto "
          "xmlns:b=\"http://schemas.datacontract.org/2004/07/"
          "Dominio.ObjetosDeValor.WebService.Carga\"><b:DataCancelamento>ontem à "
          "tarde</b:DataCancelamento><b:MotivoCancelamento>Outro motivo qualquer "
          "aqui</b:MotivoCancelamento><b:SituacaoCancelamento>Cancelada</b:SituacaoCancelamento>"
          "<b:UsuarioERP>OUTRO</b:UsuarioERP></a:Objeto><a:Status>true</a:Status>"
          "</ConsultarDetalhesCancelamentoDaCargaResult>"
          "</ConsultarDetalhesCancelamentoDaCargaResponse></s:Body></s:Envelope>"));
  Cancela(kMotivo);
  // The request was accepted: the load is being cancelled, and no more.
  EXPECT_EQ(Texto("SELECT SITUACAO_CANCELAMENTO || ':' || NVL(MOTIVO_CANCELAMENTO, '-') || ':' || "
                  "NVL(USUARIO_CANCELAMENTO, '-') || ':' || COUNT(DATA_CANCELAMENTO) FROM "
                  "VORTA_VEN.ROMANEIO_MULTICTE"),
            "E:-:-:0");
  EXPECT_NE(TextoProgresso().find("Erro no cancelamento da Carga. (\r\n"), std::string::npos)
      << TextoProgresso();
}

TEST_F(CancelamentoTest, ARefusedRequestIsShownAndLeavesTheLoadAsItWas) {
  plataforma.Programa("SolicitarCancelamentoDaCarga",
                      Plataforma::Codigo(409, "Carga com CT-e autorizado."));
  Cancela(kMotivo);
  EXPECT_NE(TextoProgresso().find("Erro no cancelamento da Carga. (\r\nCódigo Retorno: 409 "
                                  "Mensagem: Carga com CT-e autorizado.\r\n)"),
            std::string::npos)
      << TextoProgresso();
  EXPECT_EQ(Texto("SELECT NVL(SITUACAO_CANCELAMENTO, '-') FROM VORTA_VEN.ROMANEIO_MULTICTE"), "-");
  EXPECT_EQ(Texto("SELECT SITUACAO || ':' || RESOLVE_INTEGRACAO FROM VORTA_MAT.INTEGRACAO_LOG "
                  "WHERE ID_INTEGRACAO_RECURSO = 96"),
            "Integração Pendente:1");
}

}  // namespace
