#pragma once
// The payable title detail "Título Pagar Detalhe": one title of the list's
// Q_TituloPagar entered, changed or only looked at, with its satellites on
// tabs - the cost split, the payee, the payment modality rows, the
// settlement history and totals, occurrences, attachments, the incoming
// notes behind it, conversions and cancellation histories - and the
// instalment generation.
//
// The list (U_Titulo_Pagar.h) creates the detail with itself as owner and
// makes its query the detail's MainTable; the detail creates its satellite
// forms once and frees them with itself. Whoever opens it sets
// AtivaOuDesativa first (full or restricted editing) and leaves the title
// as the list's current record.
//
// Saving: the detail base's transactional save, or, in return mode (the
// list's utiliza_devolucao), Gravar, which posts and applies into the
// caller's transaction. Choosing an origin that drops the title's incoming
// notes only asks; the notes are let go when the title is saved (in the
// save's transaction, or the caller's in return mode) and kept when it is
// not. A title opened only to be looked at is not written: the values the
// screen derives when it shows a title do not count as changes.
//
// The source lives in U_Titulo_Pagar_Detalhe/: Construcao (the controls),
// Exibicao (showing and the editing modes), Gravacao (saving and closing),
// Cabecalho (the header fields), Valores (charges, net value, currency),
// Favorecido (the payee), Baixas (the settlement views), Custo (the cost
// split), Modalidades (the payment modality rows), Parcelas (instalments),
// Ocorrencias, Anexos and NotasEntrada (the notes and the history print).
#include <functional>
#include <string>
#include <vector>

#include "frame/C_DetailGrid2.h"
#include "frame/ConfiguracaoLida.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe_Custo;
class TF_Titulo_Pagar_Detalhe_Modalidade;
class TF_GerarParcelasContasPagar;
class TF_Titulo_Pagar_Detalhe_Ocorrencia;
class TF_Titulo_Pagar_Detalhe_Anexos;

inline constexpr TClassInfo kTF_Titulo_Pagar_Detalhe{"TF_Titulo_Pagar_Detalhe", &kTF_DetailGrid2};

