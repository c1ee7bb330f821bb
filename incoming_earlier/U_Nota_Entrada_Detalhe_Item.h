#pragma once
// "Detalhes Item Entrada" of the earlier incoming-note screens: one item of
// the note open on F_Nota_Entrada_Detalhe. The form owns no record: its data
// controls edit the detail screen's current Q_Item_Entrada row through
// DS_Item_Entrada, and saving the item posts that row, which the detail
// screen checks and writes at once. Other screens (the detail before it posts
// an item, the XML import after a save) drive the form without showing it:
// they set MainTable to the item dataset, put a row into edit and call
// Valor_Unitario.
//
// The detail screen creates one instance when it is created and releases it
// with itself; each showing starts again from the note, its
// category and the item, so a control state left by one item lasts only
// until the next opening sets it.
//
// The source lives in U_Nota_Entrada_Detalhe_Item/, one file per concern:
// the frame and its small routines (Construcao), the opening and the lower
// pages (Abertura), quantities, values and the average unit cost (Valores),
// saving, a new item and closing (Gravacao), the batches (Lotes), the fixed
// assets (Patrimonio), their locations and serial numbers (Localizacao), the
// CIAP credit (Ciap) and the financial distribution (ObjetosCusto).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/C_DetailGrid2.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe;
class TF_NotaEntradaDetalheItemAdicao;

inline constexpr TClassInfo kTF_Nota_Entrada_Detalhe_Item{"TF_Nota_Entrada_Detalhe_Item",
                                                          &kTF_DetailGrid2};

class TF_Nota_Entrada_Detalhe_Item : public TF_DetailGrid2 {
  VORTA_CLASS(kTF_Nota_Entrada_Detalhe_Item)
 public:
  // `detalhe` is the detail screen whose item dataset the form edits; it
  // owns the form, so the form goes with it.
  TF_Nota_Entrada_Detalhe_Item(TComponent* owner, TF_Nota_Entrada_Detalhe* detalhe);
  ~TF_Nota_Entrada_Detalhe_Item() override;

  TF_Nota_Entrada_Detalhe* Detalhe() const { return detalhe_; }
  // The note header: the list's Q_Nota_Entrada row.
  TQuery* Nota() const;

  // ---- upper panel ----
  TPanel* Panel1{};
  TPanel* pnlCodigo{};
  TPanel* pnlCodigoProduto{};
  TDBEdit* DBEdit1{};  // CODIGO_MATERIAL
  TSpeedButton* b_fornecedor{};
  TDBEdit* DBText1{};  // NOME_MATERIAL
  TDBMemo* DBMemo1{};  // DETALHES
  TPanel* pnlNotaSaida{};
  TDBEdit* edtNotaRemessa{};  // NOTA_REMESSA
  TPanel* pnlFabricante{};
  TEdit* Edit1{};  // "Código Fabricante": the supplier's own code of the material
  TPanel* pnlAplicacaoDireta{};
  TDBCheckBox* cbAplicacaoDireta{};  // APLICACAO_DIRETA

  TPanel* pnlValores{};
  TDBEdit* DBEdit11{};  // CODIGO_ALMOXARIFADO
  TSpeedButton* b_almoxarifado{};
  TLabel* Label23{};                       // "Quantidade Caixas / Peças"
  TDBEdit* DBEdit19{};                     // QUANTIDADE_CAIXA
  TDBEdit* DBEdit13{};                     // QUANTIDADE_CONVERSAO, the purchase quantity
  TDBLookupComboBox* DBLookupComboBox1{};  // CODIGO_UNIDADE_MEDIDA
  TDBEdit* DBTxtQdtEstoque{};              // QUANTIDADE_UND, the stock quantity
  TDBEdit* DBTxtDescUnidadeEntrada{};      // DESC_UNIDADE_ENTRADA
  TDBEdit* DBTxtTotalLote{};               // "Total do Lote"
  TDBEdit* DBEdit3{};                      // VALOR_UNITARIO_ITEM
  TDBEdit* DBEdit14{};                     // VALOR_MERCADORIA
  TDBEdit* DBEdit15{};                     // VALOR_IPI
  TDBEdit* DBEdit12{};                     // PERCENTUAL_DESCONTO_ITEM
  TDBEdit* DBEdit17{};                     // VALOR_DESCONTO_ITEM
  TDBEdit* DBEdit46{};                     // VALOR_FRETE

  // "Estoque": what enters the stock cost; each credit switch takes its tax
  // out of (or adds it to) the average unit cost.
  TGroupBox* GroupBox2{};
  TDBCheckBox* cbIcms{};          // "ICMS (-)"
  TDBCheckBox* cbIpi{};           // "IPI (-)"
  TDBCheckBox* cbPis{};           // "PIS (-)"
  TDBCheckBox* cbCofins{};        // "COFINS (-)"
  TDBCheckBox* CBICMSST{};        // "ICMS ST (+)"
  TDBCheckBox* cbxDifAliquota{};  // "DIF (+)"
  TLabel* lblOutrasDespesas{};    // "Outras Despesas"
  TDBEdit* DBEdit9{};             // VALOR_ACRESCIMO
  TLabel* lblCustoMedio{};        // "Custo Médio Unitário"
  TDBEdit* DBEdit10{};            // VALOR_UNITARIO, never typed
  TLabel* lblUsoCustos{};         // "(Para uso exclusivo do módulo de custos)"

