// The NFS-e conference report: the service notes the manager cannot print
// (key 5), each with its services, previewed from the NFS-e page.
#include "edocs/console/U_eDoc.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"

namespace vorta {

namespace {

// The list under key 5 has to be filled before this query is opened. The outer joins keep a note
// whose customer or entity is missing, with an empty name, while a note without its NOTA_SAIDA row
// drops out.
const char* const kDanfeConferenciaNFSe = R"sql(
SELECT NF.ID_NOTA_FISCAL ID_NOTA, NF.NUMERO_DOCUMENTO, NS.SERIE, NS.ESPECIE, D.NOME NOME_DEST,
       NF.DATA_EMISSAO, NS.VALOR_TOTAL, NF.SITUACAO, NS.SEQUENCIAL_NOTA_SAIDA,
       SUBSTR(VORTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE C,
       VORTA_VEN.ENTIDADE D
 WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 5)
   AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
   AND C.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
   AND D.ID_ENTIDADE (+) = C.ID_ENTIDADE
 ORDER BY NF.NUMERO_DOCUMENTO
)sql";

// Holds the services of one note. The report reopens it for each note with the
// SEQUENCIAL_NOTA_SAIDA of the main query.
const char* const kDanfeConferenciaNFSeItem = R"sql(
SELECT I.DESCRICAO, I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL
  FROM VORTA_MAT.ITEM_NOTA_SERVICO I
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

}  // namespace

// Builds the queries, the pipelines and the layout, and opens no data itself. The order matters:
// the pipelines refer to the queries, and the report refers to the pipelines.
void TF_eDoc::criaRelatorioNFSe() {
  Q_DanfeConferenciaNFSe = QueryDaTela(this, "Q_DanfeConferenciaNFSe", kDanfeConferenciaNFSe);
  Q_DanfeConferenciaNFSeItem =
      QueryDaTela(this, "Q_DanfeConferenciaNFSeItem", kDanfeConferenciaNFSeItem);
  pipelineConferenciaNFSe_ = std::make_unique<TDataSetPipeline>(*Q_DanfeConferenciaNFSe);
  pipelineConferenciaNFSeItem_ = std::make_unique<TDataSetPipeline>(*Q_DanfeConferenciaNFSeItem);

  RelatorioNFSe = std::make_unique<TBandedReport>();
  TBandedReport& r = *RelatorioNFSe;
  r.Name = "RelatorioNFSe";
  r.Title = "NFS-e para Conferência";
  r.PaperName = "A4";
  r.Orientation = TOrientation::Portrait;
  // The report gets a plain pointer, and the form's member keeps ownership. The pipeline therefore
  // has to live as long as the report uses it.
  r.DataPipeline = pipelineConferenciaNFSe_.get();
  // The fixed columns start at 0, 25, 37, 107 and 129 and end at 154; the status column takes what
  // is left of this width. The note line below repeats the same positions, so a column has to be
  // moved in both bands.
  const double largura = r.PrintableWidth();
  TReportBand& titulo = r.TitleBand();
  titulo.Height = 10;
  TReportItem& texto =
      titulo.AddLabel("ppLabelTituloNFSe", "NFS-e para Conferência", 0, 1, largura, 7);
  texto.Font.Size = 14;
  texto.Font.Bold = true;
  TReportBand& cabecalho = r.PageHeaderBand();
  cabecalho.Height = 7;
  cabecalho.AddLabel("ppLabelRps", "RPS", 0, 1, 25);
  cabecalho.AddLabel("ppLabelSerieNFSe", "Série", 25, 1, 12);
  cabecalho.AddLabel("ppLabelTomador", "Tomador", 37, 1, 70);
  cabecalho.AddLabel("ppLabelEmissaoNFSe", "Emissão", 107, 1, 22);
  cabecalho.AddLabel("ppLabelValorNFSe", "Valor", 129, 1, 25);
  cabecalho.AddLabel("ppLabelSituacaoNFSe", "Situação", 154, 1, largura - 154);

  // Each note: its line, then its services.
  TReportBand& nota = *r.AddGroup("ID_NOTA").Header;
  // The group breaks on ID_NOTA, so this header carries the line of the note and the detail band
  // below it carries the services.
  nota.Height = 6;
  nota.AddDBText("ppDBTextRps", "NUMERO_DOCUMENTO", 0, 0, 25);
  nota.AddDBText("ppDBTextSerieNFSe", "SERIE", 25, 0, 12);
  nota.AddDBText("ppDBTextTomador", "NOME_DEST", 37, 0, 70);
  nota.AddDBText("ppDBTextEmissaoNFSe", "DATA_EMISSAO", 107, 0, 22).DisplayFormat = "dd/mm/yyyy";
  nota.AddDBText("ppDBTextValorNFSe", "VALOR_TOTAL", 129, 0, 25).DisplayFormat = "#,0.00";
  nota.AddDBText("ppDBTextSituacaoNFSe", "SITUACAO_NOTA", 154, 0, largura - 154);

  TReportBand& detalhe = r.DetailBand();
  detalhe.Height = 6;
  // Runs before the detail band is generated, when the main query stands on the note being
  // printed. Without the close and reopen, the subreport would go on showing the services of the
  // note before it.
  detalhe.BeforeGenerate = [this] {
    Q_DanfeConferenciaNFSeItem->Close();
    Q_DanfeConferenciaNFSeItem->ParamByName("SEQUENCIAL_NOTA_SAIDA")
        .SetValue(Q_DanfeConferenciaNFSe->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    Q_DanfeConferenciaNFSeItem->Open();
  };
  TReportItem& itens = detalhe.Add(TItemKind::SubReport, "ppSubReportServicos", 0, 0, largura, 0);
  // The subreport reads its own pipeline, so it walks the services without moving the main query
  // off its note.
  itens.Report->DataPipeline = pipelineConferenciaNFSeItem_.get();
  TReportBand& item = itens.Report->DetailBand();
  item.Height = 5;
  // Services are indented by 10 under their note. The columns leave a gap of 1 between them: 10
  // plus 96 ends at 106 and the quantity starts at 107, then 129 and 130, then 152 and 153.
  item.AddDBText("ppDBTextServico", "DESCRICAO", 10, 0, 96);
  item.AddDBText("ppDBTextQuantidadeServico", "QUANTIDADE", 107, 0, 22).DisplayFormat = "#,0.000";
  // The unit price shows four decimals, against three for the quantity and two for the total.
  item.AddDBText("ppDBTextUnitarioServico", "VALOR_UNITARIO", 130, 0, 22).DisplayFormat =
      "#,0.0000";
  item.AddDBText("ppDBTextTotalServico", "VALOR_TOTAL", 153, 0, largura - 153).DisplayFormat =
      "#,0.00";
}

}  // namespace vorta
