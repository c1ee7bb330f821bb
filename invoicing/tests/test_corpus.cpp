// Every statement of the invoicing screens translates and prepares on the
// schema: what each screen holds once built, and the named statements of the
// area's sources.
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <set>

#include "frame/tests/ScreenCorpus.h"
#include "invoicing/U_AtualizaObservacaoNota.h"
#include "invoicing/U_DistribuicaoVazodazo.h"
#include "invoicing/U_DistribuicaoVazodazoPeso.h"
#include "invoicing/U_ExpedicaoLogin.h"
#include "invoicing/U_FaturamentoAntecipadoContainer.h"
#include "invoicing/U_FaturamentoRemessaFormacaoLote.h"
#include "invoicing/U_Faturamento_Agrupar_Romaneios.h"
#include "invoicing/U_Faturamento_Consulta_Pedidos.h"
#include "invoicing/U_Faturamento_Detalhe.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/U_Faturamento_Detalhe_RomaneioCompPagFrete.h"
#include "invoicing/U_Faturamento_Detalhe_RomaneioInfoPagPrazo.h"
#include "invoicing/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "invoicing/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "invoicing/U_Faturamento_Impressao_Parametros.h"
#include "invoicing/U_Faturamento_Mensagem.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_Faturamento_Nota_Saida_Item.h"
#include "invoicing/U_Frete_CTRC_Nota.h"
#include "invoicing/U_Fretes_CTRC.h"
#include "invoicing/U_Fretes_CTRC_Detalhe.h"
#include "invoicing/U_Fretes_CTRC_Titulo.h"
#include "invoicing/U_Gera_Nota_Saida.h"
#include "invoicing/U_Gera_Nota_Saida_Produto.h"
#include "invoicing/U_GerarFrete.h"
#include "invoicing/U_ManifestoCarga.h"
#include "invoicing/U_ManifestoCargaDetalhe.h"
#include "invoicing/U_MensagemNossoNumero.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Nota_Faturada_CTRC.h"
#include "invoicing/U_Nota_Faturada_Volumes.h"
#include "invoicing/U_Nota_Fiscal_Cancela.h"
#include "invoicing/U_Numero_Nota.h"
#include "invoicing/U_PesagemJustificativaDivergenciaCarregamento.h"
#include "invoicing/U_Receituarios.h"
#include "invoicing/U_VerificaPeso.h"
#include "invoicing/U_Verifica_Senha.h"
#include "invoicing/tests/InvoicingTest.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

// One screen of the area: its unit and how it is built.
struct Screen {
  const char* unit;
  std::function<TComponent*()> make;
};

template <class T>
Screen Tela(const char* unit) {
  return {unit, [] { return make<T>(&Application(), "Corpus"); }};
}

