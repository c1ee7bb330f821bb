#pragma once
// The printed list of accounting inconsistencies ("Relatorio" of the
// inconsistency screen). It lives in a unit of its own that sees nothing of
// the controls: the report layer and the control layer each declare an
// alignment type of the same name, so one source cannot include both.
#include <functional>
#include <memory>
#include <string>

namespace vorta {

class TDataSet;
class TBandedReport;
class ReportPipeline;

class TRelatorioInconsistencia {
 public:
  // Over the rows of `dados`, which must outlive the report.
  explicit TRelatorioInconsistencia(TDataSet& dados);
  ~TRelatorioInconsistencia();

  // Runs once before the pages are generated.
  std::function<void()> BeforePrint;
  // Sets the text of a label of the report ("pplbEmpresa", "pplbPeriodo").
  void SetCaption(const std::string& item, const std::string& text);
  std::string Caption(const std::string& item) const;

  std::string DeviceType() const;
  void SetDeviceType(const std::string& device);
  void SetShowPrintDialog(bool show);
  bool Print();

 private:
  std::unique_ptr<ReportPipeline> pipeline_;
  std::unique_ptr<TBandedReport> report_;
};

}  // namespace vorta
