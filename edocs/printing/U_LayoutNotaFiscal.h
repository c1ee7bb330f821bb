#pragma once
// "Layout Nota Fiscal": the layouts notes and vouchers are printed on, kept
// in VORTA_FIS.LAYOUT_NOTA_FISCAL and chosen per order category. The detail
// (U_LayoutNotaFiscalDetalhe.h) edits one layout and loads its template.
// The e-Doc console creates this form unshown only to define the printer's
// custom paper before it prints notes on their layouts.
#include <string>

#include "frame/C_EntryGrid5.h"

namespace vorta {

class TF_LayoutNotaFiscalDetalhe;

class TF_LayoutNotaFiscal : public TF_EntryGrid5 {
 public:
  explicit TF_LayoutNotaFiscal(TComponent* owner);
  ~TF_LayoutNotaFiscal() override;

  TF_LayoutNotaFiscalDetalhe* Detalhe{};

  // Defines (replacing one of the same name) the custom paper FormName of
  // ax by ay whole centimetres on the printer; nothing without a printer.
  void SetCustomForm(const std::string& FormName, int ax, int ay);

  void FormShow(TObject* Sender) override;
  virtual void B_NovoClick(TObject* Sender);
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  void MainTableAfterInsert(TDataSet& DataSet);
};

extern TF_LayoutNotaFiscal* F_LayoutNotaFiscal;

}  // namespace vorta
