#pragma once
// The first-generation read-only consult screen: detail, print, legend and
// chart buttons for descendants to use; no behaviour of its own.
#include "frame/C_Form.h"

namespace vorta {

class TF_Consult_Form : public TF_Single_Form {
 public:
  explicit TF_Consult_Form(TComponent* owner);

  TBevel* ToolButton2;
  TSpeedButton* b_legenda;
  TSpeedButton* b_grafico;
  TSpeedButton* b_detalhe;
  TSpeedButton* b_imprime;
  TPrintDialog* PrintDialog1;
};

}  // namespace vorta
