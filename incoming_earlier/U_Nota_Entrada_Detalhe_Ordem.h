#pragma once
// "Detalhes Ordem Compra": one purchase order the note on the earlier
// detail screen delivers, typed by its document number or picked among the
// open orders of the note supplier's family in the note's company. The
// detail screen creates it with itself and runs it as a new record on its
// Q_Ordem_Compra_Entregue; where the installation generates items from
// orders, saving it brings the order's open items into the note.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

inline constexpr TClassInfo kTF_Nota_Entrada_Detalhe_Ordem{"TF_Nota_Entrada_Detalhe_Ordem",
                                                           &kTF_DetailGrid2};

class TF_Nota_Entrada_Detalhe_Ordem : public TF_DetailGrid2 {
  VORTA_CLASS(kTF_Nota_Entrada_Detalhe_Ordem)
 public:
  explicit TF_Nota_Entrada_Detalhe_Ordem(TComponent* owner);
  ~TF_Nota_Entrada_Detalhe_Ordem() override;

  TDBEdit* DBEdit1{};  // NUMERO_ORDEM, "Ordem Compra"
  TSpeedButton* b_pesquisa{};

  void B_GravaClick(TObject* Sender) override;
  virtual void b_pesquisaClick(TObject* Sender);
};

extern TF_Nota_Entrada_Detalhe_Ordem* F_Nota_Entrada_Detalhe_Ordem;

}  // namespace vorta
