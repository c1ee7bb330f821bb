#pragma once
// The second-generation base of list screens. It owns its main query (the
// descendant gives it SQL without a top-level WHERE of its own and its update
// statements), keeps the buttons in step with the rows and the user's
// rights, translates its texts, and keeps the filter criteria between
// filters while the screen is open.
#include <string>

#include "frame/TelaAtual.h"
#include "platform/i18n/Translation.h"
#include "platform/ui/Forms.h"

namespace vorta {

class TColumn;
class TDataSet;
class TDataSource;
class TDBGrid;
class TF_FiltroGlobal2;
class TMenuItem;
class TPopupMenu;
class TQuery;
class TSpeedButton;
class TToolBar;
class TUpdateSQL;
class TcxGridDBBandedTableView;
class TcxGridDBColumn;
class TcxGridDBTableView;

class TF_EntryGrid5 : public TForm {
 public:
  explicit TF_EntryGrid5(TComponent* owner);
  ~TF_EntryGrid5() override;

  TToolBar* ToolBar1{};
  TSpeedButton* B_Novo{};
  TSpeedButton* B_Altera{};
  TSpeedButton* B_Exclui{};
  TSpeedButton* B_Localiza{};
  TSpeedButton* B_Pesquisa_Principal{};
  TSpeedButton* B_Filtro{};
  TSpeedButton* B_Print{};
  TSpeedButton* B_Sair{};
  TPopupMenu* PopupMenu1{};
  TMenuItem* Novo1{};
  TMenuItem* Altera1{};
  TMenuItem* Exclui1{};
  TMenuItem* N1{};
  TMenuItem* Filtro1{};
  TMenuItem* Imprime1{};
  TMenuItem* N2{};
  TMenuItem* Sair1{};
  TQuery* MainTable{};
  TUpdateSQL* UPD_MainTable{};
  TDataSource* DS_MainTable{};
  TQuery* Q_Criterio_Filtro2{};
  TUpdateSQL* Upd_Criterio{};
  TsiLang siLang_F_EntryGrid5{"siLang_F_EntryGrid5"};

  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
  TDBGrid* Grid{};
  TcxGridDBTableView* cxGridTV{};
  TcxGridDBBandedTableView* cxGridBandTV{};
  TF_FiltroGlobal2* F_FiltroGlobal2{};
  std::string Log_Vorta;

  void Ativa_Desativa_Botoes();
  // Title click of a data grid: sorts ascending by the column.
  void CliqueTitulo(TColumn* Column);
  // Title click of a grid view: sorts by the column, ascending and
  // descending in turn.
  void CliqueTituloCxGrid(TcxGridDBTableView* View, TcxGridDBColumn* Column);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void FormDestroy(TObject* Sender) override;
  void FormKeyPress(TObject* Sender, TChar& Key) override;
  virtual void MainTableAfterOpen(TDataSet& DataSet);
  virtual void MainTableAfterPost(TDataSet& DataSet);
  virtual void MainTableAfterDelete(TDataSet& DataSet);
  virtual void B_FiltroClick(TObject* Sender);
  virtual void B_LocalizaClick(TObject* Sender);
  virtual void B_PrintClick(TObject* Sender);
  virtual void B_AlteraClick(TObject* Sender);
  virtual void B_ExcluiClick(TObject* Sender);
  virtual void B_SairClick(TObject* Sender);

 private:
  void Traduz(int language);
  int listener_ = 0;
  TTelaAtual telaAtual_;
};

}  // namespace vorta
