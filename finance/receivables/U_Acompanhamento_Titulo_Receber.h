#pragma once
// "Acompanhamento de Cobrança": one follow-up comment of the title the
// receivable detail shows, a row of its Q_Comentario (bound through
// Ds_Comentario), with the date of the next follow-up when the clerk wants
// one. The detail creates one each time it is shown.
#include "frame/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Acompanhamento_Titulo_Receber : public TF_DetailGrid5 {
 public:
  explicit TF_Acompanhamento_Titulo_Receber(TComponent* owner);
  ~TF_Acompanhamento_Titulo_Receber() override;

  TDBMemo* DBRichEdit1{};
  TCheckBox* cbProxAcompanhamento{};
  TcxDBDateEdit* DBEDATA_PROX_OCORRENCIA{};

  void FormShow(TObject* Sender) override;
  void cbProxAcompanhamentoClick(TObject* Sender);
};

extern TF_Acompanhamento_Titulo_Receber* F_Acompanhamento_Titulo_Receber;

}  // namespace vorta
