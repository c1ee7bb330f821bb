#pragma once
// "Detalhes Serviços": one item of a stand-alone note - a product ('P') or a
// service ('S') - with its values and the tax data of the NF-e lines. It
// edits the header's Q_Item_Servico (F_Nota_Avulsa_Detalhe), which owns the
// item's defaults and its checks at post; the header creates this form with
// itself and opens it for each item through the detail base's protocol.
//
// The form reads its fields into the arithmetic of CalculoNotaAvulsa.h and
// writes back what changed: the values, the taxes, the DIFAL and the relief
// are computed there and can be tested without the form.
//
// The source lives in U_Nota_Avulsa_Detalhe_Item/, one file per concern:
// Construcao (the controls), Exibicao (show, tabs, type), Produto (product,
// service, CFOP, warehouse, save), Situacoes (tax situations and defaults),
// Difal, Exportacao, Valores, Patrimonio and Desoneracao.
#include <initializer_list>
#include <string>

#include "frame/C_DetailGrid2.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Nota_Avulsa_Detalhe;
class TF_Nota_Avulsa_Detalhe_item_exportacao;
class TF_NotaAvulsaDetalheItemExportacaoRemessa;
struct TItemNotaAvulsa;
struct TContextoItemNotaAvulsa;

class TF_Nota_Avulsa_Detalhe_Item : public TF_DetailGrid2 {
 public:
  explicit TF_Nota_Avulsa_Detalhe_Item(TComponent* owner);
  ~TF_Nota_Avulsa_Detalhe_Item() override;

  // ---- top area ----
  TPanel* Panel1{};
  TDBRadioGroup* DBRadioGroup1{};  // TIPO
  TLabel* lbCodigo{};
  TDBEdit* DBEdit9{};  // CODIGO_PRODUTO or CODIGO_MATERIAL
  TSpeedButton* b_produto{};
  TDBMemo* DBMemo1{};  // DESCRICAO
  TDBEdit* DBEditUnidade{};
  TDBEdit* DBTextUnidade{};
  TDBEdit* DBEditAlmoxarifado{};
  TSpeedButton* b_almoxarifado{};
  TDBEdit* DBTextAlmoxarifado{};
  TDBEdit* DBEditQuantidade{};
  TDBEdit* DBEditPeso{};
  TDBEdit* DBEditUnitario{};
  TDBEdit* DBEditDescontoPerc{};
  TDBEdit* DBEditDescontoValor{};
  TDBEdit* DBEditTotal{};
  TDBEdit* DBTextPauta{};
  TDBEdit* DBTextDespesas{};

  TPageControl* PageControl1{};
  TTabSheet* tsImpostos{};
  TTabSheet* TabSheetExport{};
  TTabSheet* tsPatrimonio{};
  TTabSheet* TabSheetComplemento{};
  TTabSheet* TabSheetNFSE{};

