#pragma once
// "Detalhe do Acerto": the screen on which a clerk builds one settlement
// with a cattle seller: the seller and farm, the slaughtered lots it pays,
// the resulting values, its notes, payment forms, advances, occurrences
// and returns. It edits the current row of the settlement detail's Q_Acerto
// (U_FaturamentoDetalhe.h), which owns it and opens it through the detail
// protocol; the tabs post and apply that row themselves and put it back
// into edit.
//
// The source is a folder by concern: Construcao (layout, datasets, show,
// the header, closing), Lotes (adding and removing lots and the values they
// give), Pagamentos (the payment forms of the selected note), Ocorrencias,
// Adiantamentos, Devolucoes, Notas (the settlement's notes and the
// producer's notes) and Guardas (the closed-settlement guard, the funds,
// TFSA, the early-slaughter incentive).
#include <string>

#include "frame/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TCF_ItemFaturamentoDetalhe : public TF_DetailGrid5 {
 public:
  using TF_DetailGrid5::TF_DetailGrid5;
};

class TF_ItemFaturamentoDetalhe : public TCF_ItemFaturamentoDetalhe {
 public:
  explicit TF_ItemFaturamentoDetalhe(TComponent* owner);
  ~TF_ItemFaturamentoDetalhe() override;

  // ---- header ----
  TPanel* Panel1{};
  TDBEdit* DBEditData{};
  TDBEdit* DBEdit1{};  // seller code
  TSpeedButton* SpeedButton12{};
  TDBEdit* DBText8{};
  TDBEdit* DBEdit2{};  // farm
  TSpeedButton* SpeedButton9{};
  TDBEdit* DBText9{};

  // ---- totals ----
  TPanel* Panel10{};
  TDBEdit *txtValorNegociado{}, *txtIcmOrigem{}, *txtBonusQualidade{}, *txtBonusFidelidade{},
      *txtIncentivoPrecoce{}, *txtCustoTotal{}, *txtFunrural{}, *txtAliquotaFunrural{},
      *txtFundeIndra{}, *txtAliqFundeindra{}, *txtFundesa{}, *txtTotalLiquido{}, *txtAdiantamento{},
      *txtTotalPagar{};
  TSpeedButton* B_CalcularTFSA{};
  TSpeedButton* btnFundepec{};
  TLabel* Label4{};  // the seller's funrural rate, hidden

  // ---- notes of a seller that issues his own ----
  TPanel* Panel5{};
  TGroupBox* GroupBox4{};
  TEdit *Edit1{}, *Edit2{}, *Edit3{}, *Edit4{}, *Edit5{}, *Edit6{};
  TNumEdit* NumEdit1{};
  TNumEdit* NumEdit2{};
  TCheckBox* CheckBox2{};  // "Complemento"
  TDBGrid* cxGrid1{};      // the settlement's notes
  TSpeedButton* SpeedButton17{};
  TSpeedButton* SpeedButton19{};

  // ---- tabs ----
  TPageControl* PageControl1{};
  TTabSheet *TabSheet1{}, *TabSheet2{}, *TabSheet3{}, *TabSheet4{};
  TPanel* pnlDesabilitaFinanceiro{};
  TDBGrid* DBGrid2{};  // payment forms
  TSpeedButton *SpeedButton1{}, *SpeedButton5{}, *SpeedButton2{};
  TDBGrid* DBGrid3{};  // advances of the note
  TSpeedButton *SpeedButton3{}, *SpeedButton8{};
  TDBGrid* DBGrid4{};  // occurrences
  TSpeedButton *SpeedButton7{}, *SpeedButton10{}, *SpeedButton11{};
  TDBGrid* DBGrid5{};  // returns
  TSpeedButton *SpeedButton13{}, *SpeedButton14{}, *SpeedButton15{};
  TPanel* pnlDevolucaoFinanceira{};
  TDBLookupComboBox* cmbDevolucaoFinanceiraDefault{};
  TGroupBox* GroupBox5{};  // "Demonstrativo de ICMS"

  TPageControl* PageControl2{};
  TTabSheet* TabSheet6{};  // "Documentos Referenciados"
  TTabSheet* TabSheet5{};  // "Lotes Abatidos"
  TcxGrid* cxGrid2{};      // producer's notes, with their sums in the footer
  TcxGridDBTableView* cxGrid2DBTableView1{};
  TSpeedButton *SpeedButton18{}, *SpeedButton20{};
  TDBGrid* DBGrid1{};  // lots
  TSpeedButton *SpeedButton4{}, *SpeedButton6{};
  TMenuItem *Adiciona2{}, *Exclui2{};
  TMenuItem* Atalhos1{};

