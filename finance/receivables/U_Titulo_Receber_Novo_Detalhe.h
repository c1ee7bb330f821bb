#pragma once
// "Detalhes do Título a Receber": one receivable title, the current record
// of the list's Q_Titulo_Receber (TF_Titulo_Receber_Novo), edited in its
// cache and saved in one transaction by the list's update statements.
// The list creates the detail with itself as owner and opens it through
// NovoRegistro (a new title) or AlteraRegistro (the current one); callers
// that only show a title lock its controls first (HabilitaControles) and
// leave B_Sair.
//
// The header and the tab "Documento" edit the title through code fields:
// F3 presses the field's search, leaving the field fills the names beside
// it and checks the code. The list's before-post calls ValidaContaCorrente
// and verifica_conta_contabil and reads Q_Parametro, Q_ContaContabil,
// plano_contas_unificado and the previous bank and account (old_banco,
// old_conta).
//
// The tab "Instruções" lists the title's collection instructions, entered
// through TF_Titulo_Receber_Novo_Detalhe_Instrucao in that dialog's own
// save, during which the title is reloaded (RecarregaTituloReceber); the
// tab "Comentários" its follow-up comments (TF_Acompanhamento_Titulo_Receber).
// A manual "Diversos" title of a company that requires it is sent for
// approval with B_EnviarAprovacao. The tab "Boleto" belongs to the boleto
// actions: they read qryTituloReceberBoleto, Q_ParametrosVenda, the three
// boleto-print flags and VerificaSituacaoNota.
#include <functional>
#include <memory>
#include <string>

#include "finance/boletos/U_AcoesBoletoTitulo.h"
#include "frame/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Titulo_Receber_Novo;
class TF_Titulo_Receber_Novo_Detalhe_Instrucao;
class TF_GerarParcelasContasReceber;
class TF_Acompanhamento_Titulo_Receber;

class TF_Titulo_Receber_Novo_Detalhe : public TF_DetailGrid2 {
 public:
  explicit TF_Titulo_Receber_Novo_Detalhe(TComponent* owner);
  ~TF_Titulo_Receber_Novo_Detalhe() override;

  // ---- tool bar ----
  TSpeedButton* b_parcela{};
  TSpeedButton* B_EnviarAprovacao{};
  // "Detalhes da Devolução": what the goods return of the title's order
  // did around the title; enabled when its order has returned items.
  TSpeedButton* b_devolucao{};

  // Where the return detail opens, for the title and its company: the
  // returns belong to another area, which installs it; without it the
  // button is not shown.
  static std::function<void(double Titulo, double Empresa)> AbreDetalhesDevolucao;

  // ---- header ----
  TPanel* Panel_Cabecalho{};
  TDBEdit* DBEdit11{};  // local company
  TSpeedButton* b_Local{};
  TDBEdit* DBEdit30{};  // company
  TSpeedButton* b_empresa{};
  TDBEdit* DBEdit_Especie{};
  TSpeedButton* B_Especie{};
  TDBEdit* DBEdit_Numero{};
  TDBEdit* DBEdit_Cliente{};
  TSpeedButton* b_cliente{};
  TLabel* Label_CNPJ{};
  TDBEdit* DBEdit_Emitente{};
  TSpeedButton* b_emitente{};
  TDBEdit* DBEdit_Representante{};
  TSpeedButton* b_representante{};
  TLabel* lblEmpenho{};
  TDBEdit* DBEdit_Empenho{};
  TSpeedButton* b_empenho{};
  TLabel* lblObjetoCusto{};
  TDBEdit* DBEdit15{};  // cost object
  TSpeedButton* b_objeto_custo{};
  TDBEdit* DBText_ObjetoCusto{};
  TDBEdit* DBEdit_EspecieCobranca{};
  TSpeedButton* b_Especie_Cobranca{};
  TDBEdit* DBEdit_Banco{};
  TSpeedButton* b_banco{};
  TLabel* lblConta{};
  TDBEdit* DBEdit_Conta{};
  TSpeedButton* b_conta_corrente{};
  TDBEdit* DBText_Conta{};
  TDBRadioGroup* RuzaviDBRadioGroup1{};  // "Origem"
  TPanel* Panel8{};                      // correspondent bank
  TPanel* pnlSituacaoAprovacao{};
  TLabel* lblAprovacao{};
  TDBEdit* DBText_SituacaoAprovacao{};
  TLabel* lblDocumentoOrigem{};
  TDBEdit* DBText_DocumentoOrigem{};

