#pragma once
// "Histórico OC": one item of a purchase order the note delivers - its
// price, freight, taxes, additions, discount, total and how much of it was
// received - and every incoming note linked to that order that holds the
// item, newest number first. The detail screen creates it for one click,
// over its Q_ItensOrdemCompra, and frees it; nothing here is ever saved.
#include "frame/C_DetailGrid5.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe_OC_Novo : public TF_DetailGrid5 {
 public:
  // `itens` is the detail screen's Q_ItensOrdemCompra on the item shown.
  TF_Nota_Entrada_Detalhe_OC_Novo(TComponent* owner, TQuery* itens);
  ~TF_Nota_Entrada_Detalhe_OC_Novo() override;

  TLabel* lbMaterial{};  // material code and name
  TDataSource* DS_ItensOrdemCompra{};
  TPanel* pnlItem{};
  TDBEdit* edtOrdemCompra{};
  TDBEdit* edtValorUnitario{};
  TDBEdit* edtFrete{};
  TDBEdit* edtImpostos{};
  TDBEdit* edtAcrescimos{};
  TDBEdit* edtDescontos{};
  TDBEdit* edtValorTotal{};
  TDBEdit* edtQuantidade{};
  TDBEdit* edtRecebida{};
  TDBEdit* edtSaldo{};
  TGroupBox* gbNotas{};  // " Notas de Entrada "
  TQuery* Q_NotasEntrada{};
  TDataSource* DS_NotasEntrada{};
  TcxGrid* grd_Notas{};
  TcxGridDBTableView* view_Notas{};

  // The notes of the order that hold the material.
  void AbreNotas(const Variant& ano, const Variant& numero, const Variant& material);
};

extern TF_Nota_Entrada_Detalhe_OC_Novo* F_Nota_Entrada_Detalhe_OC_Novo;

}  // namespace vorta
