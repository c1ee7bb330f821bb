#pragma once
// The romaneio detail screen: the header, items, freight, certificates,
// warehouse shipment and transport data of the romaneio focused in the
// invoicing list. It owns no record: the invoicing screen opens it with
// AlteraRegistro on its own Q_Romaneio, so the controls edit that list's row
// through F_Faturamento->DS_Romaneio and the save runs the invoicing screen's
// romaneio checks.
//
// Flags of the invoicing screen this screen hands over:
//   frete                 read when shown: closing mode or freight mode; the
//                         closing sets it from the sales parameters and the
//                         freight modality before checking the freight.
//   grava_romaneio        set by the save and by closing or reopening, so that
//                         the invoicing screen's romaneio checks run the
//                         detail's rules; cleared on leaving the freight value.
//   GravandoFreteRomaneio set while the "Valor Frete" dialog saves an
//                         authorised freight change, whose justification the
//                         invoicing screen's romaneio checks then demand.
//
// The source lives in U_Faturamento_Detalhe_Romaneio/, one file per concern.
#include <memory>
#include <string>

#include "frame/C_DetailGrid2.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// The order whose ICMS retention on interstate freight is being computed.
class TPedidoFrete {
 public:
  double FSeqPedido = 0;
  double FBase = 0;      // the order's share of the freight
  double FAliquota = 0;  // percent
  double FCFOP = 0;
  int FIndexGrid = 0;  // record of the grid row being edited
  // The retained value, to the cent with halves to even; with pGravar the
  // base, rate, value, CFOP and service value go into the order at once.
  Variant CalcularManualRetencaoICMSFrete(bool pGravar);
};

class TF_Faturamento_Detalhe_Romaneio : public TF_DetailGrid2 {
 public:
  explicit TF_Faturamento_Detalhe_Romaneio(TComponent* owner);
  ~TF_Faturamento_Detalhe_Romaneio() override;

  // ---- tool bar ----
  TSpeedButton* btnImportarPesos{};
  TSpeedButton* btnCalcularFrete{};
  TSpeedButton* b_FecharFrete{};
  TSpeedButton* btnEncerrar{};

  TPageControl* pgc_dados_gerais{};
  TTabSheet* tbsDadosGerais{};
  TTabSheet* tbsFrete{};