  // ---- "Impostos" ----
  TDBEdit* DBEdit15{};  // CFOP
  TSpeedButton* b_natureza{};
  TDBEdit* DBTextNatureza{};
  TDBEdit* DBEditNcm{};
  TPageControl* PageControlImpostos{};
  TTabSheet* tsIcms{};
  TTabSheet* tsIcmsSt{};
  TTabSheet* tsIpi{};
  TTabSheet* tsPisCofins{};
  TTabSheet* tsOutros{};
  TTabSheet* tsDifal{};
  TDBEdit* DBEditSituacaoIcms{};
  TSpeedButton* b_situacao_icms{};
  TDBEdit* DBTextSituacaoIcms{};
  TDBEdit* DBEditIcms{};
  TDBEdit* DBEditReducao{};
  TLabel* lbAliquotaDesoneracao{};
  TDBEdit* DBEditAliquotaDesoneracao{};
  TLabel* lbValorDesoneracao{};
  TDBEdit* DBEditValorDesoneracao{};
  TDBEdit* DBEditIcmsDiferido{};
  TDBEdit* DBEditBaseIcms{};
  TDBEdit* DBEditValorIcms{};
  TDBRadioGroup* DBRadioModalidadeSt{};
  TDBEdit* DBEditBaseSt{};
  TDBEdit* DBEditAliquotaSt{};
  TDBEdit* DBEditReducaoSt{};
  TDBEdit* DBEditValorSt{};
  TDBLookupComboBox* DBLookupFormatoSt{};
  TDBEdit* DBEditBaseStRetido{};
  TDBEdit* DBEditReducaoStRetido{};
  TDBEdit* DBEditAliquotaStRetido{};
  TDBEdit* DBEditValorStRetido{};
  TDBEdit* DBEditSituacaoIpi{};
  TSpeedButton* b_situacao_ipi{};
  TDBEdit* DBTextSituacaoIpi{};
  TDBEdit* DBEditIpi{};
  TDBEdit* DBEditIpiValor{};
  TDBEdit* DBEditSituacaoPis{};
  TSpeedButton* b_situacao_pis{};
  TDBEdit* DBTextSituacaoPis{};
  TDBEdit* DBEditAliquotaPis{};
  TDBEdit* DBEditAliquotaCofins{};
  TDBEdit* DBEditBasePis{};
  TDBEdit* DBEditValorPis{};
  TDBEdit* DBEditBaseCofins{};
  TDBEdit* DBEditValorCofins{};
  TDBEdit* DBEditInss{};
  TDBEdit* DBEditIrrf{};
  TDBEdit* DBEditIss{};
  // DIFAL, one set of edits per page
  struct TDifal {
    TDBEdit* Base{};
    TDBEdit* AliquotaDestino{};
    TDBEdit* ValorRemetente{};
    TDBEdit* Reducao{};
    TDBEdit* AliquotaInter{};
    TDBEdit* Partilha{};
    TDBEdit* ValorDestino{};
    TDBEdit* PercentualFcp{};
    TDBEdit* ValorFcp{};
    TSpeedButton* Calcular{};
  };
  TDifal Difal, DifalComplemento;
  TSpeedButton* btnCalculoDifal1{};

  // ---- "Impostos" of complementary notes and of IVA ----
  TDBEdit* DBEdit15Complemento{};
  TSpeedButton* b_natureza_complemento{};
  TDBEdit* DBEditNcmComplemento{};
  TPageControl* PageControlComplemento{};
  TTabSheet* tsIcmsC{};
  TTabSheet* tsIcmsStC{};
  TTabSheet* tsIpiC{};
  TTabSheet* tsPisC{};
  TTabSheet* tsCofinsC{};
  TTabSheet* tsOutrosC{};
  TTabSheet* tsIVA{};
  TTabSheet* tsDifalC{};
  TDBEdit* DBEditSituacaoIcmsC{};
  TSpeedButton* b_situacao_icms_c{};
  TDBEdit* DBEditBaseIcmsC{};
  TDBEdit* DBEditIcmsC{};
  TDBEdit* DBEditReducaoC{};
  TDBEdit* DBEditValorIcmsC{};
  TDBRadioGroup* DBRadioModalidadeC{};
  TLabel* lbAliquotaDesoneracaoC{};
  TDBEdit* DBEditAliquotaDesoneracaoC{};
  TLabel* lbValorDesoneracaoC{};
  TDBEdit* DBEditValorDesoneracaoC{};
  TDBRadioGroup* DBRadioModalidadeStC{};
  TDBEdit* DBEditBaseStC{};
  TDBEdit* DBEditAliquotaStC{};
  TDBEdit* DBEditReducaoStC{};
  TDBEdit* DBEditValorStC{};
  TDBEdit* DBEditSituacaoIpiC{};
  TSpeedButton* b_situacao_ipi_c{};
  TDBEdit* DBEditBaseIpiC{};
  TDBEdit* DBEditIpiC{};
  TDBEdit* DBEditValorIpiC{};
  TDBEdit* DBEditSituacaoPisC{};
  TSpeedButton* b_situacao_pis_c{};
  TDBEdit* DBEditBasePisC{};
  TDBEdit* DBEditAliquotaPisC{};
  TDBEdit* DBEditValorPisC{};
  TDBEdit* DBEditSituacaoCofinsC{};
  TSpeedButton* b_situacao_cofins_c{};
  TDBEdit* DBEditBaseCofinsC{};
  TDBEdit* DBEditAliquotaCofinsC{};
  TDBEdit* DBEditValorCofinsC{};
  TDBEdit* DBEditRubro{};
  TSpeedButton* b_rubro{};
  TDBEdit* DBTextRubro{};
  TDBEdit* DBEditInciso{};
  TDBEdit* DBEditBaseIva{};
  TDBEdit* DBEditAliquotaIva{};
  TDBEdit* DBEditValorIva{};