  // ---- tabs ----
  TPageControl* PageControl1{};
  TTabSheet* TabDocumento{};
  TTabSheet* TabInstrucoes{};
  TTabSheet* TabBoleto{};
  TTabSheet* TabLucrosPerdas{};
  TTabSheet* TabComentarios{};
  TTabSheet* TabObservacoes{};
  TcxGrid* GridObservacao{};
  TcxGridDBTableView* GridObservacaoDBTableView1{};
  TSpeedButton* b_add_observacao{};
  TSpeedButton* b_mod_observacao{};
  TSpeedButton* b_del_observacao{};
  TLabel* lblEmissao{};
  TDBEdit* DBEdit_Emissao{};
  TDBEdit* DBEdit_VencimentoOriginal{};
  TDBEdit* DBEdit_Vencimento{};
  TDBEdit* DBEdit_Valor{};
  TDBEdit* DBEdit_Multa{};
  TDBEdit* DBEdit_Mora{};
  TDBEdit* DBEdit_Desconto{};
  TDBEdit* DBEdit_DataDesconto{};
  TDBEdit* DBEdit_Abatimento{};
  TDBEdit* DBEdit_Despesas{};
  TDBEdit* DBEdit_Indice{};
  TSpeedButton* b_indice{};
  TDBMemo* DBMemo_Observacao{};
  TDBEdit* DBEdit_NumeroTituloBanco{};
  TDBEdit* DBEdit_ValorAtualizado{};
  TDBEdit* DBText_CifraNacional{};  // the national symbol beside the updated value
  TLabel* lblCotacaoDia{};
  TDBEdit* DBText_CotacaoDia{};
  TDBEdit* DBEdit_DataFechamentoCambio{};  // "Fechamento Câmbio"
  TDBEdit* DBEdit_ValorFechamentoCambio{};
  TcxGrid* GridInstrucao{};
  TcxGridDBTableView* GridInstrucaoDBTableView1{};
  TSpeedButton* b_add_instrucao{};
  TSpeedButton* b_mod_Instrucao{};
  TSpeedButton* b_del_instrucao{};
  TcxGrid* GridComentario{};
  TcxGridDBTableView* GridComentarioDBTableView1{};
  TSpeedButton* b_add_adiciona{};
  TSpeedButton* b_Mod_Comentario{};
  TSpeedButton* b_Del_comentario{};
  // The boleto actions' panel, their grid's rows and the sales parameters.
  TPanel* Panel_Boleto{};
  // The tab's boleto buttons (U_AcoesBoletoTitulo.h).
  std::unique_ptr<TAcoesBoletoTitulo> AcoesBoleto;
  TQuery* qryTituloReceberBoleto{};
  TDataSource* DS_TituloReceberBoleto{};
  TQuery* Q_ParametrosVenda{};
  // The history tabs (U_Titulo_Receber_Novo_Detalhe/Historico.cpp): the
  // receipts, the borderô, the conversions, the commissions and the
  // cancelled settlements. Q_Comissao and Q_HistCancelamentoBaixa follow the
  // list's current title.
  TTabSheet* TabHistorico{};
  TcxGrid* GridBaixa{};
  TcxGridDBTableView* GridBaixaDBTableView1{};
  TQuery* Q_Baixa{};
  TDataSource* DS_Baixa{};
  // The settled amounts over the receipts, per currency, beside the
  // quotation (U_Titulo_Receber_Novo_Detalhe/PainelMoeda.cpp): the
  // configuration's and the receipts' currencies, the sums and the
  // exchange figures.
  TQuery* Q_ConfigVorta{};
  TQuery* Q_Resumo{};
  TQuery* Q_Cotacao{};
  TGroupBox* pnlMoedaNacional{};
  TGroupBox* pnlMoedaEstrangeira{};
  TGroupBox* pnlCotacao{};
  // One row of a panel: its caption and the amount it shows.
  struct TLinhaPainel {
    TLabel* Titulo{};
    TLabel* Valor{};
  };
  TLinhaPainel NacOriginal, NacAtualizado, NacLiquidado, NacLiquidadoE1, NacLiquidadoE2, NacAberto,
      EstOriginal, EstAtualizado, EstLiquidado, EstLiquidadoE1, EstLiquidadoE2, EstAberto, CotHoje,
      CotHoje2, CotCambio;
  void ExibePainelMoeda(bool Exibe);
  TTabSheet* TabNegociacao{};
  TQuery* Q_Bordero{};
  TDataSource* DS_Bordero{};
  TRadioButton* rbBanco{};
  TRadioButton* rbFactoring{};
  TDBCheckBox* DBCheckBox_Retornado{};
  TTabSheet* TabConversao{};
  TQuery* Q_Conversao{};
  TQuery* Q_Origem{};
  TDataSource* DS_Origem{};
  TQuery* Q_Destino{};
  TDataSource* DS_Destino{};
  TcxGrid* GridOrigem{};
  TcxGridDBTableView* GridOrigemDBTableView1{};
  TcxGrid* GridDestino{};
  TcxGridDBTableView* GridDestinoDBTableView1{};
  // "Serasa/PEFIN": the titles the title's credit-bureau boleto item covers
  // and that item; its "Visualiza" is the boleto actions'.
  TTabSheet* TabSerasa{};
  TQuery* Q_OrigemSerasa{};
  TDataSource* DS_OrigemSerasa{};
  TQuery* Q_BoletoSerasa{};
  TDataSource* DS_BoletoSerasa{};
  TPanel* Panel_Serasa{};
  TcxGrid* GridOrigemSerasa{};
  TcxGridDBTableView* GridOrigemSerasaDBTableView1{};
  TcxGrid* GridBoletoSerasa{};
  TcxGridDBTableView* GridBoletoSerasaDBTableView1{};
  TTabSheet* TabComissao{};
  TQuery* Q_Comissao{};
  TDataSource* DS_Comissao{};
  TQuery* Q_Comissao_Transferida{};
  TPanel* Pnl_ComissaoConversao{};
  TLabel* lblComissaoTransferida{};
  TcxGrid* GridComissao{};
  TcxGridDBTableView* GridComissaoDBTableView1{};
  TTabSheet* TabHistCancelamento{};
  TQuery* Q_HistCancelamentoBaixa{};
  TDataSource* DS_HistCancelamentoBaixa{};
  TcxGrid* GridCancelamento{};
  TcxGridDBTableView* GridCancelamentoDBTableView1{};

