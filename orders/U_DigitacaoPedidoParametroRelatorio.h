#pragma once
// Prints sales orders, on screen or on the printer: three banded A4 layouts
// ("Venda", "Distribuição" and the model B a company may impose) and an
// 80-column fixed-position print for dot-matrix printers.
//
// The order list opens it: it puts the orders under key 2 of
// VORTA.CLAUSULA_IN and writes the condition on them at the marker
// "/*FILTRO*/" of Q_Pedidos before showing the form modally. The company
// and its print model come from the list (F_DigitacaoPedido).
#include <memory>
#include <string>
#include <vector>

#include "frame/C_Print_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TBandedReport;
class TDataSetPipeline;
class TRDprint;

class TF_DigitacaoPedidoParametroRelatorio : public TF_Print_Form5 {
 public:
  explicit TF_DigitacaoPedidoParametroRelatorio(TComponent* owner);
  ~TF_DigitacaoPedidoParametroRelatorio() override;

  TLabel* Label2{};
  TRadioGroup* RadioGroup1{};  // "Layout"
  TRadioGroup* RadioGroup2{};  // "Formato Página"
  TCheckBox* CheckBox2{};      // "Somente Pedidos não Impressos"

  TQuery* Q_Pedidos{};
  TQuery* Q_ItemPedido{};
  std::unique_ptr<TBandedReport> Report1;     // "Venda"
  std::unique_ptr<TBandedReport> Report2;     // "Distribuição"
  std::unique_ptr<TBandedReport> RepModeloB;  // the company's model B
  std::unique_ptr<TRDprint> RDprint1;         // "Venda (Matricial)"

  // Orders placed on the current page by the two-per-page rules.
  int vQtdePedidos = 0;

  void FormShow(TObject* Sender) override;
  void B_VisualizaClick(TObject* Sender) override;
  void B_ImprimeClick(TObject* Sender) override;
  void RadioGroup1Click(TObject* Sender);
  void RadioGroup2Click(TObject* Sender);
  // One order on the text printer from line s.
  void ImprimePedidoMatricial(int s);

 private:
  std::unique_ptr<TBandedReport> MontaRelatorio(int Layout);
  void ImprimeTexto(bool NaImpressora);
  void AbreItens();
  bool ModeloB() const;
  // Marks the orders just printed, so that "Somente Pedidos não Impressos"
  // leaves them out next time.
  void MarcaImpressos();
  std::vector<std::unique_ptr<TDataSetPipeline>> pipelines_;
  bool divergencia_ = false;
};

extern TF_DigitacaoPedidoParametroRelatorio* F_DigitacaoPedidoParametroRelatorio;

}  // namespace vorta
