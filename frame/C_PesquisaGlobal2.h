#pragma once
// The second search dialog: it wraps the caller's SQL in a statement of its
// own with two marker lines, "/* Clausula WHERE */" and "/* Clausula ORDER
// BY */", and rewrites the lines after them when the clerk searches by a
// column and an operator or clicks a column title.
//
//   Variant codigo = F_PesquisaGlobal2->Open(
//       "select codigo, nome from t", 1, pgWordSearch, 1 /* Contendo */, 2 /* nome */);
//
// Also here, for the dialogs that search the same way: Predicado and the
// routines that rewrite the condition and the order of such a statement.
// The typed value always reaches the database as the bound parameter
// :VALOR_PESQUISA, never inside the statement's text.
#include <string>

#include "frame/C_PesquisaGlobal.h"

namespace vorta {

// The name of the parameter that carries the typed value.
inline constexpr const char* kParametroPesquisa = "VALOR_PESQUISA";

// A condition's operator and the value bound to it.
struct TPredicado {
  std::string Sql;    // "LIKE :VALOR_PESQUISA", "<= :VALOR_PESQUISA"
  std::string Valor;  // the pattern or the trimmed value
};

// "Contendo", "Iniciado" and "Finalizado" give LIKE with "%" around, after or
// before the trimmed value; any other operator ("=", "<", "<=", ">", ">=",
// "<>") is written as it is and compared with the value as text.
TPredicado Predicado(const std::string& Operador, const std::string& Valor);

// How the typed value meets the column: both upper-cased, both lower-cased,
// or exactly as typed against the bare column.
enum class TCaixaPesquisa { Maiusculas, Minusculas, Identico };

// Replaces the condition under the last "/* Clausula WHERE */" line (every
// line up to the last "/* Clausula ORDER BY */") by
// WHERE <column> <predicate> and binds the value, which it returns (a caller
// that edits the text further binds it again); the query is left closed.
// The column must be one of the query's own column names.
std::string AplicaCondicaoPesquisa(TQuery* Query, const std::string& Coluna, TCaixaPesquisa Caixa,
                                   const std::string& Operador, const std::string& Valor);

// Replaces everything from the last "/* Clausula ORDER BY */" line on by the
// marker and ORDER BY <column>, always ascending; the query is left closed.
void AplicaOrdemPesquisa(TQuery* Query, const std::string& Coluna);

// A column name that can stand between double quotes in a statement.
// Raises Exception otherwise.
std::string ColunaEntreAspas(const std::string& Coluna);

class TF_PesquisaGlobal2 : public TForm {
 public:
  explicit TF_PesquisaGlobal2(TComponent* owner);

  TQuery* Query{};
  TDataSource* DataSource1{};
  TToolBar* ToolBar1{};
  TSpeedButton* B_OK{};
  TSpeedButton* B_Cancela{};
  TSpeedButton* B_Tabela{};
  TPanel* Panel1{};
  TComboBox* ComboBox1{};
  TComboBox* ComboBox2{};
  TEdit* Word_Search{};
  TSpeedButton* B_Pesquisa{};
  TRadioButton* RadioMaiuscula{};
  TRadioButton* RadioMinuscula{};
  TRadioButton* RadioIdentico{};
  TDBGrid* DBGrid1{};
  TPopupMenu* PopupMenu1{};
  TMenuItem* Pesquisar1{};
  TMenuItem* OK1{};
  TMenuItem* Cancela1{};
  TPopupMenu* PopupMenu2{};
  TMenuItem* Localizar1{};

  // Shows the rows of SQL; ResultField, DefaultOperator and DefaultField are
  // 1-based. The ResultField column of the chosen row, or Null on cancel.
  Variant Open(const std::string& SQL, int ResultField, pgStyle Style, int DefaultOperator,
               int DefaultField);
  TPredicado Predicado(const std::string& Operador, const std::string& Valor) const {
    return vorta::Predicado(Operador, Valor);
  }

  virtual void B_OKClick(TObject* Sender);
  virtual void B_CancelaClick(TObject* Sender);
  virtual void B_PesquisaClick(TObject* Sender);
  virtual void DBGrid1DblClick(TObject* Sender);
  virtual void DBGrid1TitleClick(TColumn* Column);
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

}  // namespace vorta
