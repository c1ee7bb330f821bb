// The sale points' emission mode at the manager and in the database, and
// the manager's status as the sale point reads it.
#include <gtest/gtest.h>

#include "edocs/tests/NFCeTest.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

using NFCeModos = NFCeTest;

TEST_F(NFCeModos, StatusDoServicoNFCe) {
  // With two arguments Modo sets the manager's mode; with one, as further down, it reads it back.
  manager.Modo("nfce", "FSDA");
  TStatusNFCe s = nfce->ConsultarStatusNFCe(fita);
  EXPECT_EQ(s.Ambiente, "Homologação");
  // Modo is a numbering of its own, not the emission type: FSDA reads as 1 here, yet it is type
  // "5" that is sent as FSDA.
  EXPECT_EQ(s.Modo, 1);
  EXPECT_EQ(s.SitScan, "Serviço SCAN Paralisado");
  EXPECT_EQ(s.SitSefaz, "Serviço em Operação");

  // A mode the NFC-e does not know leaves the caller's.
  TStatusNFCe anterior;
  // A value other than the default makes it visible that EPEC, unknown to the NFC-e, left the
  // caller's mode in place.
  anterior.Modo = 3;
  EXPECT_EQ(TNFCeTransmissao::ValidarStatusNFCe(
                "AMBIENTE=P MODOATUAL=EPEC NORMAL=107|Ok SCAN=108|X NORMAL=107|Ok [Estatística]",
                anterior)
                .Modo,
            3);
}

TEST_F(NFCeModos, StatusDoServicoNFe) {
  manager.Modo("nfe", "SVCAN");
  TStatusNFCe s = nfce->ConsultarStatusNFe(fita);
  EXPECT_EQ(s.Ambiente, "Homologação");
  EXPECT_EQ(s.Modo, 4);
}

TEST_F(NFCeModos, ModoDaSalePointTraduzidoParaOManager) {
  struct Caso {
    const char* tipo;
    const char* enviado;
  };
  // The emission type is translated before it is sent: "9" goes out as "10", and a type without a
  // translation, such as "2", goes out as an empty mode.
  for (const Caso& c : {Caso{"1", "1"}, Caso{"5", "FSDA"}, Caso{"9", "10"}, Caso{"2", ""}}) {
    nfce->SetarModoManagerNFCe(c.tipo);
    EXPECT_EQ(manager.Requisicoes("nfce", "modo").back().Consulta.at("modo"), c.enviado) << c.tipo;
  }
  // The "10" sent for type "9" put the manager in Offline, and the empty mode sent last did not
  // change that.
  EXPECT_EQ(manager.Modo("nfce"), "Offline");
}

TEST_F(NFCeModos, ModoNFeFSDA) {
  ui.expectDlg(mtInformation, "Modo de Emissão alterado com sucesso para Contingência FS-DA\r");
  nfce->AlterarModoNFeParametros("FS-DA");
  EXPECT_EQ(manager.Modo("nfe"), "FSDA");
}

TEST_F(NFCeModos, TipoDeEmissaoDeTodosOsPDVsAtivosDaEmpresa) {
  // Puts all rows in contingency first, so a row that was not reset would show.
  db.exec("UPDATE VORTA_PDV.PDV SET CONTINGENCIA_DATA = 45000, TIPO_EMISSAO = '9'");
  // Normal emission comes with no reason and a zero date; for the active sale points that must end
  // as a null contingency date, not as day zero.
  nfce->AtualizarTipoEmissaoPDVs("1", TTipoConexao::tcDBE, 1, "", TDateTime(0));
  auto linhas = db.exec(
                      "SELECT SEQUENCIAL_PDV, TIPO_EMISSAO, CONTINGENCIA_DATA FROM VORTA_PDV.PDV "
                      "ORDER BY SEQUENCIAL_PDV")
                    .Rows;
  ASSERT_EQ(linhas.size(), 3u);
  for (int i : {0, 1}) {
    EXPECT_EQ(linhas[i][1].AsString(), "1");
    EXPECT_TRUE(linhas[i][2].IsNull());
  }
  EXPECT_EQ(linhas[2][1].AsString(), "9");  // inactive

  nfce->AtualizarTipoEmissaoPDVs("9", TTipoConexao::tcBDE, 1, "Queda de energia",
                                 TDateTime(kInicio));
  EXPECT_EQ(
      db.value("SELECT CONTINGENCIA_DATA FROM VORTA_PDV.PDV WHERE SEQUENCIAL_PDV = 2").AsDateTime(),
      TDateTime(kInicio));
}

TEST_F(NFCeModos, LogDoTipoDeEmissaoNosPDVsAtivosOnline) {
  db.exec("UPDATE VORTA_PDV.PDV SET MODO_INTEGRACAO = 'OFFLINE' WHERE SEQUENCIAL_PDV = 3");
  // Sale point 4 is active but offline, so only its integration mode can keep it out of the log.
  db.exec(
      "INSERT INTO VORTA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, ATIVO, MODO_INTEGRACAO) "
      "VALUES (4, 1, 1, 'OFFLINE')");
  nfce->InserirLogTipoEmissao(1, 9, 7, 1, "Queda de energia", "CAIXA", "OFFLINE",
                              TTipoConexao::tcDBE);
  auto linhas = db.exec(
                      "SELECT SEQUENCIAL_PDV, MOTIVO, TIPO_EMISSAO, USUARIO, ID_USUARIO, DATA FROM "
                      "VORTA_PDV.PDV_LOG_TIPO_EMISSAO ORDER BY SEQUENCIAL_PDV")
                    .Rows;
  ASSERT_EQ(linhas.size(), 2u);
  // The sale point that made the change logs the reason as typed. The others log the same reason
  // behind a text naming sale point 1, so their history shows where the change came from.
  EXPECT_EQ(linhas[0][1].AsString(), "Queda de energia");
  EXPECT_EQ(linhas[1][0].AsInteger(), 2);
  EXPECT_EQ(linhas[1][1].AsString(), "Tipo Emissão Alterado pelo PDV:  1 Motivo: Queda de energia");
  EXPECT_EQ(linhas[1][2].AsString(), "9");
  EXPECT_EQ(linhas[1][3].AsString(), "CAIXA");
  EXPECT_EQ(linhas[1][5].AsDateTime(), TDateTime(kInicio));
}

TEST_F(NFCeModos, MotivosDeContingenciaSemPartesEmBranco) {
  TComboBox* combo = make<TComboBox>(console, "Motivos");
  combo->Items.Add("SEFAZ fora do ar");
  nfce->CarregarMotivosContingenciaNFCe(combo);
  // Blank parts of the stored reasons must add no entry, and the list ends with nothing selected,
  // which is index -1.
  EXPECT_EQ(combo->Items.Count(), 2);
  EXPECT_EQ(combo->Items.Get(1), "Queda de energia");
  EXPECT_EQ(combo->ItemIndex(), -1);
}

}  // namespace
}  // namespace vorta
