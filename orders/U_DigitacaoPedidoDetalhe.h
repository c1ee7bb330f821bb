#pragma once
// The order detail screen: one sales order entered, changed, closed, reopened
// and inspected. It owns no order query: MainTable is the order list's
// MainTable (F_DigitacaoPedido), and every header control is bound to the
// list's DS_MainTable, its observations to the list's DS_Observacoes.
//
// The list (or the invoicing screen through a list of its own) creates the
// detail for one use, calls NovoRegistro or AlteraRegistro with its
// MainTable, and frees it. The item form (U_DigitacaoPedidoDetalheProduto)
// edits this screen's Q_Item_Pedido in place and reads, through
// F_DigitacaoPedidoDetalhe, the flags listed under "read by the item form".
//
// Flags of the list this screen hands over:
//   origem                      read: "CA" entry, "BO" re-invoicing, "CO" view
//   vVisualizaPedido            read: view only, as "CO"
//   vExibirQtdeNegociadaMixProduto, vQtdeNegociadaPorItem
//                               written from the order's price table
//   novo, altera                written by "&Novo"
//
// The source lives in U_DigitacaoPedidoDetalhe/, one file per concern.
#include <functional>
#include <map>
#include <string>

#include "frame/C_DetailGrid5.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_DigitacaoPedido;
class TF_DigitacaoPedidoDetalheProduto;
class TMenuItem;
class TPopupMenu;

class TF_DigitacaoPedidoDetalhe : public TF_DetailGrid5 {
 public:
  explicit TF_DigitacaoPedidoDetalhe(TComponent* owner);
  ~TF_DigitacaoPedidoDetalhe() override;

  // ---- tool bar ----
  TSpeedButton* B_FecharPedido{};

  // ---- header ----
  TPanel* pnlCabecalho{};
  TPanel* pnlEquipeVenda{};
  TDBEdit* dbEquipeVenda{};
  TSpeedButton* b_EquipeVenda{};
  TPanel* pnlAgenteCliente{};
  TDBEdit* DBEdit1{};  // agent (representative's entity code)
  TSpeedButton* b_representante{};
  TDBEdit* DBEditNomeRepresentante{};
  TDBEdit* DBEdit4{};  // client (client's entity code)
  TSpeedButton* B_Cliente{};
  TDBEdit* DBEditNomeCliente{};
  TDBEdit* DBEditRegiao{};
  TPanel* pnlCategoria{};
  TDBEdit* DBEdit3{};  // category
  TSpeedButton* B_Categoria{};
  TDBEdit* DBEditDescricaoCategoria{};
  TPanel* pnlSecao{};
  TDBEdit* DBEdit9{};  // commercial section
  TDBEdit* DBEditDescricaoSecao{};
  TSpeedButton* b_secao{};
  TDBEdit* DBEdit5{};  // price table number
  TSpeedButton* B_TabelaPreco{};
  TDBEdit* DBEditDescricaoTabela{};
  TDBEdit* DBEdit6{};  // payment condition code
  TSpeedButton* B_CondicaoPagamento{};
  TDBEdit* DBEditDescricaoCondicao{};
  TDBEdit* DBEdit11{};  // charge kind
  TSpeedButton* B_EspeciePagamento{};
  TDBEdit* DBEditDescricaoEspecie{};
  TPanel* pnlNotaDevolucao{};
  TDBEdit* DBNotaDevolucao{};  // "Chave Nota Devolução"
  TSpeedButton* b_nota_dev{};
  TDBEdit* DBEditDescNotaDev{};  // the return note's number and series
  TPanel* pnlDataEntrega{};
  TCheckBox* CheckBox1{};  // "Data Entrega"
  TcxDBDateEdit* RuzaviDBDateTimeEdit1{};
  TDBEdit* txtSituacaoPedido{};  // its text colour follows the situation
  TDBEdit* DBEditCriacao{};

