#pragma once
// The incoming-note detail screen: one note of the list, its header and
// everything attached to it, spread over tabs. It owns no header table: its
// header controls edit the list's current Q_Nota_Entrada row through
// F_Nota_Entrada_Novo->DS_Nota_Entrada (the note record), which the base
// holds as MainTable; every other dataset here is filtered by the note's
// SEQUENCIAL_NOTA_ENTRADA. The list creates one instance with itself and
// reuses it for every note.
//
// Fields other screens read or set (and who):
//   ErroChaveAcessoSefaz  "N", the tax authority's situation text or
//                         "NÃO LOCALIZADA"; set by the access-key check,
//                         read by the header rules on save.
//   vNFE_Produtor_Rural, plano_contas_unificado, contrato_despesa,
//   valida_ordem_compra_animais
//                         set by the category rules and the show; read by
//                         the header rules.
//   Tipo_Operacao, EnviaWebHooks
//                         set by closing and by the workflow checks; read by
//                         the save's on-commit hook.
//   SequenceNotaEntradaImportacao
//                         set by the XML mapping screens to the note they
//                         generated.
//   encontrouDivergencia  set by the closing's checks; while set every show
//                         opens the conference tab.
//
// The source lives in U_Nota_Entrada_Detalhe_Novo/, one file per concern:
// the frame (Construcao, Exibicao), the screen states and tabs (Estados),
// the category and model rules (Categoria), the header values (Valores),
// the issuer row (Emitente), the access-key consultation (ChaveAcesso) and
// the attachments (Anexos); each tab's own rows live in a file of its own.
#include <functional>
#include <map>
#include <string>

#include "finance/payables/NotaEntradaDoTitulo.h"
#include "frame/C_DetailGrid2.h"
#include "frame/ConfiguracaoLida.h"
#include "incoming/ConsultaChaveSefaz.h"
#include "incoming/ContratoDespesaNotaEntrada.h"
#include "incoming/DocumentosRelacionadosNota.h"
#include "incoming/TelaTributosNotaEntrada.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TTimer;
class TF_Nota_Entrada_Novo;

