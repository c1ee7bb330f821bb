#pragma once
// What is left to sell today: the products allocated for sale on the order
// list's date to the sales region or team the list is searching, with what
// was sold of them, on screen and as a report.
#include <memory>
#include <string>
#include <vector>

#include "frame/C_Form5.h"

namespace vorta {

class TBandedReport;
class TDataSource;
class TDataSetPipeline;
class TF_DigitacaoPedido;
class TQuery;
class TReportItem;
class TcxGrid;
class TcxGridDBTableView;

class TF_DigitacaoPedidoConsultaSaldo : public TF_Single_Form5 {
 public:
  explicit TF_DigitacaoPedidoConsultaSaldo(TComponent* owner);
  ~TF_DigitacaoPedidoConsultaSaldo() override;

  // The list whose company, date and search it follows (not owned).
  TF_DigitacaoPedido* Lista = nullptr;
  // The company's FILTRO_DIGITACAO_PEDIDO: 'R' by region, 'E' by sales team.
  std::string vFiltro_digitacao_pedido;

  TSpeedButton* SpeedButton1{};  // "&Imprime"
  TQuery* Q_ConsultaEstoqueR{};
  TQuery* Q_ConsultaEstoqueE{};
  TDataSource* DS_ConsultaEstoque{};
  TcxGrid* cxGrid1{};
  TcxGridDBTableView* cxGrid1DBTableView1{};
  std::unique_ptr<TBandedReport> RB_RelatorioR;
  std::unique_ptr<TBandedReport> RB_RelatorioE;

  void FormShow(TObject* Sender) override;
  virtual void SpeedButton1Click(TObject* Sender);

 private:
  std::unique_ptr<TBandedReport> Relatorio(TQuery* Consulta, const char* Nome,
                                           const char* RotuloFiltro, const char* CampoFiltro);
  std::vector<std::unique_ptr<TDataSetPipeline>> pipelines_;
};

}  // namespace vorta
