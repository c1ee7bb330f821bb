// The envelopes of every operation the freight-service screen calls, byte for
// byte: what the screen sends and what the stand-in answers, for romaneio 10
// sent, resolved and cancelled. A change of the wire shows here first; with
// VORTA_REGRAVA_ENVELOPES set the files are written anew instead, for review.
//
// And an answer shaped as the platform's own services write it (default
// namespaces, other prefixes, nil members) read by the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "freight_soap/U_MultiCTeMotivoCancelamento.h"
#include "freight_soap/tests/MultiCTeTest.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"

using namespace vorta;

namespace {

using Plataforma = PlataformaFretesStandIn;

const std::string kPasta = std::string(VORTA_SOURCE_DIR) + "/freight_soap/tests/envelopes/";

std::string Le(const std::string& arquivo) {
  std::ifstream f(arquivo, std::ios::binary);
  if (!f) return "<sem o arquivo " + arquivo + ">";
  return std::string((std::istreambuf_iterator<char>(f)), {});
}

void Confere(const std::string& arquivo, const std::string& bytes) {
  SCOPED_TRACE(arquivo);
  if (std::getenv("VORTA_REGRAVA_ENVELOPES")) {
    std::ofstream(kPasta + arquivo, std::ios::binary) << bytes;
    return;
  }
  EXPECT_EQ(bytes, Le(kPasta + arquivo));
}

TEST_F(MultiCTeTest, EveryOperationOfTheScreenTravelsAsItsEnvelopesSay) {
  ui.onModal<TF_Nota_Entrada_Detalhe_Novo>(
      [](TF_Nota_Entrada_Detalhe_Novo& d) { d.B_Sair->userClick(); }, true);
  AbreTela();
  tela->btnEnviarNFe->userClick();
  tela->btnResolveNFe->userClick();
  ui.onModal<TF_MultiCTeMotivoCancelamento>([](TF_MultiCTeMotivoCancelamento& d) {
    d.edtMotivo->SetText("Carga desfeita pelo cliente");
    d.B_Confirmar->userClick();
  });
  tela->btnCancelaNFe->userClick();

  std::map<std::string, Plataforma::Requisicao> primeiras;
  for (const auto& r : plataforma.Requisicoes()) primeiras.emplace(r.Operacao, r);
  for (const char* operacao :
       {"AdicionarCarga", "BuscarSituacaoCarga", "EnviarArquivoXMLNFe", "IntegrarNotasFiscais",
        "BuscarCTesPorCarga", "BuscarMDFesPorCarga", "SolicitarCancelamentoDaCarga",
        "ConsultarDetalhesCancelamentoDaCarga"}) {
    auto r = primeiras.find(operacao);
    ASSERT_NE(r, primeiras.end()) << operacao;
    Confere(std::string(operacao) + ".pedido.xml", r->second.Corpo);
    Confere(std::string(operacao) + ".resposta.xml", r->second.Resposta);
  }
  EXPECT_EQ(primeiras.size(), 8u);
}

TEST_F(MultiCTeTest, AnAnswerWrittenAsThePlatformWritesItIsRead) {
  AbreTela();
  tela->btnEnviarNFe->userClick();
  plataforma.Programa("BuscarSituacaoCarga",
                      Plataforma::Corpo(Le(kPasta + "BuscarSituacaoCarga.plataforma.xml")));
  tela->AtualizaSituacaoCarga(tela->Q_Romaneio->FieldByName("PROTOCOLO_INTEGRACAO")->Value());
  EXPECT_EQ(Texto("SELECT SITUACAO_CARGA_MULTICTE FROM VORTA_VEN.ROMANEIO_MULTICTE"),
            "ProntoTransporte");
}

}  // namespace