  // ---- ISS of electronic service notes ----
  TDBEdit* DBEditBaseIss{};
  TDBEdit* DBEditAliquotaIss{};
  TDBEdit* DBEditValorIss{};

  // ---- "Exportação" ----
  TDBEdit* DBEditDrawnback{};
  TPageControl* PageControlExportacao{};
  TTabSheet* tsExportacaoIndireta{};
  TTabSheet* tsExportacaoLote{};
  TDBGrid* DBGridExportacao{};
  TSpeedButton* b_inclui_exportacao{};
  TSpeedButton* b_altera_exportacao{};
  TSpeedButton* b_exclui_exportacao{};
  TDBGrid* DBGridExportacaoSaida{};
  TSpeedButton* b_inclui_remessa{};
  TSpeedButton* b_altera_remessa{};
  TSpeedButton* b_exclui_remessa{};
  TQuery* Q_ItemExportacao{};
  TUpdateSQL* UPD_ItemExportacao{};
  TDataSource* DS_ItemExportacao{};
  TQuery* Q_ItemExportacaoSaida{};
  TUpdateSQL* UPD_ItemExportacaoSaida{};
  TDataSource* DS_ItemExportacaoSaida{};
  TF_Nota_Avulsa_Detalhe_item_exportacao* F_Exportacao{};
  TF_NotaAvulsaDetalheItemExportacaoRemessa* F_ExportacaoRemessa{};

  // ---- "Patrimônio" ----
  TPageControl* PageControlPatrimonio{};
  TTabSheet* tsBens{};
  TTabSheet* tsBaixa{};
  TTabSheet* tsLocalizacao{};
  TDBGrid* DBGridBens{};
  TSpeedButton* b_inclui_bem{};
  TSpeedButton* b_exclui_bem{};
  TDBEdit* DBEditTipoBaixa{};
  TSpeedButton* b_tipo_baixa{};
  TDBEdit* DBTextTipoBaixa{};
  TDBMemo* DBMemoBaixa{};
  TDBEdit* DBEditObjetoCusto{};
  TSpeedButton* b_objeto_custo{};
  TDBEdit* DBTextObjetoCusto{};
  TDBEdit* DBEditLocal{};
  TSpeedButton* b_local{};
  TDBEdit* DBTextLocal{};
  TDBEdit* DBEditResponsavel{};
  TSpeedButton* b_responsavel{};
  TDBMemo* DBMemoLocal{};
  TQuery* Q_Bens{};
  TUpdateSQL* UPD_Bens{};
  TDataSource* DS_Bens{};

  // ---- auxiliary queries ----
  TQuery* Q_ConfigVorta{};
  TQuery* Q_Entidade{};
  TQuery* Q_ICMSST{};
  TDataSource* DS_ICMSST{};
  TQuery* Q_ImpostosNotaComplemento{};
  TQuery* Q_parametros_pis_cofins{};

