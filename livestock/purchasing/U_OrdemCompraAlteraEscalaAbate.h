#pragma once
// "Altera Escala de Abate": the slaughter schedule of one day for the
// company and production line of the order detail's order: every batch of
// that date in slaughter sequence, with the heads allocated to its pens.
// The clerk adds the order's first batch, deletes a batch without pens and
// moves the selected batch earlier or later in the day (the package renumbers
// and commits).
//
// The order detail creates it with itself as owner, shows it modally and
// releases it; the dialog reads the list's order row and selected line, the
// detail's current batch and its LancarLoteAbatePreco. The line and the date
// are fixed when it shows. While the database has the user INAC, a day the
// outside schedule system (schema INAC) has exported is locked: nothing is
// added, deleted or moved.
#include <string>

#include "frame/C_EntryGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_OrdemCompraAlteraEscalaAbate : public TF_EntryGrid5 {
 public:
  explicit TF_OrdemCompraAlteraEscalaAbate(TComponent* owner);

  TPanel* Panel1{};
  TDBLookupComboBox* DBLookupComboBox1{};  // "Linha Produção"
  TcxDateEdit* RuzaviDateTimeEdit1{};      // "Data do Abate"
  TSpeedButton* SpeedButton1{};            // later in the day
  TSpeedButton* SpeedButton3{};            // earlier in the day
  TDBGrid* DBGrid1{};
  TPanel* Panel2{};  // the day's totals
  TDBEdit* DBTextTotalBoi{};
  TDBEdit* DBTextTotalVaca{};
  TDBEdit* DBTextTotalGeral{};
  TDBEdit* DBTextTotalPrevisto{};

  TQuery* Q_Empresa{};
  TDataSource* DS_Empresa{};
  TQuery* Q_Total{};
  TDataSource* DS_Total{};
  TQuery* Q_Sequencia{};
  TQuery* Q_Parametros{};
  TQuery* Q_CarcacaPesagem{};
  TQuery* Q_Usuario{};
  TQuery* Q_INAC{};

  // The move buttons by the day's batches and weighings.
  void AtivaBotoes();
  // The highest sequence of the day's batches of the line; 0 when none or
  // unreadable.
  int UltimaSequenciaAbate();
  // The date of the detail's current batch, else the order's slaughter day.
  void PosicionaDataAbate();
  // Reopens the day and stands on the same batch again.
  void Reposiciona_Registro();

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void B_LocalizaClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  void MainTableAfterOpen(TDataSet& DataSet) override;
  void MainTableAfterPost(TDataSet& DataSet) override;
  void MainTableAfterDelete(TDataSet& DataSet) override;
  virtual void B_NovoClick(TObject* Sender);
  virtual void MainTableAfterInsert(TDataSet& DataSet);
  virtual void Grava();
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void SpeedButton3Click(TObject* Sender);

 private:
  void Move(const char* Sql);
  Variant EmpresaSelecionada() const;
  Variant LinhaSelecionada() const;
  TDateTime DataAbate() const;
  // The database has the outside schedule system's user.
  bool ExisteUsuarioINAC();
  void TravaExportacao();
};

}  // namespace vorta
