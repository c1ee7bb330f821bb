#pragma once
// "Detalhes Ordem Compra": links a purchase order of the note's supplier
// family to the note being edited, found by its document number, and, when
// the installation generates items from orders, has the order's open items
// become the note's items and the note's totals follow its orders. Created
// with the detail screen; each add runs it once as a new record on the
// detail screen's Q_Ordem_Compra_Entregue.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Ordem_Novo : public TF_DetailGrid2 {
 public:
  // `owner` is the incoming-note detail screen whose note and orders it edits.
  explicit TF_Nota_Entrada_Detalhe_Ordem_Novo(TComponent* owner);
  ~TF_Nota_Entrada_Detalhe_Ordem_Novo() override;

  TDataSource* DS_Ordem{};
  TLabel* lbOrdem{};
  TDBEdit* DBEdit1{};  // NUMERO_ORDEM, "Ordem Compra"
  TSpeedButton* b_pesquisa{};
  TLabel* lblData{};
  TLabel* lblProcesso{};
  TLabel* lblValor{};

  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  virtual void DBEdit1Exit(TObject* Sender);
  virtual void b_pesquisaClick(TObject* Sender);
  // Generates the items of the order on the current row when the
  // installation asks for it; false when saving the row was refused.
  bool GeraItemEntrada();
  // The note's products, services, IPI, discount and additions from its
  // orders.
  void atualizaDados();

 private:
  void LimpaRotulos();
  TF_Nota_Entrada_Detalhe_Novo* detalhe_;
};

extern TF_Nota_Entrada_Detalhe_Ordem_Novo* F_Nota_Entrada_Detalhe_Ordem_Novo;

}  // namespace vorta
