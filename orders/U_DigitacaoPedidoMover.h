#pragma once
// Moves a closed order that is on no shipment to another company of the
// user: the database cancels it where it is and enters it again in the
// destination.
#include "frame/C_Form5.h"

namespace vorta {

class TDataSource;
class TDBLookupComboBox;
class TF_DigitacaoPedido;
class TGroupBox;
class TLabel;
class TQuery;

class TF_DigitacaoPedidoMover : public TF_Single_Form5 {
 public:
  explicit TF_DigitacaoPedidoMover(TComponent* owner);

  // The list whose current order moves (not owned); set before showing.
  TF_DigitacaoPedido* Lista = nullptr;

  TSpeedButton* B_Confirmar{};
  TGroupBox* GroupBox1{};  // "Pedido Origem"
  TLabel* txtEmpresa{};
  TLabel* txtPedido{};
  TLabel* txtAgente{};
  TLabel* txtCliente{};
  TLabel* txtCategoria{};
  TLabel* txtTotalPedido{};
  TDBLookupComboBox* ComboEmpresa{};  // "Empresa Destino"
  TQuery* Q_Empresa{};
  TDataSource* DS_Empresa{};

  void FormShow(TObject* Sender) override;
  virtual void B_ConfirmarClick(TObject* Sender);
  void exibeDadosPedido();
};

}  // namespace vorta
