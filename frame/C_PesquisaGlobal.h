#pragma once
// The first search dialog: the caller writes the dialog's query itself (its
// SQL filters with the parameter :WordSearch), the clerk narrows the rows by
// a typed text and picks one. Also here: OrdenaGridPorTitulo, the title-click
// sort of any TDBGrid over a TQuery, which this dialog and other screens use.
//
//   F_PesquisaGlobal->Query->SQL.Clear();
//   F_PesquisaGlobal->Query->SQL.Add("select codigo, nome from t where upper(nome) like
//   :wordsearch"); F_PesquisaGlobal->ResultField = 1; F_PesquisaGlobal->WordSearch = true; Variant
//   codigo = F_PesquisaGlobal->Open();   // Null when cancelled
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// Whether a search dialog offers its search panel.
enum pgStyle { pgSingle, pgWordSearch };

// B_OK ("&OK") and B_Cancela ("&Cancela") on a dialog's tool bar, their
// clicks going to the dialog's B_OKClick and B_CancelaClick.
template <class Dialogo>
void CriaBotoesOkCancela(Dialogo* dialogo, TToolBar* ToolBar) {
  dialogo->B_OK = make<TSpeedButton>(dialogo, "B_OK", ToolBar);
  dialogo->B_OK->Caption = "&OK";
  dialogo->B_OK->OnClick = [dialogo](TObject* s) { dialogo->B_OKClick(s); };
  dialogo->B_Cancela = make<TSpeedButton>(dialogo, "B_Cancela", ToolBar);
  dialogo->B_Cancela->Caption = "&Cancela";
  dialogo->B_Cancela->OnClick = [dialogo](TObject* s) { dialogo->B_CancelaClick(s); };
}

// What every search dialog has: its query and data source, the tool bar
// with OK, Cancela and a hidden Tabela, the search panel with its edit, the
// form's popup menu (the dialog's search item, OK, Cancela) and the search
// box's popup menu. Each dialog creates these through the Cria... steps in
// its own order, between its own components, so that its tab order stays.
class TDialogoPesquisa : public TForm {
 public:
  TQuery* Query{};
  TDataSource* DataSource1{};
  TToolBar* ToolBar1{};
  TSpeedButton* B_OK{};
  TSpeedButton* B_Cancela{};
  TSpeedButton* B_Tabela{};
  TPanel* Panel1{};
  TEdit* Word_Search{};
  TPopupMenu* PopupMenu1{};
  TMenuItem* OK1{};
  TMenuItem* Cancela1{};
  TPopupMenu* PopupMenu2{};

  virtual void B_OKClick(TObject* Sender);
  virtual void B_CancelaClick(TObject* Sender);

 protected:
  // Captioned "Pesquisa ", with the keys going through the form first.
  explicit TDialogoPesquisa(TComponent* owner);

  // Query on "Data_Base", shown through DataSource1.
  void CriaQuery();
  void CriaToolBar();
  // DBGrid1, read-only over the whole client area.
  TDBGrid* CriaDBGrid1(TNotifyEvent OnDblClick, TDBGridClickEvent OnTitleClick);
  // PopupMenu1, the form's menu: the dialog's search item, then OK1 and
  // Cancela1 (on Enter and Esc when AtalhosOkCancela). Returns the search item.
  TMenuItem* CriaPopupMenu1(const std::string& Nome, const std::string& Caption, TShortCut ShortCut,
                            TNotifyEvent OnClick, bool AtalhosOkCancela = true);
  // PopupMenu2, the search box's menu, with its one item on Enter.
  TMenuItem* CriaPopupMenu2(const std::string& Nome, const std::string& Caption,
                            TNotifyEvent OnClick);

  // Runs Mostra and closes the query afterwards, however it ends.
  Variant FechandoQuery(const std::function<Variant()>& Mostra);
  // Shows the dialog modally: the ResultField column (1-based) of the
  // current row when the clerk confirms over some rows, otherwise Null.
  Variant MostraEEscolhe(int ResultField);
};

class TF_PesquisaGlobal : public TDialogoPesquisa {
 public:
  explicit TF_PesquisaGlobal(TComponent* owner);
  // Forgets itself in F_PesquisaGlobal, so the global never dangles.
  ~TF_PesquisaGlobal() override;

  TSpeedButton* B_Pesquisa{};
  TRadioButton* RadioConteudo{};
  TRadioButton* RadioIniciado{};
  TRadioButton* RadioFinalizado{};
  TDBGrid* DBGrid1{};
  TMenuItem* Pesquisar1{};
  TMenuItem* Localizar1{};

  int ResultField = 1;      // 1-based column returned by Open
  bool WordSearch = false;  // search panel wanted
  // The typed "%" and "_" match themselves; the statement must then filter
  // with LIKE :wordsearch ESCAPE '\'.
  bool Literal = false;
  std::vector<Variant> Results;  // every column of the chosen row
  TForm* TableForm = nullptr;

  // Shows the dialog modally; the ResultField column of the chosen row, or
  // Null when the clerk cancels. The query is closed afterwards.
  Variant Open();
  // A column (1-based) of the row chosen last; Null when there is none.
  Variant GetResults(int Column) const;

  void FormShow(TObject* Sender) override;
  virtual void B_PesquisaClick(TObject* Sender);
  virtual void Localizar1Click(TObject* Sender);
  virtual void DBGrid1DblClick(TObject* Sender);
  virtual void DBGrid1TitleClick(TColumn* Column);

 private:
  void DefineParametro();
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;

// The shared word search (F_PesquisaGlobal, or a dialog made for this one
// search when the library has none) over SQL, filtered by :wordsearch, with
// Params bound by name: the ResultField column (1-based) of the row chosen,
// Null when the clerk cancels.
Variant PesquisaPalavra(const std::string& SQL, int ResultField,
                        const std::vector<std::pair<std::string, Variant>>& Params = {});
// The shared search without its search box: the rows of SQL, with Params
// bound by name, to choose from as they are.
Variant PesquisaLista(const std::string& SQL, int ResultField,
                      const std::vector<std::pair<std::string, Variant>>& Params = {});
// The same for a statement whose filter reads LIKE :wordsearch ESCAPE '\':
// what the clerk types matches itself, "%" and "_" included.
Variant PesquisaPalavraLiteral(const std::string& SQL, int ResultField,
                               const std::vector<std::pair<std::string, Variant>>& Params = {});

// A typed text for a LIKE pattern with ESCAPE '\': its own "%", "_" and "\"
// are escaped, so that it matches itself only.
std::string EscapaLike(const std::string& Texto);

// Sorts the grid's query by the clicked column; clicking the same column
// again turns ascending into descending and back. The query's parameters
// keep their values. When the new statement fails, "Erro no filtro!" is
// shown, the old statement is reopened and the action aborts silently.
void OrdenaGridPorTitulo(TDBGrid* Grid, TColumn* Column);

}  // namespace vorta