  // ---- datasets ----
  TQuery *Q_LotesAbatidos{}, *Q_TipoEntidade{}, *Q_Entidade{}, *Q_ContaEntidade{},
      *Q_ContaPropriedade{}, *Q_ContaLotes{}, *Q_ContaLotesAbatidos{}, *Q_Estado{}, *Q_Empresa{},
      *Q_CalculaAcerto{}, *Q_CalculaSubTotal{}, *Q_ForaDoEstado{}, *Q_Quantidade_Itens{},
      *Q_Bonus{}, *Q_Adiantamentos{}, *Q_TempAdiantamentoNotaEntrada{}, *Q_FormaPagamento{},
      *Q_ValorTotal{}, *Q_PagamentosOC{}, *Q_AdiantamentosNotaEntrada{}, *Q_OcorrenciaAcerto{},
      *Q_Devolucao{}, *Q_DevolucaoFinanceiraDefault{}, *Q_AcertoNotaFiscal{},
      *Q_NotaFiscalProdutor{}, *Q_NotaEntrada{}, *Q_VerificaAdiantamento{},
      *Q_ValidaExistenciaFormaPagamento{};
  TDataSource *DS_LotesAbatidos{}, *DS_FormaPagamento{}, *DsAdiantamentosNotaEntrada{},
      *DsOcorrenciaAcerto{}, *DsDevolucao{}, *DS_DevolucaoFinanceiraDefault{},
      *DS_AcertoNotaFiscal{}, *DsNotaFiscalProdutor{};

  // ---- working values ----
  std::string situacao_pagamento;
  double titulo_pagar = 0, despesas_acessorias = 0, subtotal = 0, desconto = 0, adiantamento = 0,
         subtotal_nota = 0, total_liquido = 0, valor_bruto = 0, aliquota_funrural = 0,
         deduz_adiantamento = 0, bonus_fidelidade = 0, bonus_qualidade = 0,
         perc_bonus_fidelidade = 0, perc_bonus_qualidade = 0, vValorDevolucao = 0;
  bool gravouJustificativa = false;
  // The freight ICMS of origin the last calculation found.
  double icms_origem_frete = 0;

