#pragma once
// Chooses an open shipment by number, among the recent unsealed shipments of
// the clerk's sales teams or regions; the choice goes straight into the
// shipment screen in use.
#include <string>

#include "frame/C_Form5.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_AdicionaPedidoRomaneio;

class TF_DigitacaoPedidoSelecionaRomaneio : public TF_Single_Form5 {
 public:
  explicit TF_DigitacaoPedidoSelecionaRomaneio(TComponent* owner);

  TEdit* edtRomaneio{};
  TSpeedButton* btnPesquisa{};
  TButton* btnOk{};
  TButton* btnCancel{};

  std::string vFiltroDigitacaoPedido = "R";
  int cancela = 0;
  // The shipment screen that receives the choice (not owned).
  TF_AdicionaPedidoRomaneio* Tela = nullptr;

  virtual void btnPesquisaClick(TObject* Sender);
  virtual void btnOkClick(TObject* Sender);
  virtual void btnCancelClick(TObject* Sender);

 private:
  std::string SQLRomaneios() const;
};

}  // namespace vorta
