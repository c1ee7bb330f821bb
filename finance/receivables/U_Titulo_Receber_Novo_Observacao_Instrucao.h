#pragma once
// "Observação Instrução": the long observation of one instruction of the
// receivable detail's current title, read-only.
#include "frame/C_Filter.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_Titulo_Receber_Novo_Observacao_Instrucao : public TFilter {
 public:
  explicit TF_Titulo_Receber_Novo_Observacao_Instrucao(TComponent* owner);
  ~TF_Titulo_Receber_Novo_Observacao_Instrucao() override;
  TDBMemo* DBMemo1{};
  void FormShow(TObject* Sender) override;
};

extern TF_Titulo_Receber_Novo_Observacao_Instrucao* F_Titulo_Receber_Novo_Observacao_Instrucao;

}  // namespace vorta