class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
  VORTA_CLASS(kTF_Titulo_Pagar_Detalhe)
 public:
  explicit TF_Titulo_Pagar_Detalhe(TComponent* owner);
  ~TF_Titulo_Pagar_Detalhe() override;

  // ---- tool bar ----
  TSpeedButton* b_parcela{};  // "G&erar Parcelas"

  // ---- header ----
  TPanel* Panel_Cabecalho{};
  TDBRadioGroup* RG_Origem{};
  TLabel* lblEmpresa{};
  TDBEdit* DBEdit1{};  // company
  TSpeedButton* b_Empresa{};
  TDBEdit* DBText_Empresa{};
  TLabel* lblLocal{};
  TDBEdit* DBEdit7{};  // local company ("Local de cobrança")
  TSpeedButton* b_EmpresaLocal{};
  TDBEdit* DBText_Local{};
  TLabel* lblEspecie{};
  TDBEdit* DBEdit3{};  // species
  TSpeedButton* b_Especie{};
  TDBEdit* DBText_Especie{};
  TLabel* lblNumero{};
  TDBEdit* DBEdit4{};  // number
  TLabel* lblFornecedor{};
  TDBEdit* DBEdit2{};  // supplier
  TSpeedButton* b_Fornecedor{};
  TDBEdit* DBText_Fornecedor{};
  TLabel* lblContrato{};
  TDBEdit* DBEdit_Contrato{};
  TSpeedButton* b_Contrato{};
  TLabel* lblDocumento{};
  TDBEdit* DBEdit_Documento{};
  TSpeedButton* b_Matricula{};
  TLabel* lblEmissao{};  // "Emissão", or "Movimento"
  TDBEdit* DBEdit_Emissao{};
  TLabel* lblVencimentoOriginal{};
  TDBEdit* DBEdit_VencimentoOriginal{};
  TLabel* lblVencimento{};
  TDBEdit* DBEdit_Vencimento{};
  TLabel* lblIndice{};
  TDBEdit* DBEdit_Indice{};
  TSpeedButton* b_Indice{};
  TDBEdit* DBText_Indice{};
  TLabel* lblValor{};
  TDBEdit* DBEdit_Valor{};

  TPageControl* PageControl1{};
  // ---- "Documento" ----
  TTabSheet* TabSheet1{};
  TGroupBox* GroupBox_Desconto{};
  TDBEdit* DBEdit_Desconto{};
  TDBComboBox* DBComboBox_TipoDesconto{};  // "%" or "$"
  TDBEdit* DBEdit_DataDesconto{};
  TGroupBox* GroupBox_Encargos{};
  TDBEdit* DBEdit_JurosMulta{};
  TDBEdit* DBEdit_JurosMora{};
  TDBEdit* DBEdit_ValorJuros{};
  TDBEdit* DBEdit_Multa{};
  TDBEdit* DBEdit_MoraDiaria{};
  TDBEdit* DBEdit_DescontoDiario{};
  TDBEdit* DBEdit_Banco{};
  TSpeedButton* b_Banco{};
  TDBEdit* DBText_Banco{};
  TDBEdit* DBEdit_NumeroBanco{};
  TDBEdit* DBEdit_Despesas{};
  TDBEdit* DBEdit_TaxaBoleto{};
  TDBEdit* DBText_ValorAtualizado{};
  TDBEdit* DBText_ValorLiquido{};
  TLabel* lblCotacaoDia{};
  TDBEdit* DBText_CotacaoDia{};
  TPanel* Panel_Cambio{};
  TDBEdit* DBEdit_DataFechamentoCambio{};
  TDBEdit* DBEdit_ValorFechamentoCambio{};
  TPageControl* PageControl2{};
  TTabSheet* TabObservacao{};
  TDBMemo* DBMemo_Observacao{};
  TTabSheet* TabObservacaoPagFor{};
  TDBMemo* DBMemo_ObservacaoPagFor{};
  TDBEdit* DBText_UsuarioCriacao{};
  TDBEdit* DBText_Visto{};
  TDBEdit* DBText_Aprovacao{};
  TDBEdit* DBText_Redirecionamento{};

  // ---- "Distribuição Financeira" ----
  TTabSheet* TabSheet2{};
  TcxGrid* cxGridCusto{};
  TcxGridDBTableView* cxGridCustoDBTableView1{};
  TSpeedButton* B_AdicionaCusto{};
  TSpeedButton* B_ModificaCusto{};
  TSpeedButton* B_ExcluiCusto{};
  TPopupMenu* PopupCusto{};
  TMenuItem* AdicionaCusto1{};
  TMenuItem* ModificaCusto1{};
  TMenuItem* ExcluiCusto1{};
  TPanel* pnlTabelaRateio{};
  TEdit* edtTabelaRateio{};
  TSpeedButton* b_TabelaRateio{};
  TLabel* lblTabelaRateio{};
  TSpeedButton* b_AplicaTabelaRateio{};
  TLabel* lblValorTituloCusto{};
  TLabel* lblDistribuido{};
  TLabel* lblADistribuir{};

  // ---- "Favorecido" ----
  TTabSheet* tbFavorecido{};
  TDBEdit* edtFavorecido{};
  TSpeedButton* b_Favorecido{};
  TDBEdit* DBText_RazaoFavorecido{};
  TLabel* lblCpfCnpjFavorecido{};
  TDBEdit* DBText_CgcFavorecido{};
  TDBEdit* DBText_BancoFavorecido{};
  TDBEdit* DBText_AgenciaFavorecido{};
  TDBEdit* DBText_ContaFavorecido{};

  // ---- "Modalidade Pagamento" ----
  TTabSheet* TabSheet4{};
  TcxGrid* cxGridModalidade{};
  TcxGridDBTableView* cxGridModalidadeDBTableView1{};
  TSpeedButton* B_AdicionaModalidade{};
  TSpeedButton* B_ModificaModalidade{};
  TSpeedButton* B_ExcluiModalidade{};
  TPopupMenu* PopupModalidade{};

  // ---- "Histórico Pagamento" ----
  TTabSheet* TabSheet3{};
  TcxGrid* cxGridBaixa{};
  TcxGridDBTableView* cxGridBaixaDBTableView1{};
  TSpeedButton* B_Imprime{};  // "Im&prime"
  TPanel* pMoedaNacional{};
  TLabel* lblOriginal{};
  TLabel* lblValorOriginal{};
  TLabel* lblAtualizado{};
  TLabel* lblValorAtualizadoResumo{};
  TLabel* lblLiquidado{};
  TLabel* lblValorLiquidado{};
  TLabel* lblLiquidado1{};
  TLabel* lblValorLiquidado1{};
  TLabel* lblLiquidado2{};
  TLabel* lblValorLiquidado2{};
  TLabel* lblEmAberto{};
  TLabel* lblValorEmAberto{};
  TPanel* pCotacao{};
  TLabel* lblValorCambio{};
  TLabel* lblCotacaoHoje{};
  TPanel* pMoedaEstrangeira{};
  TLabel* lblValorTotalDolar{};
  TLabel* lblValorAtualizadoDolar{};
  TLabel* lblValorLiquidoDolar{};
  TPanel* pLegenda{};

  // ---- "Ocorrências" ----
  TTabSheet* TabSheet5{};
  TcxGrid* cxGridOcorrencia{};
  TcxGridDBTableView* cxGridOcorrenciaDBTableView1{};
  TSpeedButton* B_AdicionaOcorrencia{};
  TSpeedButton* B_ExcluiOcorrencia{};
  TPopupMenu* PopupOcorrencia{};

  // ---- "Anexos" ----
  TTabSheet* tabAnexos{};
  TcxGrid* cxGridAnexos{};
  TcxGridDBTableView* cxGridAnexosDBTableView1{};
  TSpeedButton* B_AdicionaAnexo{};
  TSpeedButton* B_ModificaAnexo{};
  TSpeedButton* B_ExcluiAnexo{};
  TPopupMenu* PopupAnexos{};

  // ---- "Nota Entrada" / "Compensação" ----
  TTabSheet* TabSheet6{};
  TGroupBox* GroupBox_Notas{};
  TcxGrid* cxGridNotas{};
  TcxGridDBTableView* cxGridNotasDBTableView1{};
  TSpeedButton* B_Vencimentos{};  // "&Vencimentos"
  TSpeedButton* B_AnexosNota{};   // " &Anexos"
  TMenuItem* Vencimentos1{};
  TMenuItem* Imprime1{};
  TLabel* lblTipoBaixa{};  // "Tipo Baixa", the grid's title
  TcxGrid* cxGridTipoBaixa{};
  TcxGridDBTableView* cxGridTipoBaixaDBTableView1{};
  TPanel* Panel_TotalAdiantamento{};
  TDBEdit* DBText_ValorAdiantamento{};
  TDBEdit* DBText_Compensado{};
  TDBEdit* DBText_Ressarcido{};
  TDBEdit* DBText_Saldo{};

  // ---- histories and conversions ----
  TTabSheet* TabSheet7{};  // "Histórico Cancelamento PagFor"
  TcxGrid* cxGridCancelamentoPagFor{};
  TTabSheet* tbs_Conversao{};
  TcxGrid* cxGridConversaoOrigem{};
  TcxGrid* cxGridConversaoDestino{};
  TTabSheet* tabTitulosAdiantamento{};
  TcxGrid* cxGridTitulosAdiantamento{};
  TLabel* lblTotalPago{};
  TTabSheet* tbHistoricoCancelamentoBaixa{};
  TcxGrid* cxGridHistoricoCancelamento{};

  // ---- datasets ----
  TQuery* Q_Baixa{};
  TDataSource* DS_Baixa{};
  TQuery* Q_Resumo{};
  TDataSource* DS_Resumo{};
  TQuery* Q_ConfigVorta{};
  TQuery* Q_Simbolos{};
  TQuery* Q_Cotacao{};
  TQuery* Q_Total{};
  TDataSource* DS_Total{};
  TQuery* Q_TipoBaixa{};
  TDataSource* DS_TipoBaixa{};
  TQuery* Q_TitulosAdiantamento{};
  TDataSource* DS_TitulosAdiantamento{};
  TQuery* Q_Conversao{};
  TQuery* Q_ConversaoOrigem{};
  TDataSource* DS_ConversaoOrigem{};
  TQuery* Q_ConversaoDestino{};
  TDataSource* DS_ConversaoDestino{};
  TQuery* Q_HistoricoCancelamento{};
  TDataSource* DS_HistoricoCancelamento{};
  TQuery* Q_HistoricoCancelamentoPagFor{};
  TDataSource* DS_HistoricoCancelamentoPagFor{};
  TQuery* Q_ValorAtualizado{};
  TQuery* Q_Aux{};
  TQuery* Q_Custo_Titulo_Pagar{};
  TUpdateSQL* Upd_Custo_Titulo_Pagar{};
  TDataSource* DS_Custo_Titulo_Pagar{};
  TQuery* Q_Total_Custo{};
  TDataSource* DS_Total_Custo{};
  TQuery* Q_Titulo_Modalidade{};
  TUpdateSQL* Upd_Titulo_Modalidade{};
  TDataSource* DS_Titulo_Modalidade{};
  TQuery* Q_Total_Modalidade{};
  TQuery* Q_HistoricoOcorrencia{};
  TUpdateSQL* Upd_HistoricoOcorrencia{};
  TDataSource* DS_HistoricoOcorrencia{};
  TQuery* Q_TituloPagarAnexos{};
  TUpdateSQL* Upd_TituloPagarAnexos{};
  TDataSource* DS_TituloPagarAnexos{};
  TQuery* Q_NotaEntrada{};
  TDataSource* DS_NotaEntrada{};

  // ---- state ----
  int oldOrigem = 0;
  std::string sql_baixa;
  int gerou_parcela = 0;
  std::string numero;
  bool v_nota_entrada_fechado = false;
  bool altera_distribuicao = false;
  int plano_contas_unificado = 0;
  bool nao_gravou = false;
  bool AtivaOuDesativa = false;
  bool AdiantamentoFornecedorDetalhe = false;
  // What the screen that opened the detail restricts, run once the show has
  // set the editing up (so the caller's restrictions stand).
  std::function<void()> RestricoesDoChamador;

  // The list that created the detail, and its query.
  TF_Titulo_Pagar* Lista() const { return lista_; }
  TQuery* Titulo() const;
  bool ModoDevolucao() const;

  // ---- routines the other parts of the payables call ----
  void AtivaDesativaControle();
  void ExibeFechamentoCambio();
  void HabilitaDataEmissao();
  // Plain save, no transaction of its own: post, apply, commit the cache,
  // edit again; an error leaves the dataset in edit and goes on.
  void Gravar(TQuery* DataSet);
  // The title saved the way its mode saves: Gravar in return mode, the
  // base's transactional save otherwise.
  void GravaTitulo();
  void Grava() override;
  void RecarregaTitulo();
  bool VerificaPermissaoDistribuicao(int Operacao);
  double CalculaValorDevido();
  double TotalBaixasSemModalidade();
  void Calcula_Valor_Liquido();
  void AplicaLocalCobrancaUsuario();
  void VerificaEmpresaPermitida(double Empresa, TWinControl* Edit);
  double CotacaoDoDia(const Variant& Indice);
  std::string BuscaCifraMoeda(const Variant& Indice);
  void desabilita_origem_avulso();
  void habilita_origem_previsao();
  void ExibePaineisMoeda(bool Visivel);
  void GeraCustoTituloPagar();
  void Verifica_Rateio();
  // Puts the title in edit when it is in neither edit nor insert.
  void EditaTitulo();
  // Whether the title holds changes the person made (what the screen
  // derived when it showed the title or a tab does not count).
  bool Alterado() const;

  // ---- form events ----
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void FormDestroy(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void PageControl1Change(TObject* Sender);

  // ---- header rules ----
  void DBEdit1Exit(TObject* Sender);
  void DBEdit7Exit(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  void DBEdit4Exit(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void DBEdit_ContratoExit(TObject* Sender);
  void DBEdit_BancoExit(TObject* Sender);
  void DBEdit_IndiceExit(TObject* Sender);
  void DBEdit_VencimentoOriginalExit(TObject* Sender);
  void DBEdit_VencimentoExit(TObject* Sender);
  void DataDescontoOuMultaExit(TObject* Sender);
  void DBEdit_ValorExit(TObject* Sender);
  void RG_OrigemEnter(TObject* Sender);
  void RG_OrigemClick(TObject* Sender);
  void RG_OrigemChange();
  void RG_OrigemExit(TObject* Sender);
  void EncargoExit(TObject* Sender);
  void edtFavorecidoExit(TObject* Sender);
  void b_FavorecidoClick(TObject* Sender);
  void AjustaRotuloFavorecido();

  // ---- satellites ----
  void B_AdicionaCustoClick(TObject* Sender);
  void B_ModificaCustoClick(TObject* Sender);
  void B_ExcluiCustoClick(TObject* Sender);
  void b_TabelaRateioClick(TObject* Sender);
  void edtTabelaRateioExit(TObject* Sender);
  void b_AplicaTabelaRateioClick(TObject* Sender);
  void B_AdicionaModalidadeClick(TObject* Sender);
  void B_ModificaModalidadeClick(TObject* Sender);
  void B_ExcluiModalidadeClick(TObject* Sender);
  void b_parcelaClick(TObject* Sender);
  void B_AdicionaOcorrenciaClick(TObject* Sender);
  void B_ExcluiOcorrenciaClick(TObject* Sender);
  void B_AdicionaAnexoClick(TObject* Sender);
  void B_ModificaAnexoClick(TObject* Sender);
  void B_ExcluiAnexoClick(TObject* Sender);
  void AbreArquivoAnexo(TObject* Sender);
  void B_VencimentosClick(TObject* Sender);
  void B_AnexosNotaClick(TObject* Sender);
  void B_ImprimeClick(TObject* Sender);

  // ---- dataset events ----
  void Q_Custo_Titulo_PagarAfterInsert(TDataSet& DataSet);
  void Q_Custo_Titulo_PagarBeforePost(TDataSet& DataSet);
  void Q_Custo_Titulo_PagarBeforeDelete(TDataSet& DataSet);
  void Q_Total_CustoAfterOpen(TDataSet& DataSet);
  void Q_Titulo_ModalidadeAfterOpen(TDataSet& DataSet);
  void Q_Titulo_ModalidadeAfterInsert(TDataSet& DataSet);
  void Q_Titulo_ModalidadeBeforePost(TDataSet& DataSet);
  bool ValidaDocumentoFavorecido(TDataSet& DataSet);
  void Q_HistoricoOcorrenciaAfterInsert(TDataSet& DataSet);
  void Q_HistoricoOcorrenciaBeforePost(TDataSet& DataSet);
  void Q_HistoricoOcorrenciaAfterPost(TDataSet& DataSet);
  void Q_HistoricoOcorrenciaBeforeDelete(TDataSet& DataSet);
  void Q_TituloPagarAnexosAfterInsert(TDataSet& DataSet);
  void Q_TituloPagarAnexosBeforePost(TDataSet& DataSet);
  void Q_TituloPagarAnexosAfterPost(TDataSet& DataSet);

  // Reopen the satellites of the title.
  void AbreCustos();
  void AbreModalidades();
  void AbreOcorrencias();
  void AbreAnexos();
  // Before the last occurrence that gave the title its number (or bank
  // number) is deleted: the clerk is told the number stays.
  void AvisaNumeroMantido();
  void AbreNotas();
  void AbreBaixas();
  void AbreResumoBaixas();
  // The summary's figures from the record as it stands (its value and
  // currency typed meanwhile included).
  void MostraResumoBaixas();
  // The portfolio value from the title's value as it stands and what its
  // modality rows cover, into a title being entered or changed.
  void DerivaCarteira();

 private:
  void CriaCabecalho();
  void LigaPesquisasCabecalho();
  void CriaAbaDocumento();
  void CriaAbaCusto();
  void CriaAbaFavorecido();
  void CriaAbaModalidade();
  void CriaAbaBaixa();
  void CriaAbaOcorrencia();
  void CriaAbaAnexos();
  void CriaAbaNotas();
  void CriaAbasHistorico();
  void CriaDatasets();
  void CriaOrigens();
  // Steps of the show.
  void ExibeEdicaoPorSituacao();
  void ExibeOrigemMetodoC();
  void ConfiguraAbasConversaoAdiantamento();
  void ConfiguraResumoBaixas();
  void TravaCabecalho();
  void DestravaAoFechar();
  // The header fields that the list's own rules leave locked on a title
  // opened from the list.
  void HabilitaChave(bool Habilita);
  void CoresCabecalho();
  // The pending unlink of the title's incoming notes, done by the save.
  void DesvinculaNotas();
  void ConfirmaCabecalho(bool Excluindo);
  // Return mode: the title goes into the wizard's transaction behind a
  // point it can be taken back to, and stays there only once the minimum
  // term passed (ConfirmaDevolucao); DesfazDevolucao takes it out again and
  // leaves the record in edit with the clerk's values, still to be saved.
  void AplicaDevolucao();
  void ConfirmaDevolucao();
  void DesfazDevolucao();
  bool pontoDevolucao_ = false;
  bool desvincularNoPonto_ = false;
  // The minimum term of the title as it stands: true (told, the due date
  // focused) when the title falls short of it.
  bool PrazoMinimoRecusado();
  void SalvaAntesDoFilho();
  void ReabreModalidades();
  // The settled and foreign rows of the summary; false without the
  // symbols query's row.
  void AjustaLinhasLiquidado();

  TF_Titulo_Pagar* lista_ = nullptr;
  // The incoming notes of the title let go when it is saved.
  bool desvincularNotas_ = false;
  // Set while the screen shows the title or one of its tabs: what it derives
  // then goes into the record but is not saved by itself.
  bool olhando_ = false;
  // The record as the screen last showed it with no change of the person:
  // the values it derived are not changes (the close question compares the
  // record with it). Empty when the record's own old values are the
  // reference (a new record, one just saved, one changed before).
  std::vector<std::string> retrato_;
  void TiraRetrato(bool Limpo);
  // The system's configuration row, read once while the screen is shown:
  // the steps of the show ask it for a dozen settings that cannot change
  // meanwhile. Elsewhere each setting is read when it is asked for.
  TConfiguracaoLida configuracao_;
};

extern TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe;

// The origins in the order of RG_Origem: M, T, A, D, P, (C,) O, L.
std::vector<std::string> OrigensDoTitulo(bool Academico);

}  // namespace vorta
