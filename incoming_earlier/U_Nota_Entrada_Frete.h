#pragma once
// "Rateio de Frete": one goods note whose freight the freight note on the
// earlier detail screen carries, picked by supplier and number in the
// note's company, edited on the detail screen's Q_Frete_Nota. Created with
// the detail screen; each link is saved by the dialog's own transaction.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

inline constexpr TClassInfo kTF_Nota_Entrada_Frete{"TF_Nota_Entrada_Frete", &kTF_DetailGrid2};

class TF_Nota_Entrada_Frete : public TF_DetailGrid2 {
  VORTA_CLASS(kTF_Nota_Entrada_Frete)
 public:
  explicit TF_Nota_Entrada_Frete(TComponent* owner);
  ~TF_Nota_Entrada_Frete() override;

  TDBEdit* DBEdit1{};  // "Fornecedor": CODIGO_FORNECEDOR
  TSpeedButton* b_fornecedor{};
  TDBEdit* DBText1{};  // RAZAO_SOCIAL
  TDBEdit* DBEdit2{};  // "Nota Entrada": NOTA_ENTRADA
  TSpeedButton* b_Nota{};

  void B_GravaClick(TObject* Sender) override;
  virtual void b_fornecedorClick(TObject* Sender);
  virtual void DBEdit1Exit(TObject* Sender);
  virtual void b_NotaClick(TObject* Sender);
  // The key of the note with the typed number of the supplier in the
  // note's company; asks which one when there are several.
  void ObtemSequencialNota();
};

extern TF_Nota_Entrada_Frete* F_Nota_Entrada_Frete;

}  // namespace vorta
