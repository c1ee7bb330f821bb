#pragma once
// The sales-order list: orders of one company, searched by field, period and
// situation, with their items; the hub from which orders are created,
// changed, printed and handed on. The order detail edits MainTable in place,
// so a new order's defaults and the order's save checks are MainTable's
// events, here. The invoicing screen creates the list hidden to open one
// order.
//
// The source lives in U_DigitacaoPedido/, one file per concern: Construcao
// (controls and datasets), Consulta (the statements), Pesquisa (the search),
// Acoes (new, change, print, marks), Romaneio, Cancelamento, Registro (a new
// order's defaults and alerts), Gravacao, Comercial and Finalizacao (the
// stages of the save).
#include <functional>
#include <optional>
#include <string>

#include "frame/C_EntryGrid5.h"
#include "orders/U_Adiciona_Pedido_Romaneio.h"
#include "platform/core/DateTime.h"

namespace vorta {

class TCheckBox;
class TComboBox;
class TcxDateEdit;
class TcxGrid;
class TDBLookupComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TPanel;
class TF_SEFAZ;

class TF_DigitacaoPedido;

// The order list as the shipment forms see it: the company, the period and
// the team or region it searched, and its checks of an order going on a
// shipment, which remember who allowed it and when.
class TListaRomaneioPedidos : public TListaPedidosRomaneio {
 public:
  explicit TListaRomaneioPedidos(TF_DigitacaoPedido& lista) : lista_(lista) {}
  Variant CodigoEmpresa() override;
  TDateTime Data() override;
  TDateTime DataFinal() override;
  std::string EqpVenda() override;
  std::string RegVenda() override;
  std::string vFiltro_digitacao_pedido() override;
  int utiliza_ordem_carregamento() override;

 private:
  TF_DigitacaoPedido& lista_;
};

class TF_DigitacaoPedido : public TF_EntryGrid5 {
 public:
  explicit TF_DigitacaoPedido(TComponent* owner);
  ~TF_DigitacaoPedido() override;

  // Search controls.
  TPanel* Panel_Filtros{};
  TDBLookupComboBox* ComboEmpresa{};
  TLabel* lbPeriodo{};
  TComboBox* ComboPeriodo{};
  TcxDateEdit* Data{};
  TLabel* lbA{};
  TcxDateEdit* DataFinal{};
  TComboBox* ComboTipoData{};
  TComboBox* ComboCampo{};
  TComboBox* ComboOperador{};
  TEdit* Word_Search{};
  TPanel* pnlCliente{};
  TSpeedButton* btnPesquisaCliente{};
  TLabel* lbCliente{};
  TPanel* pnlEquipeVendas{};
  TSpeedButton* btnPesquisaEquipeVendas{};
  TLabel* lbEquipeVendas{};
  TPanel* pnlRegiaoVenda{};
  TSpeedButton* btnPesquisaRegiaoVenda{};
  TLabel* lbRegiaoVenda{};
  TGroupBox* gbSituacao{};
  TCheckBox* cbIncompletos{};
  TCheckBox* cbPendentes{};
  TCheckBox* cbAprovados{};
  TCheckBox* cbEmExpedicao{};
  TCheckBox* cbFaturados{};
  TCheckBox* cbCancelados{};
  TCheckBox* cbReprovados{};
  TCheckBox* cbExpedidos{};
  TCheckBox* cbTodasSituacoes{};
  TPanel* pnlAguardandoLiberacao{};
  TCheckBox* cb_somente_aguardando_liberacao{};

  // Tool bar of the list.
  TSpeedButton* B_Cancela{};
  TSpeedButton* B_GerarRomaneio{};
  TSpeedButton* B_Mover{};
  TSpeedButton* B_Estoque{};
  TSpeedButton* B_SalvaPreferencia{};
  TMenuItem* Localiza1{};
  TMenuItem* Estoque1{};
  TMenuItem* ExportarExcel1{};
  TMenuItem* SelecionarTodos1{};
  TMenuItem* DesmarcarTodos1{};
  TMenuItem* InverterSelecao1{};
  TMenuItem* ExpandirItens1{};
  TMenuItem* RetrairItens1{};

  // The order grid with its item level.
  TcxGrid* cxGrid1{};
  TcxGridDBBandedTableView* cxGridDBBandedTableView1{};
  TcxGridDBTableView* cxGridItens{};
  TcxGridDBColumn* colSeleciona{};