const std::vector<Screen>& Telas() {
  static const std::vector<Screen> telas = {
      Tela<TF_AtualizaObservacaoNota>("U_AtualizaObservacaoNota"),
      Tela<TF_DistribuicaoVazodazo>("U_DistribuicaoVazodazo"),
      Tela<TF_DistribuicaoVazodazoPeso>("U_DistribuicaoVazodazoPeso"),
      Tela<TF_ExpedicaoLogin>("U_ExpedicaoLogin"),
      Tela<TF_Faturamento>("U_Faturamento"),
      Tela<TF_FaturamentoAntecipadoContainer>("U_FaturamentoAntecipadoContainer"),
      Tela<TF_FaturamentoRemessaFormacaoLote>("U_FaturamentoRemessaFormacaoLote"),
      Tela<TF_Faturamento_Agrupar_Romaneios>("U_Faturamento_Agrupar_Romaneios"),
      Tela<TF_Faturamento_Consulta_Pedidos>("U_Faturamento_Consulta_Pedidos"),
      Tela<TF_Faturamento_Detalhe>("U_Faturamento_Detalhe"),
      Tela<TF_Faturamento_Detalhe_Romaneio>("U_Faturamento_Detalhe_Romaneio"),
      Tela<TF_Faturamento_Detalhe_RomaneioCompPagFrete>(
          "U_Faturamento_Detalhe_RomaneioCompPagFrete"),
      Tela<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo>(
          "U_Faturamento_Detalhe_RomaneioInfoPagPrazo"),
      Tela<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(
          "U_Faturamento_Detalhe_RomaneioPagamentoFrete"),
      Tela<TF_Faturamento_Detalhe_RomaneioValePedagio>("U_Faturamento_Detalhe_RomaneioValePedagio"),
      Tela<TF_Faturamento_Detalhe_Romaneio_Frete>("U_Faturamento_Detalhe_Romaneio_Frete"),
      Tela<TF_Faturamento_Detalhe_Romaneio_Remessa>("U_Faturamento_Detalhe_Romaneio_Remessa"),
      Tela<TF_Faturamento_Impressao_Parametros>("U_Faturamento_Impressao_Parametros"),
      Tela<TF_Faturamento_Mensagem>("U_Faturamento_Mensagem"),
      Tela<TF_Faturamento_Nota_Saida>("U_Faturamento_Nota_Saida"),
      Tela<TF_Faturamento_Nota_Saida_Item>("U_Faturamento_Nota_Saida_Item"),
      Tela<TF_Frete_CTRC_Nota>("U_Frete_CTRC_Nota"),
      Tela<TF_Fretes_CTRC>("U_Fretes_CTRC"),
      Tela<TF_Fretes_CTRC_Detalhe>("U_Fretes_CTRC_Detalhe"),
      Tela<TF_Fretes_CTRC_Titulo>("U_Fretes_CTRC_Titulo"),
      Tela<TF_Gera_Nota_Saida>("U_Gera_Nota_Saida"),
      Tela<TF_Gera_Nota_Saida_Produto>("U_Gera_Nota_Saida_Produto"),
      Tela<TF_GerarFrete>("U_GerarFrete"),
      Tela<TF_ManifestoCarga>("U_ManifestoCarga"),
      Tela<TF_ManifestoCargaDetalhe>("U_ManifestoCargaDetalhe"),
      Tela<TF_MensagemNossoNumero>("U_MensagemNossoNumero"),
      Tela<TF_Nota_Faturada>("U_Nota_Faturada"),
      Tela<TF_Nota_Faturada_CTRC>("U_Nota_Faturada_CTRC"),
      Tela<TF_Nota_Faturada_Volumes>("U_Nota_Faturada_Volumes"),
      Tela<TF_Nota_Fiscal_Cancela>("U_Nota_Fiscal_Cancela"),
      Tela<TF_Numero_Nota>("U_Numero_Nota"),
      Tela<TF_PesagemJustificativaDivergenciaCarregamento>(
          "U_PesagemJustificativaDivergenciaCarregamento"),
      Tela<TF_Receituarios>("U_Receituarios"),
      Tela<TF_VerificaPeso>("U_VerificaPeso"),
      Tela<TF_Verifica_Senha>("U_Verifica_Senha"),
  };
  return telas;
}

// Units of the area that hold no screen: routines only.
const std::set<std::string> kSemTela = {"RotinasTextoFixo", "U_EnvioReclassificacao"};

const std::filesystem::path kArea = std::filesystem::path(VORTA_SOURCE_DIR) / "invoicing";

using InvoicingCorpus = InvoicingTest;

TEST_F(InvoicingCorpus, EveryStatementOfEveryScreenPreparesOnTheSchema) {
  for (const Screen& s : Telas()) {
    TComponent* tela = s.make();
    EXPECT_THAT(CorpusFailures(db.connection(), *tela, s.unit), IsEmpty());
    tela->Free();
  }
}

TEST_F(InvoicingCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  EXPECT_THAT(ConstantFailures(db.connection(), kArea.string()), IsEmpty());
}

TEST(InvoicingCorpusList, EveryUnitOfTheAreaIsInTheCorpus) {
  std::set<std::string> listed(kSemTela);
  for (const Screen& s : Telas()) listed.insert(s.unit);
  for (const auto& entry : std::filesystem::directory_iterator(kArea)) {
    if (entry.path().extension() != ".h") continue;
    std::string unit = entry.path().stem().string();
    EXPECT_TRUE(listed.count(unit)) << unit << " is a unit the corpus does not build";
  }
}

}  // namespace
}  // namespace vorta
