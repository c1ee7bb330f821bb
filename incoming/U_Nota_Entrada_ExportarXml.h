#pragma once
// "Exportar XML": writes the stored XML of the company's incoming notes of
// an entry period into the company's base folder, one folder per company
// and month of entry, one file per note. The list's XML import tab creates
// it for one use; nothing is written to the database.
#include <string>

#include "frame/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_Nota_Entrada_ExportarXml : public TF_DetailGrid5 {
 public:
  explicit TF_Nota_Entrada_ExportarXml(TComponent* owner);
  ~TF_Nota_Entrada_ExportarXml() override;

  TDBLookupComboBox* Combo_Empresa{};  // "E&mpresa"
  TLabel* lbCaminho{};                 // the company's base folder
  TcxDateEdit* DataInicialEd{};
  TcxDateEdit* DataFinalEd{};
  TcxGrid* grd_NotasEntrada{};
  TcxGridDBTableView* view_NotasEntrada{};
  TSpeedButton* b_SelecionarTodos{};
  TSpeedButton* b_DesmarcarTodos{};
  TSpeedButton* b_InverterSelecao{};
  TLabel* lblAbertas{};
  TLabel* lblAdvertencias{};
  TLabel* lblDivergentes{};
  TLabel* lblCanceladas{};
  TLabel* lblDenegadas{};
  TLabel* lblFechadas{};

  TQuery* Q_Empresa{};
  TDataSource* DS_Empresa{};
  TQuery* Q_Nota_Entrada{};
  TDataSource* DS_Nota_Entrada{};

  // The list screen's company, shown again on every reload.
  double EmpresaLista = 0;

  void AtualizaDados();
  void MarcarTodasNotas(int valor);
  void InverterSelecaoNotas();
  int QuantidadeNotasSelecionadas();

  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  virtual void Combo_EmpresaCloseUp(TObject* Sender);
  virtual void DataInicialEdPropertiesCloseUp(TObject* Sender);
  virtual void DataFinalEdPropertiesCloseUp(TObject* Sender);
  virtual void Q_EmpresaAfterScroll(TDataSet& DataSet);
  virtual void view_NotasEntradaCustomDrawCell(TcxGridDBTableView* Sender, int RowIndex,
                                               TcxGridDBColumn* AColumn, TcxCellStyle& Style,
                                               bool& ADone);

 private:
  void AbreNotas(const Variant& empresa);
};

extern TF_Nota_Entrada_ExportarXml* F_Nota_Entrada_ExportarXml;

}  // namespace vorta