  // ---- header ----
  TPanel* pnlCabecalho{};
  TPanel* pnlEsquerdo{};  // the left header panel
  TPanel* pnlRomaneio{};
  TPanel* pnlVeiculo{};  // vehicle and crew
  TPanel* pnlPlaca{};
  TPanel* pnlGanchos{};  // hooks and pallets
  TPanel* pnlContainer{};
  TPanel* pnlSetorEntrega{};
  TDBEdit* DBEdit1{};  // romaneio number
  TDBEdit* DBEdit2{};  // carrier
  TDBEdit* DBEdit_RazaoSocial{};
  TSpeedButton* b_transportadora{};
  TDBLookupComboBox* DBLookupModalidadeFrete{};
  TLabel* lblPedidoCTe{};
  TDBEdit* DBEdit_PedidoCTe{};
  TLabel* lblTipoOperacao{};
  TDBLookupComboBox* DBLookupTipoOperacao{};
  TLabel* lblCarregamento{};
  TDBEdit* DBEdit_Carregamento{};
  TDBEdit* DBEdit7{};  // vehicle
  TSpeedButton* b_veiculo{};
  TDBEdit* DBEdit_VeiculoDescricao{};
  TDBEdit* DBEdit_Placa{};
  // The plate's state: empty or one of the states on file.
  TDBComboBox* DBCombo_UF{};
  TDBEdit* DBEdit_Carreta{};
  TDBEdit* DBEdit_Carreta2{};
  TDBEdit* DBEdit13{};  // weighing
  TSpeedButton* btn_pesagem{};
  TDBEdit* DBEdit_Motorista{};
  TSpeedButton* b_motorista{};
  TDBEdit* DBEdit_MotoristaNome{};
  TDBEdit* DBEdit_Entregador{};
  TSpeedButton* b_entregador{};
  TDBEdit* DBEdit_EntregadorNome{};
  TDBEdit* DBEdit_Entregador2{};
  TSpeedButton* b_entregador2{};
  TDBEdit* DBEdit_EntregadorNome2{};
  TDBEdit* DBEdit_Lacre{};
  TDBEdit* DBEdit_HorarioLacre{};
  TDBEdit* DBEdit_Certificado{};
  TLabel* lblSeloFiscal{};
  TDBEdit* DBEdit_SeloFiscalNumero{};
  TDBEdit* DBEdit_SeloFiscalDigito{};
  TLabel* lblSeloFiscalSerie{};
  TDBEdit* DBEdit_SeloFiscalSerie{};
  TDBEdit* DBEdit15{};  // delivery sector
  TSpeedButton* b_setor_entrega{};
  TDBEdit* DBEdit_DescricaoSetorEntrega{};
  TDBEdit* DBEdit_Gancho{};
  TDBEdit* DBEdit_Pallet{};
  TLabel* lblProgresso{};
  TDBEdit* DBEdit_Container{};
  TDBEdit* DBEdit_LacreAgencia{};
  TDBEdit* DBEdit_LacreNavio{};
  TDBEdit* DBEdit_LacreInspecao{};
  TGroupBox* grpCredito{};      // "Situação do Cliente "
  TPanel* pnlCreditoCliente{};  // the "Cliente" column
  TPanel* pnlCreditoRede{};     // the "Rede" column
  TLabel* lblLimitePedido{};    // "Limite p/ Pedido" or "Limite p/ Dia"
  TDBEdit* DBEdit_LimiteCredito{};
  TDBEdit* DBEdit_ToleranciaCtg{};
  TDBEdit* DBEdit_DebitoFinanceiro{};
  TDBEdit* DBEdit_PedidosPendentes{};
  TDBEdit* DBEdit_Saldo{};
  TDBEdit* DBEdit_LimitePedido{};
  TDBEdit* DBEdit_LimiteCreditoRede{};
  TDBEdit* DBEdit_ToleranciaCtgRede{};
  TDBEdit* DBEdit_DebitoFinanceiroRede{};
  TDBEdit* DBEdit_PedidosPendentesRede{};
  TDBEdit* DBEdit_SaldoRede{};
  TDBEdit* DBEdit_LimitePedidoRede{};
  TPanel* pnlVazio{};  // filler below the credit group
  TCheckBox* chkImportarPesos{};

