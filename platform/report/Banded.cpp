#include "platform/report/Banded.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/report/Pdf.h"
#include "platform/report/TextDump.h"

namespace vorta {

TReportItem::~TReportItem() = default;

TReportItem& TReportBand::Add(TItemKind kind, const std::string& name, double left, double top,
                              double width, double height) {
  auto item = std::make_unique<TReportItem>(kind, name);
  item->Left = left;
  item->Top = top;
  item->Width = width;
  item->Height = height;
  if (kind == TItemKind::SubReport) item->Report = std::make_unique<TBandedReport>();
  items_.push_back(std::move(item));
  return *items_.back();
}

TReportItem& TReportBand::AddLabel(const std::string& name, const std::string& caption, double left,
                                   double top, double width, double height) {
  TReportItem& it = Add(TItemKind::Label, name, left, top, width, height);
  it.Caption = caption;
  return it;
}

TReportItem& TReportBand::AddDBText(const std::string& name, const std::string& field, double left,
                                    double top, double width, double height) {
  TReportItem& it = Add(TItemKind::DBText, name, left, top, width, height);
  it.DataField = field;
  return it;
}

TReportItem& TReportBand::AddSystemVar(const std::string& name, TSystemVar var, double left,
                                       double top, double width, double height) {
  TReportItem& it = Add(TItemKind::SystemVar, name, left, top, width, height);
  it.VarType = var;
  return it;
}

TReportItem& TReportBand::AddLine(const std::string& name, double left, double top, double width,
                                  double height) {
  return Add(TItemKind::Line, name, left, top, width, height);
}

TReportItem* TReportBand::FindItem(const std::string& name) const {
  for (const auto& it : items_)
    if (SameText(it->Name, name)) return it.get();
  return nullptr;
}

TBandedReport::TBandedReport() : detail_(std::make_unique<TReportBand>(TBandKind::Detail)) {}
TBandedReport::~TBandedReport() = default;

namespace {
TReportBand& bandBanded(std::unique_ptr<TReportBand>& slot, TBandKind kind) {
  if (!slot) slot = std::make_unique<TReportBand>(kind);
  return *slot;
}
}  // namespace

TReportBand& TBandedReport::TitleBand() { return bandBanded(title_, TBandKind::Title); }
TReportBand& TBandedReport::PageHeaderBand() { return bandBanded(header_, TBandKind::PageHeader); }
TReportBand& TBandedReport::DetailBand() { return *detail_; }
TReportBand& TBandedReport::SummaryBand() { return bandBanded(summary_, TBandKind::Summary); }
TReportBand& TBandedReport::PageFooterBand() { return bandBanded(footer_, TBandKind::PageFooter); }

TReportGroup& TBandedReport::AddGroup(const std::string& breakField) {
  groups_.push_back(std::make_unique<TReportGroup>());
  groups_.back()->BreakField = breakField;
  return *groups_.back();
}

TReportItem* TBandedReport::FindItem(const std::string& name) const {
  for (const TReportBand* b :
       {title_.get(), header_.get(), detail_.get(), summary_.get(), footer_.get()})
    if (b)
      if (TReportItem* it = b->FindItem(name)) return it;
  for (const auto& g : groups_) {
    if (TReportItem* it = g->Header->FindItem(name)) return it;
    if (TReportItem* it = g->Footer->FindItem(name)) return it;
  }
  return nullptr;
}

double TBandedReport::PageWidth() const {
  PaperSize p = PaperByName(PaperName);
  return Orientation == TOrientation::Portrait ? p.Width : p.Height;
}

double TBandedReport::PageHeight() const {
  PaperSize p = PaperByName(PaperName);
  return Orientation == TOrientation::Portrait ? p.Height : p.Width;
}

// The values of the row just left, for group footers and the summary, which
// print after the pipeline has moved on.
class RowSnapshot : public ReportPipeline {
 public:
  RowSnapshot(const ReportPipeline& from, const std::vector<std::string>& fields) {
    for (const auto& f : fields) {
      values_[f] = {from.FieldValue(f), from.FieldText(f), from.FieldType(f)};
    }
  }
  void First() override {}
  void Next() override {}
  bool Eof() const override { return false; }
  Variant FieldValue(const std::string& f) const override { return get(f).value; }
  std::string FieldText(const std::string& f) const override { return get(f).text; }
  TFieldType FieldType(const std::string& f) const override { return get(f).type; }

