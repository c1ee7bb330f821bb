#pragma once
// "Detalhes do Faturamento de Entrada": the settlements of the order chosen
// in the settlement list (U_FaturamentoEntrada.h), the fiscal notes of the
// current one, and the commands that create, change, delete, close,
// release and document a settlement.
//
// The settlement record is edited on the settlement item screen
// (U_ItemFaturamentoDetalhe.h), which this screen owns and hands Q_Acerto
// through the detail protocol; the item screen's save posts Q_Acerto in its
// transaction, and this screen's before-post checks and after-post note
// generation run there. The public fields below are what the two screens
// share; the list's current row is the order.
//
// The source is a folder by concern: Construcao (layout, datasets, show),
// Comandos (add, change, delete, the order, closing the screen),
// Verificacoes (the checks and shared values), NotasFiscais (the notes
// grid, the webhook notice), GeracaoNota (the incoming note of a save),
// Financeiro (advances, payment forms, instalments, producers' ICMS),
// Encerramento (close, release, the e-document console) and Devolucoes
// (the return notes).
#include <functional>
#include <string>

#include "frame/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_ItemFaturamentoDetalhe;

class TCF_FaturamentoDetalhe : public TF_DetailGrid5 {
 public:
  using TF_DetailGrid5::TF_DetailGrid5;
};

// The series, species and number proposed for an own note.
struct TNotaEntrada {
  std::string serie;
  std::string especie;
  double numero_nota = 0;
};

// What a return item takes of the settlement's own cattle items: empty
// texts and zeros when its notes have none.
struct TDadosTributacaoDevolucao {
  std::string CodigoSituacaoTributaria;
  std::string SituacaoTributariaIcms;
  std::string SituacaoTributariaIpi;
  std::string SituacaoTributariaPis;
  std::string SituacaoTributariaCofins;
  std::string CodigoNaturezaOperacao;
  double AliquotaIcms = 0;
  double AliquotaPis = 0;
  double AliquotaCofins = 0;
  double CodigoTipoCreditoPisCofins = 0;
  double CodigoBaseCreditoPisCofins = 0;
  double CredPresumidoPisCofins = 0;
  double IdClassificacaoFiscal = 0;
  double IcmsDiferido = 0;
};

class TF_FaturamentoDetalhe : public TCF_FaturamentoDetalhe {
 public:
  explicit TF_FaturamentoDetalhe(TComponent* owner);
  ~TF_FaturamentoDetalhe() override;

  // ---- the order strip ----
  TPanel* Panel1{};
  TDBEdit* DBText1{};   // order number
  TDBEdit* DBText2{};   // adviser
  TDBEdit* DBText3{};   // seller
  TDBEdit* DBText4{};   // farm
  TDBEdit* DBText5{};   // city
  TDBEdit* DBText6{};   // state
  TDBEdit* DBText7{};   // distances
  TDBEdit* DBText10{};  // slaughter date
  TDBEdit* DBText11{};  // situation
  TDBEdit* DBText12{};  // buyer
  TDBEdit* DBText13{};  // pension regime

  // ---- the settlement grid and its commands ----
  TDBGrid* DBGrid1{};
  TSpeedButton* SpeedButton4{};  // "Novo Acerto"
  TSpeedButton* SpeedButton5{};  // "Altera Acerto"
  TSpeedButton* SpeedButton6{};  // "Exclui Acerto"
  TSpeedButton* SpeedButton3{};  // "Libera Acerto", not shown
  TSpeedButton* SpeedButton8{};  // "Documentos Financeiros"
  TSpeedButton* btnEnviaEmailPecuarista{};
  TSpeedButton* B_Encerrar{};     // "&Encerrar" / "&Liberar"
  TSpeedButton* SpeedButton15{};  // "e&Doc"
  TSpeedButton* B_Bonus{};        // "&Bônus"
  TMenuItem* Imprime1{};          // hidden, Ctrl+I
  TMenuItem* Parametros1{};       // hidden, Ctrl+P
  TMenuItem* Atalhos1{};          // hidden, the company's key
  TLabel* lblEncerrados{};        // "Encerrados"
  TLabel* lblCancelados{};        // "Cancelados"

  // ---- the note's data ----
  TLabel* Label1{};  // "Categoria Entrada"
  TEdit* edtCategoriaEntrada{};
  TSpeedButton* spbCategoriaEntrada{};
  TLabel* lblDescricaoCategoria{};
  TDBLookupComboBox* DBLKPgtoSEFAZ{};  // "Meio Pagamento SEFAZ"
  TDBEdit* dbeDescricaoMeioPagamento{};
  TcxDateEdit* cxDateEdit1{};  // "Data Emissão"
  TcxDateEdit* cxDateEdit2{};  // "Data Entrada"
  TCheckBox* CheckBox1{};      // "NF de Terceiros (NFe, NF Modelo 1, NFPe)"

  // ---- the notes of the settlement ----
  TGroupBox* GroupBox2{};  // "Notas Fiscais"
  TDBGrid* DBGridDevolucoes{};
  TLabel* Label4{};   // not issued
  TLabel* Label7{};   // issued
  TLabel* Label8{};   // cancelled
  TLabel* Label20{};  // denied