  // ---- lower pages ----
  TPageControl* PageControl1{};
  TTabSheet* tbsPedidosSemLeitor{};
  // The item grid; read-only while weights are imported from box files.
  TcxGrid* grdItens{};
  TcxGridDBTableView* grdItensDBTableView1{};
  TcxGridDBColumn* grdItensDBTableView1CODIGO_PRODUTO{};
  TcxGridDBColumn* grdItensDBTableView1DESCRICAO{};
  TcxGridDBColumn* grdItensDBTableView1CANCELADO{};  // "Em Falta"
  TcxGridDBColumn* grdItensDBTableView1NUMERO_LOTE_PRODUTO{};
  TcxGridDBColumn* grdItensDBTableView1QUANTIDADE_EXPEDIDO{};
  TcxGridDBColumn* grdItensDBTableView1QUANTIDADE_PESO{};
  TcxGridDBColumn* grdItensDBTableView1CODIGO_UNIDADE_MEDIDA{};
  TcxGridDBColumn* grdItensDBTableView1QUANTIDADE_PESO_BRUTO{};
  TcxGridDBColumn* grdItensDBTableView1DESCRICAO_PEDIDO{};
  TButton* btnObterPeso{};
  TLabel* lblValorTotal{};  // "Valor Total"
  TDBEdit* DBEdit_ValorTotal{};
  TDBEdit* DBEdit_QuantidadeQuilos{};
  TDBEdit* DBEdit_QuantidadeQuilosBruto{};
  TTabSheet* tbsPedidoSemLeitorUlvenor{};
  TcxGrid* grdItensSemLeitorUlvenor{};
  TcxGridDBTableView* grdItensSemLeitorUlvenorDBTableView1{};
  TDBEdit* DBEdit_UlvenorQtdPeso{};     // ordered kilograms
  TDBEdit* DBEdit_UlvenorQtdUnidade{};  // ordered units
  TDBEdit* DBEdit_UlvenorPeso{};        // kilograms of the lots
  TDBEdit* DBEdit_UlvenorQuantidade{};  // units of the lots
  TTabSheet* tbsFretesPedidoManual{};
  TTabSheet* tbsCertificado{};
  TPanel* pnlCertificadoBotoes{};
  TButton* btn_Adiciona{};
  TButton* btn_excluir{};
  TDBGrid* DBGrid2{};  // "CSN"
  TTabSheet* tbsFretesPedidoAutomatico{};
  TTabSheet* tbsExpedicaoArmazem{};
  TPageControl* pgcArmazem{};
  TTabSheet* tbsPedidos{};
  TTabSheet* tbsInconsistencias{};
  TButton* btnImportar{};  // the warehouse return file
  TButton* B_Detalhes{};
  TLabel* lblNotaRetorno{};
  TDBEdit* DBEdit_NotaRetorno{};  // "Nota Retorno"
  TSpeedButton* b_nota_retorno{};
  TEdit* edtNumeroNotaRetorno{};   // "Número"
  TEdit* edtEmissaoNotaRetorno{};  // "Data Emissão"
  TEdit* edtArmazem{};             // "Armazém"
  TcxGrid* grdArmazemPedidos{};
  TcxGridDBTableView* grdArmazemPedidosDBTableView1{};
  TDBEdit* DBEdit_ArmazemPesoTotal{};   // "Peso Total"
  TDBEdit* DBEdit_ArmazemValorTotal{};  // "Valor Total"
  TcxGrid* grdInconsistencias{};
  TcxGridDBTableView* grdInconsistenciasDBTableView1{};
  TTabSheet* tbsTransporte{};
  TPageControl* pgcTransporte{};
  TTabSheet* tbsProdutoPredominante{};
  TDBLookupComboBox* DBLookupTipoCarga{};
  TDBEdit* DBEProdPredominante{};
  TSpeedButton* B_ProdPredominante{};
  TDBEdit* DBEdit_DescProduto{};
  TLabel* lblNCM{};
  TLabel* lblGTIN{};
  TTabSheet* tbsValePedagio{};
  TTabSheet* tbsPagamentoFrete{};
  TTabSheet* tbsRemessaFormacaoLote{};
  TcxGrid* grdRemessaFormacaoLote{};
  TcxGridDBTableView* grdRemessaFormacaoLoteDBTableView1{};
  TButton* btnIncluiRemessaFormacaoLote{};
  TButton* btnExcluiRemessaFormacaoLote{};
  // "Pagamento Frete"
  TcxGrid* CXG_PagamentoFrete{};
  TcxGridDBTableView* CXG_PagamentoFreteDBTableView1{};
  TSpeedButton* B_AddPagFrete{};
  TSpeedButton* B_ModPagFrete{};
  TSpeedButton* B_ExcluiPagFrete{};
  // "Vale Pedágio", CT-e order and postcodes
  TcxGrid* cxGridValePedagio{};
  TcxGridDBTableView* cxGridValePedagioDBTableView1{};
  TSpeedButton* btnIncluiValePedagio{};
  TSpeedButton* btnAlteraValePedagio{};
  TSpeedButton* btnExcluiValePedagio{};
  TSpeedButton* b_PedidoCTe{};
  TDBEdit* DBEdit_CepInicial{};
  TSpeedButton* b_CepInicial{};
  TDBEdit* DBEdit_CepFinal{};
  TSpeedButton* b_CepFinal{};

