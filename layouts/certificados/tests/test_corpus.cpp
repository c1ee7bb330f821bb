// Every statement of the certificate form and its layouts translates and
// prepares on the schema.
#include <gmock/gmock.h>

#include <filesystem>

#include "frame/tests/FrameTest.h"
#include "frame/tests/ScreenCorpus.h"
#include "layouts/boletos/U_Nota_Faturada_Detalhe_Impressao.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "layouts/notas_entrada/U_Nota_Entrada_Impressao.h"
#include "layouts/notas_entrada/U_Rel_Nota_Entrada_Unica.h"
#include "layouts/notas_entrada/U_Relatorio_Recibo_Nota.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

const std::vector<CorpusScreen>& Telas() {
  static const std::vector<CorpusScreen> telas = {
      CorpusScreenOf<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(
          "U_Rel_Nota_Avulsa_Certificado_Inspecao"),
      CorpusScreenOf<TF_Nota_Faturada_Detalhe_Impressao>("U_Nota_Faturada_Detalhe_Impressao"),
      CorpusScreenOf<TF_Rel_Nota_Entrada_Unica>("U_Rel_Nota_Entrada_Unica"),
      CorpusScreenOf<TF_Relatorio_Recibo_Nota>("U_Relatorio_Recibo_Nota"),
      {"U_Nota_Entrada_Impressao",
       [] {
         return make<TF_Nota_Entrada_Impressao>(&Application(), "Corpus", nullptr,
                                                static_cast<TDataSource*>(nullptr));
       }},
  };
  return telas;
}

const std::filesystem::path kArea = std::filesystem::path(VORTA_SOURCE_DIR) / "layouts";

class LayoutsCorpus : public FrameTest {};

TEST_F(LayoutsCorpus, EveryStatementOfEveryScreenPreparesOnTheSchema) {
  EXPECT_THAT(ScreensFailures(db.connection(), Telas()), IsEmpty());
}

TEST_F(LayoutsCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  EXPECT_THAT(ConstantFailures(db.connection(), kArea.string()), IsEmpty());
}

TEST(LayoutsCorpusList, EveryUnitOfTheAreaIsInTheCorpus) {
  // The certificates print through the form's own queries; their edibility
  // statement is a named constant of the area, as are the note numbering's.
  // A run's delivery and the printing of a line's fields hold no statement
  // of their own.
  EXPECT_THAT(UnitsLeftOut(kArea, Telas(),
                           {"U_Impressao_Certificado_Avulso_Gorvane", "NumeracaoNota",
                            "EntregaImpressao", "CamposLinha"}),
              IsEmpty());
}

}  // namespace
}  // namespace vorta
