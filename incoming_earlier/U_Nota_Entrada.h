#pragma once
// The earlier incoming-note list: every note the clerk may see, filtered by
// company, entry dates and situation and drawn in its situation's colour.
// It owns the note record Q_Nota_Entrada: the detail screen edits its
// current row, and the header rules run when the record is posted. Only one
// incoming-note list is live in a plant: this one refuses to open when the
// unified screens are switched on.
//
// The source lives in U_Nota_Entrada/, one file per concern.
#include <memory>
#include <string>

#include "frame/C_EntryGrid2.h"
#include "incoming/RegrasCabecalhoNotaEntrada.h"
#include "layouts/entradas/NotaEntradaLayout.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// The incoming-note forms printed for the list read its current row (the
// client and carrier its print dialog chose, the property) and show the
// number a first print gives the note on that row.
class TF_Nota_Entrada : public TF_EntryGrid2, public TOrigemNotaEntrada {
 public:
  explicit TF_Nota_Entrada(TComponent* owner);
  ~TF_Nota_Entrada() override;

  // ---- tool bar and menu (the list base's, plus these) ----
  TSpeedButton* BtneDoc{};
  TSpeedButton* btnImportaXML{};
  // Prints the current note on the form CONFIG_VORTA.imprime_nota_entrada
  // names, after the print dialog.
  TSpeedButton* b_imprime_nota{};
  TMenuItem* ExecutaConsulta1{};  // "Executa Consulta" (F9)
  TMenuItem* eDoc1{};
  TMenuItem* ImportaXML1{};
  TMenuItem* ImprimeNota1{};
  // "Rela&tório": the current note reported between its company and a
  // destination company the clerk chooses.
  TSpeedButton* BtnImprime1{};
  TMenuItem* RelatorioNota1{};  // "Relatório Nota"
  // "&Recibo": the materials receipt of the current note, once the clerk who
  // receives the goods confirms with the password.
  TSpeedButton* b_recibo{};
  TMenuItem* ReciboMateriais1{};  // "Recibo Materiais"
  TPrintDialog* PrintDialog1{};
  // The printer component the note forms print through; its Tag is 1 once
  // its set-up was shown, which the forms show once while the list lives.
  TRDprint* RDprint{};

  // ---- filter panel ----
  TPanel* PanelFiltro{};
  TDBLookupComboBox* Combo_Empresa{};
  TCheckBox* CheckBox6{};  // "Entrada": the date range applies
  TcxDateEdit* DataInicialEd{};
  TcxDateEdit* DataFinalEd{};
  TCheckBox* CkbAbertas{};
  TCheckBox* CkbAdvertencia{};
  TCheckBox* CkbDivergentes{};
  TCheckBox* CkbCanceladas{};
  TCheckBox* CkbDenegadas{};
  TCheckBox* CkbFechadas{};
  TSpeedButton* b_executa{};
  TDBGrid* DBGrid1{};

  // ---- datasets ----
  TQuery* Q_Nota_Entrada{};
  TUpdateSQL* Upd_Nota_Entrada{};
  TDataSource* DS_Nota_Entrada{};
  TQuery* Q_Empresa{};
  TDataSource* DS_Empresa{};
  TQuery* Q_ConfigVorta{};
  TQuery* Q_NotaEntradaParametro{};
  TQuery* qryFluxoEntrada{};
  TStoredProc* SP_DESCRICAO_SITUACAO_TELAS{};
  TQuery* Q_BuscaNFOrigem{};

  // ---- state the detail and item screens read ----
  bool vAtivaCadNotaEntrada = false;
  // Never set: the XML import refreshes this list's companies only when it
  // is, which keeps the company the clerk chose.
  bool telaChamadaNotaEntrada = false;
  std::string vCalculoFaturamento;
  std::string vFluxoEntrada;
  bool v_AprovacaoTituloPagar = false;
  int utiliza_nfe = 0;
  int tipo_ambiente = 0;
  int tipo_emissor = 0;
  // The rural property the note layouts read beside the current note.
  double id_propriedade = 0;

  double ClienteAtual() const override;
  double TransportadoraAtual() const override;
  double PropriedadeImpressao() const override { return id_propriedade; }
  void NumeroDaNota(double Numero) override;
  void NumeroGravado() override;
  void NumeroDescartado() override;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;

  virtual void B_NovoClick(TObject* Sender);
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  virtual void b_executaClick(TObject* Sender);
  virtual void Combo_EmpresaCloseUp(TObject* Sender);
  virtual void CheckBox6Click(TObject* Sender);
  virtual void BtneDocClick(TObject* Sender);
  virtual void btnImportaXMLClick(TObject* Sender);
  virtual void b_imprime_notaClick(TObject* Sender);
  virtual void BtnImprime1Click(TObject* Sender);
  virtual void b_reciboClick(TObject* Sender);

  // ---- the note record ----
  virtual void Q_Nota_EntradaBeforeOpen(TDataSet& DataSet);
  virtual void Q_Nota_EntradaAfterOpen(TDataSet& DataSet);
  virtual void Q_Nota_EntradaAfterInsert(TDataSet& DataSet);
  virtual void Q_Nota_EntradaBeforePost(TDataSet& DataSet);
  virtual void Q_Nota_EntradaAfterPost(TDataSet& DataSet);
  virtual void Q_Nota_EntradaBeforeDelete(TDataSet& DataSet);
  // The first note of the complement chain that leads to `nota`.
  TRetornoNFOrigem BuscaNFOrigem(const TRetornoNFOrigem& nota);

  // The company chosen in the filter, 0 for "<Todas>".
  double EmpresaSelecionada() const;
  // The font colour a row of the situation is drawn with; the grid's own
  // for situations without a box.
  bool CorSituacao(const std::string& situacao, TColor& cor) const;

  // ---- the popup's search item ----
  virtual void ExecutaConsulta1Click(TObject* Sender);

 private:
  void CriaDatasets();
  void CriaFiltro();
  bool ExigeChaveAcesso();
  bool fechaAoMostrar_ = false;
  std::unique_ptr<TRDprint> impressora_;
};

extern TF_Nota_Entrada* F_Nota_Entrada;

}  // namespace vorta