  // "Tributação": the item's tax codes, rates, bases and values.
  TGroupBox* GroupBox1{};
  TDBEdit* DBEdit18{};  // CODIGO_NATUREZA_OPERACAO (CFOP)
  TDBEdit* DBTextNCM{};
  TPageControl* PageControl4{};
  TTabSheet* tsICMS{};
  TTabSheet* TSICMSST{};
  TTabSheet* tsIPI{};
  TTabSheet* tsPISCOFINS{};
  TTabSheet* tsISS{};
  TTabSheet* tsIVA{};
  TDBEdit* DBEdit20{};  // CODIGO_SITUACAO_TRIBUTARIA (ICMS CST)
  TDBEdit* DBEdit4{};   // ICMS (rate)
  TDBEdit* DBEdit16{};  // REDUCAO_ICMS
  TDBEdit* DBEdit44{};  // VALOR_ICMS_NFE
  TDBEdit* DBEdit37{};  // ALIQUOTA_ICMS_INTERNO
  TDBEdit* DbEdtBaseCalculoAproveitamentoICMSST{};
  TDBEdit* DbEdtAliquotaAproveitamentoICMSST{};
  TDBEdit* DbEdtValorAproveitamentoICMSST{};
  TDBLookupComboBox* DBLCBFormatoICMSST{};  // FORMATO_ICMS_ST_RETIDO
  TDBEdit* DBEdit38{};                      // SITUACAO_TRIBUTARIA_IPI
  TDBEdit* DBEdit5{};                       // IPI (rate)
  TDBEdit* DBEdit48{};                      // VALOR_IPI_NFE
  TDBEdit* DBEdit51{};                      // SITUACAO_TRIBUTARIA_PIS
  TDBEdit* DBEdit53{};                      // ALIQUOTA_PERCENTUAL_PIS
  TDBEdit* DBEdit56{};                      // VALOR_PIS_NFE
  TDBEdit* DBEdit54{};                      // ALIQUOTA_PERCENTUAL_COFINS
  TDBEdit* DBEdit57{};                      // VALOR_COFINS_NFE
  TDBEdit* DBEdit49{};                      // CODIGO_BASE_CREDITO
  TDBEdit* DBEdit50{};                      // CODIGO_TIPO_CREDITO
  TDBEdit* DBText14{};                      // description of CODIGO_BASE_CREDITO
  TDBEdit* DBText15{};                      // description of CODIGO_TIPO_CREDITO

  // ---- lower pages ----
  TPageControl* PageControl1{};
  TTabSheet* TabSheet2{};        // "Distribuição Financeira"
  TTabSheet* TabLoteValidade{};  // "Lote Validade"
  TTabSheet* TabSheet1{};        // "Patrimônio"
  TTabSheet* TS_Importacao{};    // "Importação"
  TDBEdit* DBEdit29{};           // CODIGO_BEM
  TSpeedButton* SpeedButton8{};
  TDBEdit* DBEdit66{};                   // UF_DESEMBARACO
  TcxDBRadioGroup* cxDBRadioGroup2{};    // TIPO_DI
  TDBRadioGroup* rgTipoIntermediador{};  // IMPORT_TIPO_INTERMEDIADOR
  TLabel* lbIntermediador{};
  TDBEdit* DBIntermediador{};  // IMPORT_ID_ENTIDADE_INTER
  TSpeedButton* b_Intermediador{};
  TDBEdit* DBTxtIntermediador{};  // NOME_INTERMEDIADOR

  // "Lote Validade"
  TDBGrid* DBGrid2{};
  TPanel* PnlBotoesLote{};
  TSpeedButton* b_AdicionaLote{};
  TSpeedButton* b_ModificaLote{};
  TSpeedButton* b_ExcluiLote{};
  TPopupMenu* PopupMenu3{};
  TMenuItem* Adiciona2{};
  TMenuItem* Exclui2{};

  // ---- the form's datasets ----
  TQuery* Q_Unidade{};
  TDataSource* DS_Unidade{};
  TQuery* Q_Categoria{};
  TQuery* Q_FormatoICMSSTRetido{};
  TDataSource* DS_FormatoICMSSTRetido{};
  TQuery* Q_LoteValidade{};
  TUpdateSQL* Upd_LoteValidade{};
  TDataSource* DS_LoteValidade{};
  TQuery* Q_TotalLote{};
  TDataSource* DS_TotalLote{};
  TQuery* Q_Bem{};
  TQuery* Q_SeriePlaca{};
  TQuery* Q_Objeto_Custo_Empenho{};

