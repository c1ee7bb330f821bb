#pragma once
// The filter dialog of the second-generation list screens: the clerk fills
// rows of criteria (connector, field, operator, values) and the dialog
// replaces the part of the list's query after "/* Clausula WHERE */",
// keeping the ordering after "/* Clausula ORDER BY */".
//
// Fields, connectors and operators come only from the dialog's lists; every
// typed value is a bound parameter (one per item for "DENTRO"), never text
// of the statement.
#include <string>
#include <vector>

#include "frame/C_FiltroGlobal.h"
#include "platform/core/Variant.h"
#include "platform/ui/Forms.h"

namespace vorta {

class TDataSet;
class TDataSource;
class TDBComboBox;
class TDBCtrlGrid;
class TDBEdit;
class TDBNavigator;
class TLabel;
class TQuery;
class TUpdateSQL;

// The empty criteria table over DUAL, kept in the local cache only.
extern const char* const kSQLCriterioFiltro;
// Gives a criteria query its SQL and column sizes, and its update object
// Upd_Criterio (owned by Owner) that keeps the criteria in the local cache.
TUpdateSQL* PreparaCriterioFiltro(TComponent* Owner, TQuery* query);

class TF_FiltroGlobal2 : public TDialogoFiltro {
 public:
  explicit TF_FiltroGlobal2(TComponent* owner);

  TLabel* Label1{};  // "Critério de Seleção"
  TLabel* Label2{};  // "Campo"
  TLabel* Label3{};  // "Operador"
  TLabel* Label4{};  // "Valor"
  TDBNavigator* DBNavigator1{};
  TDBCtrlGrid* DBCtrlGrid1{};
  TDBComboBox* DBComboBox3{};  // CONECTOR
  TDBComboBox* DBComboBox1{};  // CAMPO
  TDBComboBox* DBComboBox2{};  // OPERADOR
  TDBEdit* DBEdit1{};          // VALOR1
  TDBEdit* DBEdit2{};          // VALOR2
  TQuery* Q_Criterio{};
  TUpdateSQL* Upd_Criterio{};
  TDataSource* DS_Criterio{};
  TQuery* QryTeste{};

  std::vector<Variant> ParametersValues;
  std::string CampoDefault;
  bool OK = false;

  // Shows the dialog; on OK rewrites and reopens the query (OK tells whether).
  void Filtro(TQuery*& MTable);

  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
  virtual void Q_CriterioNewRecord(TDataSet& DataSet);
  virtual void DBComboBox2Change(TObject* Sender);
  virtual void DBEdit1Enter(TObject* Sender);
  virtual void DBEdit2Enter(TObject* Sender);

 private:
  void Aplica(TQuery* MTable);
  std::vector<std::string> nomesParametros_;
};

extern TF_FiltroGlobal2* F_FiltroGlobal2;

}  // namespace vorta