  // ---- state the header and the concern files share ----
  std::string metodo_pis_cofins;
  int v_nota_complementar = 0;
  int nota_servico_eletronica = 0;
  int v_lancar_item_valor_total = 0;
  int v_controle_patrimonial = 0;
  std::string operacao_controle_patrimonial;
  std::string v_operacao;
  std::string old_produto, old_cfop;
  double valorTotalProdutosNota = 0;
  std::string campoDesconto;
  double v_base_cheia = 0;
  double new_quantidade = 0, old_quantidade = 0, new_peso = 0, old_peso = 0;
  double new_unitario = 0, old_unitario = 0;
  double V_aliquota_ICMS = 0, vicmsDiferidoGrupoICMS = 0;
  // The PIS/COFINS deductions (company's, then the ICMS group's).
  int v_empresa_deduz_icms_pis = 0, v_empresa_deduz_icms_cofins = 0;
  int v_empresa_deduz_fecp_base_pis = 0, v_empresa_deduz_fecp_base_cofins = 0;
  int v_grupo_icms_possui_excecao_base_pis_cofins = 0;
  int v_grupo_icms_deduz_icms_base_pis = 0, v_grupo_icms_deduz_icms_base_cofins = 0;
  int v_grupo_icms_deduz_fecp_base_pis = 0, v_grupo_icms_deduz_fecp_base_cofins = 0;
  // The ICMS situation last applied and the relief benefit.
  std::string V_CodigoSituacaoTributaria, situacaoTributariaICMSAnterior;
  int V_CodigoTipoTributacao = 0, V_CodigoTipoReducao = 0, V_Diferimento = 0;
  int V_PossuiResolucaoSefaz_33 = 0, V_exige_beneficio_fiscal_icms = 0;
  double V_AliquotaBeneficioFiscal = 0, V_ReducaoBeneficioFiscal = 0;
  std::string V_CodigoAjusteIcmsDesonerado;
  double old_aliquota_desoneracao = 0, old_reducao_base_icms = 0;
  // The PIS and COFINS bases of a complementary note as typed, before the
  // deductions the recalculation takes from them.
  double basePisDigitada = 0, baseCofinsDigitada = 0;

  // ---- the header's calls (12.103) ----
  bool ValidaProdutoServico();
  void Valor_Total();
  void Valor_Unitario();
  void parametros_pis_cofins_metodo_b();
  // The IVA arrangement: its page is the current page of the complement.
  bool IvaVisivel() const;

  // ---- arrangement ----
  void ConfiguraAbasIVA(bool SomenteIVA);
  void HabilitaDesconto();
  void MostraCodigoDoTipo(bool servico);
  double BuscaCfopGrupoIcms(bool PorProduto, double SequencialNotaSaida);
  void ExibeAbaDifal();
  void ConfiguraAbaExportacao();
  // The save and "new" refuse an export item whose references do not come
  // to its quantity; leaving only tells it (its references are stored at
  // once, so keeping the clerk in the form would guard nothing).
  void ValidaQuantidadeExportada();
  void AvisaQuantidadeExportada();
  std::string DiferencaExportada();
  std::string CfopsRemessaFormacaoLote();
  void ConfiguraCamposDesoneracao();

