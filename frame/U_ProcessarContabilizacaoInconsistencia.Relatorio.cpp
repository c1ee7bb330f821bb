/*
 * Lays out a banded A4 report over a dataset and wraps it in a small interface that shows callers
 * no report types. The constructor builds the title, page header, detail and footer bands once;
 * the remaining methods forward to the finished report. A caller fills the header labels by name,
 * typically from the BeforePrint hook, picks the device and calls Print.
 */
#include "frame/U_ProcessarContabilizacaoInconsistencia.Relatorio.h"

#include "platform/core/Exceptions.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"

namespace vorta {

// The pipeline is declared before the report in the class, so it is built first and destroyed
// last; the report holds only a raw pointer to it.
TRelatorioInconsistencia::TRelatorioInconsistencia(TDataSet& dados)
    : pipeline_(std::make_unique<TDataSetPipeline>(dados)),
      report_(std::make_unique<TBandedReport>()) {
  TBandedReport& r = *report_;
  r.Name = "Relatorio";
  r.Title = "Relação Inconsistências Contabilização";
  // Paper and margins come before PrintableWidth is read below, as the last column and the lines
  // depend on it. A4 is 210 mm wide, less 2 * 6.35 leaves 197.3.
  r.PaperName = "A4";
  r.Orientation = TOrientation::Portrait;
  r.MarginLeft = 6.35;
  r.MarginRight = 6.35;
  r.MarginTop = 6.35;
  r.MarginBottom = 19.05;
  r.DataPipeline = pipeline_.get();
  // The public hook is looked up when the report prints, so it may be assigned after construction
  // or left empty.
  r.BeforePrint = [this] {
    if (BeforePrint) BeforePrint();
  };

  TReportBand& titulo = r.TitleBand();
  titulo.Height = 10;
  TReportItem& ppTitulo =
      titulo.AddLabel("ppLabelTitulo", "Relação Inconsistências Contabilização", 0, 1, 0, 7);
  ppTitulo.Font.Size = 14;
  ppTitulo.Font.Bold = true;

  // Column positions shared by the titles and the detail, in millimetres.
  const double empresa = 0, data = 16, chave = 36, especie = 76, documento = 100, descricao = 130,
               largura = r.PrintableWidth();

  TReportBand& cabecalho = r.PageHeaderBand();
  cabecalho.Height = 20;
  cabecalho.AddLabel("ppLabelEmpresa", "Empresa:", 0, 1, 18);
  // Created blank and filled later through SetCaption, which finds it by this name, as it does
  // pplbPeriodo.
  cabecalho.AddLabel("pplbEmpresa", "", 20, 1, 150);
  cabecalho.AddLabel("ppLabelPeriodo", "Período:", 0, 7, 18);
  cabecalho.AddLabel("pplbPeriodo", "", 20, 7, 150);
  // Each width runs to the start of the next column, so moving one position adjusts titles and
  // detail together: Chave gets 76 - 36 = 40 mm.
  cabecalho.AddLabel("ppLabelColEmpresa", "Empresa", empresa, 14, data - empresa);
  cabecalho.AddLabel("ppLabelColData", "Data", data, 14, chave - data);
  cabecalho.AddLabel("ppLabelColChave", "Chave", chave, 14, especie - chave);
  cabecalho.AddLabel("ppLabelColEspecie", "Espécie", especie, 14, documento - especie);
  cabecalho.AddLabel("ppLabelColDocumento", "Documento", documento, 14, descricao - documento);
  cabecalho.AddLabel("ppLabelColDescricao", "Descrição", descricao, 14, largura - descricao);
  cabecalho.AddLine("ppLine1", 0, 19.5, largura);

  TReportBand& detalhe = r.DetailBand();
  detalhe.Height = 5;
  detalhe.AddDBText("ppDBTextEmpresa", "CODIGO_EMPRESA", empresa, 0, data - empresa);
  detalhe.AddDBText("ppDBTextData", "DATA", data, 0, chave - data).DisplayFormat = "dd/mm/yyyy";
  detalhe.AddDBText("ppDBTextChave", "CHAVE", chave, 0, especie - chave);
  detalhe.AddDBText("ppDBTextEspecie", "ESPECIE", especie, 0, documento - especie);
  detalhe.AddDBText("ppDBTextDocumento", "DOCUMENTO", documento, 0, descricao - documento);
  TReportItem& memo =
      detalhe.Add(TItemKind::DBMemo, "ppDBMemoDescricao", descricao, 0, largura - descricao, 5);
  memo.DataField = "DESCRICAO_ERRO";
  // Lets a long description grow beyond the 5 mm row.
  memo.Stretch = true;

  TReportBand& rodape = r.PageFooterBand();
  rodape.Height = 8;
  rodape.AddLine("ppLine2", 0, 0.5, largura);
  rodape.AddLabel("ppLabelEmissao", "Emissão:", 0, 2, 16);
  rodape.AddSystemVar("ppSystemVariableData", TSystemVar::PrintDate, 17, 2, 30);
  rodape.AddLabel("ppLabelPagina", "Pag.:", largura - 25, 2, 10);
  rodape.AddSystemVar("ppSystemVariablePagina", TSystemVar::PageNo, largura - 14, 2, 14);
}

// Defined here because destroying the unique_ptr members needs the complete types, which the
// header only declares.
TRelatorioInconsistencia::~TRelatorioInconsistencia() = default;

// An unknown name throws, whereas Caption answers an empty string for it.
void TRelatorioInconsistencia::SetCaption(const std::string& item, const std::string& text) {
  TReportItem* found = report_->FindItem(item);
  if (!found) throw Exception("Relatorio: " + item + " não existe");
  found->Caption = text;
}

std::string TRelatorioInconsistencia::Caption(const std::string& item) const {
  TReportItem* found = report_->FindItem(item);
  return found ? found->Caption : std::string();
}

std::string TRelatorioInconsistencia::DeviceType() const { return report_->DeviceType; }
void TRelatorioInconsistencia::SetDeviceType(const std::string& device) {
  report_->DeviceType = device;
}
void TRelatorioInconsistencia::SetShowPrintDialog(bool show) { report_->ShowPrintDialog = show; }
bool TRelatorioInconsistencia::Print() { return report_->Print(); }

}  // namespace vorta
