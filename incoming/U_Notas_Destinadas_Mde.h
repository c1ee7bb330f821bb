#pragma once
// "Manifestação do Destinatário": the keys the clerk selected on the XML
// import tab, the event to send for them and its justification. The list
// creates it for one batch, sends the events when it ends with OK ("Envia")
// and frees it. The date and time zone shown are for information only.
#include "frame/C_Filter5.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_Notas_Destinadas_Mde : public TFilter5 {
 public:
  explicit TF_Notas_Destinadas_Mde(TComponent* owner);
  ~TF_Notas_Destinadas_Mde() override;

  TMemo* Memo1{};  // "Chaves": one access key per line
  TcxDateEdit* cxDataEvento{};
  TEdit* edFuso{};
  // "Evento": "Conhecimento da Operação", "Confirmação da Operação",
  // "Desconhecimento da Operação", "Operação não realizada", "Desacordo".
  TComboBox* ComboBox1{};
  TMemo* Memo2{};  // "Justificativa"

  void FormCreate(TObject* Sender) override;
  // The event code sent for the chosen item: "2", "1", "3", "4", and "1"
  // for "Desacordo" (sent with the kind "CTE").
  std::string CodigoEvento() const;
};

extern TF_Notas_Destinadas_Mde* F_Notas_Destinadas_Mde;

}  // namespace vorta
