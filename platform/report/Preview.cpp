/*
 * Keeps a page number and a zoom beside a report it does not own. Attach and GenerateAll rebuild
 * the pages and then go through GotoPage, which clamps the number and calls OnPageChange when it
 * changes.
 */
#include "platform/report/Preview.h"

#include <algorithm>
#include <cmath>

namespace vorta {

void TReportPreview::Attach(TBandedReport* report) {
  report_ = report;
  // Starting from 0 makes the move to page 1 count as a change, so OnPageChange fires for a new
  // report with pages.
  page_ = 0;
  GenerateAll();
}

void TReportPreview::GenerateAll() {
  if (!report_) return;
  report_->Generate();
  // Stays on the page shown, or on the last one if the report got shorter.
  GotoPage(std::max(1, page_));
}

int TReportPreview::PageCount() const {
  return report_ ? static_cast<int>(report_->Pages().Pages.size()) : 0;
}

const Page* TReportPreview::CurrentPageModel() const {
  return page_ > 0 ? &report_->Pages().Pages[static_cast<size_t>(page_ - 1)] : nullptr;
}

void TReportPreview::GotoPage(int page) {
  int n = PageCount();
  int target = n == 0 ? 0 : std::clamp(page, 1, n);
  if (target == page_) return;
  page_ = target;
  if (OnPageChange) OnPageChange();
}

void TReportPreview::SetZoomSetting(TZoomSetting setting) { zoomSetting_ = setting; }

void TReportPreview::SetZoomPercentage(int percent) {
  zoomSetting_ = TZoomSetting::Percentage;
  percent_ = std::max(1, percent);
}

void TReportPreview::SetViewport(int width, int height, int dpi) {
  width_ = width;
  height_ = height;
  dpi_ = dpi;
}

int TReportPreview::ZoomPercentage() const {
  if (zoomSetting_ == TZoomSetting::Percentage || !report_) return percent_;
  // Pixels of the page at 100 %.
  double pw = report_->PageWidth() / 25.4 * dpi_, ph = report_->PageHeight() / 25.4 * dpi_;
  // A4 at 96 dpi is about 794 by 1123 pixels: a 1024 by 768 window with 30 pixels around gives 121
  // % by width and 63 % for the whole page.
  double byWidth = (width_ - 2.0 * DeadSpace) / pw * 100;
  if (zoomSetting_ == TZoomSetting::PageWidth) return std::max(1, static_cast<int>(byWidth));
  double byHeight = (height_ - 2.0 * DeadSpace) / ph * 100;
  return std::max(1, static_cast<int>(std::min(byWidth, byHeight)));
}

std::string TReportPreview::Status() const {
  return "Página " + std::to_string(page_) + " de " + std::to_string(PageCount());
}

bool TReportPreview::Print() { return report_ && report_->PrintPages(true); }

}  // namespace vorta