  // ---- client situation and registry boxes ----
  TGroupBox* gbSituacaoCliente{};  // "Situação do Cliente "
  TLabel* lblLimitePedido{};
  TPanel* pnlColunaCliente{};
  TPanel* pnlColunaRede{};
  TPanel* pnlSituacaoPagamento{};  // "Situação Pagamento"
  TDBEdit* dbSituacaoPagamento{};  // the card payment's situation
  TSpeedButton* btnSituacaoPagamento{};
  TSpeedButton* btnAtualizaLimiteCredito{};
  TSpeedButton* B_SolicitaCredito{};
  TDBEdit* dbVencimentos{};
  TDBEdit* dbMinimoParcela{};
  TDBMemo* dbObsAtualizacaoLimiteCredito{};
  // Its text colour: black, red while the replicated figures are stale.
  TColor corObsAtualizacao = clBlack;
  // The text colour of both "Saldo" figures: red with no balance left.
  TColor corSaldo = clNavy;
  TPanel* pnlLogoAnaliseCredito{};
  TGroupBox* gbSituacaoSefaz{};  // "Situação Cliente Sefaz"
  TLabel* lblSituacaoSintegra{};
  TSpeedButton* btnHabilitaPedido{};

  // ---- tabs ----
  TPageControl* PageControl1{};
  TTabSheet* tabProdutos{};
  TTabSheet* tabDescontos{};
  TTabSheet* tabEntrega{};
  TTabSheet* tabFretes{};
  TTabSheet* Tab_Exp{};
  TTabSheet* tabRemessa{};
  TTabSheet* tabDistribuicaoRede{};
  TTabSheet* tabComissao{};
  // "&Entrega"'s delivery address ("Local") and, for a re-delivered order,
  // its re-delivery history ("Histórico Reentrega").
  TPageControl* pgcEntrega{};
  TTabSheet* tabLocal{};
  TTabSheet* tabHistoricoReentrega{};
  TQuery* Q_HistoricoReentrega{};
  TDataSource* DS_HistoricoReentrega{};
  TcxGrid* cxGridHistoricoReentrega{};
  TcxGridDBTableView* cxGridHistoricoReentregaDBTV{};

  // "&Produtos"
  TcxGrid* cxGridItens{};
  TcxGridDBTableView* cxGridItensDBTV{};
  TcxHintStyleController* cxHintStyleController1{};
  int linhaDicaItens = -1;  // the row whose "Nº Itens" hint is shown
  TPanel* Panel2{};         // item buttons
  TSpeedButton* B_Adiciona{};
  TSpeedButton* B_Altera{};
  TSpeedButton* B_Exclui{};
  TSpeedButton* btnListaCortesProdutos{};
  TSpeedButton* btnCortarProdutoPedido{};
  TSpeedButton* btnLiberarPrecoVenda{};
  TPanel* pnlMensagemGrid{};
  TGroupBox* gbQuantidadePrevista{};
  TDBEdit* edtQuantidadePrevista{};
  TSpeedButton* btnCalcular{};
  TCheckBox* ckbDistribuicaoRede{};
  TGroupBox* gbAdicionaItensBO{};
  TSpeedButton* B_AdicionaItens{};  // "Inclui Produto do Boletim de Ocorrência"
  TSpeedButton* b_Composicao{};     // "Inclui Produto Composição"
  // The item grid's pop-up repeats the cut and bulletin buttons; each entry
  // is shown and enabled as its button (a bulletin's, as its box) is.
  TPopupMenu* PopupItens{};
  TMenuItem* ListaCortesProdutos1{};
  TMenuItem* CortarProdutoPedido1{};
  TMenuItem* IncluirProdutoBoletim1{};
  TMenuItem* IncluirProdutoComposicao1{};
  void AjustaPopupItens();

  // "Distribuição Rede"
  TSpeedButton* btnDestinos{};
  TcxGrid* cxGridDistribuicaoRede{};
  TcxGridDBBandedTableView* cxGridDistribuicaoRedeDBBTV{};