  // ---- "Frete" tab ----
  TPanel* pnlFreteTela{};
  // Read only: the sector's distance, the romaneio's weights, the scale's
  // net weight and the vehicle's capacity.
  TDBEdit* DBEdit_DistanciaKm{};
  TDBEdit* DBEdit_PesoLiquido{};
  TDBEdit* DBEdit_PesoBruto{};
  TDBEdit* DBEdit_PesoBalancao{};
  TDBEdit* DBEdit_CapacidadeVeiculo{};
  TDBEdit* DBEdit_DespesaAdicional{};  // read only
  TDBEdit* edtValorFrete{};
  TDBEdit* DBEdit_ValorDescarga{};
  TDBEdit* DBEdit_ValorPedagio{};
  TDBEdit* DBEdit_ValorSeguro{};
  TButton* btnAlterar{};
  TLabel* lblValorFrete{};
  TcxDBCheckBox* chkPagarEntrega{};  // "Pagar Taxa No. Entregas"
  TDBEdit* DBEdit_ValorEntrega{};
  TDBEdit* DBEdit_TotalFrete{};
  TGroupBox* grpTabelaFrete{};  // "Tabela Frete"
  TLabel* lblTabela{};
  TLabel* lblTipoFrota{};
  TLabel* lblCapacidadeKg{};
  TLabel* lblTipoValor{};
  TLabel* lblValorTabela{};
  TLabel* lblPorKm{};
  TPanel* pnlBonus{};
  TLabel* lblValorFechado{};
  TLabel* lblBonusKm{};
  TLabel* lblBonusPeso{};
  TLabel* lblTotalFreteTabela{};
  TLabel* LABEL_PESO_ACIMA{};

  // ---- "Fretes por Pedido" grids ----
  TcxGrid* cxGrid1{};  // manual
  TcxGridDBTableView* cxGrid1DBTableView1{};
  TcxGrid* cxGridAutomatico{};
  TcxGridDBTableView* cxGridAutomaticoDBTableView1{};