  // ---- state kept between the opening and the edits' handlers ----
  bool executaVerificaSituacao = false;
  bool vCalculaQtdeEstoque = true;
  int V_CodigoTipoTributacao = -1;
  // Value on entry and on exit of each value edit (empty counts as 0).
  double valor_total_Old = 0, valor_total_New = 0;  // VALOR_MERCADORIA
  double valor_frete_Old = 0, valor_frete_New = 0;
  double quantidade_Old = 0, quantidade_new = 0;  // QUANTIDADE_CONVERSAO
  double qtd_compra_old = 0, qtd_estoque_old = 0;
  double valor_unitario_Old = 0, valor_unitario_new = 0;  // VALOR_UNITARIO_ITEM
  double valor_ipi_Old = 0, valor_ipi_New = 0;
  double desconto_Old = 0, desconto_New = 0;  // PERCENTUAL_DESCONTO_ITEM
  double valorDescontoOld = 0, valorDescontoNew = 0;
  // The item's discount typed here has been put on the note's header before
  // the item is stored: an item given up must take it back.
  bool descontoLevadoNota = false;
  double qtde_caixas_Old = 0, qtde_caixas_New = 0;
  double base_Old = 0, base_New = 0;  // BASE_CALCULO_ICMS
  double aliq_Old = 0, aliq_New = 0;  // ICMS
  double aliq_red_Old = 0, aliq_red_New = 0;
  double valorBaseCiapOld = 0, valorBaseCiapNew = 0;
  double Custo_medio_unit_old = 0, Custo_medio_unit_new = 0;
  double aliq_estado_origem_old = 0, aliq_estado_origem_new = 0;
  double aliq_icms_interno_old = 0, aliq_icms_interno_new = 0;
  double Cfop_Old = 0, CFOP_new = 0;
  std::string sit_trib_Old, sit_trib_New;
  std::string sit_trib_pis_cofins_old, sit_trib_pis_cofins_new;
  std::string sitTribIPIOld, sitTribIPINew;
  std::string codBemOld, codBemNew;
  // Kept by the tax pages.
  double valor_icms_new = 0, valor_icms_old = 0;
  double base_pis_cofins_new = 0, base_pis_cofins_old = 0;
  double base_iss_new = 0, base_iss_old = 0;
  double aliq_iss_new = 0, aliq_iss_old = 0;
  double aliq_pis_new = 0, aliq_pis_old = 0;
  double aliq_cofins_new = 0, aliq_cofins_old = 0;
  double aliq_IPI_New = 0, aliq_IPI_Old = 0;
  double qtd_compra_new = 0, qtd_estoque_new = 0;
  double base_ipi_New = 0, base_ipi_old = 0;
  double Base_Calculo_Cofins_new = 0, Base_Calculo_Cofins_old = 0;
  double Valor_Icms_Destacado_Nfe_New = 0, Valor_Icms_Destacado_Nfe_Old = 0;
  double Qtde_Conv = 0;
  double Qtde_Old = 0;
  std::string UNIDADE_MEDIDA_OLD;
  double old_total_item = 0, new_total_item = 0;
  double ValorUnitarioAntigo = 0;
  double ValorAntigo = 0;
  bool Novo = false;
  bool ClickAdiciona = false;
  bool total_alterado = false;
  bool validaBaseCiap = false;
  Variant qtde_objeto;
  int plano_contas_unificado = 0;
  int controle_patrimonial = 0;
  // First letter of the category's asset operation; '\0' without asset control.
  char vOperacaoControlePatrimonial = '\0';

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_NovoClick(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void B_SairClick(TObject* Sender) override;
  void Novo1Click(TObject* Sender) override { B_NovoClick(Sender); }
  void Grava1Click(TObject* Sender) override { B_GravaClick(Sender); }
  void Sair1Click(TObject* Sender) override { B_SairClick(Sender); }

  // Sizes the form by the lower pages shown and keeps it on the screen.
  void AjustaForm();
  // Rounded by the database: halves away from zero.
  double Redonda(int casas_decimais, double valor);
  // Rounded by the processor: halves to even.
  double RedondaValores(int casas, double valor);
  // Cut to two places, forgiving a representation error of 1E-4 cent.
  static double TruncaDuasCasas(double valor);
  // Products of the material in its own unit with a box of one, times the
  // material's products: one or none offers every product for a batch.
  double ContaProdutosCaixaUnitaria();
  // On a note from the reception only the expiry of a batch may change.
  void ProtegeColunasLote(bool protege);
  virtual void PageControl1Change(TObject* Sender);

  // ---- quantities and values ----
  virtual void Valor_Total_Item(TObject* Sender);
  virtual void Valor_Total(TObject* Sender);
  virtual void Valor_Unitario_Item(TObject* Sender);
  // The average unit cost through the chain of complementary notes.
  virtual void Valor_Unitario(TObject* Sender);
  // The note's discount edit is open only while no item carries a discount;
  // with "S" the items' discounts become the note's. 0 as the item means
  // every item of the note.
  bool configurarCampoDesconto(const std::string& GravarValor, double DescontoItem,
                               double SequencialItem);
  virtual void DBEdit3Exit(TObject* Sender);
  virtual void DBEdit12Exit(TObject* Sender);
  virtual void DBEdit14Exit(TObject* Sender);
  virtual void DBEdit15Exit(TObject* Sender);
  virtual void DBEdit17Exit(TObject* Sender);
  virtual void DBEdit46Exit(TObject* Sender);
  virtual void DBEdit13Exit(TObject* Sender);
  virtual void DBEdit9Exit(TObject* Sender) { Valor_Unitario(Sender); }

  // ---- batches ----
  virtual void b_AdicionaLoteClick(TObject* Sender);
  virtual void b_ModificaLoteClick(TObject* Sender);
  virtual void b_ExcluiLoteClick(TObject* Sender);
  virtual void DBGrid2ColExit(TObject* Sender);
  // The batch popup's items stand for the buttons.
  void Adiciona2Click(TObject* Sender);
  void Exclui2Click(TObject* Sender);
  // The batch rules apply: the material uses batches, the note is no
  // transfer and is neither cancelled nor denied.
  bool UsaLote() const;

  // ---- asks of the detail screen's item checks ----
  // The CIAP instalments match the item's credit and count.
  bool validaSomaParcelaCIAPBem();
  // An item's CIAP instalments go with the item.
  void excluirCiapItem(double SequencialItem);

  // ---- fixed assets of the item: the asset page, its lookups, the
  // locations by cost object, series and plates, and the CIAP credit ----
  TPageControl* pcPatrimonio{};
  TTabSheet* tsDadosBem{};     // "Bem"
  TTabSheet* tsDepreciacao{};  // "Depreciação"
  TTabSheet* tsLocalizacao{};  // "Localização"
  TTabSheet* TabSheet7{};      // "Agregado"
  TTabSheet* tsComplemento{};  // "Complemento"
  TTabSheet* tsSeriePlaca{};   // "Série e Placa (Registro)"
  TTabSheet* tsCiap{};         // "CIAP"
  TPageControl* pcLocalizacao{};
  TTabSheet* TabSheet9{};  // "Objeto Custo"
  TTabSheet* tsGeral{};    // "Geral"
  TDBEdit* DBEdit34{};     // CODIGO_BEM_INICIAL
  TDBEdit* DBEdit21{};     // DESCRICAO_BEM
  TPanel* pnlCategoriaBem{};
  TDBEdit* DBEdit22{};  // ID_CATEGORIA_BEM
  TSpeedButton* SpeedButton3{};
  TDBEdit* DBEdit25{};  // CODIGO_MARCA_BEM
  TSpeedButton* B_Marca{};
  TDBEdit* DBEdit24{};  // CODIGO_MODELO_BEM
  TSpeedButton* SpeedButton4{};
  TPanel* pnlDepreciacao{};
  TDBEdit* DBText19{};  // VALOR_BASE_DEPRECIACAO_BEM, shown
  TDBEdit* DBEdit30{};  // VALOR_BASE_DEPRECIACAO_BEM
  TDBEdit* DBEdit31{};  // TAXA_DEPRECIACAO_BEM
  TDBEdit* DBEdit27{};  // VIDA_UTIL_BEM
  TLabel* Label43{};
  TDBEdit* DBEdit32{};  // VALOR_DEPRECIACAO_ACUMULADA
  TPanel* pnlObjetoCustoBem{};
  TDBEdit* DBEdit23{};  // CODIGO_OBJETO_CUSTO_BEM
  TSpeedButton* SpeedButton7{};
  TDBEdit* DBEdit28{};  // ID_LOCAL_BEM
  TSpeedButton* SpeedButton5{};
  TDBEdit* DBEdit33{};  // RESPONSAVEL_BEM
  TSpeedButton* SpeedButton6{};
  TDBMemo* DBMemo3{};   // OBSERVACAO_LOCAL_BEM
  TDBMemo* DBMemo2{};   // COMPLEMENTO_BEM
  TDBEdit* DBEdit35{};  // CODIGO_AGREGADO
  TSpeedButton* SpeedButton9{};
  TcxGrid* cxGrid1{};  // locations by cost object
  TcxGridDBTableView* cxGrid1DBTableView1{};
  TcxGridDBColumn* colObjetoCustoLocalizacao{};
  TSpeedButton* b_AdicionaHistorico{};
  TSpeedButton* b_ExcluiHistorico{};
  TPopupMenu* PopupLocalizacao{};
  TMenuItem* AdicionaLocalizacao1{};
  TMenuItem* ExcluiLocalizacao1{};
  TDBGrid* dbgSeriePlaca{};
  TPanel* pnlCiap{};
  TDBCheckBox* cbGerarCIAP{};       // GERAR_CIAP_BEM
  TDBEdit* DBValorCredito{};        // VALOR_BASE_CIAP_BEM
  TDBComboBox* cbNumeroParcela{};   // NUMERO_PARCELA_CIAP_BEM
  TDBEdit* dbeValorOriginalCiap{};  // VALOR_ORIGINAL_CIAP_BEM
  TEdit* edtValorParcela{};
  TSpeedButton* bGerarParcelas{};
  TcxGrid* cxgCiap{};
  TcxGridDBTableView* cxgCiapDBTableView1{};
  TcxGridDBColumn* colValorCiap{};
  TQuery* Q_Localizacao_Bem{};
  TUpdateSQL* Upd_Localizacao_Bem{};
  TDataSource* DS_Localizacao_Bem{};
  TQuery* Q_Bens{};
  TUpdateSQL* Upd_SeriePlaca{};
  TDataSource* DS_SeriePlaca{};
  TQuery* Q_CiapBem{};
  TUpdateSQL* Upd_CiapBem{};
  TDataSource* DS_CiapBem{};
  TDataSetNotifyEvent eventoBefore, eventoAfter;

  // Assets of a new item; always true.
  bool GerarBem();
  // The asset bearing the item's initial code takes the item's data.
  void atualizaDadosBemPatrimonio();
  // The item row just written: its assets made when it has none yet, else
  // the asset of its initial code brought up to date.
  void GravaBensDoItem();
  void Base_Depreciacao_Bem();
  // Writes the item row without the item save's checks and asset steps.
  void validaCiapEGravaItem(bool Flag);
  double buscaIdBem(double CodigoEmpresa, double CodigoBem);
  // The asset page prepared by the category's asset operation.
  void PreparaPatrimonio();
  // Closing: the location sum against the purchase quantity, then the
  // locations' cost objects handed to the item's assets in order.
  void DistribuiBensLocalizacao();
  virtual void DBEdit34Enter(TObject* Sender);
  virtual void DBEdit34Exit(TObject* Sender);
  virtual void DBEdit22Exit(TObject* Sender);
  virtual void DBEdit31Exit(TObject* Sender);
  virtual void DBEdit29Exit(TObject* Sender);
  virtual void DBEdit35Exit(TObject* Sender);
  virtual void DBEdit25Exit(TObject* Sender);
  virtual void DBEdit24Exit(TObject* Sender);
  virtual void DBEdit23Exit(TObject* Sender);
  virtual void DBEdit28Exit(TObject* Sender);
  virtual void TabSheet1Enter(TObject* Sender);
  virtual void pcPatrimonioChange(TObject* Sender);
  virtual void b_AdicionaHistoricoClick(TObject* Sender);
  virtual void b_ExcluiHistoricoClick(TObject* Sender);
  virtual void cbGerarCIAPClick(TObject* Sender);
  virtual void DBValorCreditoExit(TObject* Sender);
  virtual void cbNumeroParcelaChange(TObject* Sender);
  virtual void cbNumeroParcelaExit(TObject* Sender);
  virtual void bGerarParcelasClick(TObject* Sender);

  // ---- financial distribution of the item: its lines by distribution code
  // and cost object, the balance, apportionment tables ----
  TcxGrid* cxGridDistribuicao{};
  TcxGridDBTableView* cxGridDistribuicaoDBTableView1{};
  TcxGridDBColumn* colQtdeComb{};
  TcxGridDBColumn* colKmAtual{};
  TcxGridDBColumn* colOS{};
  TcxGridDBColumn* colQtdeOS{};
  TSpeedButton* b_add_obj_custo_empenho{};
  TSpeedButton* b_modify_obj_custo_empenho{};
  TSpeedButton* b_exc_obj_custo_empenho{};
  TSpeedButton* btnDespesa{};  // "Despesa": trip expenses of the supplier
  TMenuItem* Despesa1{};
  // The grid's pop-up is the form's PopupMenu2 (Adiciona1, Modifica1, Exclui1).
  TPanel* pnlTabela{};  // "Tabela"
  TEdit* Edit2{};
  TSpeedButton* SpeedButton1{};
  TLabel* Label29{};
  TSpeedButton* SpeedButton2{};
  TUpdateSQL* UPD_Objeto_Custo_Empenho{};
  TDataSource* DS_Objeto_Custo_Empenho{};
  TQuery* Q_Total_Custo{};
  TQuery* Q_Viagem_Despesa{};
  TQuery* Q_VerificaOrdemServicoIndustrial{};
  // The note category's INFORMAR_EQUIPAMENTO_ITEM, and whether it demands an
  // industrial maintenance order per line; read when the page is prepared.
  int informar_equipamento_item = 0;
  bool exige_os_manutencao_item = false;

  void TabSheet2Show(TObject* Sender);
  bool MaterialFamiliaCombustivel();
  void AtualizarDistribuicaoFinanceira();
  // The first maintenance order of the note's purchase orders; Null when none.
  Variant PrimeiraOrdemServicoIndustrial();
  virtual void b_add_obj_custo_empenhoClick(TObject* Sender);
  virtual void b_modify_obj_custo_empenhoClick(TObject* Sender);
  virtual void b_exc_obj_custo_empenhoClick(TObject* Sender);
  virtual void btnDespesaClick(TObject* Sender);
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void Edit2Exit(TObject* Sender);
  virtual void SpeedButton2Click(TObject* Sender);
  // The grid's pop-up items and double click stand for the buttons.
  void Adiciona1Click(TObject* Sender);
  void Modifica1Click(TObject* Sender);
  void Exclui1Click(TObject* Sender);
  void Despesa1Click(TObject* Sender);
  void cxGridDistribuicaoDBTableView1DblClick(TObject* Sender);
  // F3 in the table box opens the table search.
  void Edit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);