  // "&Descontos"
  TLabel* Label14{};
  TDBEdit* DBEdit2{};  // promotional
  TLabel* Label14p{};
  TLabel* Label15{};
  TDBEdit* DBEdit7{};  // special
  TLabel* Label15p{};
  TLabel* Label16{};
  TDBEdit* DBEdit8{};  // financial
  TLabel* Label16p{};
  TLabel* Label34{};  // "* Desconto referênte ao Suframa"

  // "&Entrega"
  TPanel* pnlOrdemCarregamento{};
  TDBEdit* DBEdit12{};  // "Pedido Cliente"
  TDBEdit* DBEditFilialCliente{};
  TPanel* pnlNumeroReservado{};
  TCheckBox* check_enderecoprincipal{};
  TCheckBox* check_outro{};
  // The client's main address, and the delivery address the list chose
  // (district, city, postcode and state of it in the four labels).
  TQuery* Q_LocalEntrega{};
  TDataSource* DS_LocalEntrega{};
  TDBLookupComboBox* DBLookupComboBox2{};
  TSpeedButton* B_Local_Entrega{};
  TLabel* lblEnderecoCliente{};
  TLabel* lblBairroCliente{};
  TLabel* lblCidadeCliente{};
  TLabel* lblCepCliente{};
  TLabel* lblUfCliente{};
  TLabel* lblBairroEntrega{};
  TLabel* lblCidadeEntrega{};
  TLabel* lblCepEntrega{};
  TLabel* lblUfEntrega{};

  // "&Fretes"
  TDBEdit* DBEditValorFrete{};
  TcxDBCheckBox* cxDBCheckBox1{};            // "Cobrar Frete do Cliente"
  TDBLookupComboBox* dblkModalidadeFrete{};  // "Modalidade Frete"
  TQuery* Q_ModalidadePadrao{};
  TDataSource* DS_ModalidadePadrao{};

  // "E&xportação", "Remessa por Conta e Ordem"
  TDBEdit* DBEdit14{};  // "Porto Origem"
  TSpeedButton* b_porto{};
  TDBEdit* DBEditDescricaoPorto{};
  TDBEdit* DBEdit15{};  // remittance client
  TSpeedButton* SpeedButton4{};
  TDBEdit* DBEditRazaoClienteRemessa{};
  TDBMemo* memoObsNotaRemessa{};  // "Observação Dados Adic. Nota Remessa"

  // observations, bound to the list's observation record
  TPanel* pnlObservacoes{};
  TGroupBox* gbObsPedido{};
  TGroupBox* gbObsCorpoNota{};
  TGroupBox* gbObsExpedicao{};
  TGroupBox* gbObsFaturamento{};
  TDBMemo* memoObsPedido{};
  TDBMemo* memoObsCorpoNota{};
  TDBMemo* memoObsExpedicao{};
  TDBMemo* memoObsFaturamento{};

  // ---- datasets ----
  TQuery* Q_Item_Pedido{};
  TUpdateSQL* UpdQ_Item_Pedido{};
  TDataSource* DSQ_Item_Pedido{};
  TQuery* Q_Peso{};
  TQuery* Q_Credito_Cliente{};
  // The head office's figures brought into the replicated history.
  TStoredProc* prcAtualizaHistCreditoCliente{};
  // The box's figures of the client and of its network.
  TDBEdit* dbSaldoC{};
  TDBEdit* dbSaldoR{};
  TDataSource* DS_Credito_Cliente{};
  TQuery* Q_Cliente{};
  TQuery* Q_Categoria{};
  TQuery* Q_BuscaSituacao{};
  TQuery* Q_PPL_TABELA_PRECO{};
  TQuery* Q_ItemDistribuicaoRede{};
  TUpdateSQL* UPD_ItemDistribuicaoRede{};
  TDataSource* DS_ItemDistribuicaoRede{};

