#pragma once
// "Observação": the remark of a payable occurrence, read only. The detail
// creates it for each display and frees it afterwards.
#include <string>

#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Titulo_Pagar_Ocorrencia : public TForm {
 public:
  explicit TF_Titulo_Pagar_Ocorrencia(TComponent* owner);
  TMemo* Memo1{};
  // Shows the text modally.
  void Mostra(const std::string& Texto);
};

}  // namespace vorta