  // ---- tax situations ----
  void verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                         const std::string& situacao_cofins, const std::string& situacao_pis);
  void CopiaImpostosNotaReferenciada(const std::string& CodigoProduto);
  // The ICMS group defaults of the product just entered; false (after the
  // warning) when the group has no row for the customer's region and the
  // note's category.
  void AplicaGrupoIcms();

  // ---- values ----
  void CarregaDeducoesPisCofins();
  void CalculaISS();
  double ArredondaMoedaNota(double Valor);
  void Recalcula();

  // ---- DIFAL ----
  void CalculaDifalItem();
  std::string BuscaFormaDifalGrupoIcms();

  // ---- relief ----
  void CarregaBeneficioIcmsDesonerado();
  bool EmpresaPossuiBeneficioIcms(const std::string& CodigoSituacaoTributaria,
                                  double CodigoEmpresa);
  double ValorBaseDesoneracao();
  void CalculaIcmsDesoneradoItem();
  void CalculaValorDesoneracao();

  // ---- handlers ----
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void FormDestroy(TObject* Sender) override;
  void FormKeyPress(TObject* Sender, TChar& Key) override;
  void B_GravaClick(TObject* Sender) override;
  // The save of the base forms; on the way out it checks the export
  // references first.
  void Grava() override;
  void B_NovoClick(TObject* Sender) override;
  virtual void DBRadioGroup1Click(TObject* Sender);
  virtual void DBEdit9Exit(TObject* Sender);
  virtual void b_produtoClick(TObject* Sender);
  virtual void b_naturezaClick(TObject* Sender);
  virtual void DBEdit15Exit(TObject* Sender);
  virtual void b_almoxarifadoClick(TObject* Sender);
  virtual void DBEditAlmoxarifadoExit(TObject* Sender);
  virtual void SituacaoIcmsExit(TObject* Sender);
  virtual void DBEditRubroExit(TObject* Sender);
  virtual void SituacaoIpiExit(TObject* Sender);
  virtual void DBEditSituacaoPisExit(TObject* Sender);
  virtual void SituacaoPisCofinsCExit(TObject* Sender);
  virtual void b_situacao_icmsClick(TObject* Sender);
  virtual void b_situacao_ipiClick(TObject* Sender);
  virtual void b_situacao_pisClick(TObject* Sender);
  virtual void b_situacao_pis_cofins_cClick(TObject* Sender);
  virtual void btnCalculoDifal1Click(TObject* Sender);
  virtual void b_inclui_exportacaoClick(TObject* Sender);
  virtual void b_altera_exportacaoClick(TObject* Sender);
  virtual void b_exclui_exportacaoClick(TObject* Sender);
  virtual void b_inclui_remessaClick(TObject* Sender);
  virtual void b_altera_remessaClick(TObject* Sender);
  virtual void b_exclui_remessaClick(TObject* Sender);
  virtual void b_inclui_bemClick(TObject* Sender);
  virtual void b_exclui_bemClick(TObject* Sender);
  virtual void b_tipo_baixaClick(TObject* Sender);
  virtual void b_objeto_custoClick(TObject* Sender);
  virtual void b_localClick(TObject* Sender);
  virtual void b_responsavelClick(TObject* Sender);

  void Q_ItemExportacaoAfterInsert(TDataSet& DataSet);
  void Q_ItemExportacaoBeforePost(TDataSet& DataSet);
  void Q_ItemExportacaoSaidaBeforePost(TDataSet& DataSet);

  // The header's item row.
  TQuery* Item() const;
  TQuery* Nota() const;
  TF_Nota_Avulsa_Detalhe* Detalhe() const;
  bool Editando() const;

 private:
  void CriaTopo();
  void CriaImpostos();
  void CriaComplemento();
  void CriaExportacao();
  void CriaPatrimonio();
  void CriaDatasets();
  // The item's fields into the arithmetic, and back.
  void LeItem(TItemNotaAvulsa& Item) const;
  // Writes what the arithmetic changed; the fields named in Calculados are
  // written as computed even when they read the same, so that a zero the
  // arithmetic gave replaces an empty field.
  void GravaItem(const TItemNotaAvulsa& Item, std::initializer_list<const char*> Calculados = {});
  TContextoItemNotaAvulsa Contexto();
  void GuardaContexto(const TContextoItemNotaAvulsa& Contexto);
  // The exit of the quantity, weight and price edits: recompute, ISS, relief.
  void SaiValor(TDBEdit* Edit);
  // The CFOP edit and the situation edits of the page shown.
  TDBEdit* CfopVisivel() const;
  void ReabreUF();
  // A lookup's choice into the field, then the edit's exit.
  void Escolhe(TDBEdit* Edit, const char* Campo, const Variant& Escolha);
  // The base close is running: its save is the clerk's answer to its question.
  bool fechando_ = false;
};

extern TF_Nota_Avulsa_Detalhe_Item* F_Nota_Avulsa_Detalhe_Item;

}  // namespace vorta