  // ---- datasets ----
  TQuery* Q_Parametros{};
  TQuery* Q_ParametrosExportacao{};
  TQuery* Q_PermissaoFuncionario{};
  TQuery* Q_Container{};
  TQuery* Q_UF{};  // the plate states on file
  TQuery* Q_TipoCarga{};
  TDataSource* DS_TipoCarga{};
  TQuery* Q_TIpoOperacaoTransportadora{};
  TDataSource* DS_TIpoOperacaoTransportadora{};
  TQuery* Q_Item_Pedido{};
  TUpdateSQL* Upd_Item_Pedido{};
  TDataSource* DS_Item_Pedido{};
  TQuery* Q_Certificado{};
  TUpdateSQL* Upd_Certificado{};
  TDataSource* DS_Certificado{};
  // weights import
  TQuery* Q_Pedidos{};
  TQuery* Q_Ins_ItemPedidoLote{};
  TQuery* Q_Produto{};
  TQuery* Q_ItemPedido{};
  TQuery* Q_Atualiza_Item_Pedido{};
  TQuery* Q_ImportaItensPedido{};
  // warehouse return file
  TQuery* Q_Romaneio{};
  TQuery* Q_Inconsistencias{};
  TDataSource* DS_Inconsistencias{};
  TQuery* Q_InconsistenciasObrigatorias{};
  TQuery* Q_DesfazerImportacao{};
  TQuery* Q_ValidaArquivo{};
  TQuery* Q_TempRemessaArmazem{};
  TQuery* Q_LayoutRetornoArmazenagem{};
  // export lot remittance
  TQuery* Q_ItemPedidoExportacao{};
  TDataSource* DS_ItemPedidoExportacao{};
  TQuery* Q_TotalItem{};
  TDataSource* DS_TotalItem{};
  // The credit of the focused item's client: its statement is copied before
  // each opening from Q_CreditoCliente (computed now) or Q_CreditoClienteRPL
  // (the replicated history), by vUtilizaLimiteCreditoRpl.
  TQuery* Q_Credito_Cliente{};
  TDataSource* DS_Credito_Cliente{};
  TQuery* Q_CreditoCliente{};
  TQuery* Q_CreditoClienteRPL{};
  TStoredProc* SP_AtualizaHistCreditoCliente{};
  TQuery* Q_Cliente{};
  TQuery* Q_Categoria{};
  TQuery* Q_Pedidos_Dia{};
  TQuery* Q_ItensSemLeitorUlvenor{};
  TDataSource* DS_ItensSemLeitorUlvenor{};
  TQuery* Q_TotalItensUlvenor{};
  TDataSource* DS_TotalItensUlvenor{};
  TQuery* Q_VerificaItensSemLeitorUlvenor{};
  TQuery* Q_PedidoFrete{};
  TUpdateSQL* UPD_PedidoFrete{};
  TDataSource* DS_PedidoFrete{};
  TQuery* Q_FretePedidoAutomatico{};
  TUpdateSQL* UPD_FretePedidoAutomatico{};
  TDataSource* DS_FretePedidoAutomatico{};
  TQuery* Q_ValoresTelaAutomatico{};
  TDataSource* DS_ValoresTelaAutomatico{};
  TQuery* Q_VerificaTipoTabelaFrete{};
  TQuery* Q_Distancia_km{};
  TDataSource* DS_Distancia_km{};
  TQuery* Q_ValorFrete{};
  TDataSource* DS_ValorFrete{};
  TQuery* Q_PesoBruto{};
  TDataSource* DS_PesoBruto{};
  // The latest weighing of the romaneio's plate, read when the screen opens.
  TQuery* Q_Pesagem{};
  TDataSource* DS_Pesagem{};
  TQuery* Q_Funcionario{};
  TQuery* Q_TabelaPreco{};
  TQuery* Q_ModalidadePadrao{};
  TDataSource* DS_ModalidadePadrao{};
  TQuery* Q_PagamentoFrete{};
  TUpdateSQL* UPD_PagamentoFrete{};
  TDataSource* DS_PagamentoFrete{};
  TQuery* Q_CteValePedagio{};
  TUpdateSQL* UPD_CteValePedagio{};
  TDataSource* DS_CteValePedagio{};

  // ---- state: who sets each value and who reads it ----
  // An export (a company outside Brazil or a foreign client): set when shown;
  // read by the item post (no gross weight computed) and the plate state's
  // exit (no plate mask).
  bool v_pedido_exportacao = false;
  // The sales parameter choosing the replicated credit history (1) over the
  // credit computed now: set when shown; read by the credit opening.
  Variant vUtilizaLimiteCreditoRpl;
  // The replicated history was refreshed for the focused client: set by the
  // credit opening; cleared when shown and after an item is written, so that
  // the next opening refreshes it again.
  bool vExecutouAtualizacaoLimiteCredCliente = false;
  // The configured CNPJ mask: set when shown; read by the toll voucher dialog.
  std::string MASK_CNPJ;
  // The company's line of business: set in closing mode only; read when shown
  // ("OUTR" shows the Ulvenor no-reader page).
  std::string vRamoAtividade;
  // The session's user: set when shown, for the employee's rights.
  std::string usuario;
  // The vehicle last accepted: set when shown and by the vehicle's exit; read
  // by that exit, which looks a vehicle up only when it changes.
  double vCodigoVeiculoOld = 0;
  // The freight modality: set when shown, by the closing and by the save;
  // read by the freight mode and the freight buttons.
  int vCodigoModalidadeFrete = 0;
  // Edit masks of the plate fields and the container number, attached to
  // their edits by AplicaMascaras (shown, not enforced). They live with the
  // screen, so closing it leaves none behind on the invoicing list's fields.
  std::string MascaraPlacaVeiculo;
  std::string MascaraCarreta = "lll9a99";
  std::string MascaraCarreta2 = "lll9a99";
  std::string MascaraContainer;

