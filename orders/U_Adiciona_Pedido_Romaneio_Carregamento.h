#pragma once
// The shipment screen of companies that build their shipments by loading
// order (sales parameter utiliza_ordem_carregamento): the screen of
// U_Adiciona_Pedido_Romaneio, offering also orders not yet closed, giving
// every order taken its position at once, keeping the cost object of the
// shipment, and never left while a shipment with orders is on it.
#include "orders/U_Adiciona_Pedido_Romaneio.h"

namespace vorta {

class TF_AdicionaPedidoRomaneioCarregamento : public TF_AdicionaPedidoRomaneio {
 public:
  explicit TF_AdicionaPedidoRomaneioCarregamento(TComponent* owner);
  ~TF_AdicionaPedidoRomaneioCarregamento() override;

  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void b_AdicionaClick(TObject* Sender) override;
  void b_Adiciona_TodosClick(TObject* Sender) override;
  void b_Remove_TodosClick(TObject* Sender) override;
  void b_RomaneioClick(TObject* Sender) override;

 protected:
  std::string SQLPedidos(bool Regiao, bool FiltroEntrega) const override;
  std::string SQLPedidoRomaneio() const override;
  void MontaColunas() override;
  int IncluiPedidosRomaneio() override;
  void ExcluiRomaneioVazio() override;
  // Loading order is not delivery order here: the positions stay.
  void InverteOrdem() override;
  void AtualizaContadores() override;
  void Q_Pedido_RomaneioAfterOpen(TDataSet& DataSet) override;
  // Stops, with an error, at the first taken order whose category's cost
  // object is not the shipment's.
  void ValidaObjetoCusto();

 private:
  // Puts the taken orders on the shipment after its highest position.
  void IncluiAposMaior(bool Renumera);
};

extern TF_AdicionaPedidoRomaneioCarregamento* F_AdicionaPedidoRomaneioCarregamento;

}  // namespace vorta