  TQuery* Q_Empresa{};
  TDataSource* DS_Empresa{};
  TQuery* Q_Parametros{};
  TQuery* Q_VerificaPermissao{};
  TQuery* Q_Funcionario{};
  TQuery* Q_ItemPedido{};
  // The observation texts of the order the detail edits.
  TQuery* Q_Observacoes{};
  TUpdateSQL* UPD_Observacoes{};
  TDataSource* DS_Observacoes{};
  TDataSource* DS_ItemPedido{};
  // The taxpayer registry lookup, kept for the screen's lifetime, and the
  // watch on the order's client and category that asks it.
  TF_SEFAZ* F_SEFAZ{};
  TDataSource* DS_ConsultaSefaz{};

  std::string origem;
  std::string vFiltro_digitacao_pedido;
  std::string MainTableOriginal;
  std::string SqlItemPedido;
  double v_controla_numeracao_pedido = 0;
  std::string vCalculoFaturamento;
  int vGerarRomaneioPedido = 0;
  bool validarGravacaoPedido = false;
  bool vSelecao = false;
  bool novo = false;
  bool altera = false;
  // Written by the order detail from the order's price table: it negotiates
  // a quantity for the whole order, or one per item.
  bool vExibirQtdeNegociadaMixProduto = false;
  bool vQtdeNegociadaPorItem = false;
  // Set by visualizaPedido: the detail opens the order only to be seen.
  bool vVisualizaPedido = false;
  bool ChamadaTelaDetalhe = false;
  double ProcessoSimplificadoExpedicaoManual = 0;
  std::string Log;
  // The agent of the order being saved.
  double codigo_agente = 0;
  // The client of a re-invoicing order (origem "BO").
  double CODIGO_CLIENTE_REFATURAMENTO = 0;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void B_LocalizaClick(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void B_PrintClick(TObject* Sender) override;
  virtual void B_NovoClick(TObject* Sender);

  void ComboEmpresaCloseUp(TObject* Sender);
  void ComboPeriodoCloseUp(TObject* Sender);
  void ComboCampoCloseUp(TObject* Sender);
  void Word_SearchEnter(TObject* Sender);
  void Word_SearchExit(TObject* Sender);
  void Word_SearchKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void Word_SearchChange(TObject* Sender);
  void SituacaoClick(TObject* Sender);
  void cbTodasSituacoesClick(TObject* Sender);
  void MainTableAfterOpen(TDataSet& DataSet) override;
  void MainTableAfterScroll(TDataSet& DataSet);
  // A new order's number and defaults, its occurrence, the pending alerts.
  void MainTableAfterInsert(TDataSet& DataSet);
  void MainTableNewRecord(TDataSet& DataSet);
  void marcaOrigemRefaturamento();
  // The save's stages (before post), its delivery-date check (after post)
  // and the clean-up before an order is deleted. They run only while
  // validarGravacaoPedido is set and the post is not a print mark.
  void MainTableBeforePost(TDataSet& DataSet);
  void MainTableAfterPost(TDataSet& DataSet) override;
  void MainTableBeforeDelete(TDataSet& DataSet);
  void ValidaCadastroPedido();
  void ValidaCondicoesComerciais();
  void ValidaEtapasFinais();
  // The client's registry status: 'H' enabled, 'B' blocked, 'N' not asked.
  // The answer used is the one asked when the clerk chose the client or the
  // category; the registry is never asked while a transaction is open.
  std::string consultaSituacaoSefazCliente(const Variant& cliente, const Variant& empresa);
  // Asks the registry about the client of the order being edited, when its
  // category wants it and no transaction is open, and keeps the answer.
  void PreparaConsultaSefaz();
  // Replaces the order's reserved note number; refuses one another order holds.
  void geraRegistroNumeroReservado();
  // Data advanced Dias times to the next business day of the company.
  TDateTime somaDiasUteis(TDateTime Data, int Dias);
  void verificaPedidoPedentes();
  void verificaPedidoEntregaFutura();
  void btnPesquisaClienteClick(TObject* Sender);
  void btnPesquisaEquipeVendasClick(TObject* Sender);
  void btnPesquisaRegiaoVendaClick(TObject* Sender);

  void visualizaPedido(bool ativa);
  void habilitaFiltros();
  void BuscaPermissaoUsuario();
  void marcaSelecaoPedidos(bool valor);
  void inverteSelecaoPedidos();
  int quantidadePedidosSelecionados();
  void setFiltroDigitacaoPedido(const std::string& tipo);

  // Putting the listed orders on a shipment. The shipment forms reach the
  // list through ListaRomaneio; usuarioInclusaoRomaneio and
  // dataInclusaoRomaneio live there.
  TListaRomaneioPedidos ListaRomaneio{*this};
  virtual void B_CarregamentoClick(TObject* Sender);
  // The trimmed search text when the search field is the sales team
  // (region), else "0".
  std::string EqpVenda() const;
  std::string RegVenda() const;
  bool ValidaTipoFretePedidoRomaneio(const std::string& pSequencialRomaneio);
  bool validaClienteInadimplenteRomaneio(const Variant& codigoEmpresa,
                                         const Variant& codigoCliente);

  // Cancelling the current order and moving it to another company.
  struct TRetornoPedido {
    int idRoteirizador = 0;
    int idRoteirizadorPedido = 0;
  };
  virtual void B_CancelaClick(TObject* Sender);
  void Cancela_Pedido(double pedido);
  void verificaPedidoTemRoteirizador(const Variant& codigoEmpresa, double pedido,
                                     TRetornoPedido& retorno);
  virtual void B_MoverPedidoClick(TObject* Sender);
  // The stock balance for sale of the region or team searched.
  virtual void B_EstoqueClick(TObject* Sender);
  void Registra_Log_Vorta(std::string& Log, const std::string& Acao, const std::string& Form);
  // Each delete commits by itself; no screen of this version calls them.
  void excluiPedido(const Variant& codigoEmpresa, const Variant& sequencialPedido);
  void excluiIntegracao(const Variant& codigoEmpresa, const Variant& sequencialPedido);
  void excluiPedidoRoteirizador(const Variant& codigoEmpresa, const Variant& idRoteirizadorPedido);

  // Reopens Q_Parametros for the chosen company.
  void ReabreParametros();

 private:
  double EmpresaEscolhida() const;
  void carregaItensPedidos();
  // Opens ("Expandir Ítens") or closes ("Retrair Ítens") the item rows of
  // every listed order: the grid shows its item level, or not.
  void expandeItens(bool expandir);
  void atualizaListaPedidos(double sequencialPedido);
  void AtualizaBotaoCancela();
  bool PedidoCancelado() const;
  void ComporLog();
  void AbreDetalhe();
  void MontaPesquisa();
  void MontaGrade();
  void PesquisaCodigo(const std::string& SQL);
  bool NomePorRazaoSocial() const;
  // A column of the company's sales parameters; 0 when null or missing.
  double Parametro(const char* Coluna);
  // Posts the "Imprime" mark Marca gives each row the grid shows.
  void MarcaLinhas(const std::function<std::string(const std::string&)>& Marca);
  // Opens the order print on the orders under key 2, narrowed by Filtro.
  void ImprimePedidos(const std::string& Filtro);
  bool marcando_ = false;
  // The registry's answer about a client of a company; Resultado as the
  // lookup gives it, Falhou when the query itself failed.
  struct TRespostaSefaz {
    double Cliente = 0;
    double Empresa = 0;
    int Resultado = -1;
    bool Falhou = false;
    std::string Xml;
  };
  std::optional<TRespostaSefaz> respostaSefaz_;
  std::optional<TRespostaSefaz> PerguntaSefaz(double Cliente, double Empresa,
                                              const std::string& Cnpj, const std::string& Uf);
};

extern TF_DigitacaoPedido* F_DigitacaoPedido;

// The invoicing screen's expedition edits one order of a shipment: a list
// made for it and never shown holds that order alone, and the order detail
// edits it as a shipment's order. Both forms are gone when it returns.
void EditaPedidoDoRomaneio(double Empresa, double SequencialPedido, TDateTime Emissao);

// The re-invoicing order of the session company's latest occurrence bulletin that
// waits for re-invoicing, as the bulletin's screen enters it: the order
// detail in origin "BO" on a new order for the bulletin's client, with the
// bulletin's box. Says so when no bulletin waits. Both forms are gone when
// it returns.
void RefaturaPedidoDoBoletim();

// The first and last day (time cut) of a period of the period box, counted
// from `hoje`; weeks start on Monday.
struct PeriodoPedido {
  TDateTime Inicio;
  TDateTime Fim;
};
PeriodoPedido PeriodoDaLista(int Periodo, TDateTime hoje, TDateTime Data, TDateTime DataFinal);

}  // namespace vorta
