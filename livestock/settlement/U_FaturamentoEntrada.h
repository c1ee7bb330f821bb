#pragma once
// "Faturamento de Entrada": the first screen of the cattle purchase
// settlement. It lists the purchase orders of one company that purchasing
// released to settlement and that have a slaughter batch, coloured by the
// state of their settlements, with the orders' and the values' totals, and
// opens the settlement detail (U_FaturamentoDetalhe.h) of an order that has
// producer's notes. The host's export Ex_F_Faturamento creates it into
// F_FaturamentoEntrada; every settlement screen reads its current row (the
// order: "Número Ordem Compra", "Código Pecuarista", "Empresa", "Data
// Abate", compra_transferencia, id_entidade_proprietario ...), Q_Empresa
// (the chosen company), Q_Parametros and Q_ParametrosMateriais while it is
// open, so the list is not refreshed under them; after the detail closes
// the search runs again.
//
// The search window (U_FaturamentoPesquisa.h) fills MainTable,
// Q_TotalOrdemCompra and Q_TotalGeral from their templates; the shortcuts
// window (U_FaturamentoEntradaAtalhos.h) is shown after the settlement
// login. Both live as long as the list.
#include <string>

#include "frame/C_EntryGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_FaturamentoPesquisa;
class TF_FaturamentoEntradaAtalhos;

class TF_FaturamentoEntrada : public TF_EntryGrid5 {
 public:
  explicit TF_FaturamentoEntrada(TComponent* owner);
  ~TF_FaturamentoEntrada() override;

  TPanel* Panel1{};
  TLabel* Label1{};  // "Empresa"
  TDBLookupComboBox* DBLookupComboBox1{};
  TCheckBox* CheckBox1{};  // "Visualizar Todos", hidden: the shortcuts switch it
  TDBGrid* DBGrid1{};
  TMenuItem* Atalhos1{};

  // The totals panel and its legend.
  TPanel* Panel2{};
  TDBEdit* DBText1{};  // "Total Ordem de Compra"
  TDBEdit* DBText2{};  // "Bois"
  TDBEdit* DBText3{};  // "Vacas"
  TDBEdit* DBText4{};  // "Valor Total Compra"
  TDBEdit* DBText5{};  // "Valor Total Acerto"
  TLabel* lblPendente{};
  TLabel* lblCancelada{};
  TLabel* lblImpressa{};
  TLabel* lblFaturada{};

  TQuery* Q_Empresa{};
  TDataSource* DS_Empresa{};
  TQuery* Q_Parametros{};
  TQuery* Q_ParametrosMateriais{};
  TQuery* Q_TotalOrdemCompra{};
  TDataSource* DS_TotalOrdemCompra{};
  TQuery* Q_TotalGeral{};
  TDataSource* DS_TotalGeral{};
  TQuery* Q_NotaProdutor{};

  // The templates the search copies into the three queries before it fills
  // the markers and binds the filters; never opened.
  std::string MainTableOld, Q_TotalOrdemCompraOld, Q_TotalGeralOld;

  TF_FaturamentoPesquisa* F_FaturamentoPesquisa{};
  TF_FaturamentoEntradaAtalhos* F_FaturamentoEntradaAtalhos{};

  // "F" from the first show on: the settlement screens are not in
  // consultation mode.
  std::string form;

  void FormShow(TObject* Sender) override;
  // The order's values and distances in the list's money format, for the
  // grid, the detail's header and the printed listing alike.
  void MainTableAfterOpen(TDataSet& DataSet) override;
  void B_AlteraClick(TObject* Sender) override;
  void B_PrintClick(TObject* Sender) override;
  virtual void B_Pesquisa_PrincipalClick(TObject* Sender);
  virtual void DBLookupComboBox1CloseUp(TObject* Sender);
  virtual void Atalhos1Click(TObject* Sender);
  virtual void MainTableAfterScroll(TDataSet& DataSet);
  // The text colour of a row by the state of the order's settlements.
  virtual void DBGrid1GetCellFont(TDBGrid* Sender, int RecNo, TColumn* Column, TGridDrawState State,
                                  TFont& Font);

  // The company chosen in the combo.
  Variant Empresa() const;
  // Reopens the company's parameters and gives "Atalhos" its keys.
  void AbreParametros();
};

extern TF_FaturamentoEntrada* F_FaturamentoEntrada;

}  // namespace vorta
