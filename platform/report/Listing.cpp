/*
 * Keeps a listing's page frame and columns as items in screen units and turns them into a
 * millimetre TBandedReport each time it is generated, previewed or printed. Columns are added
 * first, and AddColumn may turn the page as they fill it. Generate, Preview and Print then share
 * prepare, which checks for rows, runs the hook and has buildReport copy the items into a report
 * local to that call. What remains afterwards is pages_, the laid-out document.
 */
#include "platform/report/Listing.h"

#include <algorithm>

namespace vorta {

namespace {
// 96 units make one inch of 25.4 mm, so a unit is about 0.265 mm.
constexpr double kMmPerUnit = 25.4 / 96;
double mmListing(int units) { return units * kMmPerUnit; }
}  // namespace

// Each item has its own allocation, so the returned reference, and pointers such as QRLabel1, stay
// valid while the vector grows. They end when the item is removed or the band is destroyed.
TQRItem& TQRBand::Add(TQRKind kind, const std::string& name, int left, int top, int width,
                      int height) {
  auto item = std::make_unique<TQRItem>();
  item->Name = name;
  item->Kind = kind;
  item->Left = left;
  item->Top = top;
  item->Width = width;
  item->Height = height;
  items_.push_back(std::move(item));
  return *items_.back();
}

// Matches by address because column items have empty names. The item is destroyed, so references
// to it must not be used afterwards; an address not in the band removes nothing.
void TQRBand::Remove(const TQRItem* item) {
  std::erase_if(items_, [&](const auto& p) { return p.get() == item; });
}

// Returns the first match, or null when no item has the name.
TQRItem* TQRBand::FindItem(const std::string& name) const {
  for (const auto& it : items_)
    if (it->Name == name) return it.get();
  return nullptr;
}

// The rightmost edge counts, not the last item added: after a first column of width 100 at 1, the
// next starts at 111.
int TQRBand::NextLeft() const {
  if (items_.empty()) return 1;
  int right = 0;
  for (const auto& it : items_) right = std::max(right, it->Left + it->Width);
  return right + 10;
}

// The positions are laid out for the portrait width. QRLabel1 and QRSysData2 are right-aligned to
// the band, so buildReport works out their place from the band width and ignores their Left.
TListingReport::TListingReport(const std::string& companyLine) {
  QRImage1 = &QRBand2.Add(TQRKind::Image, "QRImage1", 1, 2, 120, 40);
  QRLabel1 = &QRBand2.Add(TQRKind::Label, "QRLabel1", 400, 10, 317, 24);
  QRLabel1->Caption = "Título do Relatório";
  QRLabel1->Alignment = TReportAlignment::Right;
  QRLabel1->AlignToBand = true;
  QRLabel1->Font.Size = 14;
  QRLabel4 = &QRBand4.Add(TQRKind::Label, "QRLabel4", 1, 4, 250, 17);
  QRLabel4->Caption = companyLine;
  QRLabel5 = &QRBand4.Add(TQRKind::Label, "QRLabel5", 290, 4, 55, 17);
  QRLabel5->Caption = "Emissão:";
  QRSysData1 = &QRBand4.Add(TQRKind::SysData, "QRSysData1", 345, 4, 130, 17);
  QRSysData1->Data = TQRSysData::DateTime;
  QRLabel6 = &QRBand4.Add(TQRKind::Label, "QRLabel6", 600, 4, 50, 17);
  QRLabel6->Caption = "Página:";
  QRSysData2 = &QRBand4.Add(TQRKind::SysData, "QRSysData2", 668, 4, 50, 17);
  QRSysData2->Alignment = TReportAlignment::Right;
  QRSysData2->AlignToBand = true;
  for (TQRItem* it : {QRLabel4, QRLabel5, QRSysData1, QRLabel6, QRSysData2}) it->Font.Size = 10;
}

// The fraction of a unit is cut off: with 10 mm margins, 190 mm give 718 units in portrait and 277
// mm give 1046 in landscape.
int TListingReport::BandWidth() const {
  PaperSize a4 = PaperByName("A4");
  double width = Orientation == TOrientation::Portrait ? a4.Width : a4.Height;
  return static_cast<int>((width - 2 * Margin) / kMmPerUnit);
}

bool TListingReport::AddColumn(const std::string& caption, const std::string& field, int width,
                               TReportAlignment labelAlignment, TReportAlignment dataAlignment) {
  // The header band alone decides the position, and the data text takes the same left, which keeps
  // each title over its data.
  int left = ColumnHeaderBand1.NextLeft();
  TQRItem& label = ColumnHeaderBand1.Add(TQRKind::Label, "", left, 2, width, 17);
  label.Caption = caption;
  // A title wider than its column stops at the column, not over the next.
  label.AutoSize = false;
  label.Font.Bold = true;
  label.Alignment = labelAlignment;
  TQRItem& data = DetailBand1.Add(TQRKind::DBText, "", left, 0, width, 17);
  data.DataField = field;
  data.Alignment = dataAlignment;
  // The page turns at most once, since the test asks for portrait. A column at 650 with width 100
  // ends at 750, past 718, and turns it; the company line keeps its place at the left.
  if (data.Left + data.Width > BandWidth() && Orientation == TOrientation::Portrait) {
    Orientation = TOrientation::Landscape;
    for (TQRItem* it : {QRLabel5, QRSysData1, QRLabel6, QRSysData2}) it->Left += 328;
  }
  // BandWidth is asked again because the orientation may just have changed. A column refused here
  // leaves the page in landscape if it was the one that turned it.
  if (data.Left + data.Width > BandWidth()) {
    ColumnHeaderBand1.Remove(&label);
    DetailBand1.Remove(&data);
    return false;
  }
  return true;
}

void TListingReport::buildReport(TBandedReport& out) {
  out.PaperName = "A4";
  out.Orientation = Orientation;
  out.MarginLeft = out.MarginRight = out.MarginTop = out.MarginBottom = Margin;
  out.DataPipeline = DataSet;
  out.Title = QRLabel1->Caption;
  int bandWidth = BandWidth();
  // The top offset lets two listing bands share one report band: a column title at 2 lands at 48 +
  // 2 = 50 units, about 13.2 mm down the page header, below the logo band.
  auto convert = [&](const TQRBand& from, TReportBand& to, int top) {
    for (const auto& p : from.Items()) {
      const TQRItem& q = *p;
      if (!q.Enabled) continue;
      // In portrait the title, 317 wide, starts at 718 - 317 = 401.
      int left = q.AlignToBand && q.Alignment == TReportAlignment::Right ? bandWidth - q.Width : q.Left;
      TItemKind kind = q.Kind == TQRKind::DBText    ? TItemKind::DBText
                       : q.Kind == TQRKind::SysData ? TItemKind::SystemVar
                       : q.Kind == TQRKind::Image   ? TItemKind::Image
                       : q.Kind == TQRKind::Shape   ? TItemKind::Line
                                                    : TItemKind::Label;
      TReportItem& it = to.Add(kind, q.Name, mmListing(left), mmListing(top + q.Top),
                               mmListing(q.Width), mmListing(q.Height));
      it.Caption = q.Caption;
      it.AutoSize = q.AutoSize;
      it.DataField = q.DataField;
      it.Alignment = q.Alignment;
      it.Font = q.Font;
      it.Picture = q.Picture;
      it.VarType = q.Data == TQRSysData::DateTime ? TSystemVar::PrintDateTime : TSystemVar::PageNo;
      // A shape prints as a line without height, whatever Height the item has.
      if (kind == TItemKind::Line) it.Height = 0;
    }
  };
  TReportBand& header = out.PageHeaderBand();
  header.Height = mmListing(QRBand2.Height + ColumnHeaderBand1.Height);
  // The hook is looked up when the header prints, not now. The lambda holds this, so the listing
  // must outlive the report's generation.
  header.BeforePrint = [this] {
    if (QRBand2.BeforePrint) QRBand2.BeforePrint();
  };
  convert(QRBand2, header, 0);
  convert(ColumnHeaderBand1, header, QRBand2.Height);
  out.DetailBand().Height = mmListing(DetailBand1.Height);
  convert(DetailBand1, out.DetailBand(), 0);
  out.PageFooterBand().Height = mmListing(QRBand4.Height);
  convert(QRBand4, out.PageFooterBand(), 0);
}

// Old pages are dropped first, so a run without rows leaves an empty document. BeforePrint runs
// only when there are rows, and before buildReport, because later changes to the items would miss
// the copies made there.
bool TListingReport::prepare(TBandedReport& report) {
  pages_ = {};
  if (!DataSet) return false;
  DataSet->First();
  if (DataSet->Eof()) return false;
  if (BeforePrint) BeforePrint();
  buildReport(report);
  return true;
}

// The reference is to pages_, so the next run replaces what it shows.
const Document& TListingReport::Generate() {
  TBandedReport report;
  if (prepare(report)) pages_ = report.Generate();
  return pages_;
}

void TListingReport::Preview() {
  TBandedReport report;
  if (!prepare(report)) return;
  report.DeviceType = "Preview";
  report.Print();
  // The report ends with this call, so its pages are copied out for Pages().
  pages_ = report.Pages();
}

void TListingReport::Print() {
  TBandedReport report;
  if (!prepare(report)) return;
  // DeviceType keeps its default, "Printer", so the listing goes there without a dialog.
  report.ShowPrintDialog = false;
  report.Print();
  pages_ = report.Pages();
}

}  // namespace vorta