  // ---- datasets ----
  TQuery* Q_Acerto{};
  TUpdateSQL* Upd_Acerto{};
  TDataSource* DS_Acerto{};
  TQuery* Q_Parametros{};
  TQuery* Q_Parametro{};
  TQuery* Q_Funcionario{};
  TQuery* Q_Entidade{};
  TQuery* Q_FormaPagamentoOC{};
  TQuery* Q_NotaEntrada{};
  TQuery* Q_ExibeNF{};
  TDataSource* DS_ExibeNF{};
  TQuery* Q_CodSEFAZ{};
  TDataSource* DS_CodSEFAZ{};
  TQuery* Q_PgtoSEFAZ{};
  TDataSource* DS_PgtoSEFAZ{};
  TQuery* Q_NotaEntradaParametro{};
  TQuery* Q_Transacao{};
  TStoredProc* SP_DESCRICAO_SITUACAO_TELAS{};
  TQuery* Q_ValidaICMSNFP{};
  TQuery* Q_VenParametros{};
  TQuery* Q_UF_PropriedadeRural{};
  TQuery* Q_Valida_Numero_Nota{};  // the company's next electronic number
  TQuery* Q_Sequencia1{};          // the next number of the series
  TQuery* Q_TempAdiantamentoNotaEntrada{};
  TQuery* Q_AcertoTitulos{};
  TQuery* Q_ItemNota{};
  TQuery* Q_NotaFiscalProdutorEspecie{};
  TQuery* Q_NotaFiscalProdutorICMSFreteRecOrigem{};
  TQuery* Q_SituacaoLote{};
  TQuery* Q_CalculaItensNota{};
  TQuery* Q_CalculaItensNotaValorUnitario{};
  TQuery* Q_ItemEspecieNota{};
  TQuery* Q_Devolucoes{};
  TQuery* Q_NotaEntradaDevolucao{};
  TQuery* Q_ItensNotaEntradaDevolucao{};
  TQuery* Q_NotaSaidaDevolucao{};
  TQuery* Q_ItensNotaSaidaDevolucao{};
  TQuery* Q_Gera_Tributacao_NotaSaidaDevolucao{};
  TQuery* Q_ValidacaoAdiantamentos{};

  // ---- what the settlement screens share ----
  std::string situacao_acerto;
  double nota_entrada = 0;
  double nota_entrada_complemento = 0;
  bool gerando_acerto = false;
  double desconto_pf = 0;
  double adiantamento = 0;
  double adiantamento_compra = 0;
  // Kept for the screens that read it; the funrural no longer takes a
  // random fraction from it.
  double ValorRandomico = 0;
  int utiliza_nfe = 0;
  int tipo_ambiente = 0;
  int tipo_emissor = 0;
  std::string vMetodoPisCofins;
  double id_acerto = 0;
  double NumeroLote = 0;
  double ValorCalculado = 0;
  double conta_lotes = 0;
  double exclusao = 0;
  double titulo_pagar = 0;
  double acerto_forma_pagamento = 0;
  std::string situacao_outroacerto;
  int gera_financeiro = 1;

  TF_ItemFaturamentoDetalhe* F_ItemFaturamentoDetalhe{};

  // ---- handlers ----
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  virtual void FormCloseQuery(TObject* Sender, bool& CanClose);
  void ConsultaRegistro(TQuery* Query) override;
  // One handler for add, change and delete, as the buttons and the popup
  // items share it.
  virtual void ComandoAcerto(TObject* Sender);
  virtual void B_GravaDetalhesClick(TObject* Sender);
  virtual void SpeedButton8Click(TObject* Sender);
  virtual void btnEnviaEmailPecuaristaClick(TObject* Sender);
  virtual void B_BonusClick(TObject* Sender);
  virtual void Parametros1Click(TObject* Sender);
  virtual void Atalhos1Click(TObject* Sender);
  virtual void B_EncerrarClick(TObject* Sender);
  virtual void SpeedButton15Click(TObject* Sender);
  virtual void edtCategoriaEntradaExit(TObject* Sender);
  virtual void spbCategoriaEntradaClick(TObject* Sender);
  virtual void cxDateEdit1Exit(TObject* Sender);
  virtual void DBLKPgtoSEFAZExit(TObject* Sender);
  void Q_AcertoAfterOpen(TDataSet& DataSet);
  void Q_AcertoAfterScroll(TDataSet& DataSet);
  void Q_AcertoNewRecord(TDataSet& DataSet);
  void Q_AcertoBeforePost(TDataSet& DataSet);
  void Q_AcertoAfterPost(TDataSet& DataSet);
  void Q_AcertoBeforeDelete(TDataSet& DataSet);
  void Q_AcertoAfterDelete(TDataSet& DataSet);
  void Q_ExibeNFAfterOpen(TDataSet& DataSet);
  void DBGridDevolucoesGetCellFont(TDBGrid* Sender, int RecNo, TColumn* Column,
                                   TGridDrawState State, TFont& Font);