  // ---- screen state ----
  bool FEdicaoDoRomaneio = false;
  bool realiza_consulta = false;
  bool GravandoPedido = false;
  Variant dataEntregaAoEntrar_;  // the delivery date when its editor took the focus
  bool FechandoPedido = false;
  bool permiteFechar = true;
  bool exibeMensagem = true;
  // A failed re-invoicing deleted the order: the screen closes, and asks
  // nothing on the way out, since there is nothing left to save.
  bool pedidoDesfeito = false;
  bool sair = false;
  bool inseriu = false;
  bool modifica_item = false;
  bool Agente_OK = false, Cliente_OK = false, Categoria_OK = false, TabelaPreco_OK = false,
       CondicaoPagamento_OK = false, EspeciePagamento_OK = false, NotaDevolucao_Ok = true,
       Secao_OK = false, QuantidadePrevista_OK = true, DataEntrega_OK = true;
  int especie_pagamento_cliente = 0;
  int especie_pagamento_cliente_padrao = 0;
  int qtd_item_expedido = 0;
  int limite_itens_pedido = 0;
  std::string vFiltro_digitacao_pedido;
  int vFiltroCategoriaVenda = 0;
  int vUtilizaReplicacaoDados = 0;
  int vUtilizaLimiteCreditoRpl = 0;
  // read by the item form
  int vExigeInfPedidoCompraXML = 0;
  int vExigeInfQtdeAuxiliar = 0;
  bool vValidarCotaEstoqueComercial = false;
  bool vPERMITE_LIBERAR_PRECO_VENDA = false;
  bool itemAbaixoDoMinimo_ = false;
  double sequencial_linha = 0;
  double old_sequencial_produto = 0;
  bool vRepresentanteDigitando = false;
  double vCodigoRepresentanteConectado = 0;
  std::string vTipoRepresentante;
  std::string vcodClienteAntigo, vcodClienteNovo;
  std::string vUf_Cliente, v_UF_Cliente;
  double v_codigo_pais_empresa = 0;
  double v_total_itens_nota = 0;
  bool v_gerado_automatico_ordem_transferencia = false;
  bool vExecutouAtualizacaoLimiteCredCliente = false;
  // The window was opened on a stored order, and no item has been added or
  // deleted since.
  bool travadoAoAbrir_ = false;
  bool relendoCliente_ = false;  // the credit refresh reads the order's client again
  double promocional_ate = 0, especial_ate = 0, financeiro_ate = 0;

