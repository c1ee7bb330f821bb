#pragma once
// "Detalhes Item Entrada": one item of an incoming note. The form owns no
// record: its data controls edit the detail screen's current Q_Item_Entrada
// row through DS_Item_Entrada, and saving the item posts and applies that
// query. Around the row it keeps the item's own datasets (lots today).
//
// An item is saved whole or not at all. Everything the form writes while the
// item is open (an early save of a new item when a lower page is chosen or a
// lot is added) goes into one transaction that the form opens at its first
// write; "&Grava" (or "Yes" to the closing question) commits it with the
// item, "No", "&Sair" on a closed note and closing without saving roll it
// back, so the note never keeps half an item. Lots are the exception: a lot
// is stored for good as it is posted, made or deleted, and commits the item
// stored before it, which is from then on a stored item.
//
// The detail screen creates one instance with itself and reuses it for every
// item; each showing starts from the note, its category and the item.
//
// The source lives in U_Nota_Entrada_Detalhe_Item_Novo/, one file per
// concern: the frame and the show (Construcao, Exibicao), saving and closing
// (Gravacao), the material (Material), the warehouse and direct application
// (Deposito), the lots (Lotes), the tax codes and figures (Cfop, Codigos,
// Impostos, IcmsSt, Iva, Difal, Desoneracao), costs and distribution (Custo,
// Distribuicao), assets (Patrimonio, Localizacao, Ciap), the import data
// (Importacao) and the social-security retention (Retencao).
#include <string>
#include <vector>