  // The plate mask for a plate state.
  static std::string MascaraPlaca(const std::string& uf);
  void BloqueiaRomaneioLacrado(const std::string& lacre);
  void DestacaCamposEditaveis();
  void ConfiguraRemessaFormacaoLote();
  void AjustaAlturaTela();
  void ExibePedidoCTe(bool visivel);
  static bool TransportadoraGeraMDFe(const Variant& empresa, const Variant& transportadora);
  void ConfiguraTipoOperacaoTransportadora();
  void PreencheDadosTransporte();
  static std::string BuscaNCMProduto(const Variant& codigo);
  static std::string BuscaGTINProduto(const Variant& codigo, const Variant& empresa);

  // Header lookups: each code's exit and search button (F3 in the field).
  virtual void DBEdit2Exit(TObject* Sender);
  virtual void DBEdit7Exit(TObject* Sender);
  virtual void DBEdit_MotoristaExit(TObject* Sender);
  virtual void DBEdit_EntregadorExit(TObject* Sender);
  virtual void DBEdit_Entregador2Exit(TObject* Sender);
  virtual void DBEdit15Exit(TObject* Sender);
  virtual void DBEdit13Exit(TObject* Sender);
  virtual void DBCombo_UFExit(TObject* Sender);
  virtual void DBEProdPredominanteExit(TObject* Sender);
  virtual void b_transportadoraClick(TObject* Sender);
  virtual void b_veiculoClick(TObject* Sender);
  virtual void b_motoristaClick(TObject* Sender);
  virtual void b_entregadorClick(TObject* Sender);
  virtual void b_entregador2Click(TObject* Sender);
  virtual void b_setor_entregaClick(TObject* Sender);
  virtual void btn_pesagemClick(TObject* Sender);
  virtual void B_ProdPredominanteClick(TObject* Sender);

  // Weights import.
  virtual void b_ImportaPesosClick(TObject* Sender);
  virtual void CheckBox1Click(TObject* Sender);
  // Fills the units and kilograms of the weighed items still without them
  // from what was ordered.
  void ImportaPesosPedidos();

  // Warehouse return file.
  virtual void B_importarClick(TObject* Sender);
  virtual void B_DetalhesClick(TObject* Sender);
  virtual void b_nota_retornoClick(TObject* Sender);
  virtual void DBEdit_NotaRetornoExit(TObject* Sender);
  virtual void DBEdit_NotaRetornoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // Buttons, pages and the return note field as the stored file leaves them.
  void MostraSituacaoImportacao();

  // Export lot remittance.
  virtual void btnIncluiRemessaFormacaoLoteClick(TObject* Sender);
  virtual void btnExcluiRemessaFormacaoLoteClick(TObject* Sender);
  void AbreRemessaFormacaoLote();

  // ---- items, credit and limits ----
  void AbreCreditoCliente();
  void ExibeCreditoClienteRede();
  bool UltrapassouLimiteCredito(double valor);
  bool UltrapassouLimitePedido(double valorPendente);
  bool UltrapassouLimiteDia(double valorPendente);
  void AtualizaTotalItens();
  void AtualizaTotalPedido();
  void CalculaPesoBrutoItem();
  virtual void ObterPesoPesagem(TObject* Sender);
  virtual void Q_Item_PedidoAfterOpen(TDataSet& DataSet);
  virtual void Q_Item_PedidoAfterScroll(TDataSet& DataSet);
  virtual void Q_Item_PedidoAfterInsert(TDataSet& DataSet);
  virtual void Q_Item_PedidoBeforePost(TDataSet& DataSet);
  virtual void Q_Item_PedidoAfterPost(TDataSet& DataSet);
  virtual void grdItensDBTableView1CANCELADOPropertiesChange(TObject* Sender);
  // The no-reader list of the Ulvenor layout, loaded while its page is shown.
  void AtualizaItensSemLeitorUlvenor();
  void ReabreItensSemLeitorUlvenor();
  virtual void Q_ItensSemLeitorUlvenorBeforePost(TDataSet& DataSet);
  virtual void Q_ItensSemLeitorUlvenorAfterPost(TDataSet& DataSet);

