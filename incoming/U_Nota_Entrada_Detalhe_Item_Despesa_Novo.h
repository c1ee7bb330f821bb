#pragma once
// "Distribuição Financiera de Despesa": the free trip expenses of the note's
// supplier, ticked by the clerk and written as cost-distribution rows of the
// item being edited, each expense then marked as used. Both item forms create
// it for one press of their "Despesa" button.
//
// The search panel narrows the list by one column: the typed value reaches
// the statement as a bound parameter, never as text of it.
#include <string>

#include "frame/C_EntryGrid2.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe_Item_Despesa_Novo : public TF_EntryGrid2 {
 public:
  // `item` holds the item row the lines are made for (either item form's).
  TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(TComponent* owner, TQuery* item);
  ~TF_Nota_Entrada_Detalhe_Item_Despesa_Novo() override;

  TQuery* Q_ViagemDespesa{};
  TUpdateSQL* Upd_ViagemDespesa{};
  TDataSource* ds_ViagemDespesa{};
  TcxGrid* grdDespesas{};
  TcxGridDBBandedTableView* view_Despesas{};
  TSpeedButton* btnGravar{};  // "&Grava"
  TSpeedButton* btnMarcarTodosImportar{};
  TSpeedButton* btnDesmarcarTodosImportar{};
  TSpeedButton* btnInverterTodosImportar{};
  TLabel* lbTotalSelecionado{};
  TSpeedButton* btnLocalizar{};  // "&Localizar"
  TPanel* pnlPesquisa{};
  TComboBox* cbCampo{};     // "&Campo": the captions of the grid's columns
  TComboBox* cbOperador{};  // "&Operador"
  TEdit* edPesquisa{};      // "Co&nteúdo"

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  virtual void btnGravarClick(TObject* Sender);
  virtual void btnMarcarTodosImportarClick(TObject* Sender);
  virtual void btnDesmarcarTodosImportarClick(TObject* Sender);
  virtual void btnInverterTodosImportarClick(TObject* Sender);
  virtual void edPesquisaExit(TObject* Sender);
  // The list narrowed to the rows whose chosen column meets the operator
  // and the typed value; an empty value lifts the search. Reopening the
  // list drops every tick.
  virtual void btnLocalizarClick(TObject* Sender);
  // The total of the ticked expenses into the label.
  void AtualizaTotal();

 private:
  TQuery* item_;
  // The search the list shows: its condition and its bound value.
  bool pesquisaAplicada_ = false;
  std::string condicaoAplicada_;
  Variant valorAplicado_;
};

extern TF_Nota_Entrada_Detalhe_Item_Despesa_Novo* F_Nota_Entrada_Detalhe_Item_Despesa_Novo;

}  // namespace vorta
