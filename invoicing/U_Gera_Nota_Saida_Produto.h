#pragma once
// One item of a note generated from lots: the product code and its
// quantity; price, weight and tax codes come from the romaneio. Saving marks
// the lots the item took as distributed to it, in the save's transaction.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_Gera_Nota_Saida_Produto : public TF_DetailGrid2 {
 public:
  explicit TF_Gera_Nota_Saida_Produto(TComponent* owner);
  ~TF_Gera_Nota_Saida_Produto() override;

  TDBEdit* DBEdit_Produto{};
  TSpeedButton* B_PesquisaProduto{};
  TDBEdit* DBEdit_Descricao{};
  TDBEdit* DBEdit_Quantidade{};
  TDBEdit* DBEdit_Valor{};

  bool sair = false;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
  void B_SairClick(TObject* Sender) override;
  virtual void DBEdit_ProdutoExit(TObject* Sender);
  virtual void B_PesquisaProdutoClick(TObject* Sender);
  void MarcaLotesDistribuidos(bool Excluindo);
};

extern TF_Gera_Nota_Saida_Produto* F_Gera_Nota_Saida_Produto;

}  // namespace vorta