  // ---- the set-up, save and leave protocol ----
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormActivate(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_NovoClick(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void B_SairClick(TObject* Sender) override;
  bool FormCloseQuery();
  void PageControl1Change(TObject* Sender);
  void CheckBox1Click(TObject* Sender);
  void atualizaSituacao();
  void atualizaCorSituacaoPedido();
  int QuantidadeItensPedido(double SequencialPedido);
  bool ValidaTabelaPreco();
  static double Truncar(double Valor);
  void ValidaPedidoMinimo();

  // ---- control states ----
  bool alterarPedido();
  void HabilitaCondicaoPagamento();
  void HabilitaControlesPedido();
  // The freight the order's modality and charge flag allow; the wholesale
  // enable of an open order must not undo it.
  void TravaFrete();
  // A representative user of these kinds may name another agent.
  bool AgenteLivre() const { return vTipoRepresentante == "S" || vTipoRepresentante == "G"; }
  void Q_Item_PedidoAfterScroll(TDataSet& DataSet);
  void HabilitaDataEntrega();
  void AjustaPainelSituacaoCliente();
  void ExibeLimitesRede();
  void VerificaOrdemTransferencia(double SequencialPedido);
  void BloqueiaPedidoTransferencia();
  void AtualizaQuantidadePrevista();
  bool PossuiPedidosDistribuicao();
  bool PermiteAlterarPedidoCliente();

  // ---- header: delivery address and remittance client ----
  void CriaEntregaRemessa();
  // Shows "Histórico Reentrega" only for a re-delivered order with history.
  void MostraHistoricoReentrega();
  // The client's addresses read again, the box and labels as the order's
  // delivery address stands: the main one when it has none.
  void ReiniciaLocalEntrega();
  // Only the box's own choice is open: the list and its search for another
  // address, the main address's box while it is ticked.
  void HabilitaLocalEntrega();
  void check_enderecoprincipalClick(TObject* Sender);
  void check_outroClick(TObject* Sender);
  void DBLookupComboBox2CloseUp(TObject* Sender);
  void DBLookupComboBox2Exit(TObject* Sender);
  void B_Local_EntregaClick(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void DBEdit15Exit(TObject* Sender);
  void DBEdit15KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_portoClick(TObject* Sender);
  void DBEdit12Exit(TObject* Sender);
  void DBEdit14Exit(TObject* Sender);
  void DBEdit14KeyDown(TObject* Sender, Word& Key, TShiftState Shift);

  // ---- header: client, agent, team ----
  void DBEdit4Enter(TObject* Sender);
  // F3 searches; Esc in the client goes back to the agent, or to the
  // client's panel when the agent cannot take the focus.
  void DBEdit4KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void dbEquipeVendaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit4Exit(TObject* Sender);
  void B_ClienteClick(TObject* Sender);
  void Q_ClienteAfterOpen(TDataSet& DataSet);
  void DBEdit1Exit(TObject* Sender);
  void b_representanteClick(TObject* Sender);
  void dbEquipeVendaExit(TObject* Sender);
  void b_EquipeVendaClick(TObject* Sender);
  void BuscaRepresentanteCliente();
  std::string EquipeVendaRepresentante(double CodigoRepresentante);
  // The item-entry trigger of the header exits; ComFoco: the client exit's
  // form, which also wants the section and moves the focus.
  void GatilhoInclusaoItens(bool ComFoco);

  // ---- header: category, section, price table ----
  void B_CategoriaClick(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  void b_secaoClick(TObject* Sender);
  void DBEdit9Exit(TObject* Sender);
  void B_TabelaPrecoClick(TObject* Sender);
  void DBEdit5Exit(TObject* Sender);
  std::string alimentaSqlTabelaPreco(const std::string& pTipo);
  void ValidaIndiceDolar();
  void HabilitaAbasCategoria();

  // ---- header: condition and charge kind ----
  void B_CondicaoPagamentoClick(TObject* Sender);
  void DBEdit6Exit(TObject* Sender);
  void B_EspeciePagamentoClick(TObject* Sender);
  void DBEdit11Exit(TObject* Sender);
  double buscaEspecieCobrancaPadrao(double Condicao, double Categoria, double Cliente,
                                    double Empresa);

  // ---- bulletin items of a re-invoicing order (origin "BO") ----
  // Given by the screen that opens the order from its occurrence bulletin:
  // the bulletin; the order record handed back after each save; the
  // re-invoicing routines that put the order on the bulletin's shipment and
  // that undo the order when that fails (each skipped when not given).
  struct TBoletimRefaturamento {
    double IdBoletimOcorrenciaDev = 0;
    std::function<void(TDataSet*)> RecebePedido;
    std::function<void(double SequencialPedido, double IdBoletim)> GeraRomaneioRefaturamento;
    std::function<void(double SequencialPedido)> DesfazRefaturamento;
  } Boletim;
  // Fills Boletim for the screen that opens a re-invoicing order: the
  // bulletin's record (ID_BOLETIM_OCORRENCIA_DEV, PENDENTE_REFATURAMENTO,
  // DESC_RAFATURAMENTO), the shipment whose vehicle a new shipment copies,
  // and whether undoing the order releases the bulletin from its pending
  // state; the order goes on the bulletin's shipment through the
  // re-invoicing routines, and is undone by them when that fails.
  void LigaBoletim(TDataSet* RegistroBoletim, TDataSet* RomaneioVeiculo, bool LiberaPendencia);
  TQuery* Q_boletim_ocorrencia_dev_item{};
  TStoredProc* spQuantidadeRefaturar{};
  TQuery* Q_Composicao{};
  void B_AdicionaItensClick(TObject* Sender);
  void b_ComposicaoClick(TObject* Sender);
  void GravaPedidoBoletim();
  // The limits an item of `valor` added from the bulletin must keep; false,
  // with the message shown, when one is passed. Adds it to the order's total.
  bool RespeitaLimitesItemBoletim(double valor);

  // ---- header: delivery, freight, purchase order ----
  void ValidaPedidoCompraCliente();
  void CarregaModalidadesFrete();
  void dblkModalidadeFreteCloseUp(TObject* Sender);
  void cxDBCheckBox1PropertiesChange(TObject* Sender);
  void HabilitaNumeroReservado();
  void b_nota_devClick(TObject* Sender);
  void DBNotaDevolucaoExit(TObject* Sender);
  void DBNotaDevolucaoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void btnListaCortesProdutosClick(TObject* Sender);
  void btnCortarProdutoPedidoClick(TObject* Sender);
  void RuzaviDBDateTimeEdit1Enter(TObject* Sender);
  void RuzaviDBDateTimeEdit1Exit(TObject* Sender);
  // A changed delivery date of an order derived from another, which cannot
  // be closed here, is saved at once.
  void RuzaviDBDateTimeEdit1PropertiesChange(TObject* Sender);

  // ---- limits ----
  void AtualizaSituacaoCredito();
  void Q_Credito_ClienteAfterOpen(TDataSet& DataSet);
  bool UltrapassouLimiteCredito(bool atualizaItem, double valorPendente);
  bool UltrapassouLimitePedido(double valorPendente);
  bool UltrapassouLimiteDia(double valorPendente);
  bool ativaConsultaSEFAZ(double categoriaPedido);
  void btnAtualizaLimiteCreditoClick(TObject* Sender);
  // The order's card-payment history (TF_HistoricoTransacaoPagamento).
  void btnSituacaoPagamentoClick(TObject* Sender);
  void B_SolicitaCreditoClick(TObject* Sender);

  // ---- discounts ----
  void Visualiza_Descontos();

  // ---- items and their price rules ----
  void B_AdicionaClick(TObject* Sender);
  void B_AlteraClick(TObject* Sender);
  void B_ExcluiClick(TObject* Sender);
  void ConsultaPrecoTabela(TDateTime Data, double Campanha, double ItemPedido, double Quantidade,
                           double Peso, double Secao, double Especie, double Representante,
                           double Regiao, double Linha, double Condicao, double Cliente,
                           double Empresa, double Produto, double Tabela);
  void AtualizaPrecoMinimoGrade();
  void MostraNotaPrecoMinimo();
  void edtQuantidadePrevistaExit(TObject* Sender);
  void btnCalcularClick(TObject* Sender);
  static double ArredondaDecimais(int Casas, double Valor);
  static double TruncaDecimais(int Casas, double Valor);

  // ---- closing and reopening, card link ----
  void B_FecharPedidoClick(TObject* Sender);
  void FechaPedido();
  void ReabrePedido();
  void ValidaFecharAutomatico();
  void btnHabilitaPedidoClick(TObject* Sender);
  void GeraSuperLinkCartao();

  // ---- price release of the current item ----
  void btnLiberarPrecoVendaClick(TObject* Sender);
  // The release list, hidden, owned by this screen, in its global variable.
  void CriaLiberacaoPreco();

  // ---- network distribution ----
  void ckbDistribuicaoRedeClick(TObject* Sender);
  void btnDestinosClick(TObject* Sender);
  void PreparaDistribuicaoRede();
  void MontaGridDistribuicaoRede();
  // The row's total with `novoValor` typed into slot `coluna`.
  double calculaTotalDistribuido(const Variant& novoValor, int coluna);
  void ValidaQuantidadeDistribuida(int coluna);
  void Q_ItemDistribuicaoRedeBeforePost(TDataSet& DataSet);
  // Reopens the distribution rows of the order.
  void AbreDistribuicao();

  // The list whose record this screen edits.
  TF_DigitacaoPedido* Lista() const;

 private:
  void MontaCabecalho();
  void MontaAbas();
  void MontaDatasets();
  void MontaDistribuicao();
  void MontaGradeDistribuicao();
  void GravaObservacoes(bool Excluindo);
  void PreencheDefaultsCliente();
  void ValidaEnderecoCliente();
  void PreencheEspecie(const Variant& Especie);
  // Save the order and put it back in edit (the frame's Grava).
  void GravaEVoltaEdicao();
  void Q_Item_PedidoBeforeInsert(TDataSet& DataSet);
  void Q_Item_PedidoAfterInsert(TDataSet& DataSet);
  void Q_Item_PedidoBeforePost(TDataSet& DataSet);
  void Q_Item_PedidoAfterPost(TDataSet& DataSet);
  void Q_Item_PedidoBeforeDelete(TDataSet& DataSet);
  void Q_Item_PedidoAfterDelete(TDataSet& DataSet);
  void Q_Item_PedidoAfterOpen(TDataSet& DataSet);
  void ReabreItens();
  // Client and agent can change only while the order has no items, which
  // are priced for them. A stored order keeps them as it was opened until
  // the clerk adds or deletes an item; from then on its items decide.
  void TravaClienteAgente();
  void ChecaPrecos();
  void AjustaPrecoUnitario();
  void ValidaPrecoMaximo(double Preco, double PrecoTabela, double PrecoLiberado,
                         double PrecoMaximo);
  double LimitePedido();
  void Q_Item_PedidoCalcFields(TDataSet& DataSet);
  void cxGridItensDBTVCustomDrawCell(TcxGridDBTableView* Sender, int RowIndex,
                                     TcxGridDBColumn* AColumn, TcxCellStyle& Style, bool& ADone);
  // Runs one add, alter or delete of an item in the item form, with the
  // button's click detached meanwhile so that a second click opens nothing.
  void AbreItem(TSpeedButton* Botao,
                const std::function<void(TF_DigitacaoPedidoDetalheProduto&)>& Acao);
  std::string vUpdateItemPedido;
  double precoFifo_ = 0;
  double precoMinimoTabela_ = 0;
  // The "Preço Mínimo" of each item (by its key), shown in the grid only.
  std::map<double, double> precosMinimos_;
};

extern TF_DigitacaoPedidoDetalhe* F_DigitacaoPedidoDetalhe;

// The distribution rows of an order over its client's network of stores,
// shared by the detail's tab and the store picker.
namespace distribuicao_rede {

constexpr int kSlots = 50;
// Gives every item of the order `Pedido` that has none its distribution row.
void CriaLinhas(const Variant& Pedido);
// The store of each slot of the order (:SEQUENCIAL_PEDIDO), as
// CODIGO_CLIENTE and COLUNA, taken from the first of the order's rows that
// has the slot filled; UmaLoja: only the slot of :CODIGO_CLIENTE.
std::string SqlLocalizaColuna(bool UmaLoja);
// Puts the store `Loja` (Null: none) into slot `Coluna` of every row of
// the order `Pedido`; ZeraQuantidades: the slot's quantities start over.
void GravaLojaNoSlot(const Variant& Pedido, int Coluna, const Variant& Loja,
                     bool ZeraQuantidades = false);

}  // namespace distribuicao_rede

// The currency index of the order's price table in a company of country
// 5860, one value for the loaded library: set by ValidaIndiceDolar and the
// price-table field, reset by the list for a new order; the item figures
// of an order in the first foreign currency keep their decimals.
extern double CodigoIndiceTabela;

}  // namespace vorta