  // ---- the material, its warehouse, direct application and remittance note ----
  TSpeedButton* btnNotaRemessa{};
  // The material's situation ('B' blocked, 'D' unblocked); empty for no material.
  std::string SituacaoMaterial(const std::string& material);
  // A product never is a direct application; a material always is when its
  // registration says so, unless an approved purchase order of the note
  // covers it.
  void VerificaAplicacaoDireta();
  bool ExisteOrdemCompraAprovada(const std::string& material, double nota);
  // The remittance note sits between the product code and the supplier's
  // code when the category records returns of goods sent for storage.
  void PosicionaPainelNotaRemessa();
  // Refuses (message and abort) an item kept in another warehouse than the
  // reception warehouse of the note's other items of the material.
  bool ValidaNotaAlmoxarifado();
  // On a note that stands on a bulletin the quantity and values are the
  // bulletin's: the three edits are locked.
  void verificaBoletimNotaEntrada();
  virtual void DBEdit1Exit(TObject* Sender);
  virtual void b_fornecedorClick(TObject* Sender);
  virtual void Edit1Exit(TObject* Sender);
  virtual void DBEdit11Exit(TObject* Sender);
  virtual void b_almoxarifadoClick(TObject* Sender);
  virtual void cbAplicacaoDiretaClick(TObject* Sender);
  virtual void btnNotaRemessaClick(TObject* Sender);
  virtual void edtNotaRemessaExit(TObject* Sender);

