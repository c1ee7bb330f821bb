#pragma once
// The romaneio detail screen: the header, items, freight, certificates,
// warehouse shipment and transport data of the romaneio focused in the
// invoicing list. It owns no record: the invoicing screen opens it with
// AlteraRegistro on its own Q_Romaneio, so the controls edit that list's row
// through F_Faturamento->DS_Romaneio and the save runs the invoicing screen's
// romaneio checks. F_Faturamento->frete chooses between the closing mode and
// the freight mode when the screen is shown.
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
  TSpeedButton* btnFecharFrete{};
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
  TDBEdit* DBEdit_Placa{};
  TDBEdit* DBEdit_UF{};
  TDBEdit* DBEdit_Carreta{};
  TDBEdit* DBEdit_Carreta2{};
  TDBEdit* DBEdit13{};  // weighing
  TSpeedButton* btn_pesagem{};
  TDBEdit* DBEdit_Motorista{};
  TSpeedButton* b_motorista{};
  TDBEdit* DBEdit_Entregador{};
  TSpeedButton* b_entregador{};
  TDBEdit* DBEdit_Entregador2{};
  TSpeedButton* b_entregador2{};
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
  TDBEdit* DBEdit_Gancho{};
  TDBEdit* DBEdit_Pallet{};
  TLabel* lblProgresso{};
  TDBEdit* DBEdit_Container{};
  TDBEdit* DBEdit_LacreAgencia{};
  TDBEdit* DBEdit_LacreNavio{};
  TDBEdit* DBEdit_LacreInspecao{};
  TGroupBox* grpCredito{};  // "Situação do Cliente "
  TPanel* pnlVazio{};       // filler below the credit group
  TCheckBox* chkImportarPesos{};

  // ---- lower pages ----
  TPageControl* PageControl1{};
  TTabSheet* tbsPedidosSemLeitor{};
  TTabSheet* tbsPedidoSemLeitorUlvenor{};
  TTabSheet* tbsFretesPedidoManual{};
  TTabSheet* tbsCertificado{};
  TTabSheet* tbsFretesPedidoAutomatico{};
  TTabSheet* tbsExpedicaoArmazem{};
  TPageControl* pgcArmazem{};
  TTabSheet* tbsPedidos{};
  TTabSheet* tbsInconsistencias{};
  TButton* btnImportar{};  // the warehouse return file
  TTabSheet* tbsTransporte{};
  TPageControl* pgcTransporte{};
  TTabSheet* tbsProdutoPredominante{};
  TTabSheet* tbsValePedagio{};
  TTabSheet* tbsPagamentoFrete{};
  TTabSheet* tbsRemessaFormacaoLote{};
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
  TDBEdit* DBEdit_ValorFrete{};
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
  TLabel* lblPesoAcima{};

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
  TQuery* Q_Item_Pedido{};
  TDataSource* DS_Item_Pedido{};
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
  TQuery* Q_ValorFrete{};
  TDataSource* DS_ValorFrete{};
  TQuery* Q_PesoBruto{};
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

  // ---- state ----
  bool v_pedido_exportacao = false;
  Variant vUtilizaLimiteCreditoRpl;
  bool vExecutouAtualizacaoLimiteCredCliente = false;
  std::string MASK_CNPJ;
  std::string vRamoAtividade;  // read in closing mode only
  std::string usuario;
  double vCodigoVeiculoOld = 0;
  int vCodigoModalidadeFrete = 0;
  // Edit masks of the plate fields and the container number (shown, not
  // enforced). They live with the screen, so closing it leaves none behind on
  // the invoicing list's fields.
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
  virtual void DBEdit_UFExit(TObject* Sender);
  void PesquisaCep(TDBEdit* edit);
  void AbreValePedagio();
  bool FreteAutomatico() const;
  bool FreteFechado() const;
  bool ReterICMSFrete() const { return vReterICMSFrete; }
  TPedidoFrete* PedidoFrete() const { return cPedidoFrete.get(); }

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_GravaClick(TObject* Sender) override;
  virtual void PageControl1Change(TObject* Sender);

 private:
  TQuery* NovaQuery(const char* nome, const std::string& sql);
  double ParametroNumero(const char* campo) const;
  void ConfiguraModo();
  void MostraPaginasInferiores();
  void RemoveMascarasPlaca();
  bool RomaneioTemNotas() const;

  // Freight.
  void CriaFrete();
  void CriaTabelaFrete();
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
  void CriaPagamentoFrete();
  void CriaTransporte();
  void Q_PagamentoFreteBeforePost(TDataSet& ds);
  void Q_PagamentoFreteBeforeDelete(TDataSet& ds);
  std::unique_ptr<TPedidoFrete> cPedidoFrete;
  bool vReterICMSFrete = false;
  Variant oldRateioFreteManual;
  bool vPermiteAlterarPedagio = false;
  bool vPermiteAlterarSeguro = false;
  bool vPermiteAlterarDescarga = false;
  bool vPermiteAlterarDespAdic = false;
};

extern TF_Faturamento_Detalhe_Romaneio* F_Faturamento_Detalhe_Romaneio;

}  // namespace vorta