  // ---- datasets ----
  TQuery* Q_Parametros{};     // the company's collection parameters
  TQuery* Q_Parametro{};      // every finance parameter of a company
  TQuery* Q_ContaContabil{};  // the ledger account of a commitment
  TQuery* Q_Documento{};      // the origin document
  TDataSource* DS_Documento{};
  TQuery* Q_Instrucao{};
  TUpdateSQL* Upd_Instrucao{};
  TDataSource* DSQ_Instrucao_Titulo{};
  TQuery* Q_Comentario{};
  TUpdateSQL* Upd_Comentario{};
  TDataSource* Ds_Comentario{};
  TQuery* Q_Observacao{};
  TUpdateSQL* Upd_Observacao{};
  TDataSource* DS_Observacao{};

  // ---- state ----
  bool PesquisarConta = false;
  Variant NewCodBanco, OldCodBanco;
  std::string numero;
  int gerou_parcela = 0, gerou_abatimento_integral = 0;
  // The approval's lock holds the key fields of the title shown: set where
  // the lock is applied to a title in or past approval, cleared on every
  // showing and when the title goes back to edition.
  bool travaAprovacao = false;
  double mora = 0, multa = 0;
  Variant old_banco, new_banco, old_conta, new_conta;
  int plano_contas_unificado = 0, nUtilizaEmpresaLocal = 0;
  // The boleto actions' batch mode and what the batch learnt.
  bool ImpressaoBoletoPelaTelaTituloReceber = false;
  bool vErroHomologacao = false;
  bool vMostrouTelaImpressaoBoleto = false;

