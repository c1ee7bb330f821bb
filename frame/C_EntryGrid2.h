#pragma once
// The first-generation base of list screens: a grid over one query with new,
// change, delete, filter, print and leave in a tool bar and a popup menu.
// The base reads the user's rights at every show, rewrites the query through
// the filter dialog, sorts it by column title and prints the grid as a
// listing. A descendant assigns MainTable in its FormCreate and calls its
// detail screen (NovoRegistro, AlteraRegistro, ExcluiRegistro) from the
// buttons.
#include <string>
#include <vector>

#include "frame/TelaAtual.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TBevel;
class TColumn;
class TDBGrid;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TQuery;
class TSpeedButton;
class TToolBar;
class TcxGridDBBandedTableView;
class TcxGridDBTableView;
struct TParameterValue;  // C_FiltroGlobal.h

class TF_EntryGrid2 : public TForm {
 public:
  explicit TF_EntryGrid2(TComponent* owner);

  TPanel* Panel_ToolBar{};
  TPanel* Panel_TopToolBar{};
  TToolBar* ToolBar1{};
  TBevel* Bevel_Panel{};
  TSpeedButton* B_Novo{};
  TSpeedButton* B_Altera{};
  TSpeedButton* B_Exclui{};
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
  TQuery* MainTableFiltro{};
  std::string SQL_INICIAL_Filtro;
  std::string ULTIMO_CRITERIO_Filtro;
  std::string ULTIMO_ORDER_BY_Filtro;
  std::string ULTIMA_CONDICAO_EXTRA;
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
  TDBGrid* Grid{};
  TcxGridDBTableView* cxGridTV{};
  TcxGridDBBandedTableView* cxGridBandTV{};
  std::string Log_Vorta;

  void SetMaintableFiltro(TQuery* query) { MainTableFiltro = query; }
  std::string GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
  std::string GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
  // The last criterion and ordering again, with `Condicao` as the extra
  // condition, without showing the dialog.
  void AplicaFiltro(const std::string& Condicao);
  // Reloads MainTable's current row from the database; pChaveUnica names
  // its unique key column.
  void AtualizaValueFields(const std::string& pChaveUnica);
  // Title click of a data grid: sorts by the column, ascending and
  // descending in turn.
  void OnCliqueTitulo(TColumn* Column);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void FormDestroy(TObject* Sender) override;
  void FormKeyPress(TObject* Sender, TChar& Key) override;
  virtual void B_FiltroClick(TObject* Sender);
  virtual void B_PrintClick(TObject* Sender);
  virtual void B_AlteraClick(TObject* Sender);
  virtual void B_ExcluiClick(TObject* Sender);
  virtual void B_SairClick(TObject* Sender);
  virtual void Novo1Click(TObject* Sender);
  virtual void Altera1Click(TObject* Sender);
  virtual void Exclui1Click(TObject* Sender);
  virtual void Filtro1Click(TObject* Sender);
  virtual void Imprime1Click(TObject* Sender);
  virtual void Sair1Click(TObject* Sender);

 private:
  void Filtra(bool oculto, const std::string* condicao);
  TTelaAtual telaAtual_;
};

// Title click for any data grid over a query: sorts ascending by the column.
void CliqueTituloGrid(TColumn* Column);

// ---- shared by the list bases ---------------------------------------------------

// The values of a query's parameters, kept across a rewrite of its SQL
// (which rebuilds the parameter list and loses them).
std::vector<TParameterValue> GuardaParametros(const TQuery& query);
// Puts kept values back by name; names the query no longer has are skipped.
void RestauraParametros(TQuery& query, const std::vector<TParameterValue>& values);
// A title click's ordering of a query: drops the last ORDER BY marker and
// what follows it (a marker on the first line counts as absent), wraps a
// text without the WHERE marker as MarcaWhere does, then adds the marker and
// Ordem ("ORDER BY ..."), and reopens the query with the values its
// parameters had.
void OrdenaQuery(TQuery* Query, const std::string& Ordem);

}  // namespace vorta
