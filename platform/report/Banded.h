#pragma once
// Banded reports: bands of items laid out down the page over the rows of a
// pipeline. Title, page header, group headers and footers (a break on a
// field), detail, summary and page footer; labels, data texts with display
// formats, memos that grow and stretch their band, images, lines, shapes,
// bar-code bars, system values and sub-reports over a detail pipeline.
// Positions are millimetres: an item's Left from the left margin, its Top
// from the top of its band.
//
// What grows flows: a stretching memo or a sub-report may end lower than its
// design height, and every item placed under it (below its design bottom,
// across some of its width) keeps its design distance from where it really
// ends, and so do the items under those in turn; items beside it stay put.
// A sub-report of no design height holds the room down to the first item
// under it: that item moves only when the rows reach it.
// The band ends under the lowest of them. A band that no longer fits moves to
// the next page whole when a page can hold it; a taller one starts where it
// is, its memos and sub-reports running on over the pages and what follows
// them coming after. Fixed positions are the character printer's (RDprint).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/report/Page.h"
#include "platform/report/Pipeline.h"
#include "platform/report/Printer.h"

namespace vorta {

class TBandedReport;

enum class TItemKind {
  Label,
  DBText,
  Memo,
  DBMemo,
  SystemVar,
  Image,
  Line,
  Shape,
  Bars,
  SubReport
};
// PageSet: the page's number of the report's pages, "2 de 5".
enum class TSystemVar { PrintDate, PrintTime, PrintDateTime, PageNo, PageCount, PageSet };

class TReportItem {
 public:
  TReportItem(TItemKind kind, std::string name) : Kind(kind), Name(std::move(name)) {}
  ~TReportItem();

  const TItemKind Kind;
  std::string Name;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  FontSpec Font;
  Rgb Color;  // texts: the colour they print in
  TReportAlignment Alignment = TReportAlignment::Left;
  // Labels: on, the caption shows whole past the width; off, it is cut at
  // the item's box, as a data text always is.
  bool AutoSize = true;
  std::string Caption;                     // labels and memos
  std::string DataField;                   // data texts and data memos
  ReportPipeline* DataPipeline = nullptr;  // nullptr: the report's pipeline
  std::string DisplayFormat;               // FormatFloat / FormatDateTime pattern
  bool Stretch = false;                    // memos: grow to hold every line
  TSystemVar VarType = TSystemVar::PageNo;
  RgbImage Picture;
  double Weight = 0.2;  // lines and shapes, mm
  TShapeKind Shape = TShapeKind::Rectangle;
  bool Filled = false;  // shapes: painted inside with Fill
  Rgb Fill{255, 255, 255};
  std::vector<int> BarWidths;
  double ModuleWidth = 0.33;
  // Sub-reports: rows of the child's pipeline whose DetailLinkField equals
  // the parent row's MasterLinkField (every row when no link is set).
  std::unique_ptr<TBandedReport> Report;
  std::string MasterLinkField, DetailLinkField;
  // Lets the report change the text just before it is placed.
  std::function<void(TReportItem&, std::string& text)> OnGetText;
};

enum class TBandKind {
  Title,
  PageHeader,
  GroupHeader,
  Detail,
  GroupFooter,
  Summary,
  PageFooter,
  Child
};

class TReportBand {
 public:
  explicit TReportBand(TBandKind kind) : Kind(kind) {}
  const TBandKind Kind;
  double Height = 10;
  bool Visible = true;
  bool NewPage = false;  // starts on a page of its own (unless the page is still empty)
  // BeforeGenerate runs before each output of the band (both passes);
  // BeforePrint too, after it: either may hide items or change texts.
  std::function<void()> BeforeGenerate;
  std::function<void()> BeforePrint;

  TReportItem& Add(TItemKind kind, const std::string& name, double left, double top, double width,
                   double height);
  TReportItem& AddLabel(const std::string& name, const std::string& caption, double left,
                        double top, double width = 0, double height = 5);
  TReportItem& AddDBText(const std::string& name, const std::string& field, double left, double top,
                         double width, double height = 5);
  TReportItem& AddSystemVar(const std::string& name, TSystemVar var, double left, double top,
                            double width = 0, double height = 5);
  TReportItem& AddLine(const std::string& name, double left, double top, double width,
                       double height = 0);
  TReportItem* FindItem(const std::string& name) const;  // this band's and its children's
  const std::vector<std::unique_ptr<TReportItem>>& Items() const { return items_; }

  // The band printed right under this one each time this one prints, from
  // where this one ended (after whatever grew in it); like any band it moves
  // to the next page when it does not fit. A hidden band hides its child.
  TReportBand& ChildBand();
  TReportBand* Child() const { return child_.get(); }

 private:
  std::vector<std::unique_ptr<TReportItem>> items_;
  std::unique_ptr<TReportBand> child_;
};

struct TReportGroup {
  std::string BreakField;
  std::unique_ptr<TReportBand> Header = std::make_unique<TReportBand>(TBandKind::GroupHeader);
  std::unique_ptr<TReportBand> Footer = std::make_unique<TReportBand>(TBandKind::GroupFooter);
  bool NewPage = false;  // each group starts on a page of its own
};

class TBandedReport {
 public:
  TBandedReport();
  ~TBandedReport();
  TBandedReport(const TBandedReport&) = delete;
  TBandedReport& operator=(const TBandedReport&) = delete;

  std::string Name;
  std::string PaperName = "A4";
  TOrientation Orientation = TOrientation::Portrait;
  double MarginLeft = 6.35, MarginTop = 6.35, MarginRight = 6.35, MarginBottom = 6.35;
  ReportPipeline* DataPipeline = nullptr;  // nullptr: the detail band prints once
  std::string DeviceType = "Printer";      // "Printer", "PDFFile", "Preview"
  std::string FileName;                    // the PDF file of "PDFFile"
  bool ShowPrintDialog = true;
  std::string PrinterName;
  int Copies = 1;
  // Off: a report whose pipeline has no rows lays out no page, and Print
  // sends nothing to its device.
  bool PrintIfEmpty = true;
  std::string Title;                  // the job's title
  std::function<void()> BeforePrint;  // once, before the pages are generated
  // Once the pages went to a printer, from Print or from the preview's print
  // button alike.
  std::function<void()> AfterPrint;

  TReportBand& TitleBand();
  TReportBand& PageHeaderBand();
  TReportBand& DetailBand();
  TReportBand& SummaryBand();
  TReportBand& PageFooterBand();
  TReportGroup& AddGroup(const std::string& breakField);
  TReportItem* FindItem(const std::string& name) const;

  double PageWidth() const;  // mm, as the sheet lies
  double PageHeight() const;
  double PrintableWidth() const { return PageWidth() - MarginLeft - MarginRight; }

  // Runs BeforePrint and lays out every page (two passes when a page count is
  // printed); the print date and time are read once per generation.
  const Document& Generate();
  // Sends the report to its device; false when nothing went there (the print
  // dialog was cancelled, or an empty report does not print).
  bool Print();
  // Prints the given pages (0, 0: all) of the last generation to a printer,
  // as the preview's print button does.
  bool PrintPages(bool showDialog);
  const Document& Pages() const { return pages_; }
  TDateTime PrintDateTime() const { return printTime_; }

 private:
  friend class Layout;
  std::unique_ptr<TReportBand> title_, header_, detail_, summary_, footer_;
  std::vector<std::unique_ptr<TReportGroup>> groups_;
  Document pages_;
  TDateTime printTime_;
};

}  // namespace vorta
