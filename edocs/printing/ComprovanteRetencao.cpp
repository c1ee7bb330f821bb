/*
 * Reads the vouchers of one payment relation, finds the layout template their company names, and
 * runs that template over them on screen or on the printer. The voucher query does double duty:
 * its first row gives the layout's id, and the whole result then feeds the report through a
 * pipeline. Both lookups are checked before a report object exists, so a refusal prints nothing.
 */
#include "edocs/printing/ComprovanteRetencao.h"

#include <string>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/U_Preview.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Template.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// The voucher's date is the day it was made; the total withheld is read out
// in Spanish words in the voucher's currency.
const char* const kComprovanteRetencaoLayout = R"sql(
SELECT CR.ID_COMPROVANTE_RETENCAO_IVA, CR.ID_RELACIONAMENTO_RETENCAO_IVA, CR.CODIGO_EMPRESA,
       CR.NUMERO_COMPROVANTE, CR.DATA_PAGAMENTO, TRUNC(CR.DATA_CRIACAO) DATA_COMPROVANTE,
       PR.ID_LAYOUT_COMPROVANTE_RETENCAO, PR.RETENCAO_ALIQUOTA_5, PR.RETENCAO_ALIQUOTA_10,
       CR.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, F.CGC, CR.CODIGO_INDICE, I.CIFRA,
       VORTA_FIS.PKG_COMPROVANTE_RETENCAO_IVA.RETORNA_TITULOS_COMPROVANTE(
         CR.ID_RELACIONAMENTO_RETENCAO_IVA) TITULOS,
       NVL(CR.VALOR_TRANSACAO_5, 0) VALOR_TRANSACAO_5,
       NVL(CR.VALOR_TRANSACAO_10, 0) VALOR_TRANSACAO_10,
       NVL(CR.VALOR_TRANSACAO_5, 0) + NVL(CR.VALOR_TRANSACAO_10, 0) VALOR_TRANSACAO,
       NVL(CR.VALOR_RETIDO_5, 0) VALOR_RETIDO_5, NVL(CR.VALOR_RETIDO_10, 0) VALOR_RETIDO_10,
       NVL(CR.VALOR_RETIDO_5, 0) + NVL(CR.VALOR_RETIDO_10, 0) VALOR_RETIDO_TOTAL,
       VORTA.EXTENSO_ESPANHOL(NVL(CR.VALOR_RETIDO_5, 0) + NVL(CR.VALOR_RETIDO_10, 0),
                              CR.CODIGO_INDICE) TOTAL_EXTENSO_ESPANHOL
  FROM VORTA_FIS.COMPROVANTE_RETENCAO_IVA CR, VORTA_FIS.PARAMETRO_RETENCAO_IVA PR,
       VORTA_MAT.FORNECEDOR F, VORTA_FIN.INDICE I
 WHERE CR.ID_RELACIONAMENTO_RETENCAO_IVA = :ID_RELACIONAMENTO_RETENCAO_IVA
   AND PR.CODIGO_EMPRESA (+) = CR.CODIGO_EMPRESA
   AND F.CODIGO_FORNECEDOR (+) = CR.CODIGO_FORNECEDOR
   AND I.CODIGO_INDICE (+) = CR.CODIGO_INDICE
 ORDER BY CR.ID_COMPROVANTE_RETENCAO_IVA
)sql";

namespace {

// The template itself is stored as text in LAYOUT; DESCRICAO serves as the report's name and
// title.
const char* const kLayoutComprovante = R"sql(
SELECT DESCRICAO, LAYOUT
  FROM VORTA_FIS.LAYOUT_NOTA_FISCAL
 WHERE ID_LAYOUT_NOTA_FISCAL = :ID_LAYOUT_NOTA_FISCAL
)sql";

}  // namespace

void ImprimeComprovanteRetencao(double idRelacionamentoRetencaoIva, bool visualiza) {
  Owned<TQuery> comprovantes =
      AbreQuery(kComprovanteRetencaoLayout,
                {{"ID_RELACIONAMENTO_RETENCAO_IVA", Variant(idRelacionamentoRetencaoIva)}});
  if (comprovantes->IsEmpty())
    Recusa("Comprovante de Retenção não encontrado! Por favor, verifique!", mtError);
  // The first voucher decides the layout for them all. The parameters are outer joined, so a
  // company without them gives null, read as 0 and refused below.
  const double idLayout =
      ValorOuZero(comprovantes->FieldByName("ID_LAYOUT_COMPROVANTE_RETENCAO")->Value());
  Owned<TQuery> layout =
      AbreQuery(kLayoutComprovante, {{"ID_LAYOUT_NOTA_FISCAL", Variant(idLayout)}});
  // A layout row without a template would print a blank form: refused alike.
  if (idLayout <= 0 || layout->IsEmpty() || layout->FieldByName("LAYOUT")->IsNull())
    Recusa(
        "Layout do Comprovante de Retenção não cadastrado nos Parâmetros de Retenção IVA! Por "
        "favor, verifique!",
        mtError);

  // The pipeline works on the open query and the report on the pipeline, so all three stay local
  // until printing is over.
  TDataSetPipeline dados(*comprovantes);
  TBandedReport relatorio;
  relatorio.Name = layout->FieldByName("DESCRICAO")->AsString();
  relatorio.Title = relatorio.Name;
  CarregaTemplate(relatorio, layout->FieldByName("LAYOUT")->AsString(),
                  [&dados](const std::string& nome) -> ReportPipeline* {
                    // The template asks for its data by name; only this name is answered, and any
                    // other gets no pipeline.
                    return SameText(nome, "RBpp_Imprime_Comprovante_Retencao") ? &dados : nullptr;
                  });
  if (visualiza) {
    VisualizaRelatorio(relatorio);
    // The preview takes the place of printing, so the printer branch below must not run as well.
    return;
  }
  relatorio.DeviceType = "Printer";
  relatorio.Print();
}

}  // namespace vorta
