// Every statement of the electronic-documents screens translates and prepares
// on the schema: what each screen holds once built, and the named statements
// of the area's sources.
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "edocs/console/U_eDoc.h"
#include "edocs/cte/U_eDocImpressaoDocumentos.h"
#include "edocs/dialogs/U_Inutilizacao_CTe.h"
#include "edocs/dialogs/U_Inutilizacao_eDoc.h"
#include "edocs/dialogs/U_eDocCancelamento.h"
#include "edocs/dialogs/U_eDocObservacao.h"
#include "edocs/dialogs/U_eDocValidaNumeroNota.h"
#include "edocs/lookups/U_CEP.h"
#include "edocs/lookups/U_DocumentosInconsistentes.h"
#include "edocs/lookups/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "edocs/lookups/U_FaturamentoConsultaClienteSefaz.h"
#include "edocs/lookups/U_SEFAZ.h"
#include "edocs/nfce_sat/U_SAT.h"
#include "edocs/nfe/U_eDocContingenciaEPEC.h"
#include "edocs/nfe_text/U_NFe.h"
#include "edocs/nfe_text/U_NFe_Msg.h"
#include "edocs/printing/U_ImprimeDocumento.h"
#include "edocs/printing/U_LayoutNotaFiscal.h"
#include "edocs/printing/U_LayoutNotaFiscalDetalhe.h"
#include "edocs/printing/U_eDoc_Impressao_Comprovantes.h"
#include "edocs/tests/EdocsTest.h"
#include "frame/tests/ScreenCorpus.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

const std::vector<CorpusScreen>& Telas() {
  static const std::vector<CorpusScreen> telas = {
      CorpusScreenOf<TF_eDoc>("U_eDoc"),
      CorpusScreenOf<TF_CEP>("U_CEP"),
      CorpusScreenOf<TF_DocumentosInconsistentes>("U_DocumentosInconsistentes"),
      CorpusScreenOf<TF_Inutilizacao_CTe>("U_Inutilizacao_CTe"),
      CorpusScreenOf<TF_Inutilizacao_eDoc>("U_Inutilizacao_eDoc"),
      CorpusScreenOf<TF_eDocCancelamento>("U_eDocCancelamento"),
      CorpusScreenOf<TF_eDocObservacao>("U_eDocObservacao"),
      CorpusScreenOf<TF_eDocValidaNumeroNota>("U_eDocValidaNumeroNota"),
      CorpusScreenOf<TF_ExpedicaoNovoConsultaClienteSefaz>("U_ExpedicaoNovoConsultaClienteSefaz"),
      CorpusScreenOf<TF_FaturamentoConsultaClienteSefaz>("U_FaturamentoConsultaClienteSefaz"),
      CorpusScreenOf<TF_SEFAZ>("U_SEFAZ"),
      CorpusScreenOf<TF_NFe>("U_NFe"),
      CorpusScreenOf<TF_NFe_Msg>("U_NFe_Msg"),
      CorpusScreenOf<TF_SAT>("U_SAT"),
      CorpusScreenOf<TF_ImprimeDocumento>("U_ImprimeDocumento"),
      CorpusScreenOf<TF_LayoutNotaFiscal>("U_LayoutNotaFiscal"),
      CorpusScreenOf<TF_LayoutNotaFiscalDetalhe>("U_LayoutNotaFiscalDetalhe"),
      CorpusScreenOf<TF_eDoc_Impressao_Comprovantes>("U_eDoc_Impressao_Comprovantes"),
      CorpusScreenOf<TF_eDocImpressaoDocumentos>("U_eDocImpressaoDocumentos"),
      // The EPEC dialog lives on a console.
      {"U_eDocContingenciaEPEC",
       [] {
         return make<TF_eDocContingenciaEPEC>(make<TF_eDoc>(&Application(), "CorpusConsole"),
                                              "Corpus");
       }},
  };
  return telas;
}

const std::filesystem::path kArea = std::filesystem::path(VORTA_SOURCE_DIR) / "edocs";

// Units of the area's folders that hold no screen of their own: routines,
// and the bases of the two registry checks and of the two voiding dialogs.
const std::set<std::string> kSemTela = {
    "ManagerEdoc", "OperacoesEdoc", "NFeTX2", "NFeTransmissao", "ManagerEdocStandIn",
    "ServicoCepStandIn", "WS_CEP", "C_ConsultaClienteSefaz", "BoletosNFe", "DocumentosNFe",
    "SupplierPayNFe", "C_Inutilizacao", "NFCeTransmissao", "NFSeTX2", "NFSeTransmissao",
    "ImpressaoNotas", "ComprovantesEntrega", "ArquivoExpedicao", "ModeloOffice", "FontesModelo",
    "TransmissaoEdoc", "ComprovanteRetencao",
    // its one statement runs on the document manager's own database
    "U_eDocSetaChaveNFSe"};

using EdocsCorpus = EdocsTest;

TEST_F(EdocsCorpus, EveryStatementOfEveryScreenPreparesOnTheSchema) {
  EXPECT_THAT(ScreensFailures(db.connection(), Telas()), IsEmpty());
}

TEST_F(EdocsCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  // The NFS-e key is written into the document manager's own database.
  std::vector<std::string> falhas;
  for (const std::string& f : ConstantFailures(db.connection(), kArea.string()))
    if (f.rfind("kSqlSetaChave (nfse/", 0) != 0) falhas.push_back(f);
  EXPECT_THAT(falhas, IsEmpty());
}

TEST(EdocsCorpusList, EveryUnitOfTheAreaIsInTheCorpus) {
  for (const char* pasta : {"console", "dialogs", "lookups", "nfe", "nfe_text", "standin",
                            "nfce_sat", "nfse", "printing"})
    EXPECT_THAT(UnitsLeftOut(kArea / pasta, Telas(), kSemTela), IsEmpty()) << pasta;
}

}  // namespace
}  // namespace vorta
