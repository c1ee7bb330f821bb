#pragma once
// Grid listings: a page frame (logo and title on top, company line, print
// date and page number at the foot) with a column-header band and a detail
// band whose items are created at run time from a grid's columns.
//
// Units: an item's Left, Top, Width and Height are screen pixels at 96 per
// inch, the unit the grids measure their columns in; so "10 units to the
// right" and a footer moved "328 units" when the page turns landscape (the
// 87 mm that A4 gains) mean what the screens meant. Pages are A4 with 10 mm
// margins: a band is 718 units wide in portrait and 1047 in landscape.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/Banded.h"
#include "platform/report/Page.h"
#include "platform/report/Pipeline.h"

namespace vorta {

enum class TQRKind { Label, DBText, SysData, Image, Shape };
enum class TQRSysData { DateTime, PageNumber };

struct TQRItem {
  std::string Name;
  TQRKind Kind = TQRKind::Label;
  int Left = 0, Top = 0, Width = 0, Height = 17;
  std::string Caption;
  std::string DataField;
  TQRSysData Data = TQRSysData::PageNumber;
  TReportAlignment Alignment = TReportAlignment::Left;
  bool AlignToBand = false;  // right-aligned items then end at the band's edge
  bool Enabled = true;
  bool Transparent = true;
  bool AutoSize = true;  // labels: off keeps the caption inside the width
  FontSpec Font{"Arial", 8};
  RgbImage Picture;  // images are stretched to their box
  int Tag = 0;
};

class TQRBand {
 public:
  explicit TQRBand(std::string name, int height) : Name(std::move(name)), Height(height) {}
  std::string Name;
  int Height;
  std::function<void()> BeforePrint;

  TQRItem& Add(TQRKind kind, const std::string& name, int left, int top, int width, int height);
  void Remove(const TQRItem* item);
  TQRItem* FindItem(const std::string& name) const;
  // Where the next item goes: 10 units right of the rightmost item, or 1.
  int NextLeft() const;
  const std::vector<std::unique_ptr<TQRItem>>& Items() const { return items_; }

 private:
  std::vector<std::unique_ptr<TQRItem>> items_;
};

class TListingReport {
 public:
  // Builds the page frame: QRBand2 (QRImage1, QRLabel1, a line), QRBand4
  // (QRLabel4, QRLabel5 "Emissão:", QRSysData1, QRLabel6 "Página:",
  // QRSysData2), ColumnHeaderBand1 and DetailBand1.
  explicit TListingReport(const std::string& companyLine = " VORTA - Sistemas Corporativos");

  TQRBand QRBand2{"QRBand2", 48};
  TQRBand ColumnHeaderBand1{"ColumnHeaderBand1", 20};
  TQRBand DetailBand1{"DetailBand1", 17};
  TQRBand QRBand4{"QRBand4", 24};
  TQRItem* QRImage1 = nullptr;
  TQRItem* QRLabel1 = nullptr;  // the title
  TQRItem *QRLabel4 = nullptr, *QRLabel5 = nullptr, *QRSysData1 = nullptr, *QRLabel6 = nullptr,
          *QRSysData2 = nullptr;

  ReportPipeline* DataSet = nullptr;
  TOrientation Orientation = TOrientation::Portrait;
  double Margin = 10;  // mm
  std::function<void()> BeforePrint;

  int BandWidth() const;  // in units, for the current orientation

  // One grid column: a bold label on the column header and a data text under
  // it, placed at NextLeft. When the data text ends beyond the band in
  // portrait, the page turns landscape and the footer's date and page items
  // move 328 units right; when it still does not fit both are removed.
  // Returns whether the column stayed.
  bool AddColumn(const std::string& caption, const std::string& field, int width,
                 TReportAlignment labelAlignment, TReportAlignment dataAlignment);

  // Nothing is generated, previewed or printed when the dataset has no rows.
  const Document& Generate();
  void Preview();
  void Print();
  const Document& Pages() const { return pages_; }

 private:
  bool prepare(TBandedReport& report);
  void buildReport(TBandedReport& out);
  Document pages_;
};

}  // namespace vorta
