#pragma once
// The state of a report preview window, without the window: the generated
// pages, the page shown, the zoom and the status text. The frame's preview
// form drives it and draws what it says.
#include <functional>
#include <string>

#include "platform/report/Banded.h"

namespace vorta {

enum class TZoomSetting { PageWidth, WholePage, Percentage };

class TReportPreview {
 public:
  // Attaching generates the report's pages and shows the first.
  void Attach(TBandedReport* report);
  TBandedReport* Report() const { return report_; }
  // Generates again (the page count of a report is known after this).
  void GenerateAll();

  int PageCount() const;
  int CurrentPage() const { return page_; }  // 1-based; 0 without pages
  const Page* CurrentPageModel() const;
  void FirstPage() { GotoPage(1); }
  void PriorPage() { GotoPage(page_ - 1); }
  void NextPage() { GotoPage(page_ + 1); }
  void LastPage() { GotoPage(PageCount()); }
  void GotoPage(int page);  // clamped to the pages there are

  TZoomSetting ZoomSetting() const { return zoomSetting_; }
  void SetZoomSetting(TZoomSetting setting);
  void SetZoomPercentage(int percent);  // switches to Percentage
  // The window's client area in pixels and its resolution; page width and
  // whole page zooms are computed from it, leaving DeadSpace pixels around.
  void SetViewport(int width, int height, int dpi = 96);
  int DeadSpace = 30;
  int ZoomPercentage() const;

  std::string Status() const;  // "Página 2 de 5"
  std::function<void()> OnPageChange;

  // The preview's print button: the report's print dialog, then the printer.
  bool Print();

 private:
  TBandedReport* report_ = nullptr;
  int page_ = 0;
  TZoomSetting zoomSetting_ = TZoomSetting::PageWidth;
  int percent_ = 100;
  int width_ = 1024, height_ = 768, dpi_ = 96;
};

}  // namespace vorta