 private:
  struct Saved {
    Variant value;
    std::string text;
    TFieldType type = ftUnknown;
  };
  const Saved& get(const std::string& f) const {
    auto it = values_.find(f);
    if (it == values_.end()) throw Exception("Campo '" + f + "' não encontrado");
    return it->second;
  }
  std::map<std::string, Saved> values_;
};

class Layout {
 public:
  Layout(TBandedReport& report, int pageCount) : r_(report), pageCount_(pageCount) {}

  Document Run() {
    doc_.Title = r_.Title;
    // The first page's header shows the first row, as a later page's header
    // shows the row it starts on.
    if (r_.DataPipeline) {
      r_.DataPipeline->First();
      current_.data = r_.DataPipeline;
    }
    startPage();
    runReport(r_, 0, nullptr);
    finishPage();
    return std::move(doc_);
  }

 private:
  struct Context {
    TBandedReport* report;
    const ReportPipeline* data;  // where unbound data items read
    double x;                    // offset of a sub-report from the left margin
  };

  // Fields that group footers and the summary may read after the row moved on.
  static void collectFields(const TBandedReport& rep, std::vector<std::string>& out) {
    auto fromBand = [&](const TReportBand* b) {
      if (!b) return;
      for (const auto& it : b->Items())
        if (!it->DataField.empty() && !it->DataPipeline) out.push_back(it->DataField);
    };
    fromBand(rep.detail_.get());
    fromBand(rep.summary_.get());
    fromBand(rep.footer_.get());
    for (const auto& g : rep.groups_) {
      out.push_back(g->BreakField);
      fromBand(g->Header.get());
      fromBand(g->Footer.get());
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
  }

  void runReport(TBandedReport& rep, double x, const TReportItem* link) {
    ReportPipeline* pipe = rep.DataPipeline;
    const ReportPipeline* parent = current_.data;
    Variant masterKey;
    if (link && !link->MasterLinkField.empty() && parent)
      masterKey = parent->FieldValue(link->MasterLinkField);
    auto linked = [&]() {
      return !link || link->DetailLinkField.empty() ||
             pipe->FieldValue(link->DetailLinkField) == masterKey;
    };
    Context saved = current_;
    current_ = {&rep, pipe, x};
    if (rep.title_) printBand(*rep.title_);
    if (!pipe) {
      printBand(*rep.detail_);
      if (rep.summary_) printBand(*rep.summary_);
      current_ = saved;
      return;
    }
    std::vector<std::string> fields;
    collectFields(rep, fields);
    const size_t n = rep.groups_.size();
    std::vector<Variant> keys(n);
    std::unique_ptr<RowSnapshot> last;
    size_t startFrom = 0;  // groups whose header is due
    pipe->First();
    while (!pipe->Eof() && !linked()) pipe->Next();
    while (!pipe->Eof()) {
      current_.data = pipe;
      for (size_t g = startFrom; g < n; ++g) {
        keys[g] = pipe->FieldValue(rep.groups_[g]->BreakField);
        if (rep.groups_[g]->NewPage && last) breakPage();
        printBand(*rep.groups_[g]->Header);
      }
      printBand(*rep.detail_);
      last = std::make_unique<RowSnapshot>(*pipe, fields);
      do pipe->Next();
      while (!pipe->Eof() && !linked());
      size_t brk = n;
      if (pipe->Eof()) {
        brk = 0;
      } else {
        for (size_t g = 0; g < n; ++g)
          if (!(pipe->FieldValue(rep.groups_[g]->BreakField) == keys[g])) {
            brk = g;
            break;
          }
      }
      current_.data = last.get();
      for (size_t g = n; g-- > brk;) printBand(*rep.groups_[g]->Footer);
      startFrom = brk;
    }
    if (rep.summary_) {
      current_.data = last ? static_cast<const ReportPipeline*>(last.get()) : pipe;
      printBand(*rep.summary_);
    }
    current_ = saved;
  }

 public:
  // A page count needs a first pass that only counts.
  static bool CountsPages(const TBandedReport& rep) {
    auto inBand = [](const TReportBand* b) {
      if (!b) return false;
      for (const auto& it : b->Items()) {
        if (it->Kind == TItemKind::SystemVar && it->VarType == TSystemVar::PageCount) return true;
        if (it->Report && CountsPages(*it->Report)) return true;
      }
      return false;
    };
    for (const TReportBand* b : {rep.title_.get(), rep.header_.get(), rep.detail_.get(),
                                 rep.summary_.get(), rep.footer_.get()})
      if (inBand(b)) return true;
    for (const auto& g : rep.groups_)
      if (inBand(g->Header.get()) || inBand(g->Footer.get())) return true;
    return false;
  }

 private:
  int pageNo() const { return static_cast<int>(doc_.Pages.size()); }

  void startPage() {
    Page p;
    p.Width = r_.PageWidth();
    p.Height = r_.PageHeight();
    doc_.Pages.push_back(std::move(p));
    y_ = r_.MarginTop;
    bottom_ = r_.PageHeight() - r_.MarginBottom - (r_.footer_ ? r_.footer_->Height : 0);
    if (r_.header_) {
      Context saved = current_;
      current_.x = 0;
      current_.report = &r_;
      placeBand(*r_.header_);
      current_ = saved;
    }
    bodyTop_ = y_;
  }

  void finishPage() {
    if (!r_.footer_) return;
    Context saved = current_;
    current_.x = 0;
    current_.report = &r_;
    y_ = r_.PageHeight() - r_.MarginBottom - r_.footer_->Height;
    placeBand(*r_.footer_);
    current_ = saved;
  }

  void breakPage() {
    finishPage();
    startPage();
  }

  // Page headers and footers print where the page puts them; every other
  // band moves to the next page when it does not fit.
  void printBand(TReportBand& b) {
    double h = prepare(b);
    if (h < 0) return;
    if ((b.NewPage || y_ + h > bottom_) && y_ > bodyTop_) {
      // The page footer and the next header are prepared in between: the
      // band keeps the texts it was measured with.
      std::vector<std::string> textos = std::move(texts_);
      breakPage();
      texts_ = std::move(textos);
    }
    place(b, h);
  }

  void placeBand(TReportBand& b) {
    double h = prepare(b);
    if (h >= 0) place(b, h);
  }

  // Runs the band's events and measures it; -1 when it is hidden.
  double prepare(TReportBand& b) {
    if (b.BeforeGenerate) b.BeforeGenerate();
    if (b.BeforePrint) b.BeforePrint();
    if (!b.Visible) return -1;
    texts_.clear();
    double h = b.Height;
    for (const auto& it : b.Items()) {
      if (!it->Visible) continue;
      if (isText(*it)) {
        std::string t = text(*it);
        if (it->OnGetText) it->OnGetText(*it, t);
        texts_.push_back(t);
        if (it->Stretch) {
          size_t lines = WrapText(it->Font, t, it->Width).size();
          h = std::max(h, it->Top + lines * LineHeight(it->Font));
        }
      }
    }
    return h;
  }

  static bool isText(const TReportItem& it) {
    return it.Kind == TItemKind::Label || it.Kind == TItemKind::DBText ||
           it.Kind == TItemKind::Memo || it.Kind == TItemKind::DBMemo ||
           it.Kind == TItemKind::SystemVar;
  }

  std::string text(const TReportItem& it) {
    switch (it.Kind) {
      case TItemKind::Label:
      case TItemKind::Memo:
        return it.Caption;
      case TItemKind::DBText:
      case TItemKind::DBMemo: {
        const ReportPipeline* p = it.DataPipeline ? it.DataPipeline : current_.data;
        if (!p) return "";
        if (it.DisplayFormat.empty()) return p->FieldText(it.DataField);
        Variant v = p->FieldValue(it.DataField);
        if (v.IsNull()) return "";
        TFieldType t = p->FieldType(it.DataField);
        if (v.Type() == VarType::DateTime || t == ftDate || t == ftDateTime || t == ftTime)
          return FormatDateTime(it.DisplayFormat, v.AsFloat());
        if (v.IsNumeric()) return FormatFloat(it.DisplayFormat, v.AsFloat());
        return p->FieldText(it.DataField);
      }
      case TItemKind::SystemVar:
        switch (it.VarType) {
          case TSystemVar::PrintDate:
            return FormatDateTime(it.DisplayFormat.empty() ? "dd/mm/yyyy" : it.DisplayFormat,
                                  r_.printTime_);
          case TSystemVar::PrintTime:
            return FormatDateTime(it.DisplayFormat.empty() ? "hh:nn:ss" : it.DisplayFormat,
                                  r_.printTime_);
          case TSystemVar::PrintDateTime:
            return FormatDateTime(
                it.DisplayFormat.empty() ? "dd/mm/yyyy hh:nn:ss" : it.DisplayFormat, r_.printTime_);
          case TSystemVar::PageNo:
            return IntToStr(pageNo());
          case TSystemVar::PageCount:
            return IntToStr(pageCount_);
        }
        return "";
      default:
        return "";
    }
  }

  void place(TReportBand& b, double h) {
    Page& page = doc_.Pages.back();
    double left = r_.MarginLeft + current_.x;
    double top = y_;
    size_t ti = 0;
    std::vector<const TReportItem*> subs;
    for (const auto& itp : b.Items()) {
      const TReportItem& it = *itp;
      if (!it.Visible) continue;
      double x = left + it.Left, y = top + it.Top;
      if (isText(it)) {
        const std::string& t = texts_[ti++];
        if (it.Kind == TItemKind::Memo || it.Kind == TItemKind::DBMemo) {
          double lh = LineHeight(it.Font);
          auto lines = WrapText(it.Font, t, it.Width);
          for (size_t i = 0; i < lines.size(); ++i) {
            if (!it.Stretch && (i + 1) * lh > it.Height + 0.01) break;
            page.Items.push_back(
                TextItem{x, y + i * lh, it.Width, lh, lines[i], it.Font, it.Alignment, false, {}});
          }
        } else {
          page.Items.push_back(TextItem{x,
                                        y,
                                        it.Width,
                                        it.Height,
                                        t,
                                        it.Font,
                                        it.Alignment,
                                        it.Kind == TItemKind::DBText && it.Width > 0,
                                        {}});
        }
        continue;
      }
      switch (it.Kind) {
        case TItemKind::Line:
          page.Items.push_back(LineItem{x, y, x + it.Width, y + it.Height, it.Weight, {}});
          break;
        case TItemKind::Shape:
          page.Items.push_back(
              ShapeItem{x, y, it.Width, it.Height, it.Shape, it.Weight, it.Filled, it.Fill, {}});
          break;
        case TItemKind::Image:
          if (!it.Picture.Empty())
            page.Items.push_back(ImageItem{x, y, it.Width, it.Height, it.Picture});
          break;
        case TItemKind::Bars:
          page.Items.push_back(BarsItem{x, y, it.Height, it.ModuleWidth, it.BarWidths});
          break;
        case TItemKind::SubReport:
          subs.push_back(&it);
          break;
        default:
          break;
      }
    }
    y_ = top + h;
    // A sub-report that ran on to another page ends the band where it ended:
    // the band's own height belongs to the page it started on.
    for (const TReportItem* s : subs) {
      double end = y_;
      const size_t pagina = doc_.Pages.size();
      y_ = top + s->Top;
      runReport(*s->Report, current_.x + s->Left, s);
      if (doc_.Pages.size() == pagina) y_ = std::max(y_, end);
    }
  }

  TBandedReport& r_;
  int pageCount_;
  Document doc_;
  Context current_{nullptr, nullptr, 0};
  double y_ = 0, bottom_ = 0, bodyTop_ = 0;
  std::vector<std::string> texts_;
};

const Document& TBandedReport::Generate() {
  printTime_ = Now();
  if (BeforePrint) BeforePrint();
  int count = 0;
  if (Layout::CountsPages(*this)) count = static_cast<int>(Layout(*this, 0).Run().Pages.size());
  pages_ = Layout(*this, count).Run();
  return pages_;
}

bool TBandedReport::PrintPages(bool showDialog) {
  PrinterChoice choice;
  choice.PrinterName = PrinterName;
  choice.Copies = Copies;
  if (showDialog) {
    PrintSetupRequest req;
    req.Title = Title;
    req.Copies = Copies;
    req.PageCount = static_cast<int>(pages_.Pages.size());
    choice = CurrentPrintDialogs().ChoosePrinter(req);
    if (!choice.Confirmed) return false;
  }
  Document chosen;
  chosen.Title = Title;
  int total = static_cast<int>(pages_.Pages.size());
  int from = choice.FromPage > 0 ? choice.FromPage : 1;
  int to = choice.ToPage > 0 ? std::min(choice.ToPage, total) : total;
  for (int p = from; p <= to; ++p) chosen.Pages.push_back(pages_.Pages[p - 1]);
  PrintJob job;
  job.Title = Title;
  job.Device = "Printer";
  job.PrinterName = choice.PrinterName;
  job.Copies = choice.Copies;
  job.FromPage = choice.FromPage;
  job.ToPage = choice.ToPage;
  job.PageCount = static_cast<int>(chosen.Pages.size());
  job.Pdf = RenderPdf(chosen);
  job.Text = DumpTextOnly(chosen);
  CurrentPrinterSink().Submit(std::move(job));
  return true;
}

bool TBandedReport::Print() {
  Generate();
  if (DeviceType == "PDFFile") {
    if (FileName.empty()) throw Exception("Nome do arquivo PDF não informado");
    PrintJob job;
    job.Title = Title;
    job.Device = "PDFFile";
    job.PageCount = static_cast<int>(pages_.Pages.size());
    job.Pdf = RenderPdf(pages_);
    job.Text = DumpTextOnly(pages_);
    std::ofstream f(FileName, std::ios::binary | std::ios::trunc);
    f.write(job.Pdf.data(), static_cast<std::streamsize>(job.Pdf.size()));
    if (!f) throw Exception("Não foi possível gravar o arquivo " + FileName);
    job.PdfPath = FileName;
    CurrentPrinterSink().Submit(std::move(job));
    return true;
  }
  if (DeviceType == "Preview" || DeviceType == "Screen") {
    PrintJob job;
    job.Title = Title;
    job.Device = "Preview";
    job.PageCount = static_cast<int>(pages_.Pages.size());
    job.Text = DumpTextOnly(pages_);
    CurrentPrinterSink().Submit(std::move(job));
    PreviewRequest req;
    req.Title = Title;
    req.Pages = &pages_;
    if (CurrentPrintDialogs().ShowPreview(req)) return PrintPages(true);
    return true;
  }
  return PrintPages(ShowPrintDialog);
}

}  // namespace vorta