  // ---- the import declaration, its additions, exporter and intermediary ----
  TPageControl* PageControl3{};
  TTabSheet* tsDeclaracao{};
  TTabSheet* tsValoresImportacao{};
  TTabSheet* tsIntermediador{};
  TTabSheet* tsAdicao{};
  TDBEdit* DBEdit62{};             // NUMERO_DI
  TDBEdit* DBEdit63{};             // NUMERO_ACDRAW
  TcxDBDateEdit* cxDBDateEdit1{};  // DATA_REGISTRO_DI
  TSpeedButton* B_UF_Desembaracao{};
  TDBEdit* DBText17{};             // UF_DESEMBARACO_DESCRICAO
  TDBEdit* DBEdit67{};             // LOCAL_DESEMBARACO
  TcxDBDateEdit* cxDBDateEdit2{};  // DATA_DESEMBARACO
  TDBEdit* DBEdtExportador{};      // CODIGO_FORNECEDOR_EXPORTADOR
  TSpeedButton* B_exportador{};
  TDBEdit* DBTxtEsportador{};                     // RAZAO_FORNECEDOR_EXPORTADOR
  TDBEdit* DBEdit26{};                            // BASE_CALCULO_IMPORTACAO
  TDBEdit* DBEdit36{};                            // DESPESAS_ADUANEIRAS
  TDBEdit* DBEdit61{};                            // VALOR_IMPOSTO_IMPORTACAO
  TDBEdit* DBEdit64{};                            // IOF
  TDBRadioGroup* rgViaTransporteIntermediador{};  // TPVIA_TRANSPORTE_INTERMEDIARIO
  TLabel* lblValorAdicionalRenovacao{};
  TDBEdit* DBEValorAdicionalRenovacao{};  // IMPORT_VALOR_ADICIONAL_RENOV
  TcxGrid* cxGrid2{};
  TcxGridDBTableView* cxGrid2DBTableView1{};
  TSpeedButton* SpeedButton12{};  // "Adiciona"
  TSpeedButton* SpeedButton13{};  // "Modifica"
  TSpeedButton* SpeedButton14{};  // "Exclui"
  TPopupMenu* PopupMenu6{};
  TMenuItem* Adiciona4{};
  TMenuItem* Modifica4{};
  TMenuItem* Exclui4{};
  TQuery* Q_Adicao{};
  TUpdateSQL* Upd_Adiciao{};
  TDataSource* DS_Adicao{};
  TF_NotaEntradaDetalheItemAdicao* F_NotaEntradaDetalheItemAdicao{};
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
  void cxGrid2DBTableView1DblClick(TObject* Sender) { SpeedButton13Click(Sender); }
  void Q_AdicaoAfterInsert(TDataSet& DataSet);
  void Q_AdicaoBeforePost(TDataSet& DataSet);

  // ---- the social-security retention of a service item ----
  TTabSheet* tbPrevidencia{};            // "Previdência"
  TDBCheckBox* chkPossuiContribuicao{};  // PREV_POSSUI_CONTRIBUICAO
  TPanel* pnlPrevClient{};
  TDBEdit* edtTipoImposto{};  // CODIGO_TIPO_IMPOSTO
  TSpeedButton* btnTipoImposto{};
  TDBEdit* txtTipoImposto{};
  TDBEdit* edtTipoServico{};  // CODIGO_TIPO_SERVICO
  TSpeedButton* btnTipoServico{};
  TDBEdit* txtTipoServico{};
  TPageControl* pcPrevidencia{};
  TTabSheet* tsRetencaoPrincipal{};
  TTabSheet* tsRetencaoAdicional{};
  TDBEdit* edtPrevBaseCalculo{};
  TDBEdit* edtPrincipalAliq{};
  TDBEdit* edtPrincipalRetApurada{};
  TDBCheckBox* chkLiberaRetencaoPrincipal{};
  TDBEdit* edtPrincipalSub{};
  TDBEdit* edtPrincipalRetido{};
  TLabel* lblPrevProcessoPrincipal{};  // "Detalhes"
  TDBEdit* edtPrincipalTotal{};
  TDBEdit* edt15Anos{};
  TDBEdit* edtAliq15Anos{};
  TDBEdit* edt20anos{};
  TDBEdit* edtAliq20Anos{};
  TDBEdit* edt25Anos{};
  TDBEdit* edtAliq25Anos{};
  TDBEdit* edtAdicionalApurada{};
  TDBCheckBox* chkLiberaRetencaoAdicional{};
  TDBEdit* edtValorProcessoAdicional{};
  TLabel* lblPrevProcessoAdicional{};  // "Detalhes"
  TDBEdit* edtAdicionalTotal{};
  TPanel* pnlTotalPrev{};
  TDBEdit* edtTotalGeralPrevidencia{};
  // Runs the database's computation; a released value stays the clerk's.
  void calculaPrevidencia();
  void totalizaPrevidencia();
  void habilitaPrevidencia(bool enabled);
  // `tipo` 0 the principal retention's processes, 1 the additional's; the
  // total of the rows goes into `campo`.
  void abreProcessosPrevidencia(int tipo, const char* campo, double empresa, double item);
  static std::string tipoProcessoPrevidencia(int tipo);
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

