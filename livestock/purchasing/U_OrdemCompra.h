#pragma once
// The cattle purchase-order list: the orders of one production line laid out
// on a slaughter planner, one column per day of a 29-day window around a
// base date, each order on its slaughter day. It is the holder of the order
// row: the order detail (U_OrdemCompraDetalhe.h) edits MainTable's current
// row in place and saves it with this list's update statements, and reads
// the list's Q_Empresa, Q_Parametros, Q_Parametro_Compra and `form`.
//
// MainTable's parameters are the list's filters, set by name: EMPRESA,
// ID_LINHA_PRODUCAO (0 every line), SITUACAO1..6, the date switches
// ORDEM_COMPRA, ABATE, FECHAMENTO, EMISSAO (1 filters that date between
// DATA_INICIO and DATA_FIM), ASSESSOR, PROPRIETARIO with PROPRIETARIO_NOTA,
// ID_ORDEM_COMPRA_GADO and ID_ESPECIE_GADO (0 any). A screen that opens one
// order's detail through the list (the settlement) sets them, opens
// MainTable, sets `form` to "F" and clicks B_Altera.
//
// The source lives in U_OrdemCompra/, one file per concern: Construcao (the
// controls and datasets), Localizacao (showing, the filters, the planner),
// Registro (new, change, delete, a new order's defaults), Situacoes (the
// status buttons, their actions and the approval history), Verificacoes
// (the record checks and what the order's batches already went through),
// Dialogos (the forecast, reprogramming and search dialogs), Impressao (the
// order's printouts and e-mail).
#include <memory>
#include <string>