// While it exists the screen is the note a new payable title takes its
// values from (NotaEntradaDetalhe).
class TF_Nota_Entrada_Detalhe_Novo : public TF_DetailGrid2,
                                     public TNotaEntradaDoTitulo,
                                     public TTelaTributosNotaEntrada,
                                     public TTelaDocumentosRelacionados {
 public:
  // `owner` is the list whose note record the screen edits.
  explicit TF_Nota_Entrada_Detalhe_Novo(TComponent* owner);
  ~TF_Nota_Entrada_Detalhe_Novo() override;

  // What the payables read of the screen.
  TDataSet* NotaDoTitulo() const override;
  std::string FlagTitulo() const override { return flag; }
  std::string DataVencimentoProposta() const override { return InsereDataVencimentoTitulo; }

  // The list that owns the screen, and its note record (Q_Nota_Entrada).
  TF_Nota_Entrada_Novo* Lista() const { return lista_; }
  TQuery* Nota() const;
  // What the related-document dialog reads of the screen.
  TQuery* NotaDosDocumentos() const override { return Nota(); }
  TQuery* DocumentosRelacionados() const override { return q_DocumentosRelacionados; }
  TDataSource* FonteDocumentosRelacionados() const override { return DS_DocumentosRelacionados; }

  // ---- tool bar and menu (the base's, plus these) ----
  TSpeedButton* b_conferir_nota{};  // "&Fechar Nota" / "&Reabrir Nota"
  TcxButton* b_baixar{};            // "&Baixar Divergências"
  TcxButton* b_reabrir{};           // "Rea&brir Divergências"
  TcxButton* b_EnviarAnalise{};     // "Enviar para Análise"
  TSpeedButton* btnProtocolo{};     // "Protocolo"
  TMenuItem* N2{};
  TMenuItem* FecharNota1{};
  TMenuItem* BaixarDivergncias1{};
  TMenuItem* ReabrirDivergncias1{};
  TMenuItem* Protocolo1{};

  // ---- upper header (Panel1) ----
  TPanel* Panel1{};
  TPanel* pnTopoEsquerdo{};
  TLabel* lbEmpresa{};
  TDBEdit* DBEdit5{};  // CODIGO_EMPRESA
  TSpeedButton* b_empresa{};
  TDBEdit* DBText_Empresa{};
  TLabel* lbSenha{};  // "Senha": the note's key
  TDBEdit* DBText_Senha{};
  TLabel* lbEntrada{};
  TDBDateEdit* DBDateEdit1{};  // DATA_ENTRADA
  TLabel* lbEmissao{};
  TcxDBDateEdit* dbDataEmissao{};  // DATA_EMISSAO
  // The issuer row: supplier, or customer for return categories.
  TLabel* Label1{};            // "Fornecedor" / "Cliente"
  TDBEdit* DBEdtCNPJPessoa{};  // CGC_FORNECEDOR / CGC_CLIENTE
  TDBEdit* DBEdit1{};          // CODIGO_FORNECEDOR / CODIGO_CLIENTE
  TSpeedButton* b_fornecedor{};
  TDBEdit* DBText1{};            // RAZAO_SOCIAL_FORNECEDOR / _CLIENTE
  TEdit* edtCNPJTransparente{};  // placeholder "CNPJ"
  TEdit* edtCodTransparente{};   // placeholder "Código"
  TPanel* panel_propriedade{};
  TDBEdit* DBEdit32{};  // ID_PROPRIEDADE_RURAL
  TSpeedButton* b_propriedade{};
  TDBEdit* DBText15{};  // DESC_PROPRIEDADE_RURAL
  TLabel* lbCategoria{};
  TDBEdit* DBEdit28{};  // SEQUENCIAL_CATEGORIA_ENTRADA
  TSpeedButton* b_categoria{};
  TDBEdit* DBText_Categoria{};  // NOME_CATEGORIA
  TLabel* lbMoeda{};
  TDBEdit* DBEdit31{};  // CODIGO_INDICE
  TSpeedButton* b_indice{};
  TDBEdit* DBText_Indice{};
  TLabel* lbModelo{};
  TDBEdit* DBEdtModeloDocumento{};  // CODIGO_MODELO_DOCUMENTO
  TDBEdit* DBText_ModeloDocumento{};
  TLabel* lbEspecie{};
  TDBEdit* DBEdit_Especie{};  // ESPECIE
  TLabel* lbSerie{};
  TDBEdit* DBEdit3{};  // SERIE
  TLabel* lbNumero{};
  TDBEdit* DBEdit4{};  // NOTA_ENTRADA
  TLabel* lbDocumento{};
  TDBEdit* DBEdit25{};      // DOCUMENTO
  TLabel* lbComplemento{};  // "a"
  TDBEdit* DBEdit30{};      // NUMERO_COMPLEMENTO
  TLabel* lbNFOrigem{};     // "NF Origem"
  TDBEdit* dbNFOrigem{};    // NOTA_COMPLEMENTO
  TSpeedButton* b_NFOrigem{};
  TLabel* lbSerieOrigem{};   // "Série NF Origem"
  TDBEdit* dbSerieOrigem{};  // SERIE_COMPLEMENTO
  TLabel* lbChaveAcesso{};
  TDBEdit* DBEdit_ChaveAcessoNFe{};  // CHAVE_ACESSO_NFE
  TImage* imgChaveValidaSefaz{};     // the note came from a supplier's XML
  TPanel* PnConsultaChaveAcesso{};
  TSpeedButton* SBConsultaSEFAZ{};
  TSpeedButton* SBSinconizaSEFAZ{};
  TSpeedButton* SBResultadoSefazOk{};
  TSpeedButton* SBResultadoSefazErro{};
  TLabel* LblResultadoSefaz{};
  TTimer* TimerSefaz{};
  TLabel* lbUFDestino{};  // "UF Destino"
  TDBLookupComboBox* DBLookupUFDestino{};
  TPanel* PnRecepcao{};  // "Recepção Produto"
  TDBEdit* DBEdit16{};   // ID_RECEPCAO_PRODUTO
  TSpeedButton* SpeedButton7{};
  TPanel* panel_Solicitante{};  // "Solicitante"
  TDBEdit* DBEdit11{};          // CODIGO_FUNCIONARIO
  TSpeedButton* b_solicitante{};
  TDBEdit* DBText_Solicitante{};
  TPanel* PnlContaCorrente{};  // "Fechamento Comissão Venda"
  TDBEdit* DBEdit_ContaCorrenteAgente{};
  TSpeedButton* b_contacorrente{};
  TPanel* Pnl_FechamentoComissaEntidade{};
  TLabel* lbFechamentoComissaoEntidade{};
  TDBEdit* DBE_ComissaoEntidade{};  // ID_CONTA_CORRENTE_ENTIDADE
  TSpeedButton* b_comissaoentidade{};
  // Attachment groups of the header: one of them by category.
  TGroupBox* GroupBox1{};  // "Ordem Compra"
  TSpeedButton* b_add_ordem{};
  TSpeedButton* b_exclui_ordem{};
  TcxGrid* grd_OC{};
  TcxGridDBTableView* view_OC{};
  TGroupBox* gbBoletimOcorrencia{};  // "Boletim Ocorrência"
  TSpeedButton* SpeedButton8{};      // add occurrence report
  TSpeedButton* SpeedButton9{};      // delete occurrence report
  TcxGrid* grd_BoletimOcorrencia{};
  TcxGridDBTableView* view_BoletimOcorrencia{};
  TPopupMenu* PopupBoletim{};  // the reports grid's "Adiciona" and "Exclui"
  TMenuItem* AdicionaBoletim1{};
  TMenuItem* ExcluiBoletim1{};
  TGroupBox* GRB_RegraFinanceira{};  // "Regra Financeira"
  TcxDBRadioGroup* cxDB_RegraFinanceira{};
  TGroupBox* gbOrdemAbastecimento{};  // "Ordem Abastecimento"
  TSpeedButton* btnAdicionaOrdemAbastecimento{};
  TSpeedButton* btnExcluiOrdemAbastecimento{};
  TcxGrid* grd_OrdemAbastecimento{};
  TcxGridDBTableView* view_OrdemAbastecimento{};
  TGroupBox* groupOrdemCompraAnimais{};  // "Ordem Compra Animais"
  TSpeedButton* btnAdicionaOc{};
  TSpeedButton* btnExcluiOc{};
  TcxGrid* grd_OrdCompAnimais{};
  TcxGridDBTableView* view_OrdCompAnimais{};
  TGroupBox* grbContratoDespesas{};  // "Contrato Despesas"
  TDBEdit* edtContrato{};            // ID_CONTRATO
  TSpeedButton* btnContrato{};
  TDBEdit* txtContrato{};  // DESCRICAO_CONTRATO
  TDBEdit* edtParcela{};   // NUMERO_TITULO
  TSpeedButton* btnParcela{};
  TDBEdit* txtValor{};           // VALOR_TITULO
  TDBEdit* edtDataVencimento{};  // VENCIMENTO_PARCELA
  TGroupBox* gbCartaFrete{};     // "Carta Frete"
  TDBEdit* DBText_CarteFreteCTe{};
  TDBEdit* DBText_CartaFrete{};
  TDBEdit* DBText_CartaFreteEmpresa{};

  // ---- value block ----
  TPanel* pnValores{};
  TDBEdit* DBEdit_TotalProdutos{};  // "Valor Produtos"
  TDBEdit* DBEdit_Frete{};          // "Frete" (from the items)
  TDBEdit* DBEdit_ValorIPI{};       // "IPI"
  TDBEdit* DBEdit_ValorServico{};   // "Valor Serviço"
  TDBEdit* DBEdit8{};               // "Descontos"
  TDBEdit* DBEdit_DespesasAcessorias{};
  TDBEdit* DBEdit_SubstituicaoICMS{};  // "ICMS Substituição" (from the items)
  TDBEdit* DBEdit_ValorTotal{};
  TDBEdit* DBEdit_PesoBruto{};
  TDBEdit* DBEdit_PesoLiquido{};
  TPanel* pnlPeso{};
  TPanel* pnlVolumes{};
  TDBEdit* DBEdit_QuantidadeVolumes{};
  TDBEdit* DBEdit_EspecieVolumes{};

  // ---- lower page control: transport, accounting, energy ----
  TPanel* pnlPageControl2{};
  TPageControl* PageControl2{};
  TTabSheet* tbsTransporte{};
  TPanel* PnlTransporte{};
  TPanel* pnlTransporteEsquerdo{};
  TPanel* pnlTipoFrete{};
  TLabel* lbTipoFrete{};
  TDBLookupComboBox* DBLookupTipoFrete{};  // TIPO_FRETE
  TPanel* pnlModalidade{};
  TLabel* lbModalidade{};
  TDBEdit* DBEdit17{};  // CODIGO_MODALIDADE_TRANSPORTE
  TSpeedButton* b_modalidade{};
  TDBEdit* DBText_Modalidade{};
  TLabel* lbTransportadora{};
  TDBEdit* DBEdit13{};  // SEQUENCIAL_TRANSPORTADORA
  TSpeedButton* b_transportadora{};
  TDBEdit* DBText_Transportadora{};
  TLabel* lbPlaca{};  // "Placa Veículo / UF"
  TDBEdit* DBEdit_Placa{};
  TDBEdit* DBEdit_UFPlaca{};
  TLabel* lbOrigemFrete{};  // "Município Origem"
  TDBEdit* DBEdit_OrigemFrete{};
  TSpeedButton* b_OrigemFrete{};
  TDBEdit* DBText_OrigemFrete{};
  TLabel* lbDestinoFrete{};  // "Município Destino"
  TDBEdit* DBEdit_DestinoFrete{};
  TSpeedButton* b_DestinoFrete{};
  TDBEdit* DBText_DestinoFrete{};
  TLabel* lbQuantidadeVolumes{};
  TLabel* lbEspecieVolumes{};
  TTabSheet* tbsContabil{};  // "Contábil"
  TPanel* pnlContabil{};
  TDBEdit* DBEdit23{};  // CODIGO_EMPENHO
  TSpeedButton* b_empenho{};
  TDBEdit* DBText_Empenho{};
  TDBEdit* DBEdit24{};  // CODIGO_OBJETO_CUSTO
  TSpeedButton* b_objeto_custo{};
  TDBEdit* DBText_ObjetoCusto{};
  TTabSheet* tbsEnergia{};  // "Energia"
  TPanel* pnlEnergia{};
  TDBLookupComboBox* DBLookupTipoLigacao{};
  TDBLookupComboBox* DBLookupGrupoTensao{};

  // ---- main page control ----
  TPageControl* PageControl1{};
  TTabSheet* TabSheetItens{};  // "I&tens"
  TPanel* Panel7{};
  TSpeedButton* b_add_item{};
  TSpeedButton* b_modifica_item{};
  TSpeedButton* b_exclui_item{};
  TcxButton* b_Historico_OC{};
  TSpeedButton* b_MarcarTodos{};     // "Selecionar Todos"
  TSpeedButton* b_DesmarcarTodos{};  // "Desmarcar Todos"
  TGroupBox* GroupBox2{};
  TComboBox* cbCampoPesq{};
  TEdit* edtPesq{};
  TcxGrid* grd_ItensEntrada{};
  TcxGridDBBandedTableView* view_ItensEntrada{};
  TPopupMenu* PopupItens{};  // the items grid's "Adiciona", "Modifica" and "Exclui"
  TMenuItem* AdicionaItem1{};
  TMenuItem* ModificaItem1{};
  TMenuItem* ExcluiItem1{};
  TTabSheet* TabSheetImpostos{};  // "Imp&ostos"
  TGroupBox* grpICMS{};           // "ICMS/IPI/PIS/COFINS/ISS"
  TPanel* Panel8{};
  TComboBox* Edit1{};  // the nature of operation of the tax lines
  TLabel* Label32{};
  TSpeedButton* b_gera_tributacao{};  // "Processar"
  TcxGrid* grd_Tributacao{};
  TcxGridDBTableView* view_Tributacao{};
  TPanel* Panel13{};
  TSpeedButton* b_add_tributacao{};
  TSpeedButton* b_del_tributacao{};
  TGroupBox* grpOutrosImpostos{};  // "Outros Impostos"
  TcxGrid* grd_OutrosImpostos{};
  TcxGridDBTableView* view_OutrosImpostos{};
  TPanel* Panel12{};
  TSpeedButton* b_adiciona_tributacao{};
  TSpeedButton* b_modifica_tributacao{};
  TSpeedButton* b_exclui_tributacao{};
  TTabSheet* TabSheetFrete{};  // "Rateio de Frete"
  TcxGrid* grd_FreteNota{};
  TcxGridDBTableView* view_FreteNota{};
  TPanel* panelFrete{};
  TSpeedButton* B_Adiciona_Nota{};
  TSpeedButton* B_Exclui_Nota{};
  TPopupMenu* PopupMenu6{};  // the freight links' "Adiciona" and "Exclui"
  TMenuItem* Adiciona4{};
  TMenuItem* Exclui4{};
  TTabSheet* TabSheetCusto{};  // "Fin&anceiro"
  TPanel* pnDistribuicaoFinanceiraTopo{};
  TLabel* L_Empenho{};  // "Conta Contábil" / "Empenho"
  TGroupBox* GrCusto{};
  TPanel* Panel16{};
  TSpeedButton* b_AdicionaCusto{};
  TSpeedButton* b_ModificaCusto{};
  TSpeedButton* b_ExcluiCusto{};
  // The distribution lines' "Adiciona", "Modifica" and "Exclui".
  TPopupMenu* PopupMenu8{};
  TMenuItem* MenuItem2{};  // cost popup: add
  TMenuItem* MenuItem4{};  // cost popup: modify
  TMenuItem* MenuItem5{};  // cost popup: delete
  TcxGrid* grd_DistribuicaoCusto{};
  TcxGridDBTableView* view_DistribuicaoCusto{};
  TPanel* pnlTitulos{};
  TSpeedButton* b_add_vencimento{};
  TSpeedButton* b_modifica_vencimento{};
  TSpeedButton* b_exclui_vencimento{};
  TMenuItem* AdicionaVencimento1{};
  TMenuItem* ModificaVencimento1{};
  TMenuItem* ExcluiVencimento1{};
  TcxGrid* grd_Titulo_Pagar{};
  TcxGridDBTableView* view_Titulo_Pagar{};
  TTabSheet* TabSheetConferencia{};  // "Conferência"
  TPageControl* pgcConferencia{};
  TTabSheet* tbsDivergenciaNota{};
  TTabSheet* tbsDivergenciaCompra{};  // "Divergências Compra"
  TTabSheet* tbsDivergenciaResolvida{};
  TcxGrid* grdDivergencias{};
  TcxGridDBBandedTableView* view_Conferencia{};
  TGroupBox* grpRecepcaoFisica{};  // "Detalhes da Recepção Física"
  TcxGrid* grd_RecepcaoFisica{};
  TcxGridDBBandedTableView* view_RecepcaoFisica{};
  TcxGridDBTableView* view_RecepcaoFisicaDet{};
  TPanel* pnlWorkflow{};
  // The direct write-off as the note stores it: when, by whom and why.
  TPanel* Panel36{};
  TDBEdit* txtDataBaixaDivergencia{};
  TDBEdit* txtUsuarioBaixaDivergencia{};
  TDBEdit* txtJustificativaBaixaDivergencia{};
  TTabSheet* TabSheetEquipamento{};  // "Histórico do Bem"
  TcxGrid* grd_HistoricoEquip{};
  TcxGridDBTableView* view_HistoricoEquip{};
  TSpeedButton* b_AdicionaHistorico{};
  TSpeedButton* b_ModificaHist{};
  TSpeedButton* b_ExcluiHistorico{};
  TPopupMenu* PopupMenu9{};  // the history grid's "Adiciona", "Modifica" and "Exclui"
  TMenuItem* MenuItem6{};
  TMenuItem* MenuItem7{};
  TMenuItem* MenuItem8{};
  TTabSheet* TabInvoice{};  // "Invoices"
  TcxGrid* grd_NotaEntradaInvoice{};
  TcxGridDBTableView* view_NotaEntradaInvoice{};
  TSpeedButton* SpeedButton4{};
  TSpeedButton* SpeedButton6{};
  TPopupMenu* PopupMenu11{};  // the invoice grid's "Adiciona" and "Exclui"
  TMenuItem* AdicionaInvoice1{};
  TMenuItem* ExcluiInvoice1{};
  TTabSheet* tsDocumentosRelacionados{};  // "Documentos Relacionados"
  TLabel* lbTipoDocRelacionados{};
  TDBLookupComboBox* dbcomboTipo{};  // TIPO_DOCUMENTOS_RELACIONADOS
  TDBCheckBox* checkRateioManual{};  // "Rateio Manual"
  TPanel* Panel22{};
  TSpeedButton* b_addDocumentosRelacionados{};
  TSpeedButton* B_modificaRef{};
  TSpeedButton* b_delDocumentosRelacionados{};
  TcxGrid* grd_DocRelacionados{};
  TcxGridDBTableView* view_DocRelacionados{};
  // The related documents' grid menu: its "Modifica" adds, as the plant's
  // clerks have always used it.
  TPopupMenu* PopupDocRelacionados{};
  TMenuItem* AdicionaDocRelacionado1{};
  TMenuItem* ModificaDocRelacionado1{};
  TMenuItem* ExcluiDocRelacionado1{};
  TTabSheet* tabAnexos{};  // "Anexos"
  TPanel* Panel26{};
  TSpeedButton* B_AdicionaAnexos{};
  TSpeedButton* B_ModificaAnexos{};
  TSpeedButton* B_ExcluiAnexos{};
  TPopupMenu* PopupAnexos{};
  TMenuItem* AdicionaAnexo1{};
  TMenuItem* ModificaAnexo1{};
  TMenuItem* ExcluiAnexo1{};
  TcxGrid* grd_Anexos{};
  TcxGridDBTableView* view_Anexos{};

  // ---- datasets (the note record is the list's Q_Nota_Entrada) ----
  TQuery* Q_Item_Entrada{};
  TUpdateSQL* Upd_Item_Entrada{};
  TDataSource* DS_Item_Entrada{};
  TQuery* Q_Ordem_Compra_Entregue{};
  TUpdateSQL* Upd_Ordem_Compra_Entregue{};
  TDataSource* DS_Ordem_Compra_Entregue{};
  TQuery* Q_ItensOrdemCompra{};
  TQuery* Q_Titulo_Pagar{};
  TUpdateSQL* Upd_Titulo_Pagar{};
  TDataSource* DS_Titulo_Pagar{};
  TQuery* Q_ParametrosFinanceiro{};
  TQuery* Q_GeraTituloPagar{};
  TQuery* Q_ExcluirTitulos{};
  TQuery* Q_VerificaTransportadora{};
  TQuery* Q_TaxaDescontoContratual{};
  TQuery* Q_Empenho{};
  TQuery* Q_Grid_Tributacao{};
  TUpdateSQL* Upd_Grid_Tributacao{};
  TDataSource* DS_Grid_Tributacao{};
  TQuery* Q_Outra_Tributacao{};
  TUpdateSQL* Upd_Outra_Tributacao{};
  TDataSource* DS_Outra_Tributacao{};
  TQuery* Q_Frete_Nota{};
  TUpdateSQL* Upd_Frete_Nota{};
  TDataSource* DS_Frete_Nota{};
  TQuery* Q_ModalidadeFrete{};
  TDataSource* DS_ModalidadeFrete{};
  TQuery* Q_ModalidadeTransporte{};
  TQuery* Q_CartaFrete{};
  TDataSource* DS_CartaFrete{};
  TQuery* Q_DistribuicaoCusto{};
  TUpdateSQL* Upd_DistribuicaoCusto{};
  TDataSource* DS_DistribuicaoCusto{};
  TQuery* Q_Total_Custo{};
  TQuery* Q_ContaContabil{};
  TQuery* Q_validaAlteracaoDistribuicao{};
  TQuery* Q_HistoricoEquip{};
  TUpdateSQL* Upd_HistoricoEquip{};
  TDataSource* DS_HistoricoEquip{};
  TQuery* Q_NotaEntradaInvoice{};
  TUpdateSQL* Upd_NotaEntradaInvoice{};
  TDataSource* DS_NotaEntradaInvoice{};
  TQuery* Q_Invoice{};
  TQuery* q_DocumentosRelacionados{};
  TUpdateSQL* UPD_DocumentosRelacionados{};
  TDataSource* DS_DocumentosRelacionados{};
  TQuery* Q_TipoDocRelacionados{};
  TDataSource* DS_TipoDocRelacionados{};
  TQuery* Q_InsereNotasRomaneioRef{};
  TQuery* Q_VerificaNotasReferenciadas{};
  TQuery* Q_NotaEntradaAnexos{};
  TUpdateSQL* Upd_NotaEntradaAnexos{};
  TDataSource* DS_NotaEntradaAnexos{};
  TQuery* qryOrdCompAnimais{};
  TUpdateSQL* Upd_OrdCompAnimais{};
  TDataSource* DS_OrdCompAnimais{};
  TQuery* Q_OrdemAbastecimento{};
  TDataSource* DS_OrdemAbastecimento{};
  TQuery* Q_BO{};
  TDataSource* DS_BO{};
  TQuery* Q_ItemPedidoBO{};
  TQuery* Q_Compra{};
  TQuery* Q_Divergencias{};
  TQuery* Q_DivergenciaRecepcaoFisica{};
  TQuery* Q_DivergenciaRecepcaoFisicaDet{};
  TQuery* Q_DivergenciaCompra{};
  TQuery* Q_ItensOcorencias{};
  TQuery* Q_PermissaoBaixarDivergencias{};
  TQuery* qryWorkflow{};
  TQuery* Q_Protocolo{};
  TQuery* Q_VerificaLoteValidade{};
  TQuery* Q_Atualiza_Item{};
  TQuery* Q_ItemNota{};
  TStoredProc* SP_CalculoIcms{};
  TQuery* Q_ParametrosEDoc{};
  TQuery* Q_Parametros{};
  TQuery* Q_EspecieSerie{};
  TQuery* Q_NumeroNFe{};
  TQuery* Q_UF{};
  TDataSource* DS_UF{};
  TQuery* qryTipoLigacao{};
  TDataSource* DS_TipoLigacao{};
  TQuery* qryGrupoTensao{};
  TDataSource* DS_GrupoTensao{};

  // ---- fields other Parts and screens read (see the unit's comment) ----
  bool V_Carrega_CPF_CNPJ = false;
  int auxT = 0;
  bool vSelecao = false;
  int v_larguracoluna = 193;
  int v_credito_icms_ativo_permanente = 0;
  bool nao_gravou_detalhe = false;
  int GERAR_ITEM_ENTRADA = 0;
  int quebraPeso = 0;
  int utilizaQuantidadeCaixa = 0;
  int vNFE_Produtor_Rural = 0;
  int utiliza_registroc100 = 0;
  int vObrigatorioTituloPagar = 0;
  int vRealizaApontamentoRetornoNotaRemessa = 0;
  int obriga_ordem_compra = 1;
  int contrato_despesa = 0;
  bool valida_comissao = false;
  bool valida_comissao_compra = false;
  bool valida_fechamento_frete_compra = false;
  int solicita_boletim_ocorrencia = 0;
  int exige_ordem_abastecimento = 0;
  bool valida_ordem_compra_animais = false;
  int utiliza_workflow = 0;
  int plano_contas_unificado = 0;
  std::string vCGCFornecedorold;
  double v_codigo_cliente_old = 0;
  double v_codigo_fornecedor_old = 0;
  double codigo_fornecedor_pesquisa_lupa = 0;
  // The control whose exit identified the issuer last: code or CNPJ.
  TWinControl* ctrl = nullptr;
  Variant numero_antigo;
  double new_despesas_acessorias = 0, old_despesas_acessorias = 0;
  double new_total_produtos = 0, old_total_produtos = 0;
  double new_descontos = 0, old_descontos = 0;
  // The note whose items this edit apportioned on totals not yet saved.
  Variant rateioNaoGravado_;
  std::string v_codigo_modelo_documento_old;
  double v_sequencial_categoria_entrada_old = 0;
  std::string ErroChaveAcessoSefaz = "N";
  std::string v_ChaveAcessoNfe;
  int sincronizouSefaz = 0;  // 1 after a synchronisation request was sent
  std::string ServerURL;
  std::string Usuario;
  std::string Log_Vorta;
  Variant valor_total_invoice;
  bool encontrouDivergencia = false;
  // Set by the category rules.
  bool v_atualiza_boletim = false;
  Variant NFE_transferenciaICMS;
  Variant NFeEstorno;
  double FsolicitarBoletimOcorrencia = 0;
  Variant vInformarQtdeAuxMovEstoque;
  Variant Estoque;
  bool v_nf_importacao_cat108 = false;
  // The webhook request of the save's hook: "I" close, "D" reopen, "N" none.
  std::string Tipo_Operacao = "N";
  std::string EnviaWebHooks = "N";
  // The note the XML import generated, set by the mapping screens.
  double SequenceNotaEntradaImportacao = 0;
  std::string flag;  // "Adiciona" while an instalment is being added
  std::string InsereDataVencimentoTitulo;

  // ---- frame: creation, show, save, new, close ----
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void FormDestroy(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  // Inside a save's transaction (OnCommit): a changed number of a note shown
  // as stored is told in the audit, with the number it replaces.
  void GravaLogNumero();
  void B_NovoClick(TObject* Sender) override;
  // The save as the frame makes it, its on-commit hook posting the
  // reclassification webhook a closing or a reopening asks for; the
  // exchange's log row outlives a save the service's refusal rolls back.
  void Grava() override;

  // ---- screen states and tabs ----
  void ativaDesativaTela(bool status);
  void habilitaTela(bool habilita);
  void habilitaDesabilitaCampos();
  void exibePlaca(bool exibe);
  void exibePageControlInferior();
  bool boletimPagoCartao(const Variant& sequencial_nota_entrada);
  virtual void PageControl1Change(TObject* Sender);
  virtual void dbcomboTipoCloseUp(TObject* Sender);
  virtual void checkRateioManualClick(TObject* Sender);

  // ---- category and document-model rules ----
  virtual void DBEdit28Exit(TObject* Sender);
  virtual void b_categoriaClick(TObject* Sender);
  virtual void DBEdtModeloDocumentoExit(TObject* Sender);
  virtual void DBEdit3Exit(TObject* Sender);
  virtual void DBDateEdit1Exit(TObject* Sender);
  void configuraTransporte();
  void configuraNotaEnergia();
  bool aplicaRegraFinanceira();

  // ---- header values and other header fields ----
  void Valor_Total(TObject* Sender);
  void AtualizaValorNota();
  void PesoNota();
  virtual void DBEdit5Exit(TObject* Sender);
  virtual void b_empresaClick(TObject* Sender);
  virtual void DBEdit31Exit(TObject* Sender);
  virtual void b_indiceClick(TObject* Sender);
  virtual void DBEdit11Exit(TObject* Sender);
  virtual void b_solicitanteClick(TObject* Sender);
  virtual void b_NFOrigemClick(TObject* Sender);
  virtual void DBEdit_ContaCorrenteAgenteExit(TObject* Sender);
  virtual void b_contacorrenteClick(TObject* Sender);
  virtual void DBEdit_OrigemFreteExit(TObject* Sender);
  virtual void b_OrigemFreteClick(TObject* Sender);
  virtual void DBEdit_DestinoFreteExit(TObject* Sender);
  virtual void b_DestinoFreteClick(TObject* Sender);
  virtual void DBEdit_TotalProdutosEnter(TObject* Sender);
  virtual void DBEdit_TotalProdutosExit(TObject* Sender);
  virtual void DBEdit_DespesasAcessoriasEnter(TObject* Sender);
  virtual void DBEdit_DespesasAcessoriasExit(TObject* Sender);
  virtual void DBEdit8Exit(TObject* Sender);
  virtual void DBEdit_ValorTotalEnter(TObject* Sender);
  virtual void DBDateEdit1Enter(TObject* Sender);
  virtual void dbDataEmissaoEnter(TObject* Sender);

  // ---- issuer and recipient ----
  void HabilitaFornecedorOuCliente(int Devolucao);
  virtual void DBEdit1Enter(TObject* Sender);
  virtual void DBEdit1Change(TObject* Sender);
  virtual void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void DBEdit1Exit(TObject* Sender);
  virtual void DBEdtCNPJPessoaExit(TObject* Sender);
  virtual void b_fornecedorClick(TObject* Sender);
  virtual void edtCodTransparenteEnter(TObject* Sender);
  virtual void edtCNPJTransparenteEnter(TObject* Sender);
  virtual void edtCodTransparenteExit(TObject* Sender);
  virtual void b_propriedadeClick(TObject* Sender);
  virtual void DBEdit32Exit(TObject* Sender);
  virtual void DBEdit32KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void DBE_ComissaoEntidadeExit(TObject* Sender);
  virtual void DBE_ComissaoEntidadeKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void b_comissaoentidadeClick(TObject* Sender);
  void SugereTransportadoraEmitente();
  void AjustaCamposTransparentes();
  void VerificaPropriedadeRural();
  void HabilitaPropriedadeRural(bool Value);

  // ---- access-key consultation ----
  virtual void DBEdit_ChaveAcessoNFeExit(TObject* Sender);
  virtual void SBConsultaSEFAZClick(TObject* Sender);
  virtual void SBSinconizaSEFAZClick(TObject* Sender);
  virtual void TimerSefazTimer(TObject* Sender);
  bool ConsultaChaveAcessoAtiva();
  void ExibePainelConsultaChave();
  // The XML server's check; answers the company's settings as read.
  TPainelChaveSefaz PainelChaveSefaz();
  void ConfiguraConexaoXML();
  void SincronizaSefaz();
  void ConsultaSituacaoSefaz();
  void ExibeChaveAcesso();
  std::string retornaSituacaoNfe(double sequencial_nota_entrada);

  // ---- attachments ----
  virtual void B_AdicionaAnexosClick(TObject* Sender);
  virtual void B_ModificaAnexosClick(TObject* Sender);
  virtual void B_ExcluiAnexosClick(TObject* Sender);
  virtual void view_AnexosDblClick(TObject* Sender);
  virtual void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TObject* Sender);
  virtual void Q_NotaEntradaAnexosAfterInsert(TDataSet& DataSet);
  virtual void Q_NotaEntradaAnexosBeforePost(TDataSet& DataSet);
  virtual void Q_NotaEntradaAnexosAfterPost(TDataSet& DataSet);
  virtual void Q_NotaEntradaAnexosAfterScroll(TDataSet& DataSet);

  // ---- the tabs' routines the frame and the header rules call ----
  // Items and their checks.
  void ExibeHistoricoOC();
  // The grid rows whose selection mark is set.
  int ContaItensSelecionados();
  // Removes the payables made of the note's DIFAL tax lines when the
  // company makes such payables.
  void ExcluiTitulosDifal(double SequencialNotaEntrada, double CodigoEmpresa);
  virtual void Q_Item_EntradaAfterInsert(TDataSet& DataSet);
  virtual void Q_Item_EntradaAfterEdit(TDataSet& DataSet);
  virtual void Q_Item_EntradaAfterPost(TDataSet& DataSet);
  virtual void Q_Item_EntradaBeforeDelete(TDataSet& DataSet);
  virtual void Q_Item_EntradaAfterDelete(TDataSet& DataSet);
  virtual void b_MarcarTodosClick(TObject* Sender);
  virtual void b_DesmarcarTodosClick(TObject* Sender);
  virtual void edtPesqChange(TObject* Sender);
  bool validar_emissao_compra();
  // The items' taxes recomputed after the note's discount or expenses
  // changed, and their apportionment over the items.
  void RecalculaImpostoItens();
  void RateiaDescontosDespesasItens();
  // Giving the note's change up gives the items back the shares of the
  // note's stored totals, and the tax lines with them.
  void Cancela() override;
  // Tax lines: the nature-of-operation combo's exit refreshes them.
  virtual void Edit1Exit(TObject* Sender);
  void AtualizaGridTributacao();
  // Closing, divergences and the workflow.
  virtual void b_conferir_notaClick(TObject* Sender);
  void Verifica_Divergencia();
  void verificaWorkflow();
  virtual void b_baixarClick(TObject* Sender);
  virtual void b_reabrirClick(TObject* Sender);
  virtual void b_EnviarAnaliseClick(TObject* Sender);
  virtual void btnProtocoloClick(TObject* Sender);
  // Cost distribution and its account check.
  void verifica_conta_contabil(const Variant& codigo_empenho);
  bool Verifica_RateioItem();
  // Payable instalments.
  void controlaBotoesTitulosPagar();
  // Every rule of the screen that enables or disables an instalment button
  // (and its menu entry) goes through here: the rule asks, the note
  // decides what it may have. A note the reception made has no instalment
  // button at all; a booked situation lets a title be opened, never one
  // added or taken away (Titulos.cpp).
  void AtivaVencimento(TSpeedButton* Botao, TMenuItem* Item, bool Ativo);
  bool VencimentoPermitido(const TSpeedButton* Botao);
  // The reclassification webhook of a closing or a reopening: the on-commit
  // hook of every header save, posting when asked (EnviaWebHooks "S", reset
  // after the post) inside the save's transaction, after its writes; its
  // refusal or failure takes the save back.
  void WebhookReclassificacaoNotaEntrada(bool Excluindo);
  // The item screen's routine that enables the note's discount edit.
  void configurarCampoDesconto(const std::string& gravar_valor, double desconto_item,
                               double sequencial_item_entrada);
  // Freight and transport.
  virtual void DBEdit13Exit(TObject* Sender);
  virtual void DBEdit17Exit(TObject* Sender);
  // The instalment-number exit of the expense contract.
  virtual void edtParcelaExit(TObject* Sender);
  // The tabs' buttons.
  virtual void b_add_itemClick(TObject* Sender);
  virtual void b_modifica_itemClick(TObject* Sender);
  virtual void b_exclui_itemClick(TObject* Sender);
  virtual void b_Historico_OCClick(TObject* Sender);
  virtual void b_add_vencimentoClick(TObject* Sender);
  virtual void b_modifica_vencimentoClick(TObject* Sender);
  virtual void b_exclui_vencimentoClick(TObject* Sender);
  virtual void b_add_ordemClick(TObject* Sender);
  virtual void b_exclui_ordemClick(TObject* Sender);
  virtual void btnAdicionaOcClick(TObject* Sender);
  virtual void btnExcluiOcClick(TObject* Sender);
  virtual void btnAdicionaOrdemAbastecimentoClick(TObject* Sender);
  virtual void btnExcluiOrdemAbastecimentoClick(TObject* Sender);
  virtual void SpeedButton8Click(TObject* Sender);
  virtual void SpeedButton9Click(TObject* Sender);
  virtual void b_gera_tributacaoClick(TObject* Sender);
  virtual void b_add_tributacaoClick(TObject* Sender);
  virtual void b_del_tributacaoClick(TObject* Sender);
  virtual void b_adiciona_tributacaoClick(TObject* Sender);
  virtual void b_modifica_tributacaoClick(TObject* Sender);
  virtual void b_exclui_tributacaoClick(TObject* Sender);
  virtual void B_Adiciona_NotaClick(TObject* Sender);
  virtual void B_Exclui_NotaClick(TObject* Sender);
  virtual void b_AdicionaCustoClick(TObject* Sender);
  virtual void b_ModificaCustoClick(TObject* Sender);
  virtual void b_ExcluiCustoClick(TObject* Sender);
  virtual void b_AdicionaHistoricoClick(TObject* Sender);
  virtual void b_ModificaHistClick(TObject* Sender);
  virtual void b_ExcluiHistoricoClick(TObject* Sender);
  virtual void SpeedButton4Click(TObject* Sender);
  virtual void SpeedButton6Click(TObject* Sender);
  virtual void b_addDocumentosRelacionadosClick(TObject* Sender);
  virtual void B_modificaRefClick(TObject* Sender);
  virtual void b_delDocumentosRelacionadosClick(TObject* Sender);
  virtual void btnContratoClick(TObject* Sender);
  virtual void btnParcelaClick(TObject* Sender);
  virtual void b_modalidadeClick(TObject* Sender);
  virtual void b_transportadoraClick(TObject* Sender);
  virtual void SpeedButton7Click(TObject* Sender);
  virtual void DBEdit16Exit(TObject* Sender);
  virtual void b_empenhoClick(TObject* Sender);
  virtual void b_objeto_custoClick(TObject* Sender);

  // ---- payables, closing, divergences and the workflow ----
  // The retained taxes whose payable the company has configured; false
  // after the warning that lists the others.
  bool Valida_GeracaoTitPagar_ImpostosRetidos(const Variant& Sequencial_Nota_Entrada);
  // Refuses closing a return note whose financial rule is not chosen.
  void VerificaRegraFinanceira();
  // Refuses adding titles while an item's cost is not fully apportioned.
  void verificaDivergenciaRateioItem();
  bool ItemComDivergenciaRateio();
  virtual void Q_Titulo_PagarAfterScroll(TDataSet& DataSet);
  // True, after the message, when a finished inventory (or a closed tax
  // period) forbids the action on the note.
  bool VerificaInventarioFinalizado(const std::string& acao);
  bool VerificaApuracaoFechada(const Variant& sequencial_nota_entrada);
  // What follows the last "|" of the tax authority's answer.
  static std::string ExtraiSituacaoSefaz(const std::string& texto);
  void verificaAdvertencia();
  void verificaAdvertenciaObrigatoria();
  // Reopens the title list and gives its buttons the current row's state.
  void ReabreTitulos();
  // The conference tab's pages (the purchase-divergence console's two only
  // when the company uses it) and the reload of the note after statements
  // that change it outside the record.
  TDataSource* DS_Compra{};
  TDataSource* DS_DivergenciaCompra{};
  TDataSource* DS_ItensOcorencias{};
  TcxGridDBTableView* cxGridDBTableView1{};
  // The occurrence the purchase divergences stand in, and how far it went.
  TPanel* pnlOcorrencia{};
  TDBEdit* txtIdOcorrencia{};
  TDBEdit* txtSituacaoOcorrencia{};
  TcxGridDBTableView* view_ItensOcorencias{};
  bool UtilizaConsoleDivergencia();
  virtual void TabSheetConferenciaShow(TObject* Sender);
  virtual void pgcConferenciaChange(TObject* Sender);
  void AtualizaNotaAtual();
  // Applies an occurrence report's value to the note: linking (Adiciona)
  // or unlinking the report BO.
  void PreencherDados(bool Adiciona, const Variant& BO);
  // The purchase orders: the supplier family's reference CNPJ (the note's
  // head office, else its supplier) and the checks before a link is stored.
  std::string CnpjReferencia();
  bool PermiteVariasOrdens();
  virtual void Q_Ordem_Compra_EntregueBeforePost(TDataSet& DataSet);
  // The expense contract's and its instalment due date's exit checks.
  virtual void edtContratoExit(TObject* Sender);
  virtual void edtDataVencimentoExit(TObject* Sender);

  // ---- item checks, costs, freight, invoices, related documents ----
  virtual void Q_Item_EntradaBeforePost(TDataSet& DataSet);
  // Completes and checks the current item row; aborts on the first gap.
  void BeforePostItemEntrada();
  // The warehouse's name when it can receive the material for the company;
  // empty after a message otherwise.
  std::string ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa,
                                 double codigo_material);
  // The current item's import-declaration data; aborts on the first gap.
  void validaDadosImportacao();
  // The tax lines generated again from the items (the hand-made ones stay).
  void GeraTributacaoItens();
  // Closing an imported note: the items' unit costs again when the first
  // item's taxes enter its cost.
  void atualizaDadosCustoMedioUnitario();
  // Whether the note holds items sold as compositions.
  bool existemItensCompostos();
  // Whether the note's composite items produced component entries.
  bool ExisteItemEntradaComposto(double SequencialNotaEntrada);
  // Financial distribution: its rows' events, and the account data of the
  // last unified-chart lookup (how many cost objects the account permits).
  virtual void Q_DistribuicaoCustoAfterInsert(TDataSet& DataSet);
  virtual void Q_DistribuicaoCustoBeforePost(TDataSet& DataSet);
  virtual void Q_DistribuicaoCustoAfterScroll(TDataSet& DataSet);
  virtual void Q_Total_CustoAfterOpen(TDataSet& DataSet);
  virtual void Q_DistribuicaoCustoAfterOpen(TDataSet& DataSet);
  virtual void view_DistribuicaoCustoDblClick(TObject* Sender);
  // Freight links of a freight note.
  virtual void Q_Frete_NotaAfterInsert(TDataSet& DataSet);
  virtual void Q_Frete_NotaBeforePost(TDataSet& DataSet);
  virtual void Q_Frete_NotaAfterOpen(TDataSet& DataSet);
  // Invoices: the grid button's search, the duplicate check and the total.
  void EscolheInvoice();
  virtual void Q_NotaEntradaInvoiceBeforePost(TDataSet& DataSet);
  // Refreshes valor_total_invoice; an error when it exceeds the note's total.
  void ConfereTotalInvoices();
  // Related documents: the tab's refresh, the defaults and checks of a row,
  // the manual apportionment over the related notes.
  enum class TTipo_Nota { tn_Entrada, tn_Saida };
  void AtualizaDocumentosRelacionados();
  virtual void q_DocumentosRelacionadosAfterInsert(TDataSet& DataSet);
  virtual void q_DocumentosRelacionadosBeforePost(TDataSet& DataSet);
  // The note's stored value not yet apportioned (0 when none).
  double retornaValorPendenteRel();
  // Refuses apportioned values beyond the note's value.
  void validaValorRateioDocRel();
  // The key of the one note the row's fields name, or -1 after saying why.
  double sequencial_nota(TTipo_Nota tipo_nota);
  bool verificaNotaRelacionada(const Variant& nota_relacionada, bool entrada);
  bool verificaRomaneioRelacionado(const Variant& nota_relacionada, const Variant& romaneio);
  // Relates every available outgoing note of the romaneio.
  void RelacionaRomaneio(const Variant& romaneio, const Variant& nota_saida);
  // Equipment history: an entry's asset must be one the items charge.
  virtual void Q_HistoricoEquipBeforePost(TDataSet& DataSet);
  // The note's own empenho and cost object (tab "Contábil").
  virtual void DBEdit23Exit(TObject* Sender);
  virtual void DBEdit24Exit(TObject* Sender);
  // The apportionment table row above the distribution grid.
  TLabel* lbTabelaRateio{};
  TEdit* Edit2{};  // the table's id
  TSpeedButton* SpeedButton2{};
  TSpeedButton* SpeedButton3{};
  TLabel* Label39{};
  virtual void SpeedButton2Click(TObject* Sender);
  virtual void SpeedButton3Click(TObject* Sender);
  virtual void Edit2Exit(TObject* Sender);
  int possui_objeto_custo = 0;
  Variant codigo_conta_contabil_empenho;
  TDataSource* DS_Total_Custo{};
  TLabel* lbValorNota{};
  TDBEdit* DBText_ValorNota{};
  TDBEdit* DBText_Distribuido{};
  TDBEdit* DBText_ADistribuir{};
  // Freight letter (Frete.cpp): the read-only group of the CT-e the note came from.
  void CriaCartaFrete();
  virtual void Q_CartaFreteAfterOpen(TDataSet& DataSet);
  // Reception conference and payment protocol (RecepcaoFisica, Protocolo).
  TDataSource* DS_DivergenciaRecepcaoFisica{};
  TDataSource* DS_DivergenciaRecepcaoFisicaDet{};
  bool itemRecepcaoSelect = false;
  virtual void Q_DivergenciaRecepcaoFisicaAfterOpen(TDataSet& DataSet);
  virtual void Q_DivergenciaRecepcaoFisicaDetAfterOpen(TDataSet& DataSet);
  void RecepcaoFisicaDBDifPesoCustomDrawCell(int linha, TcxGridDBColumn* coluna,
                                             TcxCellStyle& estilo, bool& feito);
  // The occurrence-report layout shows the outgoing notes instead of the
  // complement and return notes, and no tolerance.
  void ConfiguraBandasRecepcao(bool boletim);
  // Financial distribution: the value that restricts which accounts the
  // note may charge (Q_VerificaNotasReferenciadas, refreshed on every tab
  // change; 0 while it is closed).
  int NotaReferenciada();
  // Invoices: the button (and F3) of the grid's invoice cell searches the
  // company's invoices.
  virtual void cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(TObject* Sender,
                                                                      int AButtonIndex);

  // ---- tax lines of the note (Tributacao.cpp) ----
  TSpeedButton* SpeedButton1{};   // the nature search beside Edit1
  TPopupMenu* PopupTributacao{};  // the fiscal book's lines
  TMenuItem* AdicionaTributacao1{};
  TMenuItem* ExcluiTributacao1{};
  TPopupMenu* PopupOutrosImpostos{};
  TMenuItem* AdicionaOutroImposto1{};
  TMenuItem* ModificaOutroImposto1{};
  TMenuItem* ExcluiOutroImposto1{};
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void view_TributacaoCellClick(TObject* Sender);
  virtual void Q_Grid_TributacaoBeforePost(TDataSet& DataSet);
  virtual void Q_Outra_TributacaoBeforePost(TDataSet& DataSet);
  virtual void Q_Outra_TributacaoAfterPost(TDataSet& DataSet);
  virtual void Q_Outra_TributacaoAfterScroll(TDataSet& DataSet);
  // The registered text of a tax line of the company, tributação, tax type
  // and nature; empty when there is none.
  Variant Observacao_Imposto(const Variant& codigo_empresa, const Variant& tributacao,
                             const Variant& tipo_imposto, const Variant& natureza) override;
  // The nature typed in the combo; Null when it is empty or not a number.
  Variant NaturezaDoCombo() override;
  TQuery* NotaDosTributos() const override { return Nota(); }
  TDataSource* FonteTributacao() const override { return DS_Grid_Tributacao; }
  TDataSource* FonteOutraTributacao() const override { return DS_Outra_Tributacao; }
  // Whether the withholding code is allowed for the tax type; its key and
  // description when it is.
  bool RetencaoPermitida(const Variant& codigo_retencao, const Variant& tipo_imposto,
                         Variant& id_tipo_retencao_irrf, Variant& descricao);
  // The note's automatic tax lines made again from its items (typed lines
  // stay): inside the caller's transaction when one is open, otherwise
  // committed at once.
  void RegeraTributacao(const Variant& sequencial_nota);
  // "Adiciona"/"Exclui" of the first group by the current line and the
  // items tab.
  void AtualizaBotoesTributacao();
  void CriaAbaTributacao();

  // ---- closing (Fechamento.cpp) ----
  // Set while closing works out an imported note's unit costs: the item
  // posts then leave the note record to the closing's own save, which
  // writes it with everything else or not at all.
  bool recalculandoCustoNoFechamento = false;

 private:
  TF_Nota_Entrada_Novo* lista_ = nullptr;

  // Item checks (ChecagensItens.cpp): the row's rates and values as the tax
  // routines read and lock them.
  void CriaChecagensItens();
  // Financial distribution (Custos.cpp).
  void CriaAbaCustos();
  void CriaAbaContabil();
  // Transport and freight links (Frete.cpp).
  void CriaAbaFrete();
  void CriaAbaInvoices();
  void CriaAbaRelacionados();
  void CriaAbaHistorico();
  // Reception conference (RecepcaoFisica.cpp).
  void CriaRecepcaoFisica();
  TDBEdit* edtChecaAliquotaICMS{};
  TDBEdit* edtChecaValorICMS{};
  TDBEdit* edtChecaAliquotaIPI{};
  TDBEdit* edtChecaValorIPI{};
  TDBEdit* edtChecaAliquotaPIS{};
  TDBEdit* edtChecaValorPIS{};
  TDBEdit* edtChecaAliquotaCOFINS{};
  TDBEdit* edtChecaValorCOFINS{};

  // Construction, one part of the screen each (Construcao.cpp); the tabs'
  // contents are built by their own files.
  void CriaBarraFerramentas();
  void CriaCabecalho();
  void CriaGruposCabecalho();
  void CriaValores();
  void CriaPaginasInferiores();
  void CriaPaginas();
  void CriaDatasets();
  // The statements of the header's own datasets (Categoria.cpp), the
  // attachments tab (Anexos.cpp) and the access-key panel (ChaveAcesso.cpp).
  void CriaDatasetsCabecalho();
  void CriaAbaAnexos();
  void CriaConsultaChave();
  // The satellite dialogs, created with the screen and released with it.
  void CriaSatelites();
  void LiberaSatelites();
  // The tabs' contents and datasets not built by the frame (their files).
  void CriaAbasDetalhe();
  // The items tab (Itens.cpp) and its selection walk.
  void CriaAbaItens();
  void MarcaTodosItens(int marca);

  // The show sequence's steps (Exibicao.cpp).
  void ReabreDatasetsDaNota();
  void ConfiguraPaineisComissao();
  void ConfiguraSolicitante();
  void LeFlagsCategoria();
  // The system's configuration row, read once while the screen is shown:
  // the show's steps ask it for several settings that cannot change
  // meanwhile. Elsewhere each setting is read when it is asked for.
  TConfiguracaoLida configuracao_;
  // Look-ups that several of the show's steps make with the same inputs
  // (named in Chave), read once while the screen is shown; elsewhere Le
  // runs each time.
  std::map<std::string, Variant> lidoNaExibicao_;
  Variant LidoNaExibicao(const std::string& Chave, const std::function<Variant()>& Le);

  // Set while a booked note's lock holds the instalments' add and delete
  // (Estados.cpp): the unlock that follows a reopening gives them back by
  // the rules that own them, which the lock had overruled.
  bool vencimentosTravados_ = false;
  void LiberaVencimentos();

  // The issuer row's look-ups (Emitente.cpp).
  void BuscaFornecedor();
  void BuscaCliente();
  void EscolheFornecedorCNPJ(const std::string& CNPJ, Variant& codigo, Variant& razao_social,
                             Variant& uf);
  // Whether the issuer's entity has rural properties.
  bool TemPropriedadeFornecedor();
  bool TemPropriedadeCliente();
  void SaiDoEmitente(TWinControl* editDeixado);
  bool modoCliente_ = false;

  // The category rule's steps (Categoria.cpp).
  void ConfiguraGruposAnexos(TDataSet& categoria);
  void ConfiguraAbaTransporte(TDataSet& categoria);
  void ConfiguraEmitentePorCategoria(TDataSet& categoria);
  void NumeracaoPropria(TDataSet& categoria);
  void TravaPainelTransporte(bool trava);
  void AplicaSerieDoModelo(bool comEspecie);
  bool saindoDaCategoria_ = false;
  // The next own number of the note's species and series in its company
  // (a proposal the save replaces).
  Variant ProximoNumeroNota(const Variant& empresa, const Variant& especie, const Variant& serie);

  // Payables, closing and divergences (Titulos, Fechamento, Divergencias).
  void CriaAbaTitulos();
  void CriaAbaConferencia();
  void CriaContratoDespesas();
  contrato_despesa_nota::TControlesContrato ControlesContrato();
  void CriaOrdensCompra();
  void CriaOrdensGadoAbastecimento();
  void CriaBoletins();
  void AtualizaAposBoletins();
  void GeraTitulosFrete(double restante, double retido, const Variant& empresaLocal,
                        const Variant& favorecido);
  // Steps 9 to 11 of adding: the title prepared on the payables and shown
  // on their detail.
  void PropoeTitulo(double restante, double retido, const Variant& empresaLocal,
                    const Variant& favorecido);
  void VerificaAprovacaoFinanceira(const Variant& sequencial_nota_entrada);
  // The validation's writes and the note's closing situation; true when
  // divergences or warnings were found.
  bool ApuraSituacaoDeFechamento();
  void AplicaSituacaoDeFechamento();
  double obrigatorias_ = 0, advertencias_ = 0;
  void MostraDivergencias(bool encontrou);
  // One press of the clerk's that closes the note (the close button, the
  // save, "Novo"), however many closings it runs: an imported note's unit
  // costs the items refused to work out are not asked for again in it.
  class TPressaoFechamento {
   public:
    explicit TPressaoFechamento(TF_Nota_Entrada_Detalhe_Novo& Tela);
    ~TPressaoFechamento();
    TPressaoFechamento(const TPressaoFechamento&) = delete;
    TPressaoFechamento& operator=(const TPressaoFechamento&) = delete;

   private:
    TF_Nota_Entrada_Detalhe_Novo& tela_;
  };
  int pressoesFechamento_ = 0;
  bool custoMedioRecusado_ = false;
  void TravaParaWorkflow(bool trava);
};

extern TF_Nota_Entrada_Detalhe_Novo* F_Nota_Entrada_Detalhe_Novo;

}  // namespace vorta
