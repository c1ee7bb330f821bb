#pragma once
// The fifth search dialog: the second dialog's column-and-operator search
// with an optional order column, a search that picks the row at once when
// only one row is left, and a ROWID column kept out of sight.
//
//   Variant codigo = F_PesquisaGlobal5->Open("select codigo, nome from t", 1, "",
//                                            pgWordSearch, 3 /* Contendo */, 2 /* nome */);
#include <string>
#include <utility>
#include <vector>

#include "frame/C_PesquisaGlobal2.h"

namespace vorta {

class TF_PesquisaGlobal5 : public TDialogoPesquisaColuna {
 public:
  explicit TF_PesquisaGlobal5(TComponent* owner);
  // Forgets itself in F_PesquisaGlobal5, so the global never dangles.
  ~TF_PesquisaGlobal5() override;

  TSpeedButton* B_Localiza{};
  TDBGrid* DBGrid1{};
  TMenuItem* Localizar1{};
  TMenuItem* Localizar2{};

  // Shows the rows of SQL, ordered by OrderField when it is not empty;
  // ResultField, DefaultOperator and DefaultField are 1-based. The
  // ResultField column of the chosen row, or Null on cancel.
  Variant Open(const std::string& SQL, int ResultField, const std::string& OrderField,
               pgStyle Style, int DefaultOperator, int DefaultField);
  // The same over a statement with parameters of its own: Params are bound
  // by name every time the search opens its rows.
  Variant Open(const std::string& SQL, int ResultField, const std::string& OrderField,
               pgStyle Style, int DefaultOperator, int DefaultField,
               const std::vector<std::pair<std::string, Variant>>& Params);

  void FormShow(TObject* Sender) override;
  virtual void B_LocalizaClick(TObject* Sender);
  virtual void Word_SearchChange(TObject* Sender);
  virtual void DBGrid1DblClick(TObject* Sender);
  virtual void DBGrid1TitleClick(TColumn* Column);
  // Callers may swap this handler for one search and put it back.
  virtual void QueryAfterOpen(TDataSet& DataSet);
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;

}  // namespace vorta
