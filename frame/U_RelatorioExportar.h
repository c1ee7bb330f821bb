#pragma once
// The dialog that asks for a format and a path and exports a query to a
// spreadsheet or a report to PDF, through a hidden print screen that lends
// its export operations.
#include "frame/C_Consult_Form5.h"
#include "platform/db/Query.h"

namespace vorta {

class TBandedReport;
class TF_Print_Form5;

class TF_RelatorioExportar : public TF_Consult_Form5 {
 public:
  explicit TF_RelatorioExportar(TComponent* owner);
  ~TF_RelatorioExportar() override;

  TLabel* Label1;
  TComboBox* cxComboFormaExportar;
  TLabel* Label2;
  TEdit* caminho;
  TSpeedButton* b_arquivo;
  TSaveDialog* SaveDialog1;

  TQuery* Q_Registro = nullptr;
  TBandedReport* ppRelatorio = nullptr;
  int NumeroTotalColunas = 0;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void B_LocalizaClick(TObject* Sender) override;
  virtual void b_arquivoClick(TObject* Sender);

 private:
  TF_Print_Form5* exportador_ = nullptr;
};

extern TF_RelatorioExportar* F_RelatorioExportar;

}  // namespace vorta