#include "frame/C_DetailGrid2.h"
#include "incoming/RotinasDistribuicaoCusto.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Item_Novo : public TF_DetailGrid2 {
 public:
  // `detalhe` is the detail screen whose Q_Item_Entrada the form edits.
  TF_Nota_Entrada_Detalhe_Item_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo* detalhe);
  ~TF_Nota_Entrada_Detalhe_Item_Novo() override;

  TF_Nota_Entrada_Detalhe_Novo* Detalhe() const { return detalhe_; }
  // The note header: the list's Q_Nota_Entrada row.
  TQuery* Nota() const;

  // ---- upper part ----
  TPanel* Panel1{};
  TPanel* pnlCodigo{};
  TPanel* pnlCodigoProduto{};  // "Código Produto"
  TDBEdit* DBEdit1{};          // CODIGO_MATERIAL
  TSpeedButton* b_fornecedor{};
  TDBEdit* DBText1{};      // NOME_MATERIAL
  TPanel* pnlNotaSaida{};  // "Nota Remessa"
  TDBEdit* edtNotaRemessa{};
  TSpeedButton* btnNotaRemessa{};
  TPanel* pnlFabricante{};  // "Código Fabricante"
  TEdit* Edit1{};           // the supplier's own product code
  TPanel* pnlAplicacaoDireta{};
  TDBCheckBox* cbTipoAplicacao{};  // "Aplicação Direta"
  TPanel* pnlValores{};
  TDBEdit* DBEdit11{};  // CODIGO_ALMOXARIFADO
  TSpeedButton* b_almoxarifado{};
  TDBEdit* DBText3{};                      // NOME_ALMOXARIFADO
  TLabel* Label23{};                       // "Quantidade Caixas / Peças"
  TDBEdit* DBEdit19{};                     // QUANTIDADE_CAIXA
  TDBEdit* DBEdit13{};                     // QUANTIDADE_CONVERSAO (purchase quantity)
  TDBLookupComboBox* DBLookupComboBox1{};  // CODIGO_UNIDADE_MEDIDA
  TDBEdit* DBTxtQdtEstoque{};              // QUANTIDADE_UND (stock quantity)
  TDBEdit* DBTxtDescUnidadeEntrada{};      // DESC_UNIDADE_ENTRADA
  TDBEdit* DBEdit3{};                      // VALOR_UNITARIO_ITEM
  TDBEdit* DBEdit14{};                     // VALOR_MERCADORIA
  TDBEdit* DBEdit15{};                     // VALOR_IPI
  TDBEdit* DBEdit12{};                     // PERCENTUAL_DESCONTO_ITEM
  TDBEdit* DBEdit17{};                     // VALOR_DESCONTO_ITEM
  TDBEdit* DBEdit46{};                     // VALOR_FRETE
  TGroupBox* GroupBox2{};                  // "Estoque"
  TDBEdit* DBEdit10{};                     // VALOR_UNITARIO, never typed
  TDBCheckBox* cbIcms{};                   // "ICMS (-)"
  TDBCheckBox* cbIpi{};                    // "IPI (-)"
  TDBCheckBox* cbPis{};                    // "PIS (-)"
  TDBCheckBox* cbCofins{};                 // "COFINS (-)"
  TDBCheckBox* CBICMSST{};                 // "ICMS ST (+)"
  TDBCheckBox* cbxDifAliquota{};           // "DIF (+)"
  TGroupBox* GroupBox1{};                  // "Tributação"
  TSpeedButton* btnVisualizaRegrasImpostos{};
  TPageControl* PageControl4{};
  TTabSheet* tsICMS{};
  TTabSheet* tsICMSST{};
  TTabSheet* tsIPI{};
  TTabSheet* tsPISCOFINS{};
  TTabSheet* tsISS{};
  TTabSheet* tsIVA{};
  TTabSheet* tbDifal{};
  TTabSheet* tbPrevidencia{};
  TDBCheckBox* chkPossuiContribuicao{};   // "Possui Retenção da Contribuição Previdenciária"
  TDBCheckBox* cbNaoConsideraDesconto{};  // "Não Considerar Desconto nos Impostos"
  TDBEdit* DBEdit18{};                    // CODIGO_NATUREZA_OPERACAO
  TDBEdit* DBTextDespesas{};              // DESPESAS_ACESSORIAS, the note's expenses share
  TDBEdit* DBTextDescontoNota{};          // DESCONTO_NOTA, the note's discount share
  // "ICMS"
  TDBEdit* DBEdit20{};                         // CODIGO_SITUACAO_TRIBUTARIA
  TDBEdit* DBEdit4{};                          // ICMS (rate)
  TDBEdit* DBEdit16{};                         // REDUCAO_ICMS
  TDBEdit* DBEdit43{};                         // BASE_CALCULO_ICMS
  TDBEdit* DBEdit44{};                         // VALOR_ICMS_NFE
  TDBEdit* edtIcmsDiferido{};                  // ICMS_DIFERIDO
  TDBEdit* Edt_AliquotaDesoneracao{};          // ALIQUOTA_DESONERACAO
  TDBEdit* Edt_ValorDesoneracao{};             // VALOR_DESONERACAO
  TDBCheckBox* chkLiberadaBaseICMS{};          // TRIBUTACAO_ALTERADA_MANUAL
  TDBCheckBox* chkLiberadoICMS{};              // LIBERADO_VALOR_ICMS_NFE1
  TDBCheckBox* chkLiberadaValorDesoneracao{};  // LIBERA_VALOR_DESONERACAO1
  // "IPI"
  TDBEdit* DBEdit38{};            // SITUACAO_TRIBUTARIA_IPI
  TDBEdit* DBEdit5{};             // IPI (rate)
  TDBEdit* DBEdit47{};            // BASE_CALCULO_IPI
  TDBEdit* DBEdit48{};            // VALOR_IPI_NFE
  TDBCheckBox* chkLiberadoIPI{};  // LIBERADO_VALOR_IPI_NFE1
  // "PIS/COFINS"
  TDBEdit* DBEdit51{};               // SITUACAO_TRIBUTARIA_PIS
  TDBEdit* DBEdit53{};               // ALIQUOTA_PERCENTUAL_PIS
  TDBEdit* DBEdit52{};               // BASE_CALCULO_PIS
  TDBEdit* DBEdit56{};               // VALOR_PIS_NFE
  TDBEdit* DBEdit54{};               // ALIQUOTA_PERCENTUAL_COFINS
  TDBEdit* Edt_BaseCalculoCofins{};  // BASE_CALCULO_COFINS
  TDBEdit* DBEdit57{};               // VALOR_COFINS_NFE
  TDBCheckBox* chkLiberadoPIS{};     // LIBERADO_VALOR_PIS_NFE1
  TDBCheckBox* chkLiberadoCOFINS{};  // LIBERADO_VALOR_COFINS_NFE1
  // "ISS"
  TDBEdit* DBEdit58{};            // BASE_CALCULO_ISS
  TDBEdit* DBEdit59{};            // ALIQUOTA_ISS
  TDBEdit* DBEdit60{};            // VALOR_ISS
  TDBCheckBox* chkLiberadoISS{};  // LIBERADO_VALOR_ISS1

  // ---- lower pages ----
  TPageControl* PageControl1{};
  TTabSheet* TabSheet2{};        // "Distribuição Financeira"
  TTabSheet* TabLoteValidade{};  // "Lote Validade"
  TTabSheet* TabSheet1{};        // "Patrimônio"
  TTabSheet* TS_Importacao{};    // "Importação"
  TDBGrid* DBGrid2{};            // the lots
  TSpeedButton* b_AdicionaLote{};
  TSpeedButton* b_ModificaLote{};
  TSpeedButton* b_ExcluiLote{};
  TDBEdit* DBTextTotalLote{};  // "Total do Lote"

  // ---- datasets of the form ----
  TQuery* Q_Categoria{};
  TQuery* Q_Unidade{};
  TDataSource* DS_Unidade{};
  TQuery* Q_LoteValidade{};
  TUpdateSQL* Upd_LoteValidade{};
  TDataSource* DS_LoteValidade{};
  TQuery* Q_TotalLote{};
  TDataSource* DS_TotalLote{};
  TQuery* Q_Objeto_Custo_Empenho{};
  TUpdateSQL* Upd_Objeto_Custo_Empenho{};
  TDataSource* DS_Objeto_Custo_Empenho{};

  // ---- state other screens read or set ----
  bool executaVerificaSituacao = false;
  bool vCalculaQtdeEstoque = true;
  bool Novo = false;           // the form's own "&Novo" starts the next item
  bool ClickAdiciona = false;  // a lot is being added
  int controle_patrimonial = 0;
  int plano_contas_unificado = 0;
  double ValorUnitarioAntigo = 0;
  double ValorAntigo = 0;
  double Qtde_Old = 0;
  std::string UNIDADE_MEDIDA_OLD;
  Variant qtde_objeto;

  // ---- frame ----
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  // A new item, cached updates, a stored item whose values differ from what
  // its show left, or rows of it the form wrote in the item's transaction.
  bool DadosAlterados() override;
  void B_GravaClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void B_SairClick(TObject* Sender) override;
  void Grava() override;
  virtual void PageControl1Change(TObject* Sender);
  // Form height from the visible lower pages.
  void AjustaForm();

  // ---- material ----
  virtual void DBEdit1Exit(TObject* Sender);
  virtual void b_fornecedorClick(TObject* Sender);
  virtual void Edit1Exit(TObject* Sender);

  // ---- automatic incoming tax ----
  Variant vDataImpostoEntradaAutomatico;
  // Whether the automatic rules apply to the note; locks the tax fields then.
  void VerificaImpostoEntradaAutomatico();
  void BloqueiaCamposTributacao();
  void LimpaCamposTributacao();
  // The ICMS, IPI and PIS/COFINS rules of the item applied to its fields;
  // false when a rule is missing (the dialog has said which).
  bool AplicaRegrasImpostoEntrada();
  virtual void btnVisualizaRegrasImpostosClick(TObject* Sender);

  // ---- warehouse and direct application ----
  virtual void DBEdit11Exit(TObject* Sender);
  virtual void b_almoxarifadoClick(TObject* Sender);
  virtual void cbTipoAplicacaoClick(TObject* Sender);
  // A note tied to an occurrence bulletin keeps its product values.
  void verificaBoletimNotaEntrada();
  virtual void btnNotaRemessaClick(TObject* Sender);
  void VerificaAplicacaoDireta();
  bool ExisteOrdemCompraAprovada(double material, double nota);
  // The warehouse's name when it can receive the material for the company;
  // otherwise an empty text after the reason is shown.
  std::string ValidaAlmoxarifado(double material, double empresa, double almoxarifado);
  // ---- details memo and stock quantity ----
  TDBMemo* DBMemo1{};  // DETALHES
  // The stock quantity as a computed figure, or as an edit the clerk types.
  void MostraQuantidadeEstoque();
  // ---- reception warehouse ----
  // True when the item's warehouse agrees with the one a physical reception
  // took the same material into on this note; otherwise refuses.
  bool ValidaNotaAlmoxarifado();

  // ---- CFOP and tax-situation codes ----
  // Entering a code's edit remembers the code it held.
  virtual void DBEdit18Enter(TObject* Sender);
  virtual void DBEdit20Enter(TObject* Sender);
  virtual void DBEdit20KeyPress(TObject* Sender, TChar& Key);
  virtual void DBEdit38Enter(TObject* Sender);
  virtual void DBEdit51Enter(TObject* Sender);
  virtual void DBEdit18Exit(TObject* Sender);
  virtual void DBEdit20Exit(TObject* Sender);
  virtual void DBEdit38Exit(TObject* Sender);
  virtual void DBEdit51Exit(TObject* Sender);
  virtual void DBEdit46Exit(TObject* Sender);
  // A credit box writes its CREDITA_ flag and re-costs the item.
  virtual void cbCreditoClick(TObject* Sender);
  virtual void cbIcmsClick(TObject* Sender);
  virtual void cbIpiClick(TObject* Sender);
  virtual void cbPisClick(TObject* Sender);
  virtual void cbCofinsClick(TObject* Sender);
  virtual void CBICMSSTClick(TObject* Sender);
  virtual void cbxDifAliquotaClick(TObject* Sender);
  double Cfop_Old = 0, CFOP_new = 0;
  double valor_frete_Old = 0, valor_frete_New = 0;

  // ---- code searches, credit base and type, tax figures ----
  TSpeedButton* b_cfop{};
  TSpeedButton* b_STributaria{};
  TSpeedButton* SpeedButton11{};  // the IPI situations
  TSpeedButton* b_sit_pis_cofins{};
  TDBEdit* DBEdit49{};  // CODIGO_BASE_CREDITO
  TDBEdit* DBText14{};  // DESCRICAO_BASE_CREDITO
  TSpeedButton* b_base_credito{};
  TDBEdit* DBEdit50{};  // CODIGO_TIPO_CREDITO
  TDBEdit* DBText15{};  // DESCRICAO_TIPO_CREDITO
  TSpeedButton* b_tipo_credito{};
  TDBEdit* Edt_ValorIcmsDestacadoNfe{};  // VALOR_ICMS_DESTACADO_NFE
  virtual void DBEdit49Exit(TObject* Sender);
  virtual void DBEdit50Exit(TObject* Sender);
  // The code searches: each focuses its edit, writes the code chosen and
  // leaves the edit as the clerk would.
  virtual void b_cfopClick(TObject* Sender);
  virtual void b_STributariaClick(TObject* Sender);
  virtual void SpeedButton11Click(TObject* Sender);
  virtual void b_sit_pis_cofinsClick(TObject* Sender);
  virtual void b_base_creditoClick(TObject* Sender);
  virtual void b_tipo_creditoClick(TObject* Sender);
  // The item's PIS (3) or COFINS (4) rate as a fraction: the CFOP's rate,
  // times the fiscal classification's presumed credit when it has one.
  double BuscaAliquotaPisCofins(TQuery* QueryItem, int Imposto);
  // The ICMS of the item's code taken as the one shown on the supplier's NF-e.
  void AtualizaIcmsDestacado();
  // Every change of the item's ICMS value, typed or computed, while the
  // form shows the item.
  virtual void DBEdit44Change(TObject* Sender);
  // The ICMS shown on the supplier's NF-e is typed only for an ICMS code that
  // is not taxed (a taxed code copies the item's ICMS into it) and never on
  // a finished note; a negative type (no ICMS code) closes it too.
  void HabilitaIcmsDestacadoNfe(int tipoTributacao);

  // ---- taxes ----
  // Turns the item's three tax situations into its taxes; the flags say
  // which bases and values may be rewritten.
  void verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                         const std::string& situacao_pis_cofins, bool pergunta, bool atualiza_base,
                         bool atualiza_valor_imposto, bool atualiza_base_ipi,
                         bool atualiza_valor_ipi, bool atualiza_base_pis_cofins,
                         bool atualiza_base_iss, bool atualiza_valor_pis,
                         bool atualiza_valor_cofins, bool atualiza_valor_iss,
                         bool atualiza_valor_desoneracao);
  // The item's situations, flags as the value exits pass them.
  void RecalculaImpostos(bool alterou);
  // False on an import or complementary category: their ICMS base is typed.
  bool BuscaBaseICMS();
  void AtualizaCreditosSituacao(int tipoICMS, int substituicao, int tipoIPI, int tipoPISCOFINS,
                                int incideCustoMedio);
  // A release box ticked lets the clerk type the value beside it.
  virtual void chkLiberadoICMSClick(TObject* Sender);
  virtual void cbNaoConsideraDescontoClick(TObject* Sender);
  // Unticks the box, or runs its click when it is not ticked.
  void ReiniciaLiberacao(TDBCheckBox* box);
  void ReiniciaSeisLiberacoes();
  int V_Codigo_TipoTributacao = 0;
  int V_Diferimento = 0;
  int V_CodigoTipoReducao = 0;
  std::string V_CodigoSituacaoTributaria;
  bool vImpostoEntradaAutomatico = false;
  double aliq_Old = 0, aliq_New = 0;
  double aliq_IPI_Old = 0, aliq_IPI_New = 0;
  std::string sit_trib_Old, sit_trib_New;
  std::string sitTribIPIOld, sitTribIPINew;
  std::string sit_trib_pis_cofins_old, sit_trib_pis_cofins_new;
  double V_Valor_ICMS = 0, V_Valor_Desonerado = 0;

  // "IVA": the tax inside the price, on the ICMS fields
  TDBEdit* DBEditRubro{};  // CODIGO_SITUACAO_TRIBUTARIA
  TSpeedButton* B_Rubro{};
  TDBEdit* DBText20{};           // DESCRICAO_SITUACAO_TRIBUTARIA
  TDBEdit* DBEditAliquotaIVA{};  // ICMS
  TDBEdit* DBEditBaseIVA{};      // BASE_CALCULO_ICMS
  TDBEdit* DBEditImpostoIVA{};   // VALOR_ICMS_NFE
  TDBEdit* DBEditInciso{};       // IVA_INCISO
  TDBEdit* DBEditCasilla{};      // IVA_CAIXA
  // A company in 5860 takes the CFOP, rubro, inciso, casilla and rate of the
  // material's IVA parameters and may not change them.
  void AplicaParametrosIva(const std::string& material);
  virtual void DBEditRubroExit(TObject* Sender);
  virtual void B_RubroClick(TObject* Sender);
  virtual void DBEditAliquotaIVAExit(TObject* Sender);
  virtual void DBEditBaseIVAExit(TObject* Sender);
  virtual void DBEditImpostoIVAExit(TObject* Sender);
  double base_Old = 0, base_New = 0;
  double valor_icms_old = 0, valor_icms_new = 0;

  // ---- ICMS-ST ----
  TGroupBox* gbAproveitamentoICMSST{};            // "Aproveitamento de Crédito"
  TDBEdit* DbEdtBaseAproveitamentoICMSST{};       // BASE_CALCULO_ICMS_ST
  TDBEdit* DbEdtAliquotaAproveitamentoICMSST{};   // ALIQUOTA_ICMS_ST
  TDBEdit* DbEdtReducaoAproveitamentoICMSST{};    // ALIQUOTA_REDUCAO_ICMS_ST
  TDBEdit* DbEdtValorAproveitamentoICMSST{};      // VALOR_ICMS_ST
  TGroupBox* gbSemAproveitamentoICMSST{};         // "Sem Aproveitamento de Crédito"
  TDBLookupComboBox* DBLCBFormatoICMSST{};        // FORMATO_ICMS_ST_RETIDO
  TDBEdit* DbEdtBaseSAproveitamentoICMSST{};      // BASE_CALCULO_ICMS_ST_RETIDO
  TDBEdit* DbEdtAliquotaSAproveitamentoICMSST{};  // ALIQUOTA_ICMS_ST_RETIDO
  TDBEdit* DbEdtReducaoSAproveitamentoICMSST{};   // ALIQUOTA_RED_ICMS_ST_RETIDO
  TDBEdit* DbEdtValorSAproveitamentoICMSST{};     // VALOR_ICMS_ST_RETIDO
  TQuery* Q_FormatoICMSSTRetido{};
  TDataSource* DS_FormatoICMSSTRetido{};
  virtual void DbEdtValorSAproveitamentoICMSSTExit(TObject* Sender);
  virtual void DBLCBFormatoICMSSTCloseUp(TObject* Sender);
  // The group of the substitution the ICMS situation says (1: with credit).
  void HabilitaIcmsSt(int substituicao);
  // The rate-difference edits open for a CFOP of an entry from another state.
  void HabilitaDiferencialPorCfop();

  // ---- rate difference (DIFAL) ----
  TDBEdit* Edt_AliquotaEstadoOrigem{};       // ALIQUOTA_ESTADO_ORIGEM
  TDBEdit* DBEdit37{};                       // ALIQUOTA_ICMS_INTERNO
  TDBEdit* DBEdit45{};                       // DIFERENCIAL_ALIQUOTA, computed
  TDBEdit* DBEditBASEDIFERENCIAL{};          // BASE_DIFERENCIAL_ALIQUOTA
  TDBCheckBox* CKLIBERABASEDIF{};            // LIBERA_BASE_DIF_ALIQUOTA
  TDBEdit* Edt_ValorDiferencialAliquota{};   // VALOR_DIFERENCIAL_ALIQUOTA
  TDBEdit* edtDifaBaseCalcUFTermino{};       // DIFAL_BASE_ICMS_DESTINO
  TDBEdit* edtDifaAliquotaUFDestino{};       // DIFAL_ALIQUOTA_ICMS_DESTINO
  TDBEdit* edtDifaPercentualPartilha{};      // DIFAL_PERCENTUAL_PARTILHA
  TDBEdit* edtDifaAliquotaReducaoDestino{};  // DIFAL_ALIQUOTA_REDUCAO_DESTINO
  TDBEdit* edtDifaAliquotaInterestadual{};   // DIFAL_ALIQUOTA_INTERESTADUAL
  TDBEdit* edtDifaValorIcmsInicio{};         // DIFAL_VALOR_ICMS_INICIO
  TDBEdit* edtDifaValorIcmsDestino{};        // DIFAL_VALOR_ICMS_DESTINO
  TDBEdit* edtDifaPercentualPobreza{};       // DIFAL_PERCENTUAL_POBREZA
  TDBEdit* edtDifaValorCombatePobreza{};     // DIFAL_VALOR_COMBATE_POBREZA
  TSpeedButton* btnCalculoDifal{};           // "Calcular"
  void HabilitaAbaDifal();
  void AtualizaDiferencialAliquota();
  void MarcaCreditoDifal();
  void RecalculaDifal();
  void CalculaDiferencialAliquotaItem();
  // Splits the destination's ICMS into its share, the origin's and the
  // poverty fund's.
  void CalculaPartilhaDifal();
  virtual void btnCalculoDifalClick(TObject* Sender);
  double aliq_estado_origem_old = 0, aliq_estado_origem_new = 0;
  double aliq_icms_interno_old = 0, aliq_icms_interno_new = 0;

  // ---- ICMS book observation ----
  TGroupBox* GPObsIcms{};
  TDBCheckBox* dbCheckImprimeObsLivros{};  // IMPRIME_OBS_LIVROS
  TDBEdit* DBEditCSTOBS{};                 // IMPRIME_OBS_CST_ICMS_NOTA
  TDBEdit* DBText20ObsCst{};               // DESC_CST_OBS_ICMS, its description
  TDBEdit* DBEditObsAliq{};                // IMPRIME_OBS_ALIQUOTA_ICMS
  TDBEdit* DBEditObsAliqRed{};             // IMPRIME_OBS_ALIQUOTA_REDUCAO
  TDBEdit* DBEditObsBase{};                // IMPRIME_OBS_BASE_CALCULO_ICMS
  TDBEdit* DBEditObsValor{};               // IMPRIME_OBS_VALOR_ICMS
  TSpeedButton* b_cst_obsicms{};
  // Opens or closes the observation figures; closing an item's empties them.
  void HabilitaObservacaoLivros(bool habilita);
  virtual void dbCheckImprimeObsLivrosClick(TObject* Sender);
  // The observation box after the ICMS code (or rubro) went from `antiga` to
  // `nova`; `habilita` says whether the clerk may tick it.
  void ObservacaoLivrosPelaSituacao(const std::string& antiga, const std::string& nova,
                                    bool habilita);
  // The code "090" of a category that keeps its ICMS opened the rate and base.
  bool vHabilitaCheck = false;
  virtual void DBEditCSTOBSExit(TObject* Sender);
  virtual void b_cst_obsicmsClick(TObject* Sender);
  // The code row: the remittance panel after the product code when the
  // detail's category books remittance returns, then the manufacturer and
  // the direct-application panels after the last one shown.
  void PosicionaPaineisCodigo();

  // ---- remaining field handlers ----
  virtual void edtNotaRemessaExit(TObject* Sender);
  virtual void edtDifaValorCombatePobrezaExit(TObject* Sender);
  virtual void edtIcmsDiferidoExit(TObject* Sender);
  virtual void CKLIBERABASEDIFClick(TObject* Sender);
  virtual void PageControl4Change(TObject* Sender);
  int BuscaLiminarExclusaoIcms(double fornecedor);

  // ---- ICMS relief ----
  virtual void Edt_AliquotaDesoneracaoExit(TObject* Sender);
  // The relieved value, its motive and EFD adjustment code from the relief
  // rate, by the billing method and the item's tax type.
  void CalculaValorDesoneracao();
  void HabilitaCamposDesoneracao(TDBEdit* aliquota, TDBEdit* valor, TDBCheckBox* libera,
                                 double regimeEspecial);
  double aliq_Desoneracao_Old = 0, aliq_Desoneracao_New = 0;

  // ---- values and unit cost ----
  // The average cost of one stock unit over the chain of complementary notes.
  virtual void Valor_Unitario(TObject* Sender);
  virtual void Valor_Total_Item(TObject* Sender);
  virtual void Valor_Unitario_Item(TObject* Sender);
  virtual void Valor_Total(TObject* Sender);
  // The database's rounding (halves away from zero).
  double Redonda(int casasDecimais, double VR);
  // In memory, halves to the even neighbour.
  double RedondaValores(int Casas, double Vr);
  virtual void DBEdit3Exit(TObject* Sender);
  virtual void DBEdit12Exit(TObject* Sender);
  virtual void DBEdit17Exit(TObject* Sender);
  virtual void DBEdit13Exit(TObject* Sender);
  virtual void DBEdit14Exit(TObject* Sender);
  virtual void DBEdit15Exit(TObject* Sender);
  virtual void DBEdit4Exit(TObject* Sender);
  virtual void DBEdit5Exit(TObject* Sender);
  // Locks the note's discount while its items carry discounts of their own,
  // and with gravar_valor "S" writes their sum into the note.
  void configurarCampoDesconto(double sequencial_item_entrada, double desconto_item,
                               const std::string& gravar_valor);
  double valor_unitario_Old = 0, valor_unitario_new = 0;
  double desconto_Old = 0, desconto_New = 0;
  double valorDescontoOld = 0, valorDescontoNew = 0;
  // The item's discount typed here has been put on the note's header before
  // the item is stored: an item given up must take it back.
  bool descontoLevadoNota = false;
  double valor_total_Old = 0, valor_total_New = 0;
  double valor_ipi_Old = 0, valor_ipi_New = 0;
  double quantidade_Old = 0, quantidade_new = 0;
  double Custo_medio_unit_old = 0, Custo_medio_unit_new = 0;

  // ---- cost distribution ----
  TcxGrid* cxGridDistribuicao{};
  TcxGridDBTableView* view_Distribuicao{};
  TSpeedButton* b_add_obj_custo_empenho{};     // "Adiciona"
  TSpeedButton* b_modify_obj_custo_empenho{};  // "Modifica"
  TSpeedButton* b_exc_obj_custo_empenho{};     // "Exclui"
  TEdit* Edit2{};                              // the rate table
  TSpeedButton* SpeedButton2{};                // applies the rate table
  TLabel* lbTabelaRateio{};
  virtual void b_add_obj_custo_empenhoClick(TObject* Sender);
  virtual void b_modify_obj_custo_empenhoClick(TObject* Sender);
  virtual void b_exc_obj_custo_empenhoClick(TObject* Sender);
  virtual void SpeedButton2Click(TObject* Sender);
  TSpeedButton* btnDespesa{};  // the trip expenses of the note's supplier
  virtual void btnDespesaClick(TObject* Sender);
  TMenuItem* Despesa1{};  // "Despesa" of the distribution grid's popup
  virtual void Despesa1Click(TObject* Sender);
  TcxGridDBColumn* colQuantidadeCombustivel{};  // "Qtde. Comb"
  TcxGridDBColumn* colKmAtual{};                // "Km Atual"
  TcxGridDBColumn* colNumOsServico{};           // "OS"
  TcxGridDBColumn* colQuantidadeOs{};           // "Qtde. OS"
  // The fuel and service-order columns the item's material and note ask for.
  virtual void TabSheet2Show(TObject* Sender);
  // The material is of the fuel group and family of the note's company.
  bool MaterialFamiliaCombustivel();
  // What the item's rows hold and what is left to distribute.
  void AtualizaTotaisCusto();
  // Stores the item and has the database bring its rows to its value.
  void AtualizarDistribuicaoFinanceira();
  double valor_distribuido = 0, a_distribuir = 0;
  // The distributed and remaining amounts, read again into the tab's labels.
  void MostraTotaisDistribuicao();
  // The maintenance orders behind the purchase orders the note delivers.
  std::vector<double> OrdensServicoIndustriaisDaNota();
  // What the note's references allow its accounts to be.
  TRestricaoReferencia RestricaoReferencia();
  TcxGridDBColumn* colEmpenho{};  // "Empenho", or "Conta Contábil" on the unified chart
  TSpeedButton* SpeedButton1{};   // the rate tables

  // ---- fixed assets ----
  TDBEdit* DBEditCodigoBemInicial{};  // CODIGO_BEM_INICIAL
  TDBEdit* DBEditDescricaoBem{};      // DESCRICAO_BEM
  std::string vOperacaoControlePatrimonial;
  std::string codBemOld, codBemNew;
  // Creates the assets of a new item; a code another item took meanwhile
  // moves them to the next free code.
  bool GerarBem();
  bool ItemSemBens();
  void atualizaDadosBemPatrimonio();
  // The next asset code: 1, or one above the greatest of every company.
  double ProximoCodigoBem();
  virtual void DBEditCodigoBemInicialEnter(TObject* Sender);
  virtual void DBEditCodigoBemInicialExit(TObject* Sender);
  // Stores the item with its asset data (the detail's item checks run, its
  // post events do not) inside the item's transaction and puts it back in
  // edit; a CIAP credit not below the unit value is refused first.
  void GravaItemPatrimonio();

  // ---- asset data, their searches and the existing asset ("R") ----
  TDBEdit* DBEditComplementoBem{};  // COMPLEMENTO_BEM
  TSpeedButton* SpeedButton3{};     // the asset categories
  TDBEdit* DBEdit25{};              // CODIGO_MARCA_BEM
  TSpeedButton* B_Marca{};
  TDBEdit* DBTextMarca{};  // DESC_MARCA_BEM
  TDBEdit* DBEdit24{};     // CODIGO_MODELO_BEM
  TSpeedButton* SpeedButton4{};
  TDBEdit* DBTextModelo{};  // DESC_MODELO_BEM
  TDBEdit* DBEdit29{};      // CODIGO_BEM, the existing asset an "R" item refers to
  TSpeedButton* SpeedButton8{};
  TTabSheet* tsGeral{};  // "Geral" of "Localização"
  TDBEdit* DBEdit23{};   // CODIGO_OBJETO_CUSTO_BEM ("R")
  TSpeedButton* SpeedButton7{};
  TDBEdit* DBTextObjetoCustoBem{};  // DESC_OBJETO_CUSTO
  TDBEdit* DBEdit28{};              // ID_LOCAL_BEM
  TSpeedButton* SpeedButton5{};
  TDBEdit* DBTextLocal{};  // DESC_LOCAL
  TDBEdit* DBEdit33{};     // RESPONSAVEL_BEM
  TSpeedButton* SpeedButton6{};
  TDBEdit* DBEditObservacaoLocal{};  // OBSERVACAO_LOCAL_BEM
  TSpeedButton* SpeedButton9{};      // the aggregate asset
  virtual void DBEdit29Exit(TObject* Sender);
  virtual void DBEdit23Exit(TObject* Sender);
  virtual void DBEdit28Exit(TObject* Sender);
  virtual void DBEdit25Exit(TObject* Sender);
  virtual void DBEdit24Exit(TObject* Sender);
  virtual void SpeedButton3Click(TObject* Sender);
  virtual void SpeedButton4Click(TObject* Sender);
  virtual void SpeedButton5Click(TObject* Sender);
  virtual void SpeedButton6Click(TObject* Sender);
  virtual void SpeedButton7Click(TObject* Sender);
  virtual void SpeedButton8Click(TObject* Sender);
  virtual void SpeedButton9Click(TObject* Sender);
  virtual void B_MarcaClick(TObject* Sender);
  // Shows the asset fields of the category's operation: new assets ("A",
  // "T") or one existing asset ("R").
  void MostraCamposPatrimonio();

  // ---- serial and plate rows ----
  TTabSheet* tsSeriePlaca{};  // "Série e Placa (Registro)"
  TcxGrid* cxGridSeriePlaca{};
  TcxGridDBTableView* view_SeriePlaca{};
  TQuery* Q_SeriePlaca{};
  TUpdateSQL* Upd_SeriePlaca{};
  TDataSource* DS_SeriePlaca{};
  void ReabreSeriePlaca();
  // Rereads the item's rows; an item with none is stored so that the
  // database makes them.
  void AbreSeriePlaca();
  virtual void pcPatrimonioChange(TObject* Sender);

  // ---- depreciation and aggregate asset ----
  TTabSheet* tsAgregado{};    // "Agregado"
  TDBEdit* DBEdit35{};        // CODIGO_AGREGADO
  TDBEdit* DBTextAgregado{};  // DESC_AGREGADO
  // The depreciation base: the unit cost less the CIAP credit, kept while
  // none of what it comes from changed.
  void Base_Depreciacao_Bem();
  // "Agregado" is for one asset of a category that creates assets ("A").
  void MostraAgregado();
  virtual void DBEdit35Exit(TObject* Sender);

  TDBEdit* DBEdit22{};                    // ID_CATEGORIA_BEM
  TDBEdit* DBTextCategoria{};             // DESC_CATEGORIA
  TTabSheet* tsDepreciacao{};             // "Depreciação"
  TDBEdit* DBEditValorBaseDepreciacao{};  // VALOR_BASE_DEPRECIACAO_BEM
  TDBEdit* DBEditVidaUtil{};              // VIDA_UTIL_BEM
  TDBEdit* DBEditTaxaDepreciacao{};       // TAXA_DEPRECIACAO_BEM
  TDBEdit* DBEditDepreciacaoAcumulada{};  // VALOR_DEPRECIACAO_ACUMULADA
  // The depreciation page of an item whose asset category depreciates.
  void MostraDepreciacao();
  virtual void DBEdit22Exit(TObject* Sender);
  virtual void DBEditTaxaDepreciacaoExit(TObject* Sender);

  // ---- asset locations ----
  TPageControl* PageControlPatrimonio{};
  TTabSheet* tsLocalizacao{};  // "Localização"
  TPageControl* PageControlLocalizacao{};
  TTabSheet* tsObjetoCusto{};  // "Objeto Custo"
  TcxGrid* cxGridLocalizacao{};
  TcxGridDBTableView* view_Localizacao{};
  TSpeedButton* b_AdicionaLocalizacao{};
  TPopupMenu* PopupLocalizacao{};  // the grid's "Adiciona" and "Exclui"
  TMenuItem* AdicionaLocalizacao1{};
  TMenuItem* ExcluiLocalizacao1{};
  TSpeedButton* b_ExcluiLocalizacao{};
  TQuery* Q_Localizacao_Bem{};
  TUpdateSQL* Upd_Localizacao_Bem{};
  TDataSource* DS_Localizacao_Bem{};
  void ReabreLocalizacoes();
  // Gives the item's assets the cost objects of its location rows, in order;
  // false when the clerk keeps the form open over quantities that differ.
  bool DistribuiBensPorObjetoCusto();

  // ---- CIAP instalments ----
  TDBCheckBox* cbGerarCIAP{};       // GERAR_CIAP_BEM
  TDBEdit* DBValorCredito{};        // VALOR_BASE_CIAP_BEM, "Valor ICMS Unitário"
  TDBComboBox* cbNumeroParcela{};   // NUMERO_PARCELA_CIAP_BEM: "" or 1 to 48
  TDBEdit* DBValorOriginalCiap{};   // VALOR_ORIGINAL_CIAP_BEM
  TEdit* edtValorParcela{};         // "Valor Parcela"
  TSpeedButton* bGerarParcelas{};   // "Gerar Parcelas"
  TTabSheet* tsCiap{};              // "CIAP": the instalment grid, a page of the asset pages
  TcxGridDBColumn* colValorCiap{};  // an instalment's value, typed only under operation "T"
  TQuery* Q_CiapBem{};
  TUpdateSQL* Upd_CiapBem{};
  TDataSource* DS_CiapBem{};
  bool validaBaseCiap = false;
  double valorBaseCiapOld = 0, valorBaseCiapNew = 0;
  virtual void cbGerarCIAPClick(TObject* Sender);
  virtual void bGerarParcelasClick(TObject* Sender);
  // The instalment value follows the count; leaving it, 48 instalments take
  // the whole credit as the original value, fewer let the clerk give one.
  virtual void cbNumeroParcelaChange(TObject* Sender);
  virtual void cbNumeroParcelaExit(TObject* Sender);
  virtual void DBValorCreditoExit(TObject* Sender);
  // The instalments must exist, match their count and add up to the credit.
  bool validaSomaParcelaCIAPBem();
  // The item's instalments go, with the item's transaction.
  void excluirCiapItem(double sequencialItemEntrada);
  // The "CIAP" page made current: its instalments, typed under operation
  // "T" only while the note is not closed.
  void AbrePaginaCiap();

  // ---- lots ----
  virtual void b_AdicionaLoteClick(TObject* Sender);
  virtual void b_ModificaLoteClick(TObject* Sender);
  virtual void b_ExcluiLoteClick(TObject* Sender);
  TPopupMenu* PopupLote{};  // the lot grid's "Adiciona" and "Exclui"
  // Leaving a lot column stores a complete row and drops one without product.
  virtual void DBGrid2ColExit(TObject* Sender);
  double ContaProdutosUnidadeMaterial();
  // The item's lots, own and transferred in, in the material's stock unit.
  double TotalLotes();

  // ---- import data ----
  TPageControl* PageControl3{};  // the inner pages of "Importação"
  TTabSheet* tsDeclaracao{};     // "Declaração de Importação"
  TTabSheet* tsValoresImportacao{};
  TTabSheet* tsIntermediador{};
  TTabSheet* tsAdicao{};
  TDBRadioGroup* rgTipoDI{};     // TIPO_DI
  TDBEdit* edtNumeroDI{};        // NUMERO_DI
  TDBEdit* edtAtoDrawback{};     // NUMERO_ACDRAW
  TDBEdit* edtDataRegistroDI{};  // DATA_REGISTRO_DI
  TDBEdit* DBEdit66{};           // UF_DESEMBARACO
  TSpeedButton* B_UF_Desembaracao{};
  TDBEdit* DBTextUFDesembaraco{};  // UF_DESEMBARACO_DESCRICAO
  TDBEdit* edtLocalDesembaraco{};  // LOCAL_DESEMBARACO
  TDBEdit* edtDataDesembaraco{};   // DATA_DESEMBARACO
  TDBEdit* DBEdtExportador{};      // CODIGO_FORNECEDOR_EXPORTADOR
  TSpeedButton* B_exportador{};
  TDBEdit* DBTextExportador{};           // RAZAO_FORNECEDOR_EXPORTADOR
  TDBEdit* edtBaseImportacao{};          // BASE_CALCULO_IMPORTACAO
  TDBEdit* edtDespesasAduaneiras{};      // DESPESAS_ADUANEIRAS
  TDBEdit* edtImpostoImportacao{};       // VALOR_IMPOSTO_IMPORTACAO
  TDBEdit* edtIOF{};                     // IOF
  TDBRadioGroup* rgTipoIntermediador{};  // IMPORT_TIPO_INTERMEDIADOR
  TLabel* lblIntermediador{};
  TDBEdit* DBIntermediador{};  // IMPORT_ID_ENTIDADE_INTER
  TSpeedButton* b_Intermediador{};
  TDBEdit* DBTextIntermediador{};                 // NOME_INTERMEDIADOR
  TDBRadioGroup* rgViaTransporteIntermediador{};  // TPVIA_TRANSPORTE_INTERMEDIARIO
  TLabel* lblValorAdicionalRenovacao{};
  TDBEdit* DBEValorAdicionalRenovacao{};  // IMPORT_VALOR_ADICIONAL_RENOV
  TcxGrid* cxGrid2{};                     // the additions
  TcxGridDBTableView* cxGrid2DBTableView1{};
  TSpeedButton* SpeedButton12{};  // "Adiciona"
  TSpeedButton* SpeedButton13{};  // "Modifica"
  TSpeedButton* SpeedButton14{};  // "Exclui"
  TPopupMenu* PopupAdicao{};
  TMenuItem* Adiciona4{};
  TMenuItem* Modifica4{};
  TMenuItem* Exclui4{};
  TQuery* Q_Adicao{};
  TUpdateSQL* Upd_Adiciao{};
  TDataSource* DS_Adicao{};
  virtual void B_UF_DesembaracaoClick(TObject* Sender);
  virtual void DBEdit66Exit(TObject* Sender);
  virtual void B_exportadorClick(TObject* Sender);
  virtual void DBEdtExportadorExit(TObject* Sender);
  virtual void b_IntermediadorClick(TObject* Sender);
  virtual void DBIntermediadorExit(TObject* Sender);
  virtual void rgTipoIntermediadorClick(TObject* Sender);
  virtual void rgViaTransporteIntermediadorClick(TObject* Sender);
  virtual void SpeedButton12Click(TObject* Sender);
  virtual void SpeedButton13Click(TObject* Sender);
  virtual void SpeedButton14Click(TObject* Sender);
  // Reads the item's additions and shows the page's controls as its choices say.
  void PreparaImportacao();

  // ---- social-security retention ----
  TPanel* pnlPrevClient{};
  TPanel* pnlTotalPrev{};
  TPageControl* pcPrevidencia{};
  TTabSheet* tsRetencaoPrincipal{};  // "Retenção Principal"
  TTabSheet* tsRetencaoAdicional{};  // "Retenção Adicional"
  TDBEdit* edtTipoImposto{};         // CODIGO_TIPO_IMPOSTO
  TSpeedButton* btnTipoImposto{};
  TDBEdit* txtTipoImposto{};  // DESCRICAO_TIPO_IMPOSTO
  TDBEdit* edtTipoServico{};  // CODIGO_TIPO_SERVICO
  TSpeedButton* btnTipoServico{};
  TDBEdit* txtTipoServico{};                  // DESCRICAO_TIPO_SERVICO
  TDBEdit* edtPrevBaseCalculo{};              // PREV_BASE_CALCULO
  TDBEdit* edtPrincipalAliq{};                // PREV_ALIQUOTA
  TDBEdit* edtPrincipalRetApurada{};          // PREV_RETENCAO_PRINCIPAL
  TDBCheckBox* chkLiberaRetencaoPrincipal{};  // LIBERA_RETENCAO_PRINCIPAL
  TDBEdit* edtPrincipalSub{};                 // PREV_RETENCAO_SUBCONTRATADO
  TDBEdit* edtPrincipalRetido{};              // PREV_VALOR_PROCESSO_PRINCIPAL
  TLabel* lblPrevProcessoPrincipal{};         // "Detalhes"
  TDBEdit* edtPrincipalTotal{};               // PREV_TOTAL_PRINCIPAL
  TDBEdit* edt15Anos{};                       // PREV_BASE_15_ANOS
  TDBEdit* edt20anos{};                       // PREV_BASE_20_ANOS
  TDBEdit* edt25Anos{};                       // PREV_BASE_25_ANOS
  TDBEdit* edtAliq15Anos{};                   // PREV_ALIQUOTA_15_ANOS
  TDBEdit* edtAliq20Anos{};                   // PREV_ALIQUOTA_20_ANOS
  TDBEdit* edtAliq25Anos{};                   // PREV_ALIQUOTA_25_ANOS
  TDBEdit* edtAdicionalApurada{};             // PREV_RETENCAO_ADICIONAL
  TDBCheckBox* chkLiberaRetencaoAdicional{};  // LIBERA_RETENCAO_ADICIONAL
  TDBEdit* edtAdicionalRetido{};              // PREV_VALOR_PROCESSO_ADICIONAL
  TLabel* lblPrevProcessoAdicional{};         // "Detalhes"
  TDBEdit* edtAdicionalTotal{};               // PREV_TOTAL_ADICIONAL
  TDBEdit* edtTotalGeral{};                   // PREV_TOTAL_GERAL
  virtual void chkPossuiContribuicaoClick(TObject* Sender);
  virtual void btnTipoImpostoClick(TObject* Sender);
  virtual void edtTipoImpostoExit(TObject* Sender);
  virtual void btnTipoServicoClick(TObject* Sender);
  virtual void edtTipoServicoExit(TObject* Sender);
  virtual void edtPrevBaseCalculoExit(TObject* Sender);
  virtual void edtPrincipalAliqExit(TObject* Sender);
  virtual void edtPrincipalRetApuradaExit(TObject* Sender);
  virtual void edtAdicionalApuradaExit(TObject* Sender);
  virtual void chkLiberaRetencaoPrincipalClick(TObject* Sender);
  virtual void chkLiberaRetencaoAdicionalClick(TObject* Sender);
  virtual void lblPrevProcessoPrincipalClick(TObject* Sender);
  virtual void lblPrevProcessoAdicionalClick(TObject* Sender);
  virtual void tbPrevidenciaShow(TObject* Sender);
  void HabilitaPrevidencia(bool habilitar);
  void CalculaPrevidencia();
  void TotalizaPrevidencia();

 public:
  // The transaction the item's writes share until it is saved or dropped.
  void AbreTransacaoItem();

 protected:
  void DesfazTransacaoItem();
  // Commits what the closing of an item with nothing to save wrote.
  void ConfirmaTransacaoItem();
  // Stores the item inside that transaction and puts it back in edit.
  void GravaItemParcial();
  // Uses lots on a note whose lots count.
  bool ItemUsaLotes(bool incluiAguardandoAnalise) const;

 private:
  void CriaIcmsSt();
  void CriaLocalizacao();
  void CriaGeralLocalizacao();
  // The location rows' quantities into qtde_objeto; a sum above the purchase
  // quantity is pointed out.
  void SomaLocalizacoes();
  // Which of the item's bases and values a recomputation may rewrite.
  struct Recalculo {
    bool base = false, valorImposto = false, baseIpi = false, valorIpi = false;
    bool basePisCofins = false, baseIss = false, valorPis = false, valorCofins = false;
    bool valorIss = false;
  };
  void Recalcula(const Recalculo& r);
  double BuscaAliquotaObservacao(int imposto, double cfop, double empresa);
  void LigaPesquisasCodigos();
  void EscolheCodigo(TDBEdit* Edit, const Variant& Codigo,
                     std::initializer_list<const char*> Campos);
  void LigaFigurasTributacao();
  void CriaImportacao();
  void CriaPrevidencia();
  void Q_AdicaoAfterInsert(TDataSet& ds);
  void Q_AdicaoBeforePost(TDataSet& ds);
  // Opens the suspension processes of one kind ("P" or "A") of the item and
  // brings their total into `campo`.
  void AbreProcessos(const std::string& tipo, const char* campo, double empresa, double item);
  void LiberaRetencao(TDBCheckBox* box, TDBEdit* edit);
  void CriaLotes();
  void CriaDistribuicao();
  void CriaPatrimonio();
  void CriaDadosPatrimonio();
  // The assets of the stored item: made when it has none, else brought up
  // to date; inside the item's transaction.
  void GravaBens();
  void CriaSeriePlaca();
  void CriaCiap();
  void ReabreCiap();
  void PreparaPatrimonio();
  void ReabreDistribuicao();
  void Q_Objeto_Custo_EmpenhoAfterInsert(TDataSet& ds);
  void Q_Objeto_Custo_EmpenhoBeforePost(TDataSet& ds);
  void CriaImpostos();
  void CriaDifal();
  void CriaIva();
  void LigaCodigos();
  void LigaDemaisCampos();
  void CriaObservacaoLivros();
  // verifica_situacao on the item's situations with only the ICMS base and
  // value flags given.
  void RecalculaIva(bool base, bool valor);
  // A note whose DIFAL is not recomputed: cancelled, closed, in analysis, denied.
  bool NotaCongelada() const;
  void TiraFotoValores();
  // Whether a guarded value exit may run: its edit is enabled and writable.
  static bool PodeSair(TDBEdit* edit);
  void PreparaLotes();
  void AbrePaginaLotes();
  void Q_LoteValidadeBeforeInsert(TDataSet& ds);
  void Q_LoteValidadeBeforePost(TDataSet& ds);
  void Q_LoteValidadeAfterPost(TDataSet& ds);
  void Q_LoteValidadeAfterDelete(TDataSet& ds);
  void FechaLotes();
  // Commits a lot just written, with whatever the item's transaction holds.
  void ConfirmaLotes();

  TF_Nota_Entrada_Detalhe_Novo* detalhe_;
  // The item was stored inside the item's transaction before its save.
  bool gravadoParcial_ = false;
  // A stored item's values once the show had worked on them (empty while
  // no show has finished on it).
  std::vector<std::string> exibido_;
  // A release box is being set by the form, not clicked by the clerk.
  bool liberacaoPorCodigo_ = false;
  // The automatic incoming-tax rules are being applied to the item.
  bool aplicandoRegras_ = false;
  // The NF-e's ICMS is being brought level with the item's.
  bool atualizandoDestacado_ = false;
};

extern TF_Nota_Entrada_Detalhe_Item_Novo* F_Nota_Entrada_Detalhe_Item_Novo;

}  // namespace vorta
