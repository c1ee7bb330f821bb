#include "platform/report/Banded.h"

#include <algorithm>
#include <fstream>
#include <limits>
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
  return child_ ? child_->FindItem(name) : nullptr;
}

TReportBand& TReportBand::ChildBand() {
  if (!child_) child_ = std::make_unique<TReportBand>(TBandKind::Child);
  return *child_;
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
      if (!r_.PrintIfEmpty && r_.DataPipeline->Eof()) return std::move(doc_);
    }
    startPage();
    runReport(r_, 0, nullptr);
    for (size_t p = 0; p < doc_.Pages.size(); ++p) finishPage(p);
    return std::move(doc_);
  }

  // A page count needs a first pass that only counts.
  static bool CountsPages(const TBandedReport& rep) {
    for (const TReportBand* b : bands(rep))
      for (const auto& it : b->Items()) {
        if (it->Kind == TItemKind::SystemVar &&
            (it->VarType == TSystemVar::PageCount || it->VarType == TSystemVar::PageSet))
          return true;
        if (it->Report && CountsPages(*it->Report)) return true;
      }
    return false;
  }

 private:
  struct Context {
    TBandedReport* report;
    const ReportPipeline* data;  // where unbound data items read
    double x;                    // offset of a sub-report from the left margin
  };

  // A place in the run: a page and a distance from its top.
  struct Pos {
    size_t page;
    double y;
  };
  static bool below(const Pos& a, const Pos& b) {
    return a.page != b.page ? a.page > b.page : a.y > b.y + kEps;
  }
  static Pos lowest(const Pos& a, const Pos& b) { return below(b, a) ? b : a; }

  // The part of a page bands may fill.
  struct Frame {
    double bodyTop, bottom;
    bool finished = false;  // its footer is on it
  };

  // A visible item of a band as the flow sees it, in the order of its Top.
  struct Slot {
    const TReportItem* item;
    int text;                   // index into the band's texts; -1 for items without one
    double left, right;         // across the band
    double height;              // as measured: a stretching memo's every line
    double content;             // what of it holds the band: its lines, or nothing yet
                                // for a sub-report; its height for the rest
    double bottom;              // where what sits under it is measured from
    std::vector<size_t> under;  // earlier slots it sits under
  };

  static constexpr double kEps = 0.01;

  // Every band of a report, children included, for the walks that need them all.
  static std::vector<const TReportBand*> bands(const TBandedReport& rep) {
    std::vector<const TReportBand*> out;
    auto add = [&](const TReportBand* b) {
      for (; b; b = b->Child()) out.push_back(b);
    };
    for (const TReportBand* b : {rep.title_.get(), rep.header_.get(), rep.detail_.get(),
                                 rep.summary_.get(), rep.footer_.get()})
      add(b);
    for (const auto& g : rep.groups_) {
      add(g->Header.get());
      add(g->Footer.get());
    }
    return out;
  }

  // Fields that group footers and the summary may read after the row moved on.
  static void collectFields(const TBandedReport& rep, std::vector<std::string>& out) {
    auto fromBand = [&](const TReportBand* b) {
      for (; b; b = b->Child())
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
    int lastMark = -1;     // where the pipeline stood on that row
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
      lastMark = pipe->Mark();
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
      if (brk < n) {
        const int next = onLastRow(*pipe, lastMark);
        for (size_t g = n; g-- > brk;) printBand(*rep.groups_[g]->Footer);
        backTo(*pipe, lastMark, next);
      }
      startFrom = brk;
    }
    if (rep.summary_) {
      current_.data = last ? static_cast<const ReportPipeline*>(last.get()) : pipe;
      const int end = onLastRow(*pipe, lastMark);
      printBand(*rep.summary_);
      backTo(*pipe, lastMark, end);
    }
    current_ = saved;
  }

  // Puts the pipeline on the row the bands about to print close (the footer's
  // handlers read the group's row, not the next group's first); returns where
  // it stood, for backTo.
  static int onLastRow(ReportPipeline& pipe, int lastMark) {
    if (lastMark < 0) return -1;
    const int here = pipe.Mark();
    pipe.GoToMark(lastMark);
    return here;
  }
  static void backTo(ReportPipeline& pipe, int lastMark, int here) {
    if (lastMark >= 0) pipe.GoToMark(here);
  }

  int pageNo() const { return static_cast<int>(pg_) + 1; }

  double footerHeight() const {
    double h = 0;
    for (const TReportBand* b = r_.footer_.get(); b; b = b->Child()) h += b->Height;
    return h;
  }

  void startPage() {
    Page p;
    p.Width = r_.PageWidth();
    p.Height = r_.PageHeight();
    doc_.Pages.push_back(std::move(p));
    pg_ = doc_.Pages.size() - 1;
    frames_.push_back({r_.MarginTop, r_.PageHeight() - r_.MarginBottom - footerHeight()});
    y_ = r_.MarginTop;
    if (r_.header_) {
      Context saved = current_;
      current_.x = 0;
      current_.report = &r_;
      placeFixed(*r_.header_);
      current_ = saved;
    }
    frames_[pg_].bodyTop = y_;
  }

  void finishPage(size_t page) {
    if (frames_[page].finished) return;
    frames_[page].finished = true;
    if (!r_.footer_) return;
    Context saved = current_;
    const size_t pg = pg_;
    const double y = y_;
    current_.x = 0;
    current_.report = &r_;
    pg_ = page;
    y_ = r_.PageHeight() - r_.MarginBottom - footerHeight();
    placeFixed(*r_.footer_);
    current_ = saved;
    pg_ = pg;
    y_ = y;
  }

  // The page after `page`: the one already begun beside this flow, else a
  // new one after this page's footer. Moves the run there.
  size_t nextPage(size_t page) {
    if (page + 1 < doc_.Pages.size()) {
      pg_ = page + 1;
    } else {
      finishPage(page);
      startPage();
    }
    y_ = frames_[pg_].bodyTop;
    return pg_;
  }

  void breakPage() { nextPage(pg_); }

  // Every band but the page's own header and footer moves to the next page
  // when it does not fit; one taller than a page starts where it is unless
  // not even its design height fits.
  void printBand(TReportBand& first) {
    for (TReportBand* b = &first; b; b = b->Child()) {
      double h = prepare(*b);
      if (h < 0) return;  // a hidden band takes its children with it
      // The page footer and the next header are laid out in between: the
      // band keeps the texts it was measured with.
      std::vector<std::string> texts = std::move(texts_);
      const Frame& f = frames_[pg_];
      if (!fixed_ && y_ > f.bodyTop + kEps) {
        const double room = f.bottom - y_;
        if (b->NewPage ||
            (h > room + kEps && (h <= f.bottom - f.bodyTop + kEps || b->Height > room + kEps)))
          breakPage();
      }
      Pos end = place(*b, texts, {pg_, y_});
      pg_ = end.page;
      y_ = end.y;
    }
  }

  // The page header and footer, and their children, print where the page
  // puts them and never break it.
  void placeFixed(TReportBand& first) {
    const bool fixed = fixed_;
    fixed_ = true;
    for (TReportBand* b = &first; b; b = b->Child()) {
      double h = prepare(*b);
      if (h < 0) break;
      std::vector<std::string> texts = std::move(texts_);
      y_ = place(*b, texts, {pg_, y_}).y;
    }
    fixed_ = fixed;
  }

  // Runs the band's events, takes its texts and measures it as it will flow,
  // a sub-report counting its design height; -1 when it is hidden.
  double prepare(TReportBand& b) {
    if (b.BeforeGenerate) b.BeforeGenerate();
    if (b.BeforePrint) b.BeforePrint();
    if (!b.Visible) return -1;
    texts_.clear();
    for (const auto& it : b.Items()) {
      if (!it->Visible || !isText(*it)) continue;
      std::string t = text(*it);
      if (it->OnGetText) it->OnGetText(*it, t);
      texts_.push_back(std::move(t));
    }
    std::vector<Slot> sl = slots(b, texts_);
    std::vector<double> tops(sl.size());
    double h = b.Height;
    for (size_t i = 0; i < sl.size(); ++i) {
      const TReportItem& it = *sl[i].item;
      double t = it.Top;
      for (size_t j : sl[i].under) t = std::max(t, tops[j] + sl[j].height + it.Top - sl[j].bottom);
      tops[i] = t;
      // An item that neither grows nor moves keeps to the band's design,
      // whatever it overhangs.
      if (grows(it) || t > it.Top + kEps) h = std::max(h, t + sl[i].content);
    }
    return h;
  }

  static bool isText(const TReportItem& it) {
    return it.Kind == TItemKind::Label || it.Kind == TItemKind::DBText ||
           it.Kind == TItemKind::Memo || it.Kind == TItemKind::DBMemo ||
           it.Kind == TItemKind::SystemVar;
  }
  static bool isMemo(const TReportItem& it) {
    return it.Kind == TItemKind::Memo || it.Kind == TItemKind::DBMemo;
  }
  static double designBottom(const TReportItem& it) { return it.Top + it.Height; }
  static bool grows(const TReportItem& it) {
    return it.Kind == TItemKind::SubReport || (isMemo(it) && it.Stretch);
  }

  // The band's visible items from the top down, each with the items it sits
  // under: below their design bottom and across some of their width. What
  // grows without a design height of its own (a sub-report drawn as a line)
  // holds the room down to the first item under it, which moves only when
  // the rows reach it.
  static std::vector<Slot> slots(const TReportBand& b, const std::vector<std::string>& texts) {
    std::vector<Slot> out;
    int ti = 0;
    for (const auto& itp : b.Items()) {
      const TReportItem& it = *itp;
      if (!it.Visible) continue;
      Slot s{&it, -1, it.Left, it.Left + it.Width, it.Height, it.Height, designBottom(it), {}};
      if (isText(it)) {
        s.text = ti++;
        const std::string& t = texts[static_cast<size_t>(s.text)];
        if (it.Width <= 0) s.right = it.Left + TextWidth(it.Font, t);
        if (isMemo(it) && it.Stretch) {
          s.content =
              static_cast<double>(WrapText(it.Font, t, it.Width).size()) * LineHeight(it.Font);
          s.height = std::max(it.Height, s.content);
        }
      } else if (it.Kind == TItemKind::SubReport) {
        s.content = 0;
        if (it.Width <= 0) s.right = std::numeric_limits<double>::max();
      }
      s.right = std::max(s.right, s.left + 2 * kEps);
      out.push_back(std::move(s));
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Slot& a, const Slot& b) { return a.item->Top < b.item->Top; });
    for (size_t i = 0; i < out.size(); ++i) {
      const TReportItem& it = *out[i].item;
      for (size_t j = 0; j < i; ++j) {
        const TReportItem& above = *out[j].item;
        if (it.Top > above.Top + kEps && it.Top >= designBottom(above) - kEps &&
            out[i].left < out[j].right - kEps && out[j].left < out[i].right - kEps)
          out[i].under.push_back(j);
      }
    }
    for (size_t j = 0; j < out.size(); ++j) {
      const TReportItem& it = *out[j].item;
      if (!grows(it) || it.Height > kEps) continue;
      double room = std::numeric_limits<double>::max();
      for (size_t i = j + 1; i < out.size(); ++i)
        if (std::find(out[i].under.begin(), out[i].under.end(), j) != out[i].under.end())
          room = std::min(room, out[i].item->Top);
      if (room < std::numeric_limits<double>::max()) out[j].bottom = room;
    }
    return out;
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
          case TSystemVar::PageSet:
            return IntToStr(pageNo()) + " de " + IntToStr(pageCount_);
        }
        return "";
      default:
        return "";
    }
  }

  // A data text, and a label that does not size itself, show no more than
  // their box holds.
  static bool clipped(const TReportItem& it) {
    const bool cut = it.Kind == TItemKind::DBText || (it.Kind == TItemKind::Label && !it.AutoSize);
    return cut && it.Width > 0;
  }

  // True when the text or shape from `y` down to `y + h` runs past the
  // page's bottom where moving on would help (not at the top of a page).
  bool overflows(const Pos& at, double h) const {
    const Frame& f = frames_[at.page];
    return !fixed_ && at.y + h > f.bottom + kEps && at.y > f.bodyTop + kEps;
  }

  Pos onNextPage(size_t page) {
    size_t next = nextPage(page);
    return {next, frames_[next].bodyTop};
  }

  // Lays the band's items out from `top`; returns where the band ends.
  Pos place(TReportBand& b, const std::vector<std::string>& texts, Pos top) {
    std::vector<Slot> sl = slots(b, texts);
    std::vector<Pos> ends(sl.size());
    Pos bandEnd{top.page, top.y + b.Height};
    const double left = r_.MarginLeft + current_.x;
    for (size_t i = 0; i < sl.size(); ++i) {
      const TReportItem& it = *sl[i].item;
      Pos at{top.page, top.y + it.Top};
      bool pushed = false;
      for (size_t j : sl[i].under) {
        Pos after{ends[j].page, ends[j].y + it.Top - sl[j].bottom};
        if (below(after, at)) {
          at = after;
          pushed = true;
        }
      }
      const double x = left + it.Left;
      Pos end{at.page, at.y + it.Height};
      Pos holds = end;  // where what grows really ends
      if (isText(it)) {
        const std::string& t = texts[static_cast<size_t>(sl[i].text)];
        if (isMemo(it)) {
          holds = placeMemo(it, t, x, at);
          end = lowest(end, holds);
        } else {
          if (pushed && overflows(at, it.Height)) at = onNextPage(at.page);
          end = {at.page, at.y + it.Height};
          doc_.Pages[at.page].Items.push_back(TextItem{x, at.y, it.Width, it.Height, t, it.Font,
                                                       it.Alignment, clipped(it), it.Color});
        }
      } else if (it.Kind == TItemKind::SubReport) {
        // Runs from its place; where it ends is where it left the run.
        pg_ = at.page;
        y_ = at.y;
        runReport(*it.Report, current_.x + it.Left, &it);
        holds = Pos{pg_, y_};
        end = lowest(end, holds);
      } else {
        if (pushed && overflows(at, it.Height)) at = onNextPage(at.page);
        end = {at.page, at.y + it.Height};
        placeGraphic(it, x, at);
      }
      ends[i] = end;
      // The band holds what grows and what moved; the rest keeps to its design.
      if (grows(it))
        bandEnd = lowest(bandEnd, holds);
      else if (pushed)
        bandEnd = lowest(bandEnd, end);
    }
    return bandEnd;
  }

  // A memo's lines from `at`, each on the page that still has room for it
  // when the memo stretches; a fixed memo shows what its height holds.
  Pos placeMemo(const TReportItem& it, const std::string& t, double x, Pos at) {
    const double lh = LineHeight(it.Font);
    auto lines = WrapText(it.Font, t, it.Width);
    for (size_t i = 0; i < lines.size(); ++i) {
      if (!it.Stretch && (i + 1) * lh > it.Height + kEps) break;
      if (it.Stretch && overflows(at, lh)) at = onNextPage(at.page);
      doc_.Pages[at.page].Items.emplace_back(
          TextItem{x, at.y, it.Width, lh, lines[i], it.Font, it.Alignment, false, it.Color});
      at.y += lh;
    }
    return at;
  }

  void placeGraphic(const TReportItem& it, double x, const Pos& at) {
    Page& page = doc_.Pages[at.page];
    const double y = at.y;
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
      default:
        break;
    }
  }

  TBandedReport& r_;
  int pageCount_;
  Document doc_;
  std::vector<Frame> frames_;
  Context current_{nullptr, nullptr, 0};
  size_t pg_ = 0;  // the page the run is on
  double y_ = 0;
  bool fixed_ = false;  // laying out a page's header or footer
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
  if (AfterPrint) AfterPrint();
  return true;
}

bool TBandedReport::Print() {
  Generate();
  if (pages_.Pages.empty()) return false;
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
