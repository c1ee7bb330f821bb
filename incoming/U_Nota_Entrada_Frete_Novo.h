#pragma once
// "Rateio de Frete": one goods note whose freight the freight note on the
// detail screen carries, picked by supplier and number, edited on the
// detail screen's Q_Frete_Nota. The detail screen creates it with itself and
// reuses it; each link is saved by the dialog's own transaction.
#include "frame/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Frete_Novo : public TF_DetailGrid5 {
 public:
  explicit TF_Nota_Entrada_Frete_Novo(TComponent* owner);
  ~TF_Nota_Entrada_Frete_Novo() override;

  TDBEdit* DBEdit1{};  // "Fornecedor": CODIGO_FORNECEDOR
  TSpeedButton* b_fornecedor{};
  TDBEdit* DBText1{};  // RAZAO_SOCIAL
  TDBEdit* DBEdit2{};  // "Nota Entrada": NOTA_ENTRADA
  TSpeedButton* b_Nota{};

  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  virtual void b_fornecedorClick(TObject* Sender);
  virtual void DBEdit1Exit(TObject* Sender);
  virtual void b_NotaClick(TObject* Sender);
  // The goods note with the typed number of the supplier in the note's
  // company; asks which one when there are several.
  void ObtemSequencialNota();

 private:
  TF_Nota_Entrada_Detalhe_Novo* detalhe_ = nullptr;
  TQuery* Link() const;
};

extern TF_Nota_Entrada_Frete_Novo* F_Nota_Entrada_Frete_Novo;

}  // namespace vorta
