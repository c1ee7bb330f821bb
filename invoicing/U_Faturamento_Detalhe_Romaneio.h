#pragma once
// The romaneio detail screen: the header, items, freight, certificates,
// warehouse shipment and transport data of the romaneio focused in the
// invoicing list. It owns no record: the invoicing screen opens it with
// AlteraRegistro on its own Q_Romaneio, so the controls edit that list's row
// through F_Faturamento->DS_Romaneio and the save runs the invoicing screen's
// romaneio checks. F_Faturamento->frete chooses between the closing mode and
// the freight mode when the screen is shown.
#include <string>

#include "frame/C_DetailGrid2.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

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
  // The item grid; read-only while weights are imported from box files.
  TcxGrid* grdItens{};
  TcxGridDBTableView* grdItensDBTableView1{};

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
  TButton* B_Detalhes{};
  TLabel* lblNotaRetorno{};
  TDBEdit* DBEdit_NotaRetorno{};  // "Nota Retorno"
  TSpeedButton* b_nota_retorno{};
  TEdit* edtNumeroNotaRetorno{};   // "Número"
  TEdit* edtEmissaoNotaRetorno{};  // "Data Emissão"
  TEdit* edtArmazem{};             // "Armazém"
  TcxGrid* grdArmazemPedidos{};
  TcxGridDBTableView* grdArmazemPedidosDBTableView1{};
  TcxGrid* grdInconsistencias{};
  TcxGridDBTableView* grdInconsistenciasDBTableView1{};
  TTabSheet* tbsTransporte{};
  TPageControl* pgcTransporte{};
  TTabSheet* tbsProdutoPredominante{};
  TTabSheet* tbsValePedagio{};
  TTabSheet* tbsPagamentoFrete{};
  TTabSheet* tbsRemessaFormacaoLote{};
  TcxGrid* grdRemessaFormacaoLote{};
  TcxGridDBTableView* grdRemessaFormacaoLoteDBTableView1{};
  TButton* btnIncluiRemessaFormacaoLote{};
  TButton* btnExcluiRemessaFormacaoLote{};

  // ---- "Frete" tab ----
  TPanel* pnlFreteTela{};
  TDBEdit* DBEdit_ValorFrete{};
  TDBEdit* DBEdit_ValorDescarga{};
  TDBEdit* DBEdit_ValorPedagio{};
  TDBEdit* DBEdit_ValorSeguro{};
  TButton* btnAlterar{};

  // ---- datasets ----
  TQuery* Q_Parametros{};
  TQuery* Q_ParametrosExportacao{};
  TQuery* Q_PermissaoFuncionario{};
  TQuery* Q_Container{};
  TQuery* Q_Item_Pedido{};
  TDataSource* DS_Item_Pedido{};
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
  double NumeroRomaneio() const;
  void ReabreItens();
  void BloqueiaNotaRetorno(bool bloqueia);
  void ImportaArquivoRetorno();
};

extern TF_Faturamento_Detalhe_Romaneio* F_Faturamento_Detalhe_Romaneio;

}  // namespace vorta
