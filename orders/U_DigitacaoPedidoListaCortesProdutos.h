#pragma once
// The cuts of the client's orders: the pending ones, which the clerk brings
// back onto the order being edited as far as stock covers them or discards,
// and the discarded ones.
#include <vector>

#include "frame/C_Form5.h"
#include "platform/core/Variant.h"

namespace vorta {

class TDataSet;
class TDataSource;
class TPageControl;
class TQuery;
class TRadioGroup;
class TTabSheet;
class TcxGrid;
class TcxGridDBBandedTableView;
class TF_DigitacaoPedidoDetalhe;

class TF_DigitacaoPedidoListaCortesProdutos : public TF_Single_Form5 {
 public:
  explicit TF_DigitacaoPedidoListaCortesProdutos(TComponent* owner);

  TSpeedButton* btnRecuperar{};
  TSpeedButton* btnDescartar{};
  TSpeedButton* btnSelecionarTodos{};
  TSpeedButton* btnDesmarcarTodos{};
  TSpeedButton* btnInverterSelecao{};
  TRadioGroup* rdgTipoFiltro{};  // "Todos" (0), "Meu Pedido" (1)
  TPageControl* pgcCortes{};
  TTabSheet* tabPendentes{};
  TTabSheet* tabDescartados{};
  TcxGrid* grdPendentes{};
  TcxGridDBBandedTableView* viewPendentes{};
  TcxGrid* grdDescartados{};
  TcxGridDBBandedTableView* viewDescartados{};
  TQuery* Q_Pendentes{};
  TQuery* Q_Descartados{};
  TDataSource* DS_Pendentes{};
  TDataSource* DS_Descartados{};

  void FormShow(TObject* Sender) override;
  void btnRecuperarClick(TObject* Sender);
  void btnDescartarClick(TObject* Sender);
  void rdgTipoFiltroClick(TObject* Sender);
  void btnSelecionarTodosClick(TObject* Sender);
  void btnDesmarcarTodosClick(TObject* Sender);
  void btnInverterSelecaoClick(TObject* Sender);

 private:
  void Reabre();
  void Q_PendentesAfterOpen(TDataSet& DataSet);
  // FLAG of every pending row, in the grid's order.
  void Marca(int Como);
  // The keys of the marked pending rows (with stock only, when asked: their
  // value summed in Total), the grid left on the row it was on; Contados
  // counts every marked row.
  std::vector<Variant> Marcados(bool SoComEstoque, double* Total, int* Contados);
};

// The detail's "Lista de Cortes de Produtos": the list over the order being
// edited; the detail reloads its items and the client's credit afterwards,
// even when the list failed.
void ListaCortesDoPedido(TF_DigitacaoPedidoDetalhe& Detalhe);

}  // namespace vorta
