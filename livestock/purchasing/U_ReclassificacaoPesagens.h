#pragma once
// "Reclassificação Pesagens": the carcass weighings of the order detail's
// current batch in an editable grid. The clerk changes the species, typing
// and quality of any weighing (the second half's too where the plant
// classifies halves apart); "&Confirmar Alterações" writes each row back to
// its weighing and slaughter record with the weight class looked up again,
// one transaction per row; "&Encerrar Lote" closes the batch's weighing
// through the database packages, asking first, where the company wants it,
// how many animals died in transit and in the holding pen
// (U_LoteAbateQuantidadeMortos.h).
//
// The order detail creates it with itself as owner, shows it modally and
// frees it, then reads the batch's prices again. Grid edits stay in the
// dataset's cache until confirmed; leaving with any asks first.
#include "frame/C_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_ReclassificacaoPesagens : public TF_Single_Form5 {
 public:
  explicit TF_ReclassificacaoPesagens(TComponent* owner);

  TSpeedButton* B_Confirma{};       // "&Confirmar Alterações"
  TSpeedButton* btnEncerrarLote{};  // "&Encerrar Lote"
  TcxGrid* CXG_Pesagens{};
  TcxGridDBTableView* CXG_PesagensDBTV{};

  TQuery* Q_Pesagens{};
  TDataSource* DS_Pesagens{};
  TQuery* Q_Especie{};
  TDataSource* DS_Especie{};
  TQuery* Q_Tipificacao{};
  TDataSource* DS_Tipificacao{};
  TQuery* Q_Qualidade{};
  TDataSource* DS_Qualidade{};
  TQuery* Q_Classificacao{};
  TDataSource* DS_Classificacao{};

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  virtual void B_ConfirmaClick(TObject* Sender);
  virtual void btnEncerrarLoteClick(TObject* Sender);

 private:
  void ConfiguraColunasBandaB();
  void AbrePesagens();
  void ConfirmaReclassificacao();
  // The second half's columns are shown.
  bool BandaB() const;
  // The detail's current batch.
  Variant Lote() const;
  void Q_PesagensBeforePost(TDataSet& DataSet);
};

}  // namespace vorta