  // ---- routines the other settlement screens call ----
  void HabilitaBotoes();
  void AtivaQueryAcerto();
  void AtualizaBotaoEncerrar();
  void AbreExibeNF();
  // The order and the company of the settlement list's current row.
  Variant OrdemCompra() const;
  Variant Empresa() const;
  // The entry category typed on the screen, 0 when empty.
  double CategoriaEntrada() const;

  bool CategoriaEntradaValida();
  double CategoriaContabiliza();
  bool ValidaCodFormaPgtoSefaz(const std::string& Codigo, const std::string& Descricao);
  bool ValidaEmpenhoTransferencia(double CodigoEmpenho);
  bool TituloBaixadoAcerto(bool Alertar, double ID_Acerto);
  bool ValidaValorTitulosPagar(bool Alertar, double ID_Acerto);
  bool VerificarNotasAutorizadas(bool Mensagem, double ID_Acerto);
  bool VerificarAcertoPessoaJuridica();
  double TotalNotasPessoaJuridica(double p_id_acerto);
  double ValorOcorrencia(double ID_Acerto);
  bool DataAbateApurada(double ID_Acerto);
  int VerificaDestacaFunrural();
  double BuscaAliquotaFunrural();
  void CalculaTFSA(double p_codigo_empresa, double p_sequencial_nota_entrada);
  void validaDocumentos();
  double ValorDevolucaoAcerto(double ID_Acerto);
  double ValorOcorrenciaNFComplementoDebito(double ID_Acerto);
  double vValorsugeridoNFComplemento(double ID_Acerto);
  double ProximoNumeroNF();
  TNotaEntrada proximoNumeroNotaEntradaEspecieSerie();
  // One species item of the note, its taxes recomputed after it.
  void InsereItensNota(double Especie, double Quantidade, double ValorUnitario, double Subtotal,
                       const std::string& Unidade);
  void BuscaMeioPagamentoNota(double NotaEntrada, std::string& Codigo, std::string& Descricao);
  void BuscaMeioPagamentoCategoria(double Categoria, std::string& Codigo, std::string& Descricao);
  void NotificaAcertoPecuarista(const std::string& IdAcerto, const std::string& Operacao);
  bool VerificaAdiantamentoAcerto();
  void ExcluiAcerto();
  // The return notes of the current settlement regenerated from its
  // returns (the incoming one for a natural person, the outgoing one for
  // every seller), or removed when its returns are worth nothing.
  void GeraDevolucao();
  void GeraNotaEntradaDevolucao();
  void GeraNotaSaidaDevolucao();
  // Both return notes, or refused (and aborted) while one is issued.
  void ExcluiNotaDevolucao();
  void ExcluiNotaDevolucaoSaida();
  void ExcluiNotaDevolucaoEntrada();
  TDadosTributacaoDevolucao BuscaDadosTributacaoDevolucao(double IdAcerto);
  // The returned heads are items of the settlement's own incoming note.
  bool SomarQuantidadeDevolvidaNotaEntrada();
  void ProximoNumeroNFSaida(double Sequencial, std::string& Especie, std::string& Serie,
                            double& Numero);

 private:
  void MontaTela();
  void MontaDatasets();
  void MontaDatasetsNotas();
  void MontaDatasetsGeracao();
  void MontaGradeNotas();
  void MontaDatasetsFinanceiro();
  void MontaDatasetsDevolucao();
  void ExcluiNotaDevolucaoLigada(TQuery* Nota, const char* Chave, const char* Impressa,
                                 const char* Desliga, const char* Exclui);
  void ManutencaoAcerto(TObject* Sender);
  void ExcluiAcertoAtual();
  void HabilitaCampo();
  void AbreParametros();
  void AbreFormaPagamentoOC(const Variant& DataFaturamento);
  // The parameters read when the form was made, for the company and order
  // it was made for, serve its first show.
  bool parametrosDaCriacao_ = false;
  // The shows of the form, and the show and settlement whose notes
  // Q_ExibeNF last read: the settlement's first row opens them as the show
  // begins, and the show's end reads them again only for another.
  int exibicao_ = 0;
  int exibeNFExibicao_ = -1;
  double exibeNFAcerto_ = 0;
  Variant DataFaturamento() const;
  // The transaction of closing and release, on Q_Transacao's database.
  void TransacaoEncerramento(const std::function<void()>& Escrita);
  void Encerra(double IdAcerto, double NotaEntrada);
  void Libera();
  // The stages of the after-post handler.
  void NovaNota();
  void AtualizaNota(double Debito);
  void EscreveItens(bool NovaNota);
  void FinanceiroAcerto();
  void AjustaParcelasEIcms();
  double ValorTotalNota(double Debito) const;
  double TotalProdutosNota(double Debito, bool Atualizacao) const;
  double DespesasAcessoriasNota() const;
  double DescontosNota() const;
};

extern TF_FaturamentoDetalhe* F_FaturamentoDetalhe;

}  // namespace vorta
