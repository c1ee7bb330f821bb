#pragma once
// One item of a note typed by hand, with its weighings, edited in the note
// detail's Q_Item_Saida. The note detail keeps one instance in
// F_Faturamento_Nota_Saida_Item.
#include "frame/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Faturamento_Nota_Saida_Item : public TF_DetailGrid2 {
 public:
  explicit TF_Faturamento_Nota_Saida_Item(TComponent* owner);
  ~TF_Faturamento_Nota_Saida_Item() override;

  TDBEdit* DBEdit_Produto{};
  TDBEdit* DBEdit_DescricaoProduto{};
  TSpeedButton* B_PesquisaProduto{};  // F3 in the product code clicks it
  TDBEdit* DBEdit_Quantidade{};
  TDBEdit* DBEdit_Peso{};
  TDBEdit* DBEdit_ValorUnitario{};
  TLabel* Label_Desconto{};
  TDBEdit* DBEdit_Desconto{};
  TLabel* Label_Percentual{};
  TDBRadioGroup* DBRadioGroup_Unidade{};
  TDBEdit* DBEdit_ValorTotal{};

  TQuery* Q_Item_Lote{};
  TUpdateSQL* Upd_Item_Lote{};
  TDataSource* DS_Item_Lote{};
  TDBGrid* DBGrid_Lote{};
  TSpeedButton* B_AdicionaPesagem{};
  TSpeedButton* B_ModificaPesagem{};
  TSpeedButton* B_ExcluiPesagem{};

  // Raises (after its message) when the weighings do not add up to the item.
  void Verifica_Pesagens();
  void CalculaTotal();

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_NovoClick(TObject* Sender) override;
  virtual void DBEdit_ProdutoExit(TObject* Sender);
  virtual void B_PesquisaProdutoClick(TObject* Sender);
  virtual void B_AdicionaPesagemClick(TObject* Sender);
  virtual void B_ModificaPesagemClick(TObject* Sender);
  virtual void B_ExcluiPesagemClick(TObject* Sender);

 private:
  bool frigorifico_ = false;
};

extern TF_Faturamento_Nota_Saida_Item* F_Faturamento_Nota_Saida_Item;

}  // namespace vorta