  TF_Titulo_Receber_Novo* Lista() const { return lista_; }
  TF_Titulo_Receber_Novo_Detalhe_Instrucao* DialogoInstrucao() const { return instrucao_; }
  TF_GerarParcelasContasReceber* DialogoParcelas() const { return parcelas_; }

  void FormShow(TObject* Sender) override;
  void FormActivate(TObject* Sender) override;
  bool DadosAlterados() override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void FormDestroy(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void B_SairClick(TObject* Sender) override;
  // The base's save, once the title keeps the company it may not change.
  void Grava() override;
  virtual void b_parcelaClick(TObject* Sender);
  virtual void B_EnviarAprovacaoClick(TObject* Sender);
  virtual void b_devolucaoClick(TObject* Sender);
  void PageControl1Change(TObject* Sender);

  // Reloads the title from the database into the list's record without
  // writing it.
  void AtualizaTituloReceber();
  void RecarregaTituloReceber(bool Excluindo);
  void ValidaContaCorrente();
  bool BuscarDadosConta(const Variant& sequencial_conta_corrente);
  Variant pesquisaContaCorrente(int colunaRetorno);
  void verifica_conta_contabil(const Variant& codigo_empenho);
  void VerificaSituacaoNota(const Variant& p_sequencial_titulo_receber);
  void AbreParametro(const Variant& Empresa);

  // ---- exit checks and searches ----
  void DBEdit11Exit(TObject* Sender);
  void DBEdit30Exit(TObject* Sender);
  void DBEdit_EspecieExit(TObject* Sender);
  void DBEdit_ClienteExit(TObject* Sender);
  void DBEdit_EmitenteExit(TObject* Sender);
  void DBEdit_RepresentanteExit(TObject* Sender);
  void DBEdit_EmpenhoExit(TObject* Sender);
  void DBEdit15Exit(TObject* Sender);
  void DBEdit_EspecieCobrancaExit(TObject* Sender);
  void DBEdit_BancoEnter(TObject* Sender);
  void DBEdit_BancoExit(TObject* Sender);
  void DBEdit_ContaExit(TObject* Sender);
  void DBEdit_VencimentoOriginalExit(TObject* Sender);
  void DBEdit_DescontoEnter(TObject* Sender);
  void DBEdit_DescontoExit(TObject* Sender);
  void DBEdit_ValorExit(TObject* Sender);
  void DBEdit_IndiceExit(TObject* Sender);
  // The profit or loss of the stored title: what is open of it at the
  // index's value on its due date.
  void DBEdit_IndiceLucroPerdaExit(TObject* Sender);
  void RuzaviDBRadioGroup1Change(TObject* Sender);
  // The origin's rule: chosen by the clerk (Escolhida), or of the title just
  // loaded, where it sets the emitter and the origin document and leaves
  // the other fields to the showing's own rules after it.
  void AplicaOrigem(bool Escolhida);
  void b_conta_correnteClick(TObject* Sender);

  // ---- instructions and comments ----
  void b_add_instrucaoClick(TObject* Sender);
  void b_mod_InstrucaoClick(TObject* Sender);
  void b_del_instrucaoClick(TObject* Sender);
  void b_add_adicionaClick(TObject* Sender);
  void b_Mod_ComentarioClick(TObject* Sender);
  void b_Del_comentarioClick(TObject* Sender);
  void Q_InstrucaoBeforeOpen(TDataSet& DataSet);
  void Q_InstrucaoAfterOpen(TDataSet& DataSet);
  void Q_InstrucaoAfterScroll(TDataSet& DataSet);
  void Q_InstrucaoAfterPost(TDataSet& DataSet);
  void Q_InstrucaoAfterInsert(TDataSet& DataSet);
  void Q_InstrucaoBeforePost(TDataSet& DataSet);
  void Q_InstrucaoBeforeDelete(TDataSet& DataSet);
  void Q_ComentarioAfterInsert(TDataSet& DataSet);
  void Q_ObservacaoAfterInsert(TDataSet& DataSet);
  // A row left without its day or value is no observation: it goes at once.
  void Q_ObservacaoAfterPost(TDataSet& DataSet);
  void GravaObservacoes();

  // The editing rules of the key fields.
  void HabilitaCamposTitulo(bool Habilita);
  bool EmpresaEditavel();
  // The company's parameters leave the collection species and the daily
  // interest to the title's own lock.
  bool TravaEspecieCobranca() const;
  // A manual title in or past approval.
  bool EmAprovacao();
  bool PossuiInstrucaoCampo(const std::string& Letra);

 private:
  void CriaDatasets();
  void CriaCabecalho();
  void CriaAbaDocumento();
  void CriaAbaInstrucoes();
  void CriaAbaComentarios();
  void CriaAbaObservacoes();
  void CriaAbasHistorico();
  void AbreHistorico();
  void AbreConversao();
  void AbreComissaoTransferida();
  void AbreSerasa();
  // A title whose index is not the national currency, an empty one
  // included, shows the national symbol beside its national amounts and
  // the foreign panels; the day's quotation (with CotacaoDia) needs an
  // index, one that is a foreign currency.
  bool DifereDaMoedaNacional() const;
  bool MoedaEstrangeira() const;
  void ExibeMoedaTitulo(bool CotacaoDia);
  void CriaPainelMoeda();
  void AbrePainelMoeda();
  void Q_ResumoAfterOpen(TDataSet& DataSet);
  void Q_CotacaoBeforeOpen(TDataSet& DataSet);
  void Q_CotacaoAfterOpen(TDataSet& DataSet);
  void HabilitaBotoesBoleto();
  void Q_BorderoAfterOpen(TDataSet& DataSet);
  void Q_OrigemAfterOpen(TDataSet& DataSet);
  void Q_DestinoAfterOpen(TDataSet& DataSet);
  void Q_ComissaoAfterOpen(TDataSet& DataSet);
  void Q_Comissao_TransferidaBeforeOpen(TDataSet& DataSet);
  void Q_HistCancelamentoBaixaAfterOpen(TDataSet& DataSet);
  void LigaPesquisas();
  TQuery* Titulo() const;
  bool Editando() const;
  bool ModoConsulta() const;
  bool ModoDevolucao() const;
  void AplicaRegrasEdicao();
  void DesabilitaControles();
  void FocaPrimeiroCampo();
  void HabilitaEmpresaLocal(bool Habilita);
  void HabilitaDesconto(bool Habilita);
  void HabilitaDataEmissao();
  void AplicaRegrasDescontoLocal();
  void ConfiguraAprovacao();
  void PintaSituacaoAprovacao();
  void TravaBoletoAutorizado();
  void TravaDataDesconto();
  void LimpaContaCorrente();
  double CotacaoIndiceHoje(const Variant& Indice);
  std::string CifraMoeda(const Variant& Indice);
  void PreparaTituloParaSatelite();
  void Pesquisa(TDBEdit* Campo, const std::string& Sql, int Coluna, bool Palavra,
                const std::vector<std::pair<std::string, Variant>>& Params = {});
  TF_Titulo_Receber_Novo* lista_ = nullptr;
  TF_Titulo_Receber_Novo_Detalhe_Instrucao* instrucao_ = nullptr;
  TF_GerarParcelasContasReceber* parcelas_ = nullptr;
};

extern TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe;

}  // namespace vorta
