#pragma once
// The second-generation read-only consult screen: search, detail, print and
// chart buttons; its grids sort by the clicked column title.
#include "frame/C_Form5.h"

namespace vorta {

class TColumn;

class TF_Consult_Form5 : public TF_Single_Form5 {
 public:
  explicit TF_Consult_Form5(TComponent* owner);

  TBevel* ToolButton2;
  TSpeedButton* B_Localiza;
  TSpeedButton* b_detalhe;
  TSpeedButton* b_imprime;
  TSpeedButton* b_grafico;
  TPrintDialog* PrintDialog1;

  // Descendants extend it with their search; the base writes a pending edit.
  virtual void B_LocalizaClick(TObject* Sender);
  // Sorts the query behind a data grid by the clicked column.
  virtual void CliqueTitulo(TColumn* Column);
};

}  // namespace vorta
