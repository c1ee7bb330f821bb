#pragma once
// The search dialog of the report filters: one or several rows chosen from
// the caller's SQL, optionally only the active (or inactive) ones. Ticking
// rows lives in the query's local cache and never reaches the database.
//
//   F_PesquisaGlobal5Report->parametrosPesquisa.Sql = "select 0 SEL, codigo, nome from t";
//   F_PesquisaGlobal5Report->parametrosPesquisa.utilizaMultiplasSelecao = true;
//   std::unique_ptr<TStrings> codigos = F_PesquisaGlobal5Report->Open();  // null: cancelled
//
// The parameters go back to their defaults after every use, so a caller
// sets everything it needs each time.
#include <memory>
#include <string>

#include "frame/C_PesquisaGlobal2.h"

namespace vorta {

struct TParametrosPesquisa {
  std::string Sql;
  Variant ResultField = 1;
  Variant DefaultField = 2;
  Variant DefaultOperator = 3;
  // The column whose 1 marks an active row; found by itself when the SQL
  // names a column ATIVO.
  std::string nomeCampoAtivo;
  pgStyle Style = pgWordSearch;
  bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public TDialogoPesquisaColuna {
 public:
  explicit TF_PesquisaGlobal5Report(TComponent* owner);
  // Forgets itself in F_PesquisaGlobal5Report, so the global never dangles.
  ~TF_PesquisaGlobal5Report() override;

  TUpdateSQL* UpdateSQL1{};
  TSpeedButton* B_Localiza{};
  TPanel* pnlAtivo{};
  TCheckBox* chkAtivos{};
  TCheckBox* chkInativos{};
  TPanel* pnlMultiplasSelecao{};
  TSpeedButton* b_SelecionarTodos{};
  TSpeedButton* b_DesmarcarTodos{};
  TSpeedButton* b_InverterSelecao{};
  TcxGrid* cxGrid1{};
  TcxGridDBTableView* cxGrid1DBTableView1{};
  TcxGridDBColumn* grdColunSelecionado{};
  TcxGridDBColumn* grdAtivo{};
  TMenuItem* Localizar1{};
  TMenuItem* Localizar2{};

  TParametrosPesquisa parametrosPesquisa;

  // The chosen values as texts (the caller owns the list), or nullptr when
  // the clerk cancels. An error restores the defaults and passes on.
  std::unique_ptr<TStrings> Open();

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  virtual void B_LocalizaClick(TObject* Sender);
  virtual void Word_SearchChange(TObject* Sender);
  virtual void cxGrid1DBTableView1DblClick(TObject* Sender);
  virtual void b_SelecionarTodosClick(TObject* Sender);
  virtual void b_DesmarcarTodosClick(TObject* Sender);
  virtual void b_InverterSelecaoClick(TObject* Sender);
  // The colours a row is painted in: the focused row white on dark blue;
  // inactive rows red while the active filter is shown, the others black.
  virtual void cxGrid1DBTableView1CustomDrawCell(int RowIndex, bool Focused, TColor& TextColor,
                                                 TColor& BackColor);

  void RestauraParametrosPadrao();

 private:
  void MontaQuery();
  // Runs the search; false when the active filter has no situation ticked.
  bool Pesquisa();
  void MarcaLinhas(int Como);  // 1 tick, 0 untick, -1 invert
  bool mostrando_ = false;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

}  // namespace vorta
