#pragma once
// The range of romaneios asked before delivery orders are printed. The
// invoicing screen creates it once and keeps it; on mrOk the caller reads
// the two numbers as the bounds of the print.
#include "frame/C_Filter.h"

namespace vorta {

class TF_Faturamento_Impressao_Parametros : public TFilter {
 public:
  explicit TF_Faturamento_Impressao_Parametros(TComponent* owner);
  ~TF_Faturamento_Impressao_Parametros() override;

  TLabel* Label1{};
  TEdit* NumEdit1{};  // "Romaneio Inicial"
  TLabel* Label2{};
  TEdit* NumEdit2{};  // "Romaneio Final"

  // The numbers typed; 0 for an empty or non-numeric field.
  int RomaneioInicial() const;
  int RomaneioFinal() const;

  // The range accepted by OK; 0 until then.
  int Romaneio_Inicial = 0;
  int Romaneio_Final = 0;

  void FormShow(TObject* Sender) override;
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
};

extern TF_Faturamento_Impressao_Parametros* F_Faturamento_Impressao_Parametros;

}  // namespace vorta