  // ---- the screen ----
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  virtual void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
  void ConsultaRegistro(TQuery* Query) override;
  void B_SairClick(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  virtual void Atalhos1Click(TObject* Sender);
  virtual void DBEdit1Exit(TObject* Sender);
  virtual void DBEdit2Exit(TObject* Sender);
  virtual void SpeedButton12Click(TObject* Sender);
  virtual void SpeedButton9Click(TObject* Sender);

  void AtivaQuery();
  void habilitaTxtTotais();
  void HabilitaNotaPessoaJuridica(bool Habilita);
  void HabilitaNotaComplemento(bool Habilita);
  // The seller's typed note into the settlement record before it is posted.
  void CopiaNotaPessoaJuridica();

  // ---- lots and values ----
  virtual void SpeedButton4Click(TObject* Sender);
  virtual void SpeedButton6Click(TObject* Sender);
  // The lot's situation, the seller and the farm's state the calculation
  // reads, opened for the lot.
  void AbreCalculoLote(double Lote);
  // The calculation of the lot NumeroLote into the working values.
  void CalculaAcerto();
  // The discount rate of the settlement being calculated.
  double TaxaDescontoAcerto();

  // ---- payment forms ----
  virtual void SpeedButton1Click(TObject* Sender);
  void AbreFormaPagamento();
  void AjustaColunasPagamento();
  bool FormaPagamentoDivergente();

  // ---- occurrences ----
  virtual void SpeedButton7Click(TObject* Sender);
  virtual void SpeedButton10Click(TObject* Sender);
  void AbreOcorrencias();
  // The occurrence catalogue searched from the code column of a row being
  // edited.
  void PesquisaOcorrencia();

  // ---- advances ----
  virtual void SpeedButton3Click(TObject* Sender);
  // A firm's chosen advances onto its note, in the confirmation's
  // transaction.
  void AdiantamentosNotaPessoaJuridica();
  virtual void SpeedButton8Click(TObject* Sender);
  void AbreAdiantamentosNota();
  double valorAdiantamentoNotaFiscalPessoaJuridica(double vSequencialNotaEntrada, double vIdAcerto);

  // ---- returns ----
  virtual void SpeedButton13Click(TObject* Sender);
  virtual void SpeedButton14Click(TObject* Sender);
  bool ExisteDevolucaoLancada(double id_acerto);
  double ValorFunruralNotas(double id_acerto);
  void PesquisaEspecieDevolucao();
  // The species of the return line being typed: refused when unknown or
  // inactive, else its description goes into the line.
  void ConfereEspecieDevolucao();
  void Q_AcertoNotaFiscalBeforeOpen(TDataSet& DataSet);
  void Q_AcertoNotaFiscalAfterOpen(TDataSet& DataSet);
  void Q_AcertoNotaFiscalAfterScroll(TDataSet& DataSet);
  void Q_AcertoNotaFiscalAfterInsert(TDataSet& DataSet);
  void Q_AcertoNotaFiscalBeforePost(TDataSet& DataSet);
  void Q_AcertoNotaFiscalAfterPost(TDataSet& DataSet);
  void Q_AcertoNotaFiscalBeforeDelete(TDataSet& DataSet);
  void Q_AcertoNotaFiscalAfterDelete(TDataSet& DataSet);
  void Q_NotaFiscalProdutorAfterOpen(TDataSet& DataSet);
  void Q_LotesAbatidosAfterOpen(TDataSet& DataSet);
  void Q_OcorrenciaAcertoBeforeOpen(TDataSet& DataSet);
  void Q_OcorrenciaAcertoBeforeDelete(TDataSet& DataSet);
  void DBGrid4ColExit(TObject* Sender);
  void DBGrid4Exit(TObject* Sender);
  void Q_AdiantamentosNotaEntradaAfterDelete(TDataSet& DataSet);
  void DBGrid5ColExit(TObject* Sender);
  void DBGrid5KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBGrid5EditButtonClick(TObject* Sender);
  void DBGrid5Exit(TObject* Sender);
  void Q_DevolucaoBeforeInsert(TDataSet& DataSet);
  void Q_DevolucaoAfterInsert(TDataSet& DataSet);
  void Q_DevolucaoBeforePost(TDataSet& DataSet);
  void Q_DevolucaoAfterPost(TDataSet& DataSet);
  void Q_DevolucaoBeforeDelete(TDataSet& DataSet);
  void Q_DevolucaoAfterDelete(TDataSet& DataSet);
  void Q_DevolucaoAfterOpen(TDataSet& DataSet);
  void Q_DevolucaoAfterScroll(TDataSet& DataSet);

  // ---- notes ----
  virtual void SpeedButton17Click(TObject* Sender);
  virtual void SpeedButton19Click(TObject* Sender);
  virtual void SpeedButton18Click(TObject* Sender);
  virtual void SpeedButton20Click(TObject* Sender);
  void AbreNotas();
  // The search dialog's after-open while it seeks producer's notes, and
  // the dialog's own, put back after.
  void PesquisaNotaProdutorAfterOpen(TDataSet& DataSet);
  void QueryAfterOpenOriginal(TDataSet& DataSet);
  void VinculaNotaFiscalProdutor(double id_propriedade_rural, double id_nota_fiscal_produtor,
                                 double id_acerto, double id_ordem_compra_gado);
  bool NotaPossuiTituloPagar(double sequencial_nota_entrada);
  // The refusals of a settlement note before it is stored.
  void ValidaNotaPropriaOuComplemento(TDataSet& ds);
  void ValidaCamposNota(TDataSet& ds);
  void ValidaChaveAcessoNota(TDataSet& ds);
  void ExcluiTitulosPagarNota(double sequencial_nota_entrada);
  double NotaAtual() const;
  double IdNotaAtual() const;

  // ---- guards, funds, TFSA, incentive ----
  bool AcertoEncerrado();
  void habilitaEdicao(bool Habilita);
  void CalculaFundepec();
  void CalculaFundeinfra();
  void CalculaFundesa();
  void DesfazFundepec();
  void DesfazFundeinfra();
  void DesfazFundesa();
  void DesfazFundos();
  void CalculaFundos();
  virtual void B_CalcularTFSAClick(TObject* Sender);
  virtual void btnFundepecClick(TObject* Sender);
  double BuscaValorIncentivoPrecoce(int vcodigo_empresa, double vId_Acerto, double vId_Lote_Abate);
  void GeraItemPrecoce(int vcodigo_empresa, double vId_Acerto, double vId_Lote_Abate,
                       double vSequencialNota, int vComplemento);
  void RetiraIncentivoPrecoce(double vId_Lote_Abate);

 private:
  void MontaDatasets();
  void MontaTela();
  void MontaDatasetsCalculo();
  void MontaDatasetsPagamento();
  void MontaDatasetsOcorrencia();
  void MontaDatasetsAdiantamento();
  void MontaDatasetsDevolucao();
  void MontaDatasetsNotas();
  void MontaNotas();
  void MontaPagamentos();
  void MontaAdiantamentos();
  void MontaOcorrencias();
  void MontaDevolucoes();
  void MontaNotasProdutor();
  // What every way out of adding a lot does: the notes, the funds, the
  // returns' destination and the totals.
  void FimInclusaoLote();
  // The return line written or deleted: notes, totals and funds follow.
  void AplicaDevolucao(double Diferenca, bool Excluindo);
  double incentivo_ = 0;
  bool loteVinculado_ = false;
  void ExecutaFundo(const char* Sql, bool Recarrega = true);
  void Recarrega();
  // Posts the settlement (the detail's note generation runs) and puts it
  // back into edit.
  void GravaAcerto();
  // Whether the settlement had lots when the screen was shown (an emptied
  // settlement is deleted on the way out), and whether its category
  // generates payables (1).
  bool vPossuiLotes = false;
  int vGeraFinanceiro = 1;
};

extern TF_ItemFaturamentoDetalhe* F_ItemFaturamentoDetalhe;

}  // namespace vorta
