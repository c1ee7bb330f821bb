#pragma once
// The road freight documents (CTRC) of a company and period: the clerk
// creates and changes them through the entry form, deletes, cancels and
// returns them to pending, and, where the company issues CT-e, releases them
// for emission or back for alteration. A caller that narrows the list to one
// romaneio sets `editar_frete` and appends its WHERE to the outer select.
#include <memory>
#include <string>
#include <vector>

#include "frame/C_EntryGrid2.h"
#include "platform/core/DateTime.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TRDprint;

class TF_Fretes_CTRC : public TF_EntryGrid2 {
 public:
  explicit TF_Fretes_CTRC(TComponent* owner);
  ~TF_Fretes_CTRC() override;

  // ---- filter ----
  TPanel* Panel_Filtro{};
  TDBLookupComboBox* DBLookupComboBox1{};  // the company
  TcxDateEdit* RuzaviDateTimeEdit1{};
  TcxDateEdit* RuzaviDateTimeEdit2{};
  TCheckBox* cbPendentes{};
  TCheckBox* cbImpressos{};
  TCheckBox* cbCancelados{};

  // ---- actions on the selection ----
  TSpeedButton* b_visualiza{};
  TSpeedButton* b_cancelar{};
  TSpeedButton* b_liberar{};
  TSpeedButton* b_liberar_emissao{};
  TSpeedButton* b_manifesto{};
  TSpeedButton* b_imprime_manifesto{};

  // ---- the list ----
  TcxGrid* cxGrid1{};
  TcxGridDBTableView* cxGrid1DBTableView1{};

  // ---- datasets ----
  TQuery* Q_Fretes{};
  TUpdateSQL* upd_Fretes{};
  TDataSource* DS_Fretes{};
  TQuery* Q_Empresa{};
  TDataSource* DS_Empresa{};
  TQuery* Q_Parametros{};
  TQuery* Q_LiberaCTRC{};
  // One rural property with its town, state and documents.
  TQuery* Q_PropriedadeRural{};
  // The title conditions of the focused document, kept open for GeraNotaFrete.
  TQuery* Q_Verifica_Coligada{};
  TQuery* Q_Terceiros{};
  // The built-in freight document layout.
  TRDprint* RDprint1{};

  // Set by a caller before showing: its company and period stay.
  bool editar_frete = false;
  // The running print action prints rather than previews.
  bool Imprimir = false;
  // Title data of the last title dialog.
  std::string objeto_custo, observacao, empenho_pagar;
  TDateTime vencimento_pagar;
  std::string objeto_custo_receber, especie_cobranca_receber, observacao_receber, empenho_receber;
  TDateTime vencimento_receber;

  // The company chosen in the list (0 when none).
  double Empresa() const;
  // Whether the chosen company issues CT-e (a parameter row with UTILIZA_CTE 1).
  bool UtilizaCTe() const;
  // Reopens the list from the filter controls.
  void FiltrarTipo();
  // The selected rows' record numbers, in list order.
  std::vector<int> Selecionados() const;

  // Title conditions of the focused document (after PreparaTitulos opened them).
  bool Coligada() const;
  bool Terceiros() const;
  bool TitulosConfigurados() const;
  // Asks the title data of the focused document when it generates titles.
  // False when the clerk gave up or left out what the titles need. Sets
  // `pediu` when the dialog was shown.
  bool PreparaTitulos(bool* pediu = nullptr);
  // Generates the notes and titles of every selected document and, when
  // printing, marks each printed. False when stopped before the end.
  bool GeraNotaFrete(bool Imprimindo);
  // The same for these documents only.
  bool GeraNotaFrete(bool Imprimindo, const std::vector<Variant>& Documentos);
  // Opens Q_PropriedadeRural on the property; false when it is not found.
  bool AbrePropriedade(const Variant& Propriedade);
  // The print and preview of the selection on the configured or built-in layout.
  void ImprimeFretes();

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  void B_PrintClick(TObject* Sender) override;
  virtual void B_NovoClick(TObject* Sender);
  virtual void b_visualizaClick(TObject* Sender);
  virtual void b_cancelarClick(TObject* Sender);
  virtual void b_liberarClick(TObject* Sender);
  virtual void b_liberar_emissaoClick(TObject* Sender);
  virtual void b_manifestoClick(TObject* Sender);
  virtual void b_imprime_manifestoClick(TObject* Sender);

  void Q_FretesAfterOpen(TDataSet& DataSet);
  void Q_FretesAfterInsert(TDataSet& DataSet);
  void Q_FretesAfterScroll(TDataSet& DataSet);
  void Q_FretesBeforePost(TDataSet& DataSet);
  void ExcluirFretes();

 private:
  std::unique_ptr<TRDprint> rdprint_;
  void ImprimeFrete(TRDprint& rd);
  void ReabreParametros();
  // Runs a block of the freight package for one document (:id_frete_ctrc).
  void ExecutaBloco(const char* sql, const Variant& id);
  // Opens the entry form for one action and frees it afterwards.
  template <class Acao>
  void ComDetalhe(Acao acao);
  Variant IdDaLinha(int recNo) const;
};

extern TF_Fretes_CTRC* F_Fretes_CTRC;

}  // namespace vorta
