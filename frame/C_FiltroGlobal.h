#pragma once
// The filter dialog of the first-generation list screens: the clerk writes a
// criterion with operator buttons (or by hand) and picks an ordering; the
// dialog wraps the list's initial SQL as a sub-select with that criterion as
// its WHERE clause and tests the result before handing it back.
//
// The criterion is the clerk's own text, so it never reaches the SQL as
// written: it is read with a small grammar (fields of the list, comparison,
// LIKE, BETWEEN, IN, IS NULL, NOT, AND, OR, parentheses and literals) and
// every literal becomes a bound parameter. Anything else is refused with the
// dialog's filter error. The memo keeps the clerk's text as typed.
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/db/FieldType.h"
#include "platform/ui/Forms.h"

namespace vorta {

class TCheckBox;
class TListBox;
class TMemo;
class TPageControl;
class TPanel;
class TQuery;
class TSpeedButton;
class TTabSheet;
class TToolBar;
class TLabel;
class TGroupBox;

// One parameter the list must bind after taking the filtered SQL: its value,
// name and data type code.
struct TParameterValue {
  Variant Value;
  std::string Name;
  int DataType = ftUnknown;
};

// A criterion read by the grammar: the SQL condition with parameters in
// place of the literals, and the values of those parameters.
struct TCriterioCompilado {
  std::string Condicao;
  std::vector<TParameterValue> Parametros;
};

// Reads a criterion. `campos` are the field names it may use (a bare name is
// compared in upper case, a quoted one exactly); parameters are named
// `prefixo` + 1, 2 ... Raises Exception with the reason when the text is not
// a criterion.
TCriterioCompilado CompilaCriterioFiltro(const std::string& criterio,
                                         const std::vector<std::string>& campos,
                                         const std::string& prefixo);

// The filter dialogs of both generations: captioned "Filtro", with OK and
// Cancela on the white tool bar at the top.
class TDialogoFiltro : public TForm {
 public:
  TPanel* Panel_ToolBar{};
  TToolBar* ToolBar1{};
  TSpeedButton* B_OK{};
  TSpeedButton* B_Cancela{};

  virtual void B_OKClick(TObject* Sender) = 0;
  virtual void B_CancelaClick(TObject* Sender) = 0;

 protected:
  explicit TDialogoFiltro(TComponent* owner);
};

class TF_FiltroGlobal : public TDialogoFiltro {
 public:
  explicit TF_FiltroGlobal(TComponent* owner);

  TPageControl* PageControl1{};
  TTabSheet* TabSheet1{};  // "Critério de Seleção"
  TTabSheet* TabSheet2{};  // "Classificação"
  TLabel* Label1{};
  TListBox* ListFieldWhere{};
  TLabel* Label2{};
  TMemo* MemoWhere{};
  TSpeedButton* SpeedButton1{};  // "&Limpar"
  TSpeedButton* SpeedButton2{};  // "&Restaurar"
  TGroupBox* GroupBox1{};        // "Operadores"
  TSpeedButton* B_Igual{};
  TSpeedButton* B_Diferente{};
  TSpeedButton* B_Menor{};
  TSpeedButton* B_Maior{};
  TSpeedButton* B_MenorIgual{};
  TSpeedButton* B_MaiorIgual{};
  TSpeedButton* B_Iniciado{};
  TSpeedButton* B_Contendo{};
  TSpeedButton* B_Finalizado{};
  TSpeedButton* B_Periodo{};
  TSpeedButton* B_E{};
  TSpeedButton* B_OU{};
  TSpeedButton* B_AbreParenteses{};
  TSpeedButton* B_FechaParenteses{};
  TLabel* Label3{};
  TListBox* ListFieldOrder{};
  TLabel* Label4{};
  TListBox* ListFieldOrderSelect{};
  TSpeedButton* B_adiciona{};
  TSpeedButton* B_Remove{};
  TCheckBox* ckDesc{};
  TQuery* Query1{};

  TQuery* MTable{};
  std::string StrWhere;
  std::string SQL_MAINTABLE;
  std::string CONDICAO_EXTRA;
  std::string ResultCommand;
  int ParametersCount = 0;
  // The parameters of MTable kept at the start, followed by those of the
  // criterion once OK has built the SQL.
  std::vector<TParameterValue> ParametersValues;

  // Returns the SQL to use: the built one on OK (or at once with `Oculto`),
  // the query's current text on cancel.
  std::string Filtro(TQuery*& MainTable, bool Oculto);

  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void SpeedButton2Click(TObject* Sender);
  virtual void B_adicionaClick(TObject* Sender);
  virtual void B_RemoveClick(TObject* Sender);

 private:
  void Comparacao(const std::string& caption, const std::string& op);
  void Like(const std::string& caption, const std::string& before, const std::string& after);
  void Periodo();
  void Acrescenta(const std::string& piece);
  std::string CampoSelecionado() const;
  std::string FormataValor(const std::string& campo, const std::string& valor) const;
  std::string TextoOrdenacao() const;
  std::vector<std::string> Campos() const;
  void MostraErro(const std::string& message);
};

extern TF_FiltroGlobal* F_FiltroGlobal;

// A field name in double quotes, inner double quotes doubled.
std::string CampoEntreAspas(const std::string& name);

}  // namespace vorta
