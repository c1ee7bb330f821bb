// Every statement of the frame's forms translates and prepares on the
// schema: what each form holds once built, and the named statements of the
// frame's sources.
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "frame/C_Consult_Form.h"
#include "frame/C_Consult_Form5.h"
#include "frame/C_DetailGrid2.h"
#include "frame/C_DetailGrid5.h"
#include "frame/C_DetailGrid7.h"
#include "frame/C_EntryGrid2.h"
#include "frame/C_EntryGrid5.h"
#include "frame/C_Filter.h"
#include "frame/C_Filter5.h"
#include "frame/C_FiltroGlobal.h"
#include "frame/C_FiltroGlobal2.h"
#include "frame/C_Form.h"
#include "frame/C_Form5.h"
#include "frame/C_Global_Form.h"
#include "frame/C_Global_Form5.h"
#include "frame/C_Global_Form7.h"
#include "frame/C_Pesquisa5.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/C_PesquisaGlobal5Report.h"
#include "frame/C_Print_Form.h"
#include "frame/C_Print_Form5.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "frame/U_Login_Confirmacao.h"
#include "frame/U_Notify.h"
#include "frame/U_Preview.h"
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "frame/U_RelatorioExportar.h"
#include "frame/tests/FrameTest.h"
#include "frame/tests/ScreenCorpus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

const std::vector<CorpusScreen>& Telas() {
  static const std::vector<CorpusScreen> telas = {
      CorpusScreenOf<TF_Consult_Form>("C_Consult_Form"),
      CorpusScreenOf<TF_Consult_Form5>("C_Consult_Form5"),
      CorpusScreenOf<TF_DetailGrid2>("C_DetailGrid2"),
      CorpusScreenOf<TF_DetailGrid5>("C_DetailGrid5"),
      CorpusScreenOf<TCF_DetailGrid7>("C_DetailGrid7"),
      CorpusScreenOf<TF_EntryGrid2>("C_EntryGrid2"),
      CorpusScreenOf<TF_EntryGrid5>("C_EntryGrid5"),
      CorpusScreenOf<TFilter>("C_Filter"),
      CorpusScreenOf<TFilter5>("C_Filter5"),
      CorpusScreenOf<TF_FiltroGlobal>("C_FiltroGlobal"),
      CorpusScreenOf<TF_FiltroGlobal2>("C_FiltroGlobal2"),
      CorpusScreenOf<TF_Single_Form>("C_Form"),
      CorpusScreenOf<TF_Single_Form5>("C_Form5"),
      CorpusScreenOf<TF_Global_Form>("C_Global_Form"),
      CorpusScreenOf<TF_Global_Form5>("C_Global_Form5"),
      CorpusScreenOf<TCF_Global_Form7>("C_Global_Form7"),
      CorpusScreenOf<TF_Pesquisa5>("C_Pesquisa5"),
      CorpusScreenOf<TF_PesquisaGlobal>("C_PesquisaGlobal"),
      CorpusScreenOf<TF_PesquisaGlobal2>("C_PesquisaGlobal2"),
      CorpusScreenOf<TF_PesquisaGlobal5>("C_PesquisaGlobal5"),
      CorpusScreenOf<TF_PesquisaGlobal5Report>("C_PesquisaGlobal5Report"),
      CorpusScreenOf<TF_Print_Form>("C_Print_Form"),
      CorpusScreenOf<TF_Print_Form5>("C_Print_Form5"),
      CorpusScreenOf<TF_Login_Confirmacao>("U_Login_Confirmacao"),
      CorpusScreenOf<TF_Notify>("U_Notify"),
      CorpusScreenOf<TF_Preview>("U_Preview"),
      CorpusScreenOf<TF_ProcessarContabilizacaoInconsistencia>(
          "U_ProcessarContabilizacaoInconsistencia"),
      CorpusScreenOf<TF_RelatorioExportar>("U_RelatorioExportar"),
  };
  return telas;
}

