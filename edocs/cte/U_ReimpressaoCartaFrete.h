#pragma once
// "Reimpressão de Carta frete": the question the console asks a user who may
// reprint freight letters already printed - reprint them, and whether as
// drafts ("Modo Rascunho.", checked at first). Yes and No close it with
// mrYes and mrNo.
#include <string>

#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_ReimpressaoCartaFrete : public TForm {
 public:
  TF_ReimpressaoCartaFrete(TComponent* owner, const std::string& texto);

  TLabel* lblTexto;
  TCheckBox* chkRascunho;
  TButton *btnSim, *btnNao;
};

}  // namespace vorta
