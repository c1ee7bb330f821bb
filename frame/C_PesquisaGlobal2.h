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
#include <utility>
#include <vector>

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

// The statement markers of the dialogs that search by a column and an
// operator are the lists' (kMarcaWhere, kMarcaOrderBy).

// Query's text becomes SELECT * FROM (<SQL>) followed by the two marker lines;
// the query is left closed.
void EscreveSqlPesquisa(TQuery* Query, const std::string& SQL);

// A search dialog with a column list, an operator list and the case of the
// comparison, over a statement with the two marker lines.
class TDialogoPesquisaColuna : public TDialogoPesquisa {
 public:
  TComboBox* ComboBox1{};
  TComboBox* ComboBox2{};
  TRadioButton* RadioMaiuscula{};
  TRadioButton* RadioMinuscula{};
  TRadioButton* RadioIdentico{};

  TPredicado Predicado(const std::string& Operador, const std::string& Valor) const {
    return vorta::Predicado(Operador, Valor);
  }

 protected:
  using TDialogoPesquisa::TDialogoPesquisa;

  // Panel1 with the column list, the operator list (Operadores, in the
  // dialog's order) and the search box.
  void CriaPainelColuna(const std::vector<std::string>& Operadores);
  // The case choices, upper case first and chosen.
  void CriaCaixas();
  // B_Localiza, disabled until something is typed.
  TSpeedButton* CriaB_Localiza(TNotifyEvent OnClick);

  // Shows or hides the search panel, with its button and its menu item; when
  // shown, the columns are the query's and the defaults (1-based) are chosen.
  // Says whether it is shown.
  bool PreparaPainel(pgStyle Style, TSpeedButton* Botao, TMenuItem* Item, int DefaultOperator,
                     int DefaultField);
  TCaixaPesquisa Caixa() const;
  // The condition for the chosen column, operator and case over the typed
  // text; the bound value, and the query left closed.
  std::string AplicaPesquisa();
};

class TF_PesquisaGlobal2 : public TDialogoPesquisaColuna {
 public:
  explicit TF_PesquisaGlobal2(TComponent* owner);
  // Forgets itself in F_PesquisaGlobal2, so the global never dangles.
  ~TF_PesquisaGlobal2() override;

  TSpeedButton* B_Pesquisa{};
  TDBGrid* DBGrid1{};
  TMenuItem* Pesquisar1{};
  TMenuItem* Localizar1{};

  // The statement's own parameters, bound by name; they keep their values
  // while the clerk searches.
  using Parametros = std::vector<std::pair<std::string, Variant>>;
  // Shows the rows of SQL; ResultField, DefaultOperator and DefaultField are
  // 1-based. The ResultField column of the chosen row, or Null on cancel.
  Variant Open(const std::string& SQL, int ResultField, pgStyle Style, int DefaultOperator,
               int DefaultField, const Parametros& Params = {});

  virtual void B_PesquisaClick(TObject* Sender);
  virtual void DBGrid1DblClick(TObject* Sender);
  virtual void DBGrid1TitleClick(TColumn* Column);
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

// F_PesquisaGlobal2->Open, on a dialog made for this one search when the
// library has none (freed afterwards, the global cleared). Pintura, when
// given, chooses the font of DBGrid1's cells for this search only.
Variant PesquisaGlobal2(const std::string& SQL, int ResultField, pgStyle Style, int DefaultOperator,
                        int DefaultField, TDBGridCellFontEvent Pintura = {});
// The same over a statement with parameters of its own.
Variant PesquisaGlobal2(const std::string& SQL, int ResultField, pgStyle Style, int DefaultOperator,
                        int DefaultField, const TF_PesquisaGlobal2::Parametros& Params,
                        TDBGridCellFontEvent Pintura = {});

}  // namespace vorta
