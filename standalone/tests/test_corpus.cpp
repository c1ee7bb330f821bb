// Every statement of the stand-alone note and goods-return screens translates
// and prepares on the schema: what each screen holds once built, and the
// named statements of the area's sources.
#include <gmock/gmock.h>

#include <filesystem>

#include "frame/tests/FrameTest.h"
#include "frame/tests/ScreenCorpus.h"
#include "standalone/note/U_NotaAvulsaDetalheItemExportacaoRemessa.h"
#include "standalone/note/U_Nota_Avulsa.h"
#include "standalone/note/U_Nota_Avulsa_Cancela.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Container.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Item.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Tributacao.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_item_exportacao.h"
#include "standalone/returns/U_AprovacaoTituloPagarDetalhe.h"
#include "standalone/returns/U_DevolucaoDigitacaoPedido.h"
#include "standalone/returns/U_DevolucaoExportacaoProdutosManual.h"
#include "standalone/returns/U_DevolucaoMercadoria.h"
#include "standalone/returns/U_DevolucaoMercadoriaAssistente.h"
#include "standalone/returns/U_ExportacaoProdutosExpedidos.h"
#include "standalone/returns/U_MotivoDevolucao.h"
#include "standalone/returns/U_MotivoDevolucaoDetalhe.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

const std::vector<CorpusScreen>& Telas() {
  static const std::vector<CorpusScreen> telas = {
      CorpusScreenOf<TF_Nota_Avulsa>("U_Nota_Avulsa"),
      CorpusScreenOf<TF_Nota_Avulsa_Cancela>("U_Nota_Avulsa_Cancela"),
      CorpusScreenOf<TF_Nota_Avulsa_Detalhe>("U_Nota_Avulsa_Detalhe"),
      CorpusScreenOf<TF_Nota_Avulsa_Detalhe_Container>("U_Nota_Avulsa_Detalhe_Container"),
      CorpusScreenOf<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados>(
          "U_Nota_Avulsa_Detalhe_Documentos_Referenciados"),
      CorpusScreenOf<TF_Nota_Avulsa_Detalhe_Item>("U_Nota_Avulsa_Detalhe_Item"),
      CorpusScreenOf<TF_Nota_Avulsa_Detalhe_Tributacao>("U_Nota_Avulsa_Detalhe_Tributacao"),
      CorpusScreenOf<TF_Nota_Avulsa_Detalhe_item_exportacao>(
          "U_Nota_Avulsa_Detalhe_item_exportacao"),
      CorpusScreenOf<TF_NotaAvulsaDetalheItemExportacaoRemessa>(
          "U_NotaAvulsaDetalheItemExportacaoRemessa"),
      CorpusScreenOf<TF_AprovacaoTituloPagarDetalhe>("U_AprovacaoTituloPagarDetalhe"),
      CorpusScreenOf<TF_DevolucaoDigitacaoPedido>("U_DevolucaoDigitacaoPedido"),
      CorpusScreenOf<TF_DevolucaoExportacaoProdutosManual>("U_DevolucaoExportacaoProdutosManual"),
      CorpusScreenOf<TF_DevolucaoMercadoria>("U_DevolucaoMercadoria"),
      CorpusScreenOf<TF_DevolucaoMercadoriaAssistente>("U_DevolucaoMercadoriaAssistente"),
      CorpusScreenOf<TF_ExportacaoProdutosExpedidos>("U_ExportacaoProdutosExpedidos"),
      CorpusScreenOf<TF_MotivoDevolucao>("U_MotivoDevolucao"),
      CorpusScreenOf<TF_MotivoDevolucaoDetalhe>("U_MotivoDevolucaoDetalhe"),
  };
  return telas;
}

const std::filesystem::path kArea = std::filesystem::path(VORTA_SOURCE_DIR) / "standalone";

// The box transfer and the cancellation read another plant's database
// through the link MASTER: here a second database with the same schema.
class StandaloneCorpus : public FrameTest {
 protected:
  StandaloneCorpus() { db.connection().AttachLink("MASTER", master.uri()); }
  TestDatabase master;
};

TEST_F(StandaloneCorpus, EveryStatementOfEveryScreenPreparesOnTheSchema) {
  EXPECT_THAT(ScreensFailures(db.connection(), Telas()), IsEmpty());
}

TEST_F(StandaloneCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  EXPECT_THAT(ConstantFailures(db.connection(), kArea.string()), IsEmpty());
}

TEST(StandaloneCorpusList, EveryUnitOfTheAreaIsInTheCorpus) {
  // The note's arithmetic and the openers of the finance screens hold no
  // statement of their own.
  EXPECT_THAT(UnitsLeftOut(kArea, Telas(), {"CalculoNotaAvulsa", "TelasFinanceiras"}), IsEmpty());
}

}  // namespace
}  // namespace vorta