#include "frame/C_EntryGrid5.h"
#include "platform/core/DateTime.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Planner.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_OrdemCompra : public TF_EntryGrid5 {
 public:
  explicit TF_OrdemCompra(TComponent* owner);
  ~TF_OrdemCompra() override;

  // ---- the filter strip
  TPanel* Panel1{};
  TLabel* Label1{};  // "Linha Produção"
  TDBLookupComboBox* DBLookupComboBox1{};
  TLabel* Label2{};  // "Data Base"
  TcxDateEdit* cxDatePeriodo{};

  // ---- tool bar of the list
  TSpeedButton* b_enviar{};
  TSpeedButton* btnReprogramar{};
  TSpeedButton* btnFecharPrevisao{};

  // ---- the planner
  TDBPlanner* DBPlanner2{};
  TDBPeriodSource* DBPeriodSource1{};

  // ---- status buttons and the colour legend
  TPanel* Panel2{};
  TSpeedButton* SpeedButton1{};  // "&Fechar"
  TSpeedButton* SpeedButton2{};  // "&Cancelar"
  TSpeedButton* SpeedButton3{};  // "C&alcular"
  TSpeedButton* SpeedButton4{};  // "A&provar"
  TLabel* lblPendentes{};
  TLabel* lblFechadas{};
  TLabel* lblAprovadas{};
  TLabel* lblRecebidas{};
  TLabel* lblCalculadas{};
  TLabel* lblCanceladas{};

  // ---- printouts of the current order (U_OrdemCompra/Impressao.cpp)
  void B_PrintClick(TObject* Sender);
  // The order report, as a PDF, e-mailed to the rancher from the buyer's
  // address.
  void b_enviarClick(TObject* Sender);
  // The approval annex of the current order (a company that approves its
  // orders), replacing the earlier one; called when an order is closed.
  void gerarAnexoParaAprovacao();
  // The order document the rancher accepts in a future-market negotiation,
  // stored with the order.
  void gravaPDFOrdemCompra(double AIdOrdemCompraGado);

  // ---- datasets
  TQuery* Q_Empresa{};
  TDataSource* DS_Empresa{};
  TQuery* Q_Parametros{};
  TQuery* Q_Parametro_Compra{};
  TQuery* Q_Permissao{};

  // "O" shown as the order list, "F" opened by the settlement on one order.
  std::string form = "O";
  // Re-centre the planner on the base date after the next search.
  bool reposicionar_calendario = false;

  // Enables the status buttons and gives their hints (a button that undoes
  // says so) for the situation of Query's current order.
  void AtivaBotoes(TQuery* Query);
  // The current order read again once its detail closes, at its place in the
  // list; DiaLido is its slaughter day as the list had read it (Null for an
  // order the detail inserted). Releitura.cpp.
  void ReleOrdemAtual(const Variant& DiaLido);
  // ---- status actions (Situacoes.cpp): close, cancel, calculate and approve
  // the current order, or undo that step, through a hidden order detail;
  // the row then shows the new situation.
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void SpeedButton2Click(TObject* Sender);
  virtual void SpeedButton3Click(TObject* Sender);
  virtual void SpeedButton4Click(TObject* Sender);
  // Stores the closing of the current order once its package has closed it:
  // "FE" (an item priced above the table asks the buyer's justification
  // first), or "AP" at once where the company approves such orders
  // automatically. The row is written and left in edit.
  void fecharOrdemCompraGado();
  // The database user is among the company's approvers (Q_Permissao).
  bool PermissaoAprovacao();
  void ReposicionarCalendario();
  // One row of the approval history: "AP" approved, "CA" approval undone.
  void InsereLog(const std::string& tipo, double ordem_compra);
  // Approval is in use for the company and the database user may approve.
  bool DireitoAprovacao();
  // Of the current order: a carcass of one of its batches is released for
  // entry; one of its batches has its slaughter schedule closed.
  bool VerificaExisteAbate();
  bool VerificaExisteEscalaAbate();

  // ---- record checks (Verificacoes.cpp)
  // Every post of an order passes MainTableBeforePost: a refusal shows its
  // message, focuses the detail's edit when the detail is showing, and
  // aborts the post (the row stays in edit). Deleting an order removes its
  // modification requests first.
  virtual void MainTableBeforePost(TDataSet& DataSet);
  virtual void MainTableBeforeDelete(TDataSet& DataSet);
  // The stored order may still change (an order under modification always
  // may); refusals are told in a box.
  bool VerificaSituacao(bool validar_recebimento);
  // Aborts, with the sum, unless the order's payment forms reach 100 %.
  void validaFormaPagamento(const Variant& id_ordem_compra);
  // False, told, when a transport planning of the order is finished.
  bool ValidaPlanejamentos();
  // A slaughter for another owner needs the rancher's warehouse of goods
  // held for others.
  bool validarOCTerceiro();
  // False, told, when automatic approval within tolerance is set without
  // the company approving its orders.
  bool validarParametrizacaoAprovacaoPrecoAcimaTabela();
  // The order's receptions still name the old rancher and property; it has
  // incoming notes; it has no settlement. Each answers false when it cannot
  // tell.
  bool ValidaNecessidadeAtualizaRecebimento();
  bool ValidaNecessidadeAtualizaNotaFiscal();
  bool ValidaSeExistenciaAcerto();
  // False, told, when the property is not the rancher's.
  bool ValidaPropriedade(const Variant& id_propriedade, const Variant& id_proprietario);
  TQuery* Q_VerificaSituacao{};
  TQuery* QPrecoOriginacao{};

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void MainTableAfterOpen(TDataSet& DataSet) override;
  void B_LocalizaClick(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  // New, change and delete: the detail on MainTable, by the clicked control.
  void B_NovoClick(TObject* Sender);
  void DBLookupComboBox1CloseUp(TObject* Sender);
  void DBPeriodSource1FieldsToItem(TObject* Sender, const TPlannerFields& Fields,
                                   TPlannerItem& Item);
  void DBPlanner2ItemDblClick(TObject* Sender, TPlannerItem& Item);
  void DBPlanner2ItemMove(TObject* Sender, TPlannerItem& Item, TDateTime FromBegin, int FromPos,
                          TDateTime ToBegin, int ToPos);
  virtual void MainTableBeforeOpen(TDataSet& DataSet);
  virtual void MainTableAfterInsert(TDataSet& DataSet);
  virtual void MainTableAfterScroll(TDataSet& DataSet);
  // The slaughter forecast and reprogramming dialogs for the current order;
  // the list locates again afterwards, also when they fail.
  void btnReprogramarClick(TObject* Sender);
  void btnFecharPrevisaoClick(TObject* Sender);
  // Shows the order search window (it lives as long as the list).
  void B_Pesquisa_PrincipalClick(TObject* Sender);
  // The forecast button shows while the company closes its forecasts.
  void Q_Parametro_CompraAfterOpen(TDataSet& DataSet);

 private:
  struct Impressao;
  struct LiberaImpressao {
    void operator()(Impressao* i) const;
  };
  std::unique_ptr<Impressao, LiberaImpressao> impressao_;
  Impressao& Impressoes();
  void AbreRelatorio(const Variant& ordem);
  void MontaDatasets();
  void MontaTela();
  // The company and line of Q_Empresa's current row.
  Variant EmpresaSelecionada() const;
  Variant LinhaSelecionada() const;
  void AbreParametros();
  // The planner's month and window of days around the base date.
  void JanelaDoPlanejador();
};

extern TF_OrdemCompra* F_OrdemCompra;

// A slaughter destination that requires the signature conference may be
// given to a new order, or newly to an order, only while none of the
// order's receptions lacks accepted documentation; false after the warning.
bool ValidaConferenciaAssinaturaProcedencia(TDataSet& DataSet);

}  // namespace vorta
