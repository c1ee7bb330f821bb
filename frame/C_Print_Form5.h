#pragma once
// The second-generation print screen: the guarded "&Visualiza" and
// "&Imprime" of TF_Print_Form, translated captions, a preview of banded
// reports and the exports of a query to a spreadsheet or a report to PDF.
#include <memory>
#include <string>

#include "frame/C_Print_Form.h"
#include "platform/db/Query.h"
#include "platform/i18n/Translation.h"
#include "platform/office/Spreadsheet.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TBandedReport;

class TF_Print_Form5 : public TTelaImpressao {
 public:
  explicit TF_Print_Form5(TComponent* owner);
  ~TF_Print_Form5() override;

  TSpeedButton* B_Exportar{};
  TSpeedButton* B_Envia{};
  std::unique_ptr<SpreadsheetWriter> XLS;
  TsiLang siLang_F_Print_Form5{"siLang_F_Print_Form5"};

  TBandedReport* ppRelatorio = nullptr;  // the descendant's report
  TQuery* MainTable = nullptr;

  void Preview(TObject* Sender, TBandedReport* relatorio);
  void exportar_relatorio(TQuery* Q_Registro, TBandedReport* ppRelatorio, int NumeroTotalColunas);
  void exportar_excel2(TQuery* Q_Registro, const std::string& caminho);
  void exportar_pdf(TBandedReport* ppRelatorio, std::string caminho);
  void exportar_excel(TQuery* Q_Registro, const std::string& caminho, int NumeroTotalColunas);
  // Opens a written file with the desktop's spreadsheet program.
  void AbrePlanilha(const std::string& caminho);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormKeyPress(TObject* Sender, TChar& Key) override;

 private:
  void traduz(int language);
  int listener_ = 0;
};

extern TF_Print_Form5* F_Print_Form5;

}  // namespace vorta
