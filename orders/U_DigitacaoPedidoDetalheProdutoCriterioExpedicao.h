#pragma once
// One shipping criterion of an order item (FIFO/FEFO): the production or
// validity dates, or the batch, the shipment must take, and how much. The
// item form creates the dialog for one add, alter or delete over its
// Q_CriterioExpedicao and releases it; the save writes the criterion at
// once, outside the item's save. The item form's radio buttons say which
// kind of criterion is being entered.
#include "frame/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_DigitacaoPedidoDetalheProduto;

class TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao : public TF_DetailGrid5 {
 public:
  explicit TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(TComponent* owner);

  TPanel* pnlData{};
  TcxDBDateEdit* edtDataInicial{};
  TcxDBDateEdit* edtDataFinal{};
  TPanel* pnlLote{};
  TDBEdit* edtNumeroLote{};
  TDBEdit* edtQuantidade{};

  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;

  // The item form that owns the dialog.
  TF_DigitacaoPedidoDetalheProduto* Item() const;
  // One of the item form's date criteria is chosen.
  bool ModoData() const;
};

}  // namespace vorta
