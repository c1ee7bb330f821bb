#pragma once
// The earlier incoming-note detail screen: one note of the list's record
// Q_Nota_Entrada entered, changed or viewed, and saved in the detail base's
// transaction (the list's header rules run on every post). The list creates
// it once and reuses it for every note; F_Nota_Entrada_Detalhe is that one
// instance.
//
// An open note (A, D, V) can be edited; a closed, cancelled or denied one
// (F, C, R) is only shown. An imported note keeps its header as the
// supplier's XML gave it: only its IPI stays writable while it is open.
#include <string>
#include <vector>

#include "finance/payables/NotaEntradaDoTitulo.h"
#include "frame/C_DetailGrid2.h"
#include "incoming/ConsultaChaveSefaz.h"
#include "incoming/DocumentosRelacionadosNota.h"
#include "incoming/TelaTributosNotaEntrada.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Consulta_Divergencia_Detalhe;
class TF_Nota_Entrada_Detalhe_Tributacao;
class TF_Nota_Entrada_Detalhe_Outra_Tributacao;
class TF_Nota_Entrada_Detalhe_Anexos;

inline constexpr TClassInfo kTF_Nota_Entrada_Detalhe{"TF_Nota_Entrada_Detalhe", &kTF_DetailGrid2};

class TF_Nota_Entrada_Detalhe : public TF_DetailGrid2,
                                public TTelaTributosNotaEntrada,
                                public TNotaEntradaDoTitulo,
                                public TTelaDocumentosRelacionados {
  VORTA_CLASS(kTF_Nota_Entrada_Detalhe)
 public:
  explicit TF_Nota_Entrada_Detalhe(TComponent* owner);

  // ---- header panel ----
  TPanel* Panel1{};
  TDBEdit* DBEdit5{};   // CODIGO_EMPRESA
  TDBEdit* DBEdit28{};  // SEQUENCIAL_CATEGORIA_ENTRADA
  TSpeedButton* b_categoria{};
  TDBEdit* DBEdit1{};                // CODIGO_FORNECEDOR, or CODIGO_CLIENTE of a return
  TLabel* Label1{};                  // "Fornecedor" or "Cliente"
  TDBEdit* DBEditRazaoFornecedor{};  // its name
  TDBEdit* DBEdit31{};               // CODIGO_INDICE

  // ---- "&Dados" ----
  TPageControl* PageControl1{};
  TTabSheet* TabSheetDados{};
  TPanel* PnlDados{};
  TDBEdit* DBEdit4{};  // NOTA_ENTRADA
  TDBEdit* DBEdit3{};  // SERIE
  TDBEdit* DBEditEspecie{};
  TDBEdit* DBEdit25{};              // DOCUMENTO
  TDBEdit* DBEdit30{};              // NUMERO_COMPLEMENTO
  TLabel* Label29{};                // "a"
  TDBDateEdit* DBDateEdit1{};       // DATA_ENTRADA
  TcxDBDateEdit* DBDateEdit2{};     // DATA_EMISSAO
  TDBEdit* DBEdtModeloDocumento{};  // CODIGO_MODELO_DOCUMENTO
  TDBEdit* DBEdit_ChaveAcessoNFe{};
  TPanel* Panel24{};   // the value edits
  TDBEdit* DBEdit7{};  // TOTAL_PRODUTOS
  TDBEdit* DBEdit8{};  // DESCONTOS
  TDBEdit* DBEdit9{};  // DESPESAS_ACESSORIAS
  TDBEdit* DBEditFrete{};
  TDBEdit* DBEdit27{};  // VALOR_IPI
  TDBEdit* DBEditST{};  // SUBSTITUICAO_ICMS
  TDBEdit* DBEditServico{};
  TDBEdit* DBEdit10{};  // VALOR_TOTAL
  TPanel* PnlPeso{};
  TDBEdit* DBEditPesoBruto{};
  TDBEdit* DBEditPesoLiquido{};
  TDBMemo* DBMemoObservacao{};

  TQuery* Q_Parametros{};
  // The destination state of a freight note, from the states' list.
  TLabel* lbUFDestino{};
  TDBLookupComboBox* DBLookupUFDestino{};  // UF_DESTINO
  TQuery* Q_UF{};
  TDataSource* DS_UF{};
  TQuery* Q_NumeroNFe{};
  TQuery* Q_EspecieSerie{};

  // ---- state the list's header rules and other screens read ----
  int auxT = 0;  // 1 when the note existed before the screen opened
  int GERAR_ITEM_ENTRADA = 0;
  int plano_contas_unificado = 0;
  int obriga_ordem_compra = 1;
  int contrato_despesa = 0;
  bool valida_comissao = false;
  bool valida_comissao_compra = false;
  bool valida_fechamento_frete_compra = false;
  int solicita_boletim_ocorrencia = 0;
  int exige_ordem_abastecimento = 0;
  int utiliza_registroc100 = 0;
  int vObrigatorioTituloPagar = 0;
  int vRealizaApontamentoRetornoNotaRemessa = 0;
  int utiliza_workflow = 0;
  int vNFE_Produtor_Rural = 0;
  // Set by the category.
  bool v_atualiza_boletim = false;
  double NFE_transferenciaICMS = 0;
  double NFeEstorno = 0;
  double FsolicitarBoletimOcorrencia = 0;
  int utilizaQuantidadeCaixa = 0;
  int vInformarQtdeAuxMovEstoque = 0;
  int v_credito_icms_ativo_permanente = 0;
  std::string Estoque;
  bool v_nf_importacao_cat108 = false;
  std::string vCGCFornecedorold;
  Variant v_codigo_cliente_old;
  Variant v_codigo_fornecedor_old;
  std::string v_codigo_modelo_documento_old;
  Variant v_sequencial_categoria_entrada_old;
  double new_despesas_acessorias = 0, old_despesas_acessorias = 0;
  double new_total_produtos = 0, old_total_produtos = 0;
  double new_descontos = 0, old_descontos = 0;
  double numero_antigo = 0;
  bool valida_ordem_compra_animais = true;
  std::string ErroChaveAcessoSefaz = "N";
  std::string v_ChaveAcessoNfe;
  bool V_Carrega_CPF_CNPJ = false;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_NovoClick(TObject* Sender) override;
  // Entering a tab: what it generates on the server (the note saved first
  // unless it is closed), the lists it reads again, and the situation's
  // enabling applied again.
  virtual void PageControl1Change(TObject* Sender);
  // The width of the reception grid's product column.
  int v_larguracoluna = 193;

  // Editable for an open note, shown only for a closed, cancelled or
  // denied one.
  void ativaDesativaTela(bool Ativa);
  // The note is shown as closed: what the close button then offers is
  // reopening it.
  bool NotaFechada() const { return !ativa_; }
  // VALOR_TOTAL from the header's values; 0 when one cannot be read.
  void Valor_Total();
  virtual void DBEditValorExit(TObject* Sender);
  virtual void DBEdtModeloDocumentoExit(TObject* Sender);
  // The category sets the note's model, species, series and number, who
  // issues it and the flags the other rules read.
  virtual void DBEdit28Exit(TObject* Sender);
  virtual void b_categoriaClick(TObject* Sender);

  // ---- header lookups, delivered orders, freight spread, invoices, the
  // note's account and cost object, its financial distribution and the
  // equipment history ----
  TSpeedButton* b_empresa{};
  TSpeedButton* b_fornecedor{};
  TSpeedButton* b_moeda{};
  TDBEdit* DBEdtCNPJPessoa{};  // the issuer's CNPJ
  TDBEdit* dbNFOrigem{};       // NOTA_COMPLEMENTO
  TDBEdit* dbSerieOrigem{};
  TSpeedButton* b_NF_Origem{};
  TDBEdit* DBEdit32{};  // ID_PROPRIEDADE_RURAL
  TSpeedButton* b_propriedade{};
  TPanel* panel_Solicitante{};
  TDBEdit* DBEdit11{};  // CODIGO_FUNCIONARIO
  TSpeedButton* b_solicitante{};
  TPageControl* PageControl2{};
  TTabSheet* tbsTransporte{};
  TDBEdit* DBEdit13{};  // SEQUENCIAL_TRANSPORTADORA
  TSpeedButton* b_transportadora{};
  TDBEdit* DBEdit17{};  // CODIGO_MODALIDADE_TRANSPORTE
  TSpeedButton* b_modalidade{};
  TLabel* Label18{};
  TDBEdit* DBEditPlacaVeiculo{};
  TDBEdit* DBEditUFPlaca{};
  TTabSheet* tbsContabil{};
  TLabel* lblEmpenho{};
  TDBEdit* DBEdit23{};  // CODIGO_EMPENHO
  TDBEdit* DBEdit24{};  // CODIGO_OBJETO_CUSTO
  TSpeedButton* b_empenho{};
  TSpeedButton* b_objeto_custo{};
  TPanel* PnRecepcao{};
  TDBEdit* DBEdit16{};  // ID_RECEPCAO_PRODUTO
  TSpeedButton* SpeedButton7{};
  TSpeedButton* SpeedButton5{};

  TGroupBox* GroupOrdemCompra{};  // "Ordem Compra"
  TcxGrid* DBGrid1{};
  TcxGridDBTableView* view_OC{};
  TSpeedButton* b_add_ordem{};
  TSpeedButton* b_exclui_ordem{};
  TQuery* Q_Ordem_Compra_Entregue{};
  TUpdateSQL* Upd_Ordem_Compra_Entregue{};
  TDataSource* DS_Ordem_Compra_Entregue{};

  TTabSheet* TabSheetFrete{};  // "Rateio de Frete"
  TcxGrid* DBGrid6{};
  TcxGridDBTableView* view_Frete{};
  TSpeedButton* B_Adiciona_Nota{};
  TSpeedButton* B_Exclui_Nota{};
  TQuery* Q_Frete_Nota{};
  TUpdateSQL* Upd_Frete_Nota{};
  TDataSource* DS_Frete_Nota{};

  TTabSheet* TabInvoice{};  // "Invoices"
  TcxGrid* grd_NotaEntradaInvoice{};
  TcxGridDBTableView* view_NotaEntradaInvoice{};
  TSpeedButton* SpeedButton4{};
  TSpeedButton* SpeedButton6{};
  TQuery* Q_NotaEntradaInvoice{};
  TUpdateSQL* Upd_NotaEntradaInvoice{};
  TDataSource* DS_NotaEntradaInvoice{};
  // The footer's sum of the invoice expenses; Null without rows.
  Variant valor_total_invoice;

  TGroupBox* GrCusto{};  // "Distribuição Financeira"
  TcxGrid* DBGrid8{};
  TcxGridDBTableView* view_DistribuicaoCusto{};
  TSpeedButton* b_AdicionaCusto{};
  TSpeedButton* b_ModificaCusto{};
  TSpeedButton* b_ExcluiCusto{};
  TMenuItem* MenuItem2{};
  TMenuItem* MenuItem4{};
  TMenuItem* MenuItem5{};
  TPanel* Panel9{};  // the apportionment table
  TEdit* Edit2{};
  TSpeedButton* SpeedButton2{};
  TSpeedButton* SpeedButton3{};
  TLabel* Label39{};
  TDBEdit* DBText_ValorNota{};
  TDBEdit* DBText_Distribuido{};
  TDBEdit* DBText_ADistribuir{};
  TQuery* Q_DistribuicaoCusto{};
  TUpdateSQL* Upd_DistribuicaoCusto{};
  TDataSource* DS_DistribuicaoCusto{};
  TQuery* Q_Total_Custo{};
  TDataSource* DS_Total_Custo{};
  TQuery* Q_VerificaNotasReferenciadas{};
  TQuery* Q_ContaContabil{};

  TTabSheet* TabSheetEquipamento{};  // "Histórico do Bem"
  TcxGrid* DBGrid9{};
  TcxGridDBTableView* view_HistoricoEquip{};
  TSpeedButton* b_AdicionaHistorico{};
  TSpeedButton* b_ModificaHist{};
  TSpeedButton* b_ExcluiHistorico{};
  TMenuItem* MenuItem6{};
  TMenuItem* MenuItem7{};
  TMenuItem* MenuItem8{};
  TQuery* Q_HistoricoEquip{};
  TUpdateSQL* Upd_HistoricoEquip{};
  TDataSource* DS_HistoricoEquip{};

  double codigo_fornecedor_pesquisa_lupa = 0;

  // Freight and transport modality, freight towns.
  TPanel* pnlTipoFrete{};
  TLabel* lbTipoFrete{};
  TDBLookupComboBox* DBLookupComboBox2{};  // TIPO_FRETE
  TPanel* Pn_ModalidadeTransporte{};
  TLabel* lbModalidade{};
  TQuery* Q_ModalidadeFrete{};
  TDataSource* DS_ModalidadeFrete{};
  TQuery* Q_ModalidadeTransporte{};
  TDBEdit* DBEdit19{};  // ORIGEM_FRETE
  TSpeedButton* btnCidadeOrigem{};
  TDBEdit* DBEdit22{};  // DESTINO_FRETE
  TSpeedButton* btnCidadeDestino{};
  // The category and the document model decide the freight and transport
  // modality of the note.
  void ConfiguraModalidadeFrete();
  virtual void btnCidadeOrigemClick(TObject* Sender);
  virtual void btnCidadeDestinoClick(TObject* Sender);
  // A bulletin of the note belongs to a sales order paid by card.
  bool BoletimPedidoCartao(double Sequencial_nota);

  // The access key's situation at the tax authority.
  TPanel* PnConsultaChaveAcesso{};
  TSpeedButton* SBConsultaSEFAZ{};
  TSpeedButton* SBSinconizaSEFAZ{};
  TSpeedButton* SBResultadoSefazOk{};
  TSpeedButton* SBResultadoSefazErro{};
  TLabel* LblResultadoSefaz{};
  TTimer* TimerSefaz{};
  TQuery* Q_ParametrosEDoc{};
  std::string ServerURL;
  int sincronizouSefaz = 0;
  virtual void DBEdit_ChaveAcessoNFeExit(TObject* Sender);
  virtual void SBConsultaSEFAZClick(TObject* Sender);
  virtual void SBSinconizaSEFAZClick(TObject* Sender);
  virtual void TimerSefazTimer(TObject* Sender);
  // Offers the query panel for a new NF-e of a company that asks the
  // authority, with an open key field.
  void ExibeConsultaSefaz();
  // The key field is open only for a supplier's electronic document.
  void ExibeChaveAcesso();
  // The situation of the company's own NF-e behind the note; "D" without one.
  std::string retornaSituacaoNfe(double sequencial_nota);

  virtual void b_empresaClick(TObject* Sender);
  virtual void DBEdit5Exit(TObject* Sender);
  virtual void b_fornecedorClick(TObject* Sender);
  virtual void DBEdit1Exit(TObject* Sender);
  virtual void b_NF_OrigemClick(TObject* Sender);
  virtual void b_propriedadeClick(TObject* Sender);
  virtual void DBEdit32Exit(TObject* Sender);
  virtual void b_moedaClick(TObject* Sender);
  virtual void DBEdit31Exit(TObject* Sender);
  virtual void b_solicitanteClick(TObject* Sender);
  virtual void DBEdit11Exit(TObject* Sender);
  virtual void b_transportadoraClick(TObject* Sender);
  virtual void DBEdit13Exit(TObject* Sender);
  virtual void b_modalidadeClick(TObject* Sender);
  virtual void DBEdit17Exit(TObject* Sender);
  virtual void SpeedButton7Click(TObject* Sender);
  virtual void DBEdit16Exit(TObject* Sender);
  // Shows the vehicle plate's label and fields.
  void ExibePlacaVeiculo(bool Visivel);
  // A CT-e's carrier is its issuer: a changed issuer proposes its carrier.
  void sugereTransportadora();
  double solicitarBoletimOcorrencia() const { return FsolicitarBoletimOcorrencia; }
  void SetsolicitarBoletimOcorrencia(double Value) { FsolicitarBoletimOcorrencia = Value; }
  // Sums the items' ICMS ST, freight and import tax into the note and saves it.
  void AtualizaValorNota();

  virtual void b_add_ordemClick(TObject* Sender);
  virtual void b_exclui_ordemClick(TObject* Sender);
  virtual void Q_Ordem_Compra_EntregueBeforePost(TDataSet& DataSet);
  virtual void B_Adiciona_NotaClick(TObject* Sender);
  virtual void B_Exclui_NotaClick(TObject* Sender);
  virtual void Q_Frete_NotaBeforePost(TDataSet& DataSet);
  virtual void SpeedButton4Click(TObject* Sender);
  virtual void SpeedButton6Click(TObject* Sender);
  virtual void NUMERO_INVOICEButtonClick(TObject* Sender);
  virtual void Q_NotaEntradaInvoiceBeforePost(TDataSet& DataSet);
  // The invoice footer's sum against the note's total.
  void ConfereTotalInvoices();
  // The weights of the note from its items.
  void PesoNota();

  virtual void DBEdit23Exit(TObject* Sender);
  virtual void b_empenhoClick(TObject* Sender);
  virtual void DBEdit24Exit(TObject* Sender);
  virtual void b_objeto_custoClick(TObject* Sender);
  // The account decides whether the note's cost object is the one it
  // allows, is typed, or is none.
  void verifica_conta_contabil(double codigo_empenho);
  virtual void b_AdicionaCustoClick(TObject* Sender);
  virtual void b_ModificaCustoClick(TObject* Sender);
  virtual void b_ExcluiCustoClick(TObject* Sender);
  virtual void Q_DistribuicaoCustoAfterInsert(TDataSet& DataSet);
  virtual void Q_DistribuicaoCustoAfterScroll(TDataSet& DataSet);
  virtual void Q_DistribuicaoCustoBeforePost(TDataSet& DataSet);
  virtual void Q_Total_CustoAfterOpen(TDataSet& DataSet);
  virtual void SpeedButton2Click(TObject* Sender);
  virtual void Edit2Exit(TObject* Sender);
  virtual void SpeedButton3Click(TObject* Sender);
  virtual void b_AdicionaHistoricoClick(TObject* Sender);
  virtual void b_ModificaHistClick(TObject* Sender);
  virtual void b_ExcluiHistoricoClick(TObject* Sender);
  virtual void Q_HistoricoEquipAfterInsert(TDataSet& DataSet);
  virtual void Q_HistoricoEquipBeforePost(TDataSet& DataSet);
  // Opens the note's lists of this block again.
  void ReabreListasDaNota();
  // ---- the items tab and what the item form asks of this screen ----
  TTabSheet* TabSheetItens{};
  TDBGrid* DBGrid3{};
  TPanel* PnlBotoesItens{};
  TSpeedButton* b_add_item{};
  TSpeedButton* b_modifica_item{};
  TSpeedButton* b_exclui_item{};
  TSpeedButton* B_SelecionarTodos{};
  TPopupMenu* PopupMenu4{};
  TMenuItem* Adiciona3{};
  TMenuItem* Modifica3{};
  TMenuItem* Exclui3{};
  TMenuItem* Seleciona3{};
  TQuery* Q_Item_Entrada{};
  TUpdateSQL* Upd_Item_Entrada{};
  TDataSource* DS_Item_Entrada{};
  TQuery* Q_ItemPedidoBO{};
  // The weight-loss flag of the item's return reason, 0 without one.
  int quebraPeso = 0;
  virtual void b_add_itemClick(TObject* Sender);
  virtual void b_modifica_itemClick(TObject* Sender);
  virtual void b_exclui_itemClick(TObject* Sender);
  virtual void B_SelecionarTodosClick(TObject* Sender);
  // The grid's popup items and double click stand for the buttons.
  void Adiciona3Click(TObject* Sender);
  void Modifica3Click(TObject* Sender);
  void Exclui3Click(TObject* Sender);
  void DBGrid3DblClick(TObject* Sender);
  void DBGrid3TitleClick(TColumn* Column);
  void Q_Item_EntradaAfterInsert(TDataSet& d);
  void Q_Item_EntradaAfterEdit(TDataSet& d);
  void Q_Item_EntradaBeforePost(TDataSet& d);
  void Q_Item_EntradaAfterPost(TDataSet& d);
  void Q_Item_EntradaBeforeDelete(TDataSet& d);
  void Q_Item_EntradaAfterDelete(TDataSet& d);
  void Q_Item_EntradaAfterOpen(TDataSet& d);
  void Q_Item_EntradaAfterScroll(TDataSet& d);
  // Normalises the current item and checks its ICMS-ST data; the item form
  // runs it too before its own writes.
  void BeforePostItemEntrada();
  // The item's cost distribution against its value; true means go on.
  bool Verifica_RateioItem();
  // The note's category refuses purchase orders issued after the note.
  bool validar_emissao_compra();
  // The warehouse's name when it is the company's and the material's stock
  // there is active; empty after its message otherwise.
  std::string ValidaAlmoxarifado(const Variant& CodigoMaterial, const Variant& CodigoEmpresa,
                                 const Variant& CodigoAlmoxarifado);

  // ---- closing and reopening the note, its taxes and its payable titles ----
  TSpeedButton* b_conferir_nota{};  // "&Fechar Nota" / "&Reabrir Nota"
  TSpeedButton* b_baixar{};         // "&Baixar Divergências"
  TMenuItem* FecharNota1{};
  TMenuItem* BaixarDivergencias1{};
  TTabSheet* TabSheetConferencia{};
  TQuery* Q_Compra{};
  TDataSource* DS_Compra{};
  TQuery* Q_DivergenciaRecepcaoFisica{};
  TQuery* Q_DivergenciaRecepcaoFisicaDet{};
  TQuery* Q_ParametrosFinanceiro{};
  TF_Consulta_Divergencia_Detalhe* F_Consulta_Divergencia_Detalhe{};
  // What the next commit reports to the reclassification webhook: 'I' the
  // note was closed, 'D' reopened, 'N' nothing; sent only while 'S'.
  std::string Tipo_Operacao = "N";
  std::string EnviaWebHooks = "N";
  std::string Usuario;

  TTabSheet* TabSheetImpostos{};
  TGroupBox* GroupBox1{};  // "ICMS/IPI/PIS/COFINS/ISS"
  TPanel* Panel8{};
  TComboBox* Edit1{};  // the nature of operation of the tax lines
  TLabel* Label32{};
  TSpeedButton* SpeedButton1{};       // the nature's search
  TSpeedButton* b_gera_tributacao{};  // "Processar"
  TPanel* PanelBotoesTributacao{};
  TSpeedButton* b_adiciona_tributacao{};
  TSpeedButton* b_exclui_tributacao{};
  TDBGrid* DBGrid4{};
  TQuery* Q_Grid_Tributacao{};
  TUpdateSQL* Upd_Grid_Tributacao{};
  TDataSource* ds_grid_tributacao{};
  TPopupMenu* PopupMenuTributacao{};
  TMenuItem* MenuItem1{};  // "Adiciona" (Ins)
  TMenuItem* MenuItem3{};  // "Exclui" (Ctrl+Del)
  TSpeedButton* b_add_tributacao{};
  TSpeedButton* b_modifica_tributacao{};
  TSpeedButton* b_del_tributacao{};
  TDBGrid* DBGrid5{};
  TQuery* Q_Outra_Tributacao{};
  TUpdateSQL* Upd_Outra_Tributacao{};
  TDataSource* DS_Outra_Tributacao{};
  TPopupMenu* PopupMenuOutraTributacao{};
  TMenuItem* AdicionaOutra1{};
  TMenuItem* ModificaOutra1{};
  TMenuItem* ExcluiOutra1{};
  TF_Nota_Entrada_Detalhe_Tributacao* F_Nota_Entrada_Detalhe_Tributacao{};
  TF_Nota_Entrada_Detalhe_Outra_Tributacao* F_Nota_Entrada_Detalhe_Outra_Tributacao{};

  // The reclassification webhook a closing or reopening asks for goes just
  // before the save's transaction.
  void Grava() override;
  void B_GravaClick(TObject* Sender) override;
  virtual void b_conferir_notaClick(TObject* Sender);
  // The database's validation decides the closing situation: divergences,
  // warnings or closed.
  void Verifica_Divergencia();
  // True, after the error, when a finished inventory forbids the action
  // ("Fechar" or "Reabrir").
  bool InventarioBloqueiaNota(const std::string& Acao);
  bool NotaPossuiItemComposto(const Variant& sequencial_nota_entrada);
  // The tab was entered: taxes generated for a note without any, the
  // nature list filled and both grids refreshed.
  void EntraAbaImpostos();
  void AtualizaGridsTributacao();
  Variant Observacao_Imposto(const Variant& codigo_empresa, const Variant& tributacao,
                             const Variant& tipo_imposto, const Variant& natureza) override;
  Variant NaturezaDoCombo() override;
  TQuery* NotaDosTributos() const override { return MainTable; }
  TDataSource* FonteTributacao() const override { return ds_grid_tributacao; }
  TDataSource* FonteOutraTributacao() const override { return DS_Outra_Tributacao; }
  // The nature must exist and fit the states of the company and the issuer.
  virtual void Edit1Exit(TObject* Sender);
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void b_gera_tributacaoClick(TObject* Sender);
  virtual void b_adiciona_tributacaoClick(TObject* Sender);
  virtual void b_exclui_tributacaoClick(TObject* Sender);
  virtual void b_add_tributacaoClick(TObject* Sender);
  virtual void b_modifica_tributacaoClick(TObject* Sender);
  virtual void b_del_tributacaoClick(TObject* Sender);
  virtual void DBGrid4CellClick(TObject* Sender);
  virtual void Q_Grid_TributacaoBeforePost(TDataSet& DataSet);
  virtual void Q_Outra_TributacaoBeforePost(TDataSet& DataSet);
  virtual void Q_Outra_TributacaoAfterPost(TDataSet& DataSet);
  virtual void Q_Outra_TributacaoAfterScroll(TDataSet& DataSet);
  void ds_grid_tributacaoDataChange();
  // Which of the tax grid's lines may go; a tab change without the items
  // tab also has the items generated.
  void EstadoExclusaoTributacao(bool TrocaDeAba);

  TTabSheet* TabSheetCusto{};  // "Fin&anceiro"
  TGroupBox* GrTitulos{};      // "Títulos a Pagar"
  TDBGrid* DBGrid2{};
  TQuery* Q_Titulo_Pagar{};
  TUpdateSQL* Upd_Titulo_Pagar{};
  TDataSource* DS_Titulo_Pagar{};
  TSpeedButton* b_add_vencimento{};
  TSpeedButton* b_modifica_vencimento{};
  TSpeedButton* b_exclui_vencimento{};
  TPopupMenu* PopupMenu3{};
  TMenuItem* AdicionaVencimento1{};
  TMenuItem* ModificaVencimento1{};
  TMenuItem* ExcluiVencimento1{};
  TQuery* Q_VerificaTransportadora{};
  TQuery* Q_TaxaDescontoContratual{};
  // What the payables detail reads while a title is added or changed.
  std::string flag;
  std::string InsereDataVencimentoTitulo;

  TDataSet* NotaDoTitulo() const override { return MainTable; }
  std::string FlagTitulo() const override { return flag; }
  std::string DataVencimentoProposta() const override { return InsereDataVencimentoTitulo; }
  virtual void b_add_vencimentoClick(TObject* Sender);
  virtual void b_modifica_vencimentoClick(TObject* Sender);
  virtual void b_exclui_vencimentoClick(TObject* Sender);
  virtual void Q_Titulo_PagarAfterScroll(TDataSet& DataSet);
  // A title typed into the list starts from the note: its company,
  // supplier, number and total, the category's species (else the company's,
  // else 1) and the supplier's commitment, or, when the note delivers
  // purchase orders, the commitment of the first order's request.
  virtual void Q_Titulo_PagarAfterInsert(TDataSet& DataSet);
  // The title keeps its company only when the user may work in it.
  virtual void Q_Titulo_PagarBeforePost(TDataSet& DataSet);
  virtual void b_baixarClick(TObject* Sender);
  bool Valida_GeracaoTitPagar_ImpostosRetidos(const Variant& Sequencial_Nota_Entrada);
  // Refuses a note whose titles do not add up to its total when its
  // category requires titles.
  void Verifica_Vencimento();
  void controlaBotoesTitulosPagar();
  // The header's identifying fields are the note's for good once it has
  // items or titles.
  void habilitaDesabilitaCampos();
  // The first due date the note's purchase orders (or the orders of its
  // occurrence bulletins, listed under key 70) propose; empty when none.
  void SugereDataVencimento(bool PorOrdemCompra, std::string& Data);
  // The titles of the note's ICMS rate-difference taxation go when the
  // company generates them.
  void ExcluiTitulosDifal(const Variant& Sequencial_nota, const Variant& Codigo_empresa);
  void ReabreTitulos();

  // ---- the sales side the header ties to: the representative's commission
  // closing and the customer's return bulletins ----
  TGroupBox* GrbComissao{};  // "Fechamento Comissão Venda"
  TDBEdit* DBContaCorrente{};
  TSpeedButton* SbtContaCorrente{};
  TGroupBox* gbBoletimOcorrencia{};  // "Boletim Ocorrência"
  TcxGrid* DBGrid10{};
  TcxGridDBTableView* view_BO{};
  TSpeedButton* SpeedButton8{};  // "Adiciona"
  TSpeedButton* SpeedButton9{};  // "Exclui"
  TPopupMenu* PopupMenuBO{};
  TMenuItem* MenuItem9{};
  TMenuItem* MenuItem11{};
  TQuery* Q_BO{};
  TDataSource* DS_BO{};
  TGroupBox* GRB_RegraFinanceira{};  // "Regra Financeira"
  TcxDBRadioGroup* cxDB_RegraFinanceira{};
  virtual void SbtContaCorrenteClick(TObject* Sender);
  virtual void DBContaCorrenteExit(TObject* Sender);
  virtual void DBContaCorrenteKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void DBEdit1Change(TObject* Sender);
  virtual void DBEdit1Enter(TObject* Sender);
  virtual void SpeedButton8Click(TObject* Sender);
  virtual void SpeedButton9Click(TObject* Sender);
  // Brings one bulletin's value into the header (or takes it out).
  void PreencherDados(bool Adiciona, const Variant& BO);
  // Returns from the configured day on are refunded or compensated.
  bool verificaDevolucaoFinanceira();
  // The category's optional areas of the header, shown or hidden.
  void ExibeAreasCategoria();

  // ---- the header's values spread over the items ----
  virtual void DBEdit7Enter(TObject* Sender);
  virtual void DBEdit9Enter(TObject* Sender);
  virtual void Panel24Exit(TObject* Sender);
  // The note's discount and expenses shared again among its items when one
  // of the three header values changed.
  void RecalculaImpostoItens();
  void ReprocessaImpostoItens();

  // ---- document model and series ----
  TSpeedButton* B_ModeloDocumento{};
  virtual void B_ModeloDocumentoClick(TObject* Sender);
  virtual void DBEdtModeloDocumentoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void DBEdit17KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void DBEdit3Exit(TObject* Sender);
  // The lower page control shows while one of its tabs does.
  void exibePageControlInferior();
  // An import note's item carries its import declaration; refused otherwise.
  void validaDadosImportacao();

  // ---- what the note's check found, on the "Conferência" tab ----
  TcxGrid* cxGrdConferencia{};
  TcxGridDBTableView* cxGrdConferenciaDBTableView1{};
  TcxGrid* grdRecepcaoFisica{};
  TcxGridDBBandedTableView* cxGridDBRecepcaoFisica{};  // "Diferença"
  TcxGridDBTableView* cxGridDBRecepcaoFisicaDet{};
  TDataSource* DS_DivergenciaRecepcaoFisica{};
  TDataSource* DS_DivergenciaRecepcaoFisicaDet{};
  TDBMemo* memoResolucao{};  // "Resolução da Divergência"
  // The tab was entered: its lists read for the note.
  void EntraAbaConferencia();
  // The reception grid compares with the outgoing note (returns from
  // bulletins, on the tab) or with the complement and return notes.
  void ConfiguraBandasRecepcao(bool NfSaida);
  void cxGrdConferenciaDBTableView1CustomDrawCell(TcxGridDBTableView* Sender, int Linha,
                                                  TcxCellStyle& Estilo);
  void RecepcaoFisicaDBDifPesoCustomDrawCell(int Linha, TcxCellStyle& Estilo);

  // ---- the payment protocol of a closed note ----
  TSpeedButton* btnProtocolo{};  // "Protocolo"
  TMenuItem* Protocolo1{};
  TQuery* Q_Protocolo{};
  virtual void btnProtocoloClick(TObject* Sender);

  // ---- cattle purchase orders and fuel-supply orders of the note ----
  TGroupBox* grbOrdCompAnimais{};  // "Ordem Compra Animais"
  TcxGrid* grdOrdCompAnimais{};
  TcxGridDBTableView* view_OrdCompAnimais{};
  TSpeedButton* btnAdicionaOc{};
  TSpeedButton* btnExcluiOc{};
  TQuery* qryOrdCompAnimais{};
  TUpdateSQL* Upd_OrdCompAnimais{};
  TDataSource* dsOrdCompAnimais{};
  TGroupBox* gbOrdemAbastecimento{};  // "Ordem Abastecimento"
  TcxGrid* gridOrdemAbastecimento{};
  TcxGridDBTableView* view_OrdemAbastecimento{};
  TSpeedButton* btnAdicionaOrdemAbastecimento{};
  TSpeedButton* btnExcluiOrdemAbastecimento{};
  TQuery* Q_OrdemAbastecimento{};
  TDataSource* DS_OrdemAbastecimento{};
  virtual void btnAdicionaOcClick(TObject* Sender);
  virtual void btnExcluiOcClick(TObject* Sender);
  virtual void qryOrdCompAnimaisAfterInsert(TDataSet& DataSet);
  virtual void btnAdicionaOrdemAbastecimentoClick(TObject* Sender);
  virtual void btnExcluiOrdemAbastecimentoClick(TObject* Sender);
  void MenuItem15Click(TObject* Sender);
  // The category's order groups, shown or hidden, and their lists.
  void ExibeOrdensGado();
  // What the header check asks: the note holds no cattle order while they
  // are checked.
  bool SemOrdensCompraAnimais() const;

  // ---- services other screens ask of the detail, the fiscal stamp and the
  // freight letter ----
  enum TTipo_Nota { tn_Entrada, tn_Saida };
  // The note a related document row (NUMERO_DOCUMENTO, SERIE, ESPECIE,
  // SEQUENCIAL_ROMANEIO, CODIGO_FORNECEDOR holding the counterpart's CNPJ)
  // stands for; -1 after telling why there is none.
  double sequencial_nota(TTipo_Nota tipo_nota, TDataSet& Documento);
  // The supplier the clerk picks among those registered with the CNPJ; all
  // three Null when none is picked.
  void PesquisaFornecedorCNPJ(const std::string& CNPJ, Variant& Codigo, Variant& UF,
                              Variant& RazaoSocial);
  bool PossuiItemComposto(double sequencial_nota_entrada);
  TPanel* PnlControleTimbrado{};
  TDBEdit* DBETimbrado{};      // NUMERO_TIMBRADO
  TDBEdit* DBText17{};         // DATA_VALIDADE
  TDBComboBox* DBComboBox1{};  // FORMA_PAGAMENTO
  virtual void DBETimbradoExit(TObject* Sender);
  TGroupBox* gbCartaFrete{};  // "Carta Frete"
  TQuery* Q_CartaFrete{};
  TDataSource* DS_CartaFrete{};
  // The stamp panel for a company abroad, the freight letter's box for a
  // note generated from one.
  void ExibeTimbradoCartaFrete();

  // ---- the counterparty typed by code or tax id, its rural property and
  // the grey placeholders over the empty edits ----
  TEdit* edtCodTransparente{};   // "Código"
  TEdit* edtCNPJTransparente{};  // "CNPJ"
  TPanel* panel_propriedade{};
  TWinControl* ctrl{};  // the edit whose exit started the lookup
  virtual void DBEdtCNPJPessoaExit(TObject* Sender);
  void edtCodTransparenteEnter(TObject* Sender);
  void edtCNPJTransparenteEnter(TObject* Sender);
  // `Saindo`: the edit whose exit runs the rule, focused no more.
  void controlaCamposTransparentes(TWinControl* Saindo = nullptr);
  void buscaFornecedor();
  void buscaCliente();
  void verificaPropriedadeRural();
  void verificaPropriedadeFornecedor();
  void verificaPropriedadeCliente();
  void exibePropriedadeRural(bool Exibe);

  // ---- the expense contract's instalment and the cost check before titles ----
  TGroupBox* grbContratoDespesas{};  // "Contrato Despesas"
  TDBEdit* edtContrato{};            // ID_CONTRATO
  TSpeedButton* btnContrato{};
  TDBEdit* txtContrato{};  // DESCRICAO_CONTRATO
  TDBEdit* edtParcela{};   // NUMERO_TITULO
  TSpeedButton* btnParcela{};
  TDBEdit* txtValor{};           // VALOR_TITULO
  TDBEdit* edtDataVencimento{};  // VENCIMENTO_PARCELA
  virtual void btnContratoClick(TObject* Sender);
  virtual void edtContratoExit(TObject* Sender);
  virtual void btnParcelaClick(TObject* Sender);
  virtual void edtParcelaExit(TObject* Sender);
  virtual void edtDataVencimentoExit(TObject* Sender);
  // Shown for a contract-expense category, editable while the note is open.
  void ExibeContratoDespesas();
  void verificaDivergenciaRateioItem();

  // ---- the note's attachments, the energy tab and the company's key query ----
  TTabSheet* TabSheetAnexos{};  // "Anexos"
  TPanel* PnlBotoesAnexos{};
  TSpeedButton* B_AdicionaAnexos{};
  TSpeedButton* B_ModificaAnexos{};
  TSpeedButton* B_ExcluiAnexos{};
  TPopupMenu* PopupMenuAnexos{};
  TMenuItem* AdicionaAnexos1{};
  TMenuItem* ModificaAnexos1{};
  TMenuItem* ExcluiAnexos1{};
  TcxGrid* cxGridAnexos{};
  TcxGridDBTableView* cxGridAnexosDBTV{};
  TQuery* Q_NotaEntradaAnexos{};
  TUpdateSQL* UPD_NotaEntradaAnexos{};
  TDataSource* DS_NotaEntradaAnexos{};
  virtual void B_AdicionaAnexosClick(TObject* Sender);
  virtual void B_ModificaAnexosClick(TObject* Sender);
  virtual void B_ExcluiAnexosClick(TObject* Sender);
  virtual void cxGridAnexosDBTVNOME_ARQUIVOPropertiesButtonClick(TObject* Sender);
  virtual void Q_NotaEntradaAnexosAfterScroll(TDataSet& DataSet);
  virtual void Q_NotaEntradaAnexosAfterInsert(TDataSet& DataSet);
  virtual void Q_NotaEntradaAnexosBeforePost(TDataSet& DataSet);
  virtual void Q_NotaEntradaAnexosAfterPost(TDataSet& DataSet);
  TTabSheet* tbsEnergia{};  // "Energia"
  TDBLookupComboBox* DBLookupTipoLigacao{};
  TDBLookupComboBox* DBLookupGrupoTensao{};
  TQuery* qryTipoLigacao{};
  TDataSource* DS_TipoLigacao{};
  TQuery* qryGrupoTensao{};
  TDataSource* DS_GrupoTensao{};
  // The energy tab of a utility bill, with the company's defaults.
  void configuraAbaEnergia();
  // The company asks the tax authority about the NF-e keys it receives.
  bool ConsultaChaveHabilitada();
  virtual void DBEdit19Exit(TObject* Sender);
  virtual void DBEdit22Exit(TObject* Sender);
  // ---- the purchase commission or freight closing the note settles, the
  // dates its return bulletins keep and the financial rule a return chooses ----
  TPanel* Pnl_FechamentoComissaEntidade{};
  TLabel* lbFechamentoComissaoEntidade{};  // "Fechamento Comissão Compra" or "... Frete Compra"
  TDBEdit* DBE_ComissaoEntidade{};         // ID_CONTA_CORRENTE_ENTIDADE
  TSpeedButton* b_comissaoentidade{};
  virtual void b_comissaoentidadeClick(TObject* Sender);
  virtual void DBE_ComissaoEntidadeExit(TObject* Sender);
  virtual void DBE_ComissaoEntidadeKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void DBDateEdit1Enter(TObject* Sender);
  virtual void DBDateEdit2Enter(TObject* Sender);
  // Closing a return with bulletins waits for its financial rule.
  void verificaRegraFinanceira();
  // The purchase closing's panel, shown by the category's flags.
  void ExibeFechamentoCompra();

  // ---- the divergences' write-off, directly or through the approval
  // workflow, which locks the screen while a request waits ----
  TSpeedButton* b_reabrir{};  // "Rea&brir Divergências"
  TMenuItem* ReabrirDivergencias1{};
  TPanel* Panel14{};  // the direct write-off: when, by whom and why
  TPanel* pnlWorkflow{};
  TQuery* qryWorkflow{};
  TDataSource* DS_Workflow{};
  // The validation, then a refusal while mandatory divergences remain;
  // warnings are then justified and sent for approval.
  void verificaAdvertencia();
  void verificaAdvertenciaObrigatoria();
  // The write-off mode's panels and buttons, and the lock a pending or
  // endorsed request keeps on an open note.
  void verificaWorkflow();
  virtual void b_reabrirClick(TObject* Sender);
  // True, after the error, when a tax assessment of the note's period is
  // closed: the note cannot be reopened.
  bool verificaApuracaoFechada(const Variant& sequencial_nota_entrada);
  bool existemItensCompostos();

  // ---- the documents the note refers to and the share of its value each
  // related incoming note carries ----
  TTabSheet* tsDocumentosRelacionados{};  // "Documentos Relacionados"
  TDBLookupComboBox* dbcomboTipo{};       // TIPO_DOCUMENTOS_RELACIONADOS
  TDBCheckBox* checkRateioManual{};       // "Rateio Manual"
  TSpeedButton* b_addDocumentosRelacionados{};
  TSpeedButton* B_modificaRef{};
  TSpeedButton* b_delDocumentosRelacionados{};
  TPopupMenu* PopupMenuDocRelacionados{};
  TMenuItem* AdicionaDocRelacionado1{};
  TMenuItem* ModificaDocRelacionado1{};
  TMenuItem* ExcluiDocRelacionado1{};
  TcxGrid* cxGridDocRelacionados{};
  TcxGridDBTableView* cxGridDocRelacionadosDBTableView1{};
  TQuery* q_DocumentosRelacionados{};
  TUpdateSQL* UPD_DocumentosRelacionados{};
  TDataSource* DS_DocumentosRelacionados{};
  TQuery* Q_TipoDocRelacionados{};
  TDataSource* DS_TipoDocRelacionados{};
  TQuery* Q_InsereNotasRomaneioRef{};
  TQuery* NotaDosDocumentos() const override { return MainTable; }
  TQuery* DocumentosRelacionados() const override { return q_DocumentosRelacionados; }
  TDataSource* FonteDocumentosRelacionados() const override { return DS_DocumentosRelacionados; }
  virtual void b_addDocumentosRelacionadosClick(TObject* Sender);
  virtual void B_modificaRefClick(TObject* Sender);
  virtual void b_delDocumentosRelacionadosClick(TObject* Sender);
  virtual void dbcomboTipoCloseUp(TObject* Sender);
  virtual void checkRateioManualClick(TObject* Sender);
  virtual void q_DocumentosRelacionadosAfterInsert(TDataSet& DataSet);
  virtual void q_DocumentosRelacionadosBeforePost(TDataSet& DataSet);
  // False, after its message, when the note already relates that note (an
  // incoming one while the dialog shows "Nota Entrada").
  bool verificaNotaRelacionada(const Variant& nota);
  // Whether an outgoing note or a romaneio may be related; either may be Null.
  bool verificaRomaneioRelacionado(const Variant& nota_saida, const Variant& romaneio);
  // What the stored shares leave of the note's stored value.
  double retornaValorPendenteRel();
  void validaValorRateioDocRel();
  // The list read again; with rows the type and the switch can no longer change.
  void AtualizaDocumentosRelacionados();
  // What showing the screen and entering the tab set up.
  void MostraDocumentosRelacionados();
  void EntraAbaRelacionados();
  void ConstroiAbaRelacionados();
  // The kind the combo shows: the one just chosen, else the note's.
  std::string TipoDocRelacionadoEscolhido() const;
  // ---- the items tab's quick search ----
  TGroupBox* GrpPesquisaItens{};  // "Pesquisa"
  TComboBox* cbCampoPesq{};       // "Código" or "Descrição"
  TEdit* edtPesq{};
  void CriaPesquisaItens();
  virtual void cbCampoPesqClick(TObject* Sender);
  virtual void cbCampoPesqKeyPress(TObject* Sender, TChar& Key);
  virtual void edtPesqChange(TObject* Sender);
  // ---- the tax grid's keys ----
  virtual void DBGrid4KeyPress(TObject* Sender, TChar& Key);
  // Offers the natures of the note's tax lines in the nature box.
  virtual void Lista_Natureza(TObject* Sender);
  void PreencheListaNatureza();
  // ---- display formats of the cost, title and order lists ----
  virtual void Q_DistribuicaoCustoAfterOpen(TDataSet& DataSet);
  virtual void Q_Titulo_PagarAfterOpen(TDataSet& DataSet);
  virtual void qryOrdCompAnimaisAfterOpen(TDataSet& DataSet);
  virtual void Q_OrdemAbastecimentoAfterOpen(TDataSet& DataSet);

 private:
  void CriaAbaItens();
  void ReabreItens();
  TQuery* Nota() const { return MainTable; }
  void LeCategoria();
  // The tabs, groups and fields the category's row asks for.
  void AplicaAreasDaCategoria(TQuery& Categoria);
  // The model's default series (formatted) and, with `comEspecie`, species.
  void AplicaSerieDoModelo(bool comEspecie);
  void AplicaEspecieSerieProdutor();
  bool ativa_ = true;

  // ---- closing, taxes and titles ----
  void CriaFechamento();
  void CriaTributos();
  void WebhookReclassificacao(bool Excluindo);
  // The note stored before a tab writes rows that refer to it, and put
  // back into edit.
  void GravaNotaAntes();
  bool AbaItensVisivel() const;
  void CriaVencimentos();
  void GeraTitulosFrete(double restante, double retido, const Variant& local,
                        const Variant& favorecido);
  void PropoeTitulo(double restante, double retido, const Variant& local,
                    const Variant& favorecido);
  // The payables find their note on this screen while it exists.
  struct RegistroNotaDoTitulo {
    TNotaEntradaDoTitulo* tela = nullptr;
    ~RegistroNotaDoTitulo() {
      if (NotaEntradaDetalheAnterior == tela) NotaEntradaDetalheAnterior = nullptr;
    }
  } registroNotaDoTitulo_;

  // ---- for the block of header lookups and child lists ----
  TDataSource* DS_Nota() const;
  // What the show sets up for the header lookups and the child lists.
  void MostraCabecalhoEListas();
  void CriaCabecalho();
  void CriaPedidos();
  void CriaCustos();
  void CriaConsultaChave();
  void CriaTransporte();
  void CriaEmitente();
  void CriaContratoDespesas();
  // The counterparty exit of either edit; `Origem` is the edit left.
  void SaiDoEmitente(TWinControl* Origem);
  void ContinuaSaidaDoEmitente(TWinControl* Origem);
  // Country, entity type and rural property of the header's supplier.
  void AplicaDadosFornecedor();
  TPainelChaveSefaz PainelChaveSefaz();
  // The titles of the note and their due-date buttons.
  TQuery* TitulosPagar() const;
  void HabilitaBotoesVencimento(bool Adiciona, bool Modifica, bool Exclui);
  int possui_objeto_custo = 0;

  // ---- commission closing and return bulletins ----
  void CriaBoletins();
  void CriaValoresCabecalho();
  void CriaModelo();
  void CriaConferencia();
  void CriaProtocolo();
  void CriaOrdensGado();
  void CriaConsultas();
  void AdicionaBoletim();
  // A card-paid order is refunded: the rule is then fixed.
  void AplicaRegraFinanceiraBoletins();

  // ---- attachments, energy tab and the other taxes' list ----
  void CriaAbaAnexos();
  void CriaAbaEnergia();
  // What the show opens and sets up for these tabs.
  void MostraAnexosEnergia();
  // Entering the attachments tab: its buttons for the current row.
  void EntraAbaAnexos();
  // The current attachment is one of the note's own.
  bool AnexoDaNota() const;
  // The other taxes of the note, read for its company's country.
  void ReabreOutraTributacao();

  // ---- purchase commission or freight closing ----
  void CriaFechamentoCompra();

  // ---- the approval workflow's lock ----
  void CriaWorkflow();
  // What a shown note offers of its divergences' write-off.
  void MostraBaixaDivergencias();
  void TravaParaWorkflow();
  void DestravaParaWorkflow();
  // The buttons the lock disabled, given back when it is released.
  std::vector<TSpeedButton*> botoesTravadosWorkflow_;
};

extern TF_Nota_Entrada_Detalhe* F_Nota_Entrada_Detalhe;

}  // namespace vorta