  // Freight.
  void HabilitaBotoesFrete();
  void AtualizaValoresTela();
  void validarFreteContainer(bool recalcularTotal);
  void AtualizaFretePedidos();
  virtual void b_CalcularFreteClick(TObject* Sender);
  virtual void b_FecharFreteClick(TObject* Sender);
  virtual void b_AlterarFreteClick(TObject* Sender);
  // Which expense values the "Valor Frete" dialog may change.
  bool PermiteAlterarPedagio() const { return vPermiteAlterarPedagio; }
  bool PermiteAlterarSeguro() const { return vPermiteAlterarSeguro; }
  bool PermiteAlterarDescarga() const { return vPermiteAlterarDescarga; }
  bool PermiteAlterarDespAdic() const { return vPermiteAlterarDespAdic; }
  virtual void edtValorFreteExit(TObject* Sender);
  // Reopens the weights, the distance and the price table and lays out the
  // "Tabela Frete" box.
  void AtualizaTabelaFrete();
  virtual void pgc_dados_geraisChange(TObject* Sender);
  // The button of the manual grid's "Nat. Operação" cell.
  virtual void b_PesquisaCfopClick(TObject* Sender);
  virtual void cxGrid1Enter(TObject* Sender);
  virtual void cxGrid1Exit(TObject* Sender);
  // Freight payments.
  virtual void B_AddPagFreteClick(TObject* Sender);
  virtual void B_ModPagFreteClick(TObject* Sender);
  virtual void B_ExcluiPagFreteClick(TObject* Sender);
  void AbrePagamentoFrete();
  // Toll vouchers, CT-e order and transport data.
  virtual void btnIncluiValePedagioClick(TObject* Sender);
  virtual void btnAlteraValePedagioClick(TObject* Sender);
  virtual void btnExcluiValePedagioClick(TObject* Sender);
  virtual void b_PedidoCTeClick(TObject* Sender);
  virtual void DBEdit_PedidoCTeExit(TObject* Sender);
  virtual void CepExit(TObject* Sender);
  void PesquisaCep(TDBEdit* edit);
  void AbreValePedagio();
  bool FreteAutomatico() const;
  bool FreteFechado() const;
  bool ReterICMSFrete() const { return vReterICMSFrete; }
  TPedidoFrete* PedidoFrete() const { return cPedidoFrete.get(); }

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void FormKeyPress(TObject* Sender, TChar& Key) override;
  void B_GravaClick(TObject* Sender) override;
  virtual void btnEncerrarClick(TObject* Sender);
  virtual void PageControl1Change(TObject* Sender);
  // Sanitary certificates.
  virtual void btn_AdicionaClick(TObject* Sender);
  virtual void btn_excluirClick(TObject* Sender);
  virtual void DBGrid2ColExit(TObject* Sender);
  // Leaving the grid keeps a typed number and opens no new row, so that a
  // button pressed from the grid acts on the row the clerk chose.
  virtual void DBGrid2Exit(TObject* Sender);
  virtual void Q_CertificadoNewRecord(TDataSet& DataSet);
  virtual void Q_CertificadoBeforePost(TDataSet& DataSet);
  virtual void Q_CertificadoAfterPost(TDataSet& DataSet);

 private:
  using Tela = TF_Faturamento_Detalhe_Romaneio;

  // Construction: one builder per part of the screen, called in the order
  // the parts are laid out.
  void CriaBarraFerramentas();
  void CriaCabecalho();
  void RotulaCabecalho();
  void CriaPaginas();
  void CriaFrete();
  void CriaTabelaFrete();
  void CriaPagamentoFrete();
  void CriaValePedagio();
  void CriaTransporte();
  void CriaParametros();
  void CriaItens();
  void CriaCertificados();
  void CriaImportacoes();
  void CriaRemessaFormacaoLote();
  void CriaCredito();
  void CriaItensSemLeitorUlvenor();
  // A code field looked up on leaving it, whose search button also opens on F3.
  void LigaConsulta(TDBEdit* e, TSpeedButton* b, void (Tela::*saida)(TObject*),
                    void (Tela::*clique)(TObject*), bool f3 = true);

