/*
 * Lays out the page frame of a grid listing and runs it as a preview, a print or a PDF file. The
 * constructor places the bands' lines by generation and hooks the logo loading to the print
 * events. A derived class then hands over the rows with DefineDados and adds columns with
 * CriaColuna. Preview, Print and ExportaPdf copy the title into the report and run it inside
 * naLinhaAtual, which restores the dataset's row.
 */
#include "frame/U_Relatorio_Default.h"

#include "frame/RotinasSessao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/DataSet.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Listing.h"
#include "platform/report/Pdf.h"

namespace vorta {

TF_Relatorio_Default::TF_Relatorio_Default() : TF_Relatorio_Default(TGeracao::Primeira) {}

TF_Relatorio_Default::TF_Relatorio_Default(TGeracao geracao)
    : Geracao(geracao),
      report_(std::make_unique<TListingReport>(geracao == TGeracao::Primeira
                                                   ? "VORTA - Sistemas Corporativos"
                                                   : " VORTA - Sistemas Corporativos")) {
  TListingReport& r = *report_;
  r.QRBand2.Add(TQRKind::Shape, "QRShape1", 1, 45, 717, 1);
  r.QRBand4.Add(TQRKind::Shape, "QRShape2", 1, 1, 717, 1);
  if (geracao == TGeracao::Segunda) r.QRBand4.Add(TQRKind::Shape, "ShapeRodape", 1, 22, 717, 1);
  if (geracao == TGeracao::Primeira) {
    r.ColumnHeaderBand1.Height = 18;
    r.DetailBand1.Height = 14;
  }
  // Zero means the logo has not been tried yet. The second generation hooks two events, and this
  // tag keeps the second one from reading the logo again.
  r.QRImage1->Tag = 0;
  r.BeforePrint = [this] { carregaLogotipo(); };
  if (geracao == TGeracao::Segunda) r.QRBand2.BeforePrint = [this] { carregaLogotipo(); };
}

TF_Relatorio_Default::~TF_Relatorio_Default() = default;

// The logo is read once per report: the tag remembers that it was.
void TF_Relatorio_Default::carregaLogotipo() {
  TQRItem* image = report_->QRImage1;
  if (!image->Enabled || image->Tag != 0) return;
  // Set before the read, so a logo that fails to load is not tried again at the next event.
  image->Tag = 1;
  try {
    if (std::unique_ptr<RgbImage> logo = LogotipoEmpresa()) image->Picture = std::move(*logo);
  } catch (const Exception&) {
    // A listing prints without the logo rather than not at all.
  }
}

void TF_Relatorio_Default::preparaTitulo() { report_->QRLabel1->Caption = QRLabel1.Caption; }

bool TF_Relatorio_Default::DefineDados(TDataSet* dados) {
  if (!dados) return false;
  // The report gets only a plain pointer, so pipeline_ has to hold the pipeline for as long as the
  // report may run.
  pipeline_ = std::make_unique<TDataSetPipeline>(*dados);
  report_->DataSet = pipeline_.get();
  return true;
}

void TF_Relatorio_Default::CriaColuna(const std::string& titulo, const std::string& campo,
                                      int largura, TReportAlignment alinhamentoTitulo,
                                      TReportAlignment alinhamentoDado) {
  TListingReport& r = *report_;
  if (!r.AddColumn(titulo, campo, largura, alinhamentoTitulo, alinhamentoDado)) return;
  // Relies on AddColumn having just put the column's data text last on the detail band; after a
  // refusal the last item would be another column's.
  TQRItem& data = *r.DetailBand1.Items().back();
  if (Geracao == TGeracao::Primeira) data.Font.Size = 9;
}

void TF_Relatorio_Default::naLinhaAtual(const std::function<void()>& listagem) {
  if (!pipeline_) return listagem();
  TDataSet& dados = pipeline_->DataSet();
  const TBookmark linha = dados.GetBookmark();
  // The guard also runs when the listing throws. It leaves the dataset alone if the listing closed
  // it or the bookmark no longer points to a row.
  ScopeExit volta([&] {
    if (dados.Active() && dados.BookmarkValid(linha)) dados.GotoBookmark(linha);
  });
  listagem();
}

void TF_Relatorio_Default::Preview() {
  preparaTitulo();
  naLinhaAtual([this] { report_->Preview(); });
}

void TF_Relatorio_Default::Print() {
  preparaTitulo();
  naLinhaAtual([this] { report_->Print(); });
}

bool TF_Relatorio_Default::ExportaPdf(const std::string& caminho) {
  preparaTitulo();
  bool gerado = false;
  naLinhaAtual([&] {
    const Document& pages = report_->Generate();
    // Without pages no file is written and gerado stays false.
    if (pages.Pages.empty()) return;
    SavePdf(pages, caminho);
    gerado = true;
  });
  return gerado;
}

void TF_Relatorio_Default::DesabilitaItem(const std::string& nome) {
  for (TQRBand* band : {&report_->QRBand2, &report_->QRBand4})
    if (TQRItem* item = band->FindItem(nome)) item->Enabled = false;
}

bool TF_Relatorio_Default::Paisagem() const {
  return report_->Orientation == TOrientation::Landscape;
}

int TF_Relatorio_Default::ColunasNoRelatorio() const {
  return static_cast<int>(report_->ColumnHeaderBand1.Items().size());
}

int TF_Relatorio_Default::LeftDoItem(const std::string& nome) const {
  // The page header is searched first, so its item wins if both bands have one of that name.
  for (const TQRBand* band : {&report_->QRBand2, &report_->QRBand4})
    if (const TQRItem* item = band->FindItem(nome)) return item->Left;
  return -1;
}

}  // namespace vorta
