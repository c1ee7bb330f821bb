#pragma once
// Price releases: one product sold to one client, through one representative,
// on one price table and condition, at a price other than the table's. The
// list holds the releases of one company and makes every check when a release
// is saved; the dialog (U_LiberacaoPrecoDetalhe.h) enters one release. The
// order screen creates the list hidden and drives its dialog for an item.
#include <optional>
#include <string>

#include "frame/C_EntryGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_LiberacaoPrecoDetalhe;

// The table price of a product for a condition and, on tables that vary by
// the unit sold, for the quantity that selects the band.
struct TPrecoTabelaLiberacao {
  double Preco = 0;
  double Custo = 0;
  Variant VendaLiberada;
};
// Nothing when the table has no price for the product.
std::optional<TPrecoTabelaLiberacao> PrecoTabelaLiberacao(double Tabela, double Produto,
                                                          double Condicao, double Quantidade);

// The conditions of the client's situation that the table accepts: "CA"
// tables through their conditions, "CO" tables through their items, "UN"
// tables all. Columns SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO,
// DESCRICAO; params :CODIGO_CLIENTE and :SEQUENCIAL_TABELA_PRECO.
extern const char* const kCondicoesPermitidas;
bool CondicaoPermitida(double Cliente, double Tabela, double Condicao);

// Whether the session user may release prices outside his ranges.
bool PermitePrecoForaFaixa();

// How a release below the table price stands against the user's ranges.
enum class TFaixaLiberacao { Dentro, ForaComPermissao, Recusada };
// Percentage and amount below the table, each rounded to cents, are compared
// with the ranges in order of their minimum; the first that holds accepts.
// Outside them, the last range's kind words the refusal unless the user may
// release outside his ranges. Shows the refusal; sets nothing.
TFaixaLiberacao VerificaFaixaLiberacao(double PrecoAnterior, double PrecoLiberado);

class TF_LiberacaoPreco : public TF_EntryGrid5 {
 public:
  explicit TF_LiberacaoPreco(TComponent* owner);
  ~TF_LiberacaoPreco() override;

  TPanel* Panel_Empresa{};
  TDBLookupComboBox* DBLookupComboBox1{};
  TSpeedButton* B_Planilha{};  // "Planilha de Liberação"
  TDBGrid* DBGrid1{};
  TQuery* Q_Empresa{};
  TDataSource* DS_Empresa{};
  TQuery* Q_Parametros{};
  TQuery* Q_PermissaoUsuario{};
  TQuery* Q_UltimaLiberacao{};

  double Empresa() const;
  // VORTA_VEN.PARAMETROS.TABELA_PRECO_DESCENTRALIZADA of the chosen company.
  bool TabelaPrecoDescentralizada() const;
  void ReabreParametros();

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  void B_LocalizaClick(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  // New, change and delete, told apart by the sender.
  virtual void B_NovoClick(TObject* Sender);
  virtual void B_PlanilhaClick(TObject* Sender);
  void DBLookupComboBox1CloseUp(TObject* Sender);

  void MainTableAfterInsert(TDataSet& DataSet);
  void MainTableBeforePost(TDataSet& DataSet);
};

extern TF_LiberacaoPreco* F_LiberacaoPreco;

}  // namespace vorta