// Units of the frame that the fixture builds itself (walked as it left
// them), and units that hold no statement-carrying component: routines and
// report layouts.
const std::set<std::string> kDoFixture = {"U_Datamodule_Library", "U_Erro"};
const std::set<std::string> kSemTela = {"C_DetailGridBase",    "Boleto",
                                        "BoletoImpresso",      "BotoesToolBar",
                                        "ConfiguracaoLida",    "ConstroiTela",
                                        "DialogosDeImpressao", "FaixaToolBar",
                                        "U_ImpressoraTexto",   "Rotinas",
                                        "RotinasArquivos",     "RotinasAuditoria",
                                        "RotinasBD",           "RotinasExecutaSQL",
                                        "RotinasNovaQuery",    "RotinasClausulaIn",
                                        "RotinasCodificacao",  "RotinasConsulta",
                                        "RotinasControles",    "RotinasDataSet",
                                        "RotinasDatas",        "RotinasDigitos",
                                        "RotinasDireitos",     "RotinasFiscais",
                                        "RotinasMarcas",       "RotinasMensagemErro",
                                        "RotinasLeitor",       "RotinasNegocio",
                                        "RotinasNumeros",      "RotinasPreferencias",
                                        "RotinasReplicacao",   "RotinasSequencia",
                                        "RotinasSessao",       "RotinasSistema",
                                        "RotinasTexto",        "RotinasTextoNumero",
                                        "RotinasTextoSQL",     "RotinasTransacao",
                                        "TelaAtual",           "TelaComSair",
                                        "TelaIndisponivel",    "U_Library",
                                        "U_Listagem",          "U_Listagem5",
                                        "U_Relatorio_Default", "AtualizacaoQuery",
                                        "FonteDados",          "RotinasOperadorPesquisa"};

const std::filesystem::path kArea = std::filesystem::path(VORTA_SOURCE_DIR) / "frame";

using FrameCorpus = FrameTest;

TEST_F(FrameCorpus, EveryStatementOfEveryFormPreparesOnTheSchema) {
  EXPECT_THAT(CorpusFailures(db.connection(), *DataModule_Library, "U_Datamodule_Library"),
              IsEmpty());
  EXPECT_THAT(CorpusFailures(db.connection(), *F_Erro, "U_Erro"), IsEmpty());
  EXPECT_THAT(ScreensFailures(db.connection(), Telas()), IsEmpty());
}

TEST_F(FrameCorpus, AStatementThatDoesNotPrepareIsNamedByItsComponent) {
  auto* tela = make<TForm>(&Application(), "Corpus");
  auto* painel = make<TPanel>(tela, "Painel", tela);
  make<TQuery>(tela, "Q_Certa")->SQL.SetText("SELECT DATA FROM VORTA_VEN.ROMANEIO");
  make<TQuery>(painel, "Q_Errada")->SQL.SetText("SELECT NAO_HA FROM VORTA_VEN.ROMANEIO");
  auto* upd = make<TUpdateSQL>(tela, "UPD_Romaneio");
  upd->ModifySQL.SetText("UPDATE VORTA_VEN.ROMANEIO SET DATA = :DATA");
  upd->DeleteSQL.SetText("DELETE FROM VORTA_VEN.NAO_HA");
  make<TStoredProc>(tela, "SP_Sumida")->StoredProcName = "VORTA.PKG_NAO_HA.NADA";
  make<TStoredProc>(tela, "SP_Empresa")->StoredProcName = "VORTA.PKG_VORTA.SET_EMPRESA";

  std::vector<std::string> falhas = CorpusFailures(db.connection(), *tela, "TF_Exemplo");
  ASSERT_EQ(falhas.size(), 3u);
  EXPECT_EQ(falhas[0].rfind("TF_Exemplo.Painel.Q_Errada: ", 0), 0u) << falhas[0];
  EXPECT_NE(falhas[0].find("NAO_HA"), std::string::npos) << falhas[0];
  EXPECT_EQ(falhas[1].rfind("TF_Exemplo.UPD_Romaneio.DeleteSQL: ", 0), 0u) << falhas[1];
  EXPECT_EQ(falhas[2], "TF_Exemplo.SP_Sumida: no routine VORTA.PKG_NAO_HA.NADA");
}

TEST_F(FrameCorpus, EveryNamedStatementOfTheFramePreparesOnTheSchema) {
  EXPECT_THAT(ConstantFailures(db.connection(), kArea.string()), IsEmpty());
}

TEST(FrameCorpusList, EveryUnitOfTheFrameIsInTheCorpus) {
  std::set<std::string> outras(kSemTela);
  outras.insert(kDoFixture.begin(), kDoFixture.end());
  EXPECT_THAT(UnitsLeftOut(kArea, Telas(), outras), IsEmpty());
}

}  // namespace
}  // namespace vorta