  // ---- the tax pages: situation rules, CFOP and ICMS, the release switches, ICMS ST, IPI and ISS
  // ----
  TDBCheckBox* cbNaoConsideraDesconto{};  // NAO_CONSIDERA_DESCONTO
  TSpeedButton* b_cfop{};
  TDBEdit* DBText5{};  // DESCRICAO_NATUREZA_OPERACAO
  TSpeedButton* b_STributaria{};
  TDBEdit* DBText6{};                      // DESCRICAO_SITUACAO_TRIBUTARIA
  TDBEdit* DBEdit43{};                     // BASE_CALCULO_ICMS
  TDBEdit* edtIcmsDiferido{};              // ICMS_DIFERIDO
  TDBEdit* Edt_ValorIcmsDestacadoNfe{};    // VALOR_ICMS_DESTACADO_NFE
  TDBCheckBox* chkLiberadaBaseICMS{};      // TRIBUTACAO_ALTERADA_MANUAL
  TDBCheckBox* chkLiberadoICMS{};          // LIBERADO_VALOR_ICMS_NFE1
  TDBCheckBox* dbCheckImprimeObsLivros{};  // IMPRIME_OBS_LIVROS
  TDBEdit* DBEditCSTOBS{};                 // IMPRIME_OBS_CST_ICMS_NOTA
  TSpeedButton* b_cst_obsicms{};
  TDBEdit* DBText20ObsCst{};                // DESC_CST_OBS_ICMS
  TDBEdit* DBEditObsAliq{};                 // IMPRIME_OBS_ALIQUOTA_ICMS
  TDBEdit* DBEditObsAliqRed{};              // IMPRIME_OBS_ALIQUOTA_REDUCAO
  TDBEdit* DBEditObsBase{};                 // IMPRIME_OBS_BASE_CALCULO_ICMS
  TDBEdit* DBEditObsValor{};                // IMPRIME_OBS_VALOR_ICMS
  TGroupBox* gbAproveitamentoCredito{};     // "Aproveitamento de Crédito"
  TGroupBox* gbSemAproveitamentoCredito{};  // "Sem Aproveitamento de Crédito"
  TDBEdit* DbEdtAliquotaRedAproveitamentoICMSST{};
  TDBEdit* DbEdtBaseCalculoSAproveitamentoICMSST{};
  TDBEdit* DbEdtAliquotaSAproveitamentoICMSST{};
  TDBEdit* DbEdtAliquotaRedSAproveitamentoICMSST{};
  TDBEdit* DbEdtValorSAproveitamentoICMSST{};
  TSpeedButton* SpeedButton11{};
  TDBEdit* DBText13{};  // DESCRICAO_SITUACAO_IPI
  TDBEdit* DBEdit47{};  // BASE_CALCULO_IPI
  TDBCheckBox* chkLiberadoIPI{};
  TDBCheckBox* chkLiberadoPIS{};
  TDBCheckBox* chkLiberadoCOFINS{};
  TDBEdit* DBEdit58{};  // BASE_CALCULO_ISS
  TDBEdit* DBEdit59{};  // ALIQUOTA_ISS
  TDBEdit* DBEdit60{};  // VALOR_ISS
  TDBCheckBox* chkLiberadoISS{};
  TQuery* Q_BaseCreditoCFOP{};  // the PIS/COFINS credit base and type a CFOP brings

