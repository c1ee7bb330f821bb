#pragma once
// The sales-order list: orders of one company, searched by field, period and
// situation, with their items; the hub from which orders are created,
// changed, printed and handed on. The order detail edits MainTable in place.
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

 private:
  void ReabreParametros();
  double EmpresaEscolhida() const;
  void carregaItensPedidos();
  void atualizaListaPedidos(double sequencialPedido);
  void AtualizaBotaoCancela();
  bool PedidoCancelado() const;
  void ComporLog();
  void AbreDetalhe();
  bool marcando_ = false;
};

extern TF_DigitacaoPedido* F_DigitacaoPedido;

// The first and last day (time cut) of a period of the period box, counted
// from `hoje`; weeks start on Monday.
struct PeriodoPedido {
  TDateTime Inicio;
  TDateTime Fim;
};
PeriodoPedido PeriodoDaLista(int Periodo, TDateTime hoje, TDateTime Data, TDateTime DataFinal);

}  // namespace vorta
