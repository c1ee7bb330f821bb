#pragma once
// Ties the items of an export order to the lot-formation note they leave
// from, with the exported quantity and the export registration number. The
// links are written only on "&Ok", all in one transaction.
#include <string>

#include "frame/C_Form.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

// The romaneio's export links as the romaneio detail screen lists them,
// with what is left of each note item for them (:SEQUENCIAL_ROMANEIO).
std::string SqlRemessaFormacaoLoteRomaneio();

class TF_FaturamentoRemessaFormacaoLote : public TF_Single_Form {
 public:
  explicit TF_FaturamentoRemessaFormacaoLote(TComponent* owner);
  ~TF_FaturamentoRemessaFormacaoLote() override;

  TEdit* edtRomaneio{};
  TEdit* edtPedido{};
  TSpeedButton* btnPesquisaPedido{};
  TLabel* lblCliente{};
  TEdit* edtNFeLote{};
  TSpeedButton* btnPesquisaNFe{};
  TLabel* lblDestinatario{};
  TEdit* edtNumeroRE{};
  TPanel* pnlAguarde{};
  TcxGrid* grdItens{};
  TcxGridDBTableView* grdItensDBTableView1{};
  TSpeedButton* B_Ok{};
  TSpeedButton* B_Cancelar{};
  TQuery* Q_Pedido{};
  TQuery* Q_Itens{};
  TDataSource* DS_Itens{};

  double FSequencialRomaneio = 0;
  double FSequencialPedido = 0;
  double FSequencialPedidoOLD = 0;
  double FIDNotaFiscal = 0;
  double FIDNotaFiscalOld = 0;
  double FNumeroNFe = 0;
  double FNumeroNFeOld = 0;

  void FormShow(TObject* Sender) override;
  virtual void edtPedidoExit(TObject* Sender);
  virtual void btnPesquisaPedidoClick(TObject* Sender);
  virtual void edtNFeLoteEnter(TObject* Sender);
  virtual void edtNFeLoteExit(TObject* Sender);
  virtual void btnPesquisaNFeClick(TObject* Sender);
  virtual void edtNumeroREExit(TObject* Sender);
  virtual void Q_ItensBeforePost(TDataSet& DataSet);
  virtual void B_OkClick(TObject* Sender);
  virtual void B_CancelarClick(TObject* Sender);

 private:
  void AbreItens(double IdNotaFiscal, double NumeroDocumento);
};

extern TF_FaturamentoRemessaFormacaoLote* F_FaturamentoRemessaFormacaoLote;

}  // namespace vorta