  // The item's tax routine: which tax edits the three situations open,
  // what they clear, the ICMS through the note's shares, and, as the flags
  // ask, the IPI, PIS/COFINS and ISS bases and values. `pergunta` is kept
  // for the callers' sake and not read.
  void verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                         const std::string& situacao_pis_cofins, bool pergunta, bool atualiza_base,
                         bool atualiza_valor_imposto, bool atualiza_base_ipi,
                         bool atualiza_valor_ipi, bool atualiza_base_pis_cofins,
                         bool atualiza_base_iss, bool atualiza_valor_pis,
                         bool atualiza_valor_cofins, bool atualiza_valor_iss);
  // The highlighted-ICMS edit is typed only for a situation that is not
  // taxed (type 1) and on a note still open; -1 is an item without one.
  void HabilitaIcmsDestacado(int tipo_tributacao);
  // The computed ICMS base is stored unless the note is an import or a
  // complement, whose base came with the document.
  bool BuscaBaseICMS();
  // The category's ICMS credit; 1 when the category cannot be read.
  int CategoriaCreditaICMS(const Variant& categoria);
  void AtualizaIcmsDestacado();
  void HabilitaObservacaoLivros(bool habilita);
  virtual void b_cfopClick(TObject* Sender);
  virtual void DBEdit18Exit(TObject* Sender);
  virtual void b_STributariaClick(TObject* Sender);
  virtual void DBEdit20Exit(TObject* Sender);
  virtual void DBEdit20KeyPress(TObject* Sender, TChar& Key);
  virtual void DBEdit4Exit(TObject* Sender);
  virtual void DBEdit16Exit(TObject* Sender);
  virtual void DBEdit43Exit(TObject* Sender);
  virtual void edtIcmsDiferidoExit(TObject* Sender);
  virtual void DBEdit44Exit(TObject* Sender);
  virtual void Edt_ValorIcmsDestacadoNfeExit(TObject* Sender);
  virtual void dbCheckImprimeObsLivrosClick(TObject* Sender);
  virtual void b_cst_obsicmsClick(TObject* Sender);
  virtual void DBEditCSTOBSExit(TObject* Sender);
  // The six stock-credit boxes share one handler: each writes its column.
  virtual void cbCreditoClick(TObject* Sender);
  virtual void cbNaoConsideraDescontoClick(TObject* Sender);
  // One handler for the six "liberado" switches, told apart by their field.
  virtual void chkLiberadoICMSClick(TObject* Sender);
  virtual void DbEdtValorSAproveitamentoICMSSTExit(TObject* Sender);
  virtual void DBLCBFormatoICMSSTCloseUp(TObject* Sender);
  virtual void SpeedButton11Click(TObject* Sender);
  virtual void DBEdit38Exit(TObject* Sender);
  virtual void DBEdit5Exit(TObject* Sender);
  virtual void DBEdit47Exit(TObject* Sender);
  virtual void DBEdit58Exit(TObject* Sender);
  virtual void DBEdit59Exit(TObject* Sender);
  // A switch whose value's input changed hands the value back to the
  // computation: unchecked, or its state applied again when it already is.
  void ReiniciaLiberacao(TDBCheckBox* box);

  // Routines of the PIS/COFINS, rate-difference and stock-credit rules that
  // the tax rules above call.
  void RecalculaDiferencialItem();
  void CalculaDiferencialItem();
  void ConfiguraAbaDifal();
  void AplicaExclusoesBasePisCofins(double valor_frete, double desconto_nota,
                                    double despesas_acessorias, double valor_mercadoria);
  void marcaCreditosEstoque(int tipo_icms, int substituicao, int tipo_ipi, int tipo_pis_cofins,
                            int incide_custo_medio);
  int LiminarExcluirIcmsBasePis(const Variant& codigo_fornecedor);

  // ---- PIS/COFINS, rate difference (DIFAL), IVA abroad and stock credits ----
  // "PIS/COFINS": credit base and type allowed for the CFOP, one CST for
  // both taxes with its rates, the two bases and the presumed credit.
  TSpeedButton* b_base_credito{};
  TSpeedButton* b_tipo_credito{};
  TSpeedButton* b_sit_pis_cofins{};
  TDBEdit* DBText16{};               // description of the PIS/COFINS CST
  TDBEdit* DBEdit52{};               // BASE_CALCULO_PIS
  TDBEdit* Edt_BaseCalculoCofins{};  // BASE_CALCULO_COFINS
  TDBEdit* DBEdit55{};               // CREDITO_PRESUMIDO_PIS_COFINS
  // "Diferencial de Alíquota" on the ICMS page: computed by the item package.
  TGroupBox* gbDiferencialAliquota{};
  TDBEdit* Edt_AliquotaEstadoOrigem{};
  TDBEdit* DBEdit45{};  // DIFERENCIAL_ALIQUOTA, never typed
  TDBEdit* DBEditBASEDIFERENCIAL{};
  TDBCheckBox* CKLIBERABASEDIF{};  // LIBERA_BASE_DIF_ALIQUOTA: the base is typed
  TDBEdit* Edt_ValorDiferencialAliquota{};
  // "DIFAL": the destination's ICMS split between the states and the
  // poverty fund, computed here; only for CFOPs from another state or abroad.
  TTabSheet* tbDifal{};
  TDBEdit* edtDifaBaseCalcUFTermino{};
  TDBEdit* edtDifaAliquotaUFDestino{};
  TDBEdit* edtDifaAliquotaInterEstadual{};
  TDBEdit* edtAliquotaReducaoUfDest{};
  TDBEdit* edtDifaPercentualPartilha{};
  TDBEdit* edtDifaPercentualPobreza{};
  TDBEdit* edtDifaValorICMSInicio{};
  TDBEdit* edtDifaValorICMSDestino{};
  TDBEdit* edtDifaValorCombatePobreza{};
  TSpeedButton* btnCalculoDifal{};
  // "IVA" of a company abroad: the ICMS fields under the IVA's names.
  TDBEdit* DBEditRubro{};  // CODIGO_SITUACAO_TRIBUTARIA
  TSpeedButton* B_Rubro{};
  TDBEdit* DBText20{};           // DESCRICAO_SITUACAO_TRIBUTARIA
  TDBEdit* DBEditAliquotaIVA{};  // ICMS
  TDBEdit* DBEditBaseIVA{};      // BASE_CALCULO_ICMS
  TDBEdit* DBEditImpostoIVA{};   // VALOR_ICMS_NFE
  TDBEdit* DBEditInciso{};       // IVA_INCISO
  TDBEdit* DBEditCasilla{};      // IVA_CAIXA

  // The PIS/COFINS rate (3 PIS, 4 COFINS) the detail screen reads for an
  // item it saves, as a fraction.
  double BuscaAliquotaPisCofins(TQuery* QueryItem, int Imposto);
  virtual void DBEdit49Exit(TObject* Sender);
  virtual void DBEdit50Exit(TObject* Sender);
  virtual void DBEdit51Exit(TObject* Sender);
  virtual void b_base_creditoClick(TObject* Sender);
  virtual void b_tipo_creditoClick(TObject* Sender);
  virtual void b_sit_pis_cofinsClick(TObject* Sender);

  // The rate difference by the server, while the note is open and the
  // item is being typed.
  void AtualizaDiferencialAliquota();
  // "DIF (+)" follows the company's parameter and a positive difference.
  void MarcaCreditoDifal();
  // "Calcular" of the DIFAL page; computes whatever the note's situation.
  void CalculaDifalPartilha();
  virtual void CKLIBERABASEDIFClick(TObject* Sender);
  virtual void btnCalculoDifalClick(TObject* Sender);
  virtual void edtDifaValorCombatePobrezaExit(TObject* Sender);
  virtual void tbDifalShow(TObject* Sender);

  virtual void B_RubroClick(TObject* Sender);
  virtual void DBEditRubroExit(TObject* Sender);
  virtual void DBEditAliquotaIVAExit(TObject* Sender);
  virtual void DBEditBaseIVAExit(TObject* Sender);
  virtual void DBEditImpostoIVAExit(TObject* Sender);

  virtual void PageControl4Change(TObject* Sender);
  virtual void DBEdit37Enter(TObject* Sender);
  virtual void DBEdit37Exit(TObject* Sender);

 private:
  void CriaValores(TDataSource* ds);
  void CriaTributacao(TDataSource* ds);
  void CriaPaginas(TDataSource* ds);
  void CriaLotes();
  void TiraFotos();
  // What a changed value brings about: the tax values typed by hand are
  // handed back to the computation and the taxes recomputed; the IPI value
  // touches only the ICMS and IPI.
  void Atualiza(bool mudou);
  void AtualizaIpi(bool mudou);
  bool PodeSair(TDBEdit* edit) const;
  void QuantidadeUnidade();
  // The batch statements and columns a note from the reception allows.
  void PreparaLotes(bool recepcao);
  // The batch page chosen: an item without batches has them proposed.
  void AbreAbaLotes();
  void ReabreLotes();
  void ReabreTotalLote();
  // The batches converted to the stock unit, with `lote` (its product and
  // quantity) in place of its stored row.
  double TotalLoteCom(const Variant& idLote, const Variant& produto, double quantidade);
  void Q_LoteValidadeBeforeInsert(TDataSet& d);
  void Q_LoteValidadeAfterOpen(TDataSet& d);
  void Q_LoteValidadeBeforePost(TDataSet& d);
  void Q_LoteValidadeAfterPost(TDataSet& d);
  void Q_LoteValidadeAfterDelete(TDataSet& d);
  void Q_TotalLoteAfterOpen(TDataSet& d);
  // Closing: the batch total matches and the placeholder batches go.
  void FechaLotes();

  TF_Nota_Entrada_Detalhe* detalhe_;
  bool existemItensBOLote_ = true;

  // The asset page and the CIAP credit.
  void ConstroiPaginaPatrimonio(TDataSource* ds);
  void ConstroiLocalizacaoSeriePlaca(TDataSource* ds);
  void ConstroiCiap(TDataSource* ds);
  void ReabreSeriePlaca();
  void ReabreLocalizacoes();
  void ReabreCiap();
  void SomaLocalizacoes();
  void LocalizacaoObjetoCusto(const Variant& codigo);
  // The search of a lookup box: the chosen column into the box's column,
  // then the box's exit.
  void PesquisaBem(TDBEdit* box, TSpeedButton* botao, const char* sql, int coluna,
                   void (TF_Nota_Entrada_Detalhe_Item::*saida)(TObject*),
                   const std::vector<std::pair<std::string, Variant>>& parametros = {});
  // The distribution page.
  void ConstroiDistribuicao(TDataSource* ds);
  void PreparaDistribuicao();
  void ReabreDistribuicao();
  void ReabreTotalCusto();
  // The item row written before a line refers to it.
  void PreGravaItemDistribuicao(bool poeEmEdicao);
  void Q_Objeto_Custo_EmpenhoBeforeOpen(TDataSet& d);
  void Q_Total_CustoBeforeOpen(TDataSet& d);
  void Q_CiapBemBeforeOpen(TDataSet& d);
  void Q_CiapBemAfterPost(TDataSet& d);
  void DBValorCreditoEnter(TObject* Sender);
  void Q_Objeto_Custo_EmpenhoAfterInsert(TDataSet& d);
  void Q_Objeto_Custo_EmpenhoBeforePost(TDataSet& d);
  void Q_Objeto_Custo_EmpenhoBeforeDelete(TDataSet& d);
  void TravaMaterialComLinhas();
  bool ModoCriaBens() const {
    return controle_patrimonial == 1 &&
           (vOperacaoControlePatrimonial == 'A' || vOperacaoControlePatrimonial == 'T');
  }

  // ---- the material, its warehouse, direct application and remittance note ----
  void ConstroiMaterial();
  // What the opening sets of the code panel and the warehouse.
  void AbreMaterial();
  void AplicaParametrosIva(const std::string& material);
  bool BoletinsNaNota();

  // ---- the import declaration, its additions, exporter and intermediary ----
  void ConstroiImportacao();
  void AbreImportacao();

  // ---- the social-security retention of a service item ----
  void ConstroiPrevidencia();
  void AbrePrevidencia();
  // Each computed value edit is open, light yellow, only while released.
  void MostraRetencoesLiberadas();
  void AbreAliquotasPrevidencia(bool diversas);

  // Building and opening of the tax pages.
  void ConstroiPaginasTributos(TDataSource* ds);
  void AbreSituacaoTributaria(bool editando);
  void AbreLiberacoes(bool novo);
  // Runs `acao` as the form's own doing: the switches it sets recompute
  // nothing by themselves.
  void PeloFormulario(const std::function<void()>& acao);
  bool liberandoPeloFormulario_ = false;
  // The highlighted ICMS follows every change of the ICMS value; one made
  // while the situation rules run is followed once they have finished.
  void DBEdit44Change();
  int profundidadeSituacao_ = 0;
  bool destacadoPendente_ = false;
  bool atualizandoDestacado_ = false;

  // ---- PIS/COFINS, DIFAL, IVA and stock credits ----
  void ConstroiPaginasPisDifalIva(TDataSource* ds);
  void ConstroiPisCofins(TDataSource* ds);
  void ConstroiDifal(TDataSource* ds);
  void ConstroiIva(TDataSource* ds);
  // What the opening runs last for these pages: the CST's defaults, the
  // DIFAL page and the difference's switches.
  void AbrePaginasPisDifalIva();
  // The recompute request with the item's three CSTs.
  void RecalculaTributos(bool atualiza_base, bool atualiza_valor_imposto,
                         bool atualiza_base_pis_cofins, bool atualiza_valor_pis,
                         bool atualiza_valor_cofins);
  // A credit switch set by the rules; its click writes it to the item.
  void MarcaCredito(TDBCheckBox* credito, bool marcado);
  // The note is only shown: cancelled, closed or denied.
  bool NotaFechadaDifal() const;

  // Gaps of the item form closed later: the books' observation of the ICMS
  // and IVA situations, and the proposals and locks that follow the header.
  void AplicaObservacaoLivros(TWinControl* aliquota, const std::string& anterior, int tipoAnterior,
                              int tipoNovo, bool mudou);
};

extern TF_Nota_Entrada_Detalhe_Item* F_Nota_Entrada_Detalhe_Item;

}  // namespace vorta