  double ParametroNumero(const char* campo) const;
  void ConfiguraModo();
  void MostraPaginasInferiores();
  void RemoveMascarasPlaca();
  void AplicaMascaras();
  bool RomaneioTemNotas() const;
  void AbreTipoCarga();
  // The name of an employee code into its column; refuses an inactive one.
  void NomeFuncionario(const char* codigo, const char* nome, const char* quem);
  // The freight tab follows a new carrier, vehicle or sector.
  void AtualizaExibicaoFrete();
  // The chosen code of a search into the romaneio's column, then the field's exit.
  void GravaPesquisa(const Variant& valor, const char* campo, TDBEdit* edit,
                     void (TF_Faturamento_Detalhe_Romaneio::*saida)(TObject*));
  // Closing and reopening, each written in one transaction.
  void FechaRomaneio();
  void ReabreRomaneio();
  // The trip-monitoring platform needs the carrier and the driver.
  void ConsisteMonitoramentoViagem();
  void ColunasItensEditaveis(bool Editaveis);
  // Writes the romaneio row at once and takes it back into edit.
  void GravaRomaneioAgora();
  double NumeroRomaneio() const;
  void ReabreItens();
  void BloqueiaNotaRetorno(bool bloqueia);
  void ImportaArquivoRetorno();
  // Opens Q_Cliente for the romaneio and labels the limit line from the row
  // of the focused item's client (the first row when it is not listed).
  void AbreClienteRomaneio();
  void HabilitaColunasItem(bool editavel);
  // An indirect export sale's focused item that went out in an export lot.
  bool ItemExportadoEmLote();
  // The client whose replicated credit history the credit opening refreshed
  // last: set and read by it, so that another client's is refreshed too.
  Variant vClienteCreditoAtualizado;

  // The client's limit per order or per day; 0 (no limit) when it cannot be read.
  double LimitePedido();

  // Freight.
  void AbreFrete();
  void GravaEEdita();
  void AbreComRomaneio(TQuery* q);
  void Q_PedidoFreteAfterOpen(TDataSet& ds);
  void Q_PedidoFreteBeforePost(TDataSet& ds);
  void Q_PedidoFreteAfterPost(TDataSet& ds);
  void Q_FretePedidoAutomaticoAfterOpen(TDataSet& ds);
  void Q_FretePedidoAutomaticoAfterScroll(TDataSet& ds);
  void Q_FretePedidoAutomaticoAfterPost(TDataSet& ds);
  void Q_PedidoFreteAfterScroll(TDataSet& ds);
  bool PermiteFechamentoFrete();
  void Q_PagamentoFreteBeforePost(TDataSet& ds);
  void Q_PagamentoFreteBeforeDelete(TDataSet& ds);
  // The order whose retention is computed: made when the freight opens; used
  // by the manual grid's post and the freight value's exit.
  std::unique_ptr<TPedidoFrete> cPedidoFrete;
  // Interstate orders of an issuer-paid manual freight retain ICMS: set when
  // the freight opens; read by the freight value's exit.
  bool vReterICMSFrete = false;
  // The manual grid row's allocation before its post: set by the post's
  // check, read after it to recompute the freight when it changed.
  Variant oldRateioFreteManual;
  // The carrier's table lets the "Valor Frete" dialog change these expenses:
  // set by AtualizaValoresTela; read by that dialog.
  bool vPermiteAlterarPedagio = false;
  bool vPermiteAlterarSeguro = false;
  bool vPermiteAlterarDescarga = false;
  bool vPermiteAlterarDespAdic = false;
};

extern TF_Faturamento_Detalhe_Romaneio* F_Faturamento_Detalhe_Romaneio;

}  // namespace vorta
