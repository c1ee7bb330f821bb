#pragma once
// The accounting inconsistencies of the session's last operation, listed
// (and printable) while the error handler deals with an online-accounting
// error; the handler creates, shows and frees the form.
#include <memory>
#include <string>

#include "frame/C_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TBandedReport;
class TDataSetPipeline;
class TReportItem;

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
 public:
  explicit TF_ProcessarContabilizacaoInconsistencia(TComponent* owner);
  ~TF_ProcessarContabilizacaoInconsistencia() override;

  TSpeedButton* B_Imprime;
  TQuery* Q_Inconsistencia;
  TDataSource* DS_Inconsistencia;
  TcxGrid* cxGrid1;
  TcxGridDBTableView* cxGrid1DBTableView1;

  // A4 portrait, over the rows of Q_Inconsistencia; its two header labels
  // receive the company and the period before each print.
  std::unique_ptr<TBandedReport> Relatorio;
  TReportItem* pplbEmpresa;
  TReportItem* pplbPeriodo;

  // Texts of the report's two header labels, fixed when the form is created.
  std::string sEmpresaContabil;
  std::string sPeriodoContabil;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  virtual void B_ImprimeClick(TObject* Sender);
  virtual void RelatorioBeforePrint(TObject* Sender);

 private:
  std::unique_ptr<TDataSetPipeline> pipeline_;
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;

}  // namespace vorta
