#pragma once
// "Detalhe Itens Exportação": one incoming note an order item's goods come
// from in an indirect export, with its export registration (R.E.) and the
// quantity taken from it. The item form creates the dialog once and runs it
// over its Q_ItemPedidoExportacao for each include, alter or delete; the
// dialog's save writes the row at once.
#include "frame/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_DigitacaoPedidoDetalheProduto;

class TF_DigitacaoPedidoDetalheProdutoExportacao : public TF_DetailGrid5 {
 public:
  explicit TF_DigitacaoPedidoDetalheProdutoExportacao(TComponent* owner);

  TDBEdit* edtNumeroRE{};
  TDBEdit* edtNotaEntrada{};  // SEQUENCIAL_NOTA_ENTRADA
  TSpeedButton* btnNotaEntrada{};
  TDBEdit* edtNumeroNota{};
  TDBEdit* edtSerie{};
  TDBEdit* edtDataEntrada{};
  TDBEdit* edtFornecedor{};
  TDBEdit* edtQuantidadeExportada{};

  void btnNotaEntradaClick(TObject* Sender);
  void edtNotaEntradaExit(TObject* Sender);
  void QueryAfterInsert(TDataSet& DataSet);
  void QueryBeforePost(TDataSet& DataSet);

  TF_DigitacaoPedidoDetalheProduto* Item() const;
};

}  // namespace vorta
