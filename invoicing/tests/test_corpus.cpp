// Every statement of the invoicing screens translates and prepares on the
// schema: what each screen holds once built, and the named statements of the
// area's sources.
#include <gmock/gmock.h>

#include <filesystem>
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

const std::vector<CorpusScreen>& Telas() {
  static const std::vector<CorpusScreen> telas = {
      CorpusScreenOf<TF_AtualizaObservacaoNota>("U_AtualizaObservacaoNota"),
      CorpusScreenOf<TF_DistribuicaoVazodazo>("U_DistribuicaoVazodazo"),
      CorpusScreenOf<TF_DistribuicaoVazodazoPeso>("U_DistribuicaoVazodazoPeso"),
      CorpusScreenOf<TF_ExpedicaoLogin>("U_ExpedicaoLogin"),
      CorpusScreenOf<TF_Faturamento>("U_Faturamento"),
      CorpusScreenOf<TF_FaturamentoAntecipadoContainer>("U_FaturamentoAntecipadoContainer"),
      CorpusScreenOf<TF_FaturamentoRemessaFormacaoLote>("U_FaturamentoRemessaFormacaoLote"),
      CorpusScreenOf<TF_Faturamento_Agrupar_Romaneios>("U_Faturamento_Agrupar_Romaneios"),
      CorpusScreenOf<TF_Faturamento_Consulta_Pedidos>("U_Faturamento_Consulta_Pedidos"),
      CorpusScreenOf<TF_Faturamento_Detalhe>("U_Faturamento_Detalhe"),
      CorpusScreenOf<TF_Faturamento_Detalhe_Romaneio>("U_Faturamento_Detalhe_Romaneio"),
      CorpusScreenOf<TF_Faturamento_Detalhe_RomaneioCompPagFrete>(
          "U_Faturamento_Detalhe_RomaneioCompPagFrete"),
      CorpusScreenOf<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo>(
          "U_Faturamento_Detalhe_RomaneioInfoPagPrazo"),
      CorpusScreenOf<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(
          "U_Faturamento_Detalhe_RomaneioPagamentoFrete"),
      CorpusScreenOf<TF_Faturamento_Detalhe_RomaneioValePedagio>(
          "U_Faturamento_Detalhe_RomaneioValePedagio"),
      CorpusScreenOf<TF_Faturamento_Detalhe_Romaneio_Frete>("U_Faturamento_Detalhe_Romaneio_Frete"),
      CorpusScreenOf<TF_Faturamento_Detalhe_Romaneio_Remessa>(
          "U_Faturamento_Detalhe_Romaneio_Remessa"),
      CorpusScreenOf<TF_Faturamento_Impressao_Parametros>("U_Faturamento_Impressao_Parametros"),
      CorpusScreenOf<TF_Faturamento_Mensagem>("U_Faturamento_Mensagem"),
      CorpusScreenOf<TF_Faturamento_Nota_Saida>("U_Faturamento_Nota_Saida"),
      CorpusScreenOf<TF_Faturamento_Nota_Saida_Item>("U_Faturamento_Nota_Saida_Item"),
      CorpusScreenOf<TF_Frete_CTRC_Nota>("U_Frete_CTRC_Nota"),
      CorpusScreenOf<TF_Fretes_CTRC>("U_Fretes_CTRC"),
      CorpusScreenOf<TF_Fretes_CTRC_Detalhe>("U_Fretes_CTRC_Detalhe"),
      CorpusScreenOf<TF_Fretes_CTRC_Titulo>("U_Fretes_CTRC_Titulo"),
      CorpusScreenOf<TF_Gera_Nota_Saida>("U_Gera_Nota_Saida"),
      CorpusScreenOf<TF_Gera_Nota_Saida_Produto>("U_Gera_Nota_Saida_Produto"),
      CorpusScreenOf<TF_GerarFrete>("U_GerarFrete"),
      CorpusScreenOf<TF_ManifestoCarga>("U_ManifestoCarga"),
      CorpusScreenOf<TF_ManifestoCargaDetalhe>("U_ManifestoCargaDetalhe"),
      CorpusScreenOf<TF_MensagemNossoNumero>("U_MensagemNossoNumero"),
      CorpusScreenOf<TF_Nota_Faturada>("U_Nota_Faturada"),
      CorpusScreenOf<TF_Nota_Faturada_CTRC>("U_Nota_Faturada_CTRC"),
      CorpusScreenOf<TF_Nota_Faturada_Volumes>("U_Nota_Faturada_Volumes"),
      CorpusScreenOf<TF_Nota_Fiscal_Cancela>("U_Nota_Fiscal_Cancela"),
      CorpusScreenOf<TF_Numero_Nota>("U_Numero_Nota"),
      CorpusScreenOf<TF_PesagemJustificativaDivergenciaCarregamento>(
          "U_PesagemJustificativaDivergenciaCarregamento"),
      CorpusScreenOf<TF_Receituarios>("U_Receituarios"),
      CorpusScreenOf<TF_VerificaPeso>("U_VerificaPeso"),
      CorpusScreenOf<TF_Verifica_Senha>("U_Verifica_Senha"),
  };
  return telas;
}

// Units of the area that hold no screen: routines only.
const std::set<std::string> kSemTela = {"RotinasTextoFixo"};

const std::filesystem::path kArea = std::filesystem::path(VORTA_SOURCE_DIR) / "invoicing";

using InvoicingCorpus = InvoicingTest;

TEST_F(InvoicingCorpus, EveryStatementOfEveryScreenPreparesOnTheSchema) {
  EXPECT_THAT(ScreensFailures(db.connection(), Telas()), IsEmpty());
}

TEST_F(InvoicingCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  EXPECT_THAT(ConstantFailures(db.connection(), kArea.string()), IsEmpty());
}

TEST(InvoicingCorpusList, EveryUnitOfTheAreaIsInTheCorpus) {
  EXPECT_THAT(UnitsLeftOut(kArea, Telas(), kSemTela), IsEmpty());
}

}  // namespace
}  // namespace vorta
