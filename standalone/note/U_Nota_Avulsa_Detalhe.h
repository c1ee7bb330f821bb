#pragma once
// "Detalhes da Nota Fiscal de Saída Manual": the form in which a clerk types
// one stand-alone note. It has no record of its own: its main table is the
// list's Q_Nota_Saida (F_Nota_Avulsa), its data controls are bound to the
// list's DS_Nota_Saida, and the list's rules run when the note is posted.
//
// It owns the note's detail sets - items (Q_Item_Servico, edited on the item
// form), receivable titles, tax rows, containers, referenced documents and
// divergences - and the dialogs that edit them. Before a detail dialog
// writes rows the note is saved and put back in edit, so that the row
// exists; each dialog then saves its rows in its own transaction.
//
// Two modes (AtivaDesativaTela): open, where the clerk edits and closes the
// note for emission ("Fec&har"), and closed (statuses G, I, C, R), where the
// top panel and the pages are read-only and the same button reopens it.
//
// The source lives in U_Nota_Avulsa_Detalhe/, one file per concern.
#include <string>

#include "frame/C_DetailGrid2.h"
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "standalone/note/CalculoNotaAvulsa.h"

namespace vorta {

class TF_Nota_Avulsa;
class TF_Nota_Avulsa_Detalhe_Item;
class TF_Nota_Avulsa_Detalhe_Tributacao;
class TF_Nota_Avulsa_Detalhe_Container;
class TColumn;

class TF_Nota_Avulsa_Detalhe : public TF_DetailGrid2 {
 public:
  explicit TF_Nota_Avulsa_Detalhe(TComponent* owner);
  ~TF_Nota_Avulsa_Detalhe() override;

  // ---- tool bar ----
  TSpeedButton* b_conferir_nota{};  // "Fec&har" / "&Reabrir"
  TSpeedButton* B_Cancela{};        // "Cance&la"
  TMenuItem* Fechar1{};

  // ---- top panel ----
  TPanel* Panel1{};
  TDBEdit* DBEdit1{};  // client
  TSpeedButton* b_cliente{};
  TDBEdit* DBText1{};
  TDBEdit* DBEdit2{};   // number
  TLabel* Label_a{};    // "a"
  TDBEdit* DBEdit3{};   // NUMERO_COMPLEMENTO
  TDBEdit* DBEdit4{};   // species
  TDBEdit* DBEdit5{};   // series
  TDBEdit* DBEdit17{};  // category
  TSpeedButton* b_categoria{};
  TDBEdit* DBText17{};
  TLabel* lbPropriedade{};
  TDBEdit* DBEdit13{};  // rural property
  TSpeedButton* SpeedButton1{};
  TDBEdit* DBText13{};
  TLabel* lbPedido{};
  TDBEdit* DBEditPedido{};
  TSpeedButton* b_pedido{};
  TDBEdit* DBTextEmissaoPedido{};
  TDBCheckBox* DBCheckBox1{};  // "Nota Impressa Manualmente"
  TDBEdit* DBEditChaveAcesso{};
  TPanel* pnlAtividade{};
  TDBEdit* DBCodigoAtividade{};
  TSpeedButton* B_pesqCodigoAtividade{};
  TDBEdit* DBTextAtividade{};

  TPageControl* PageControl1{};
  TTabSheet* tsCorpo{};
  TTabSheet* tsTransportador{};
  TTabSheet* tsItens{};
  TTabSheet* tsTitulos{};
  TTabSheet* tsTributacao{};
  TTabSheet* tsDivergencias{};
  TTabSheet* tsDocumentos{};
  TTabSheet* tsContainer{};

  // ---- "Corpo da Nota" ----
  TDBEdit* DBEdit22{};  // currency
  TSpeedButton* b_moeda{};
  TDBEdit* DBText22{};
  TcxDBDateEdit* DBDateSaida{};
  TcxDBDateEdit* DBDateEmissao{};
  TDBEdit* DBEdit6{};   // TOTAL_PRODUTOS
  TDBEdit* DBEdit7{};   // VALOR_TOTAL
  TDBEdit* DBEdit8{};   // FRETE
  TDBEdit* DBEdit9{};   // VALOR_IPI
  TDBEdit* DBEdit10{};  // ALIQUOTA_FRETE
  TDBEdit* DBEdit24{};  // DESPESAS_ACESSORIAS
  TDBEdit* DBEdit12{};  // VALOR_ICMS_ST
  TDBEdit* DBEdit14{};  // DESCONTO_VALOR
  TLabel* lbDesconto{};
  TDBEdit* DBEdit16{};  // payment condition
  TSpeedButton* b_condicao{};
  TDBEdit* DBText16{};
  TDBEdit* DBEdit20{};  // collection species
  TSpeedButton* b_especie{};
  TDBEdit* DBText20{};
  TDBMemo* DBMemo1{};  // OBSERVACOES_CORPO
  TDBMemo* DBMemo2{};  // OBSERVACOES_ADICIONAIS
  TLabel* lbSelo{};
  TDBEdit* DBEditSelo{};
  // the fiscal coupon
  TPanel* pnlCupomFiscal{};
  TDBEdit* DBEdit26{};  // point of sale
  TSpeedButton* b_ecf{};
  TDBEdit* DBText26{};
  TDBEdit* DBEdit25{};  // coupon number
  TSpeedButton* btnPesquisaCupom{};
  TcxDBDateEdit* DBDateCupom{};
  // the referenced note
  TPanel* pnlNotaReferencia{};
  TDBEdit* DBEdtEspecieRef{};
  TDBEdit* DBEdtSerieRef{};
  TDBEdit* DBEdtNotaRef{};
  TSpeedButton* B_Nota_Referencia{};
  TDBEdit* DBTextDataRef{};
  TDBRadioGroup* RadioFinalidade{};  // "Finalidade Emissão"

  // ---- "Transportador/Volumes" ----
  TDBEdit* DBEdit11{};  // carrier
  TSpeedButton* b_transportadora{};
  TDBEdit* DBText11{};
  TDBEdit* DBEdit18{};  // ESPECIE_VOLUMES
  TDBEdit* edtPesagem{};
  TSpeedButton* btnPesagem{};
  TDBEdit* DBEdit19{};  // PLACA_VEICULO
  TDBEdit* DBEdit21{};  // UF_PLACA
  TDBEdit* DBEdit23{};  // QUANTIDADE_VOLUMES
  TDBEdit* DBEdit27{};  // PESO_LIQUIDO
  TDBEdit* DBEdit28{};  // PESO_BRUTO
  TDBLookupComboBox* DBLookupModalidadeFrete{};
  TPanel* pnlEmbarque{};
  TDBEdit* DBEditporto{};
  TSpeedButton* btnportoEmbarque{};
  TDBEdit* DBTextPorto{};

  // ---- detail pages ----
  TDBGrid* DBGrid1{};  // items
  TSpeedButton* b_add_item{};
  TSpeedButton* b_modifica_item{};
  TSpeedButton* b_exclui_item{};
  TDBGrid* DBGrid2{};  // titles
  TSpeedButton* b_add_titulo{};
  TSpeedButton* b_modifica_titulo{};
  TSpeedButton* b_exclui_titulo{};
  TPopupMenu* PopupMenu3{};
  TMenuItem* Adiciona2{};
  TMenuItem* Modifica2{};
  TMenuItem* Exclui2{};
  TDBGrid* DBGrid3{};  // tax rows
  TSpeedButton* B_Adiciona_Trib{};
  TSpeedButton* B_Modifica_Trib{};
  TSpeedButton* B_Exclui_Trib{};
  TSpeedButton* b_ReprocessaTributacao{};
  TPopupMenu* PopupMenu4{};
  TMenuItem* Adiciona3{};
  TMenuItem* Modifica3{};
  TMenuItem* Exclui3{};
  TMenuItem* Reprocessar1{};
  TDBGrid* DBGrid4{};  // divergences
  TDBGrid* DBGridDocumentos{};
  TSpeedButton* bAdicionaDocumentosReferenciados{};
  TSpeedButton* bExcluiDocumentosReferenciados{};
  TDBGrid* DBGridContainer{};
  TSpeedButton* b_AddContainer{};
  TSpeedButton* b_ModificaContainer{};
  TSpeedButton* b_ExcluiContainer{};

  // ---- datasets ----
  TQuery* Q_Item_Servico{};
  TUpdateSQL* Upd_Item_Servico{};
  TDataSource* DS_Item_Servico{};
  TQuery* Q_Titulo_Receber{};
  TDataSource* DS_Titulo_Receber{};
  TQuery* Q_Gera_Titulo{};
  TQuery* Q_Tributacao{};
  TUpdateSQL* UPD_Tributacao{};
  TDataSource* DS_Tributacao{};
  TQuery* Q_Gera_Tributacao{};
  TQuery* Q_Container{};
  TUpdateSQL* UPD_Container{};
  TDataSource* DS_Container{};
  TQuery* Q_NotaSaidaDocumentos{};
  TUpdateSQL* UPDNotaSaidaDocumentos{};
  TDataSource* DS_NotaSaidaDocumentos{};
  TQuery* Q_Divergencias{};
  TDataSource* DS_Divergencias{};
  TQuery* Q_Parametros{};
  TQuery* Q_ModalidadeFrete{};
  TDataSource* DS_ModalidadeFrete{};
  // The stored note's UF and the customer's or supplier's state
  // (UF_CLIENTE_FORNECEDOR), for the nature-of-operation checks.
  TQuery* Q_UF{};

  // The item form, the tax-row dialog and the container dialog live as long
  // as this form.
  TF_Nota_Avulsa_Detalhe_Item* F_Item{};
  TF_Nota_Avulsa_Detalhe_Tributacao* F_Tributacao{};
  TF_Nota_Avulsa_Detalhe_Container* F_Container{};

  // ---- state the list's rules and the item form read ----
  Variant OldCategoria, NewCategoria;
  Variant pesagemAnterior;
  Variant serie_inicial, especie_inicial, nota_inicial;
  int utiliza_nfe = 0;
  int tipo_ambiente = 0;
  int valida_cfop = 0;
  int NOTA_SERVICO_ELETRONICA = 0;
  int NFE_PRODUTOR_RURAL = 0;
  int NFE_transferencia_icms = 0;
  int vObrigatorioTituloReceber = 0;
  int vCategoria = 0;

  // What the list lets the clerk change of the note it opens: everything,
  // only what a transfer leaves open (the number, the observations, the
  // carrier and the volumes), or nothing (the read-only view of a clerk
  // without the change right, where every write is refused). The list sets
  // it before it opens the note and puts it back to Livre afterwards; the
  // show and every later enabling of the form keep to it.
  enum class TAcessoNota { Livre, Transferencia, Consulta };
  TAcessoNota Acesso = TAcessoNota::Livre;

  // The list whose row this form edits.
  TF_Nota_Avulsa* Lista() const;
  TQuery* Nota() const;

  // The note's category transmits its NF-e outside the system.
  bool NFeTrasmitidaForaSistema();
  void AplicaCategoria();
  void AtualizaTitulosCliente();
  void habilita_campos_transportadora();
  void AtivaDesativaTela(bool Status);
  bool CategoriaInformaOSTerceiro(const Variant& Categoria);
  // Every control of the form and its menu items on or off (the list's
  // change modes).
  void HabilitaTudo(bool Habilita);
  // Saves the note before a detail writes rows that refer to it and puts it
  // back in edit (only while it is being inserted or edited, unless Sempre).
  void GravaNotaAntes(bool Sempre = false);
  // The save, refused in the read-only view.
  void Grava() override;

  // ---- items ----
  void ItemOnCommit(bool Excluindo);
  void ItemOnCommitVazio(bool Excluindo);
  void itemCombustivel(TDataSet& Item);
  [[noreturn]] void FocaNaturezaItem();
  void AbreItens();

  // ---- titles ----
  void Total_Titulo();
  void AbreTitulos();
  // The receivable titles the database generates from the note's payment
  // condition.
  void GeraTitulos();

  // ---- tax rows and containers ----
  void GerarTributacaoNota(int reprocesso);
  void AbreTributacao();
  void AbreContainer();
  void AbreDocumentos();

  // ---- totals, closing, cancellation ----
  // Writes the totals of the items (Itens, or the item query when none)
  // into the note's row (its edit) and says which.
  TTotaisNotaAvulsa Calcula_Valores(TDataSet* Itens = nullptr);
  // The totals just computed written into the stored note, in the item's
  // save; the header's row then takes what the stored note holds.
  void GravaTotaisDosItens(const TTotaisNotaAvulsa& Totais);
  void TomaTotaisGravados();
  void RateiaDesconto();
  void Verifica_Divergencias();
  void AutorizaNFeForaSistema();
  void cancelarNfeSistema(int idNotaFiscal, TDateTime data_cancelamento);
  void RenumeraNota();
  // The nature of operation against the note's and the company's states;
  // an error dialog, the focus on Foco (or the item form's nature) and Abort.
  void ValidaNatureza(const Variant& Natureza, TWinControl* Foco, bool ItemForm);

  // ---- handlers ----
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void FormDestroy(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  virtual void PageControl1Change(TObject* Sender);
  virtual void b_conferir_notaClick(TObject* Sender);
  virtual void B_CancelaClick(TObject* Sender);
  virtual void DBEdit17Enter(TObject* Sender);
  virtual void DBEdit17Exit(TObject* Sender);
  virtual void DBEdit1Exit(TObject* Sender);
  virtual void DBEdit13Exit(TObject* Sender);
  virtual void DBEdit11Exit(TObject* Sender);
  virtual void DBEdit16Exit(TObject* Sender);
  virtual void DBEdit20Exit(TObject* Sender);
  virtual void DBEdit22Exit(TObject* Sender);
  virtual void DBEditPedidoExit(TObject* Sender);
  virtual void DBEditportoExit(TObject* Sender);
  virtual void edtPesagemEnter(TObject* Sender);
  virtual void edtPesagemExit(TObject* Sender);
  virtual void DBCodigoAtividadeExit(TObject* Sender);
  virtual void DBEdit24Exit(TObject* Sender);
  virtual void b_clienteClick(TObject* Sender);
  virtual void b_categoriaClick(TObject* Sender);
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void b_transportadoraClick(TObject* Sender);
  virtual void b_condicaoClick(TObject* Sender);
  virtual void b_especieClick(TObject* Sender);
  virtual void b_moedaClick(TObject* Sender);
  virtual void b_pedidoClick(TObject* Sender);
  virtual void btnportoEmbarqueClick(TObject* Sender);
  virtual void btnPesagemClick(TObject* Sender);
  virtual void B_pesqCodigoAtividadeClick(TObject* Sender);
  virtual void b_add_itemClick(TObject* Sender);
  virtual void b_add_tituloClick(TObject* Sender);
  virtual void b_modifica_tituloClick(TObject* Sender);
  virtual void b_exclui_tituloClick(TObject* Sender);
  virtual void B_Adiciona_TribClick(TObject* Sender);
  virtual void B_Modifica_TribClick(TObject* Sender);
  virtual void B_Exclui_TribClick(TObject* Sender);
  virtual void b_ReprocessaTributacaoClick(TObject* Sender);
  virtual void b_AddContainerClick(TObject* Sender);
  virtual void b_ModificaContainerClick(TObject* Sender);
  virtual void b_ExcluiContainerClick(TObject* Sender);
  virtual void B_Nota_ReferenciaClick(TObject* Sender);
  virtual void DBEdtNotaRefExit(TObject* Sender);
  virtual void b_ecfClick(TObject* Sender);
  virtual void DBEdit26Exit(TObject* Sender);
  virtual void btnPesquisaCupomClick(TObject* Sender);
  virtual void DBEdit25Exit(TObject* Sender);
  virtual void bAdicionaDocumentosReferenciadosClick(TObject* Sender);
  virtual void bExcluiDocumentosReferenciadosClick(TObject* Sender);

  void Q_Item_ServicoAfterOpen(TDataSet& DataSet);
  void Q_Item_ServicoAfterInsert(TDataSet& DataSet);
  void Q_Item_ServicoBeforePost(TDataSet& DataSet);
  void Q_Item_ServicoAfterPost(TDataSet& DataSet);
  void Q_Item_ServicoBeforeDelete(TDataSet& DataSet);
  void Q_Item_ServicoAfterDelete(TDataSet& DataSet);
  void Q_Titulo_ReceberAfterOpen(TDataSet& DataSet);
  void Q_TributacaoAfterOpen(TDataSet& DataSet);
  void Q_TributacaoAfterInsert(TDataSet& DataSet);
  void Q_TributacaoBeforePost(TDataSet& DataSet);
  void Q_TributacaoAfterScroll(TDataSet& DataSet);
  void Q_ContainerAfterOpen(TDataSet& DataSet);
  void Q_ContainerAfterInsert(TDataSet& DataSet);
  void Q_ContainerBeforePost(TDataSet& DataSet);
  void Q_NotaSaidaDocumentosAfterOpen(TDataSet& DataSet);

 private:
  TSpeedButton* BotaoPesquisa(TDBEdit* e, const char* nome, TWinControl* pai,
                              void (TF_Nota_Avulsa_Detalhe::*h)(TObject*), bool soEditando);
  void CriaTopo();
  void CriaCorpo();
  void CriaTransportador();
  void CriaItens();
  void CriaTitulos();
  void CriaTributacao();
  void CriaDocumentos();
  void CriaDatasets();
  // The number, species, series and access-key edits, by the company's
  // numbering and the category.
  void HabilitaNumeracao(bool ForaDoSistema);
  void HabilitaCancela();
  // The top panel, the pages and the detail buttons on or off (the modes).
  void HabilitaPaineis(bool Status);
  // What the show locks stays locked through every later enabling: a search
  // button goes with its edit, the coupon of an authorised NF-e stays as it
  // was, and the list's access (Acesso) holds.
  void MantemTravas();
  // A write while the read-only view is armed ends silently.
  void RecusaNaConsulta() const;
  // The note is open: not closed for emission, issued, cancelled or denied.
  bool NotaAberta() const;
  // The rows of the note's pages may be written: the note is open and
  // opened for change (not the read-only view, nor a transfer's note).
  bool DetalhesAlteraveis() const;
  // The titles' buttons and menu items by that rule, change and delete only
  // on a title: after every open and scroll of the titles and every mode.
  void HabilitaTitulos();
  // The show found the note's coupon referenced by an authorised NF-e.
  bool cupomTravado_ = false;
  // A lookup's choice into the field, then the edit's exit.
  void Escolhe(TDBEdit* Edit, const char* Campo, const Variant& Escolha);
  void MostraEmbarque();
  bool EmEdicao() const;
  std::string CalculoFaturamento() const;
  // While the item form adds, changes or deletes an item, its save applies
  // the item's cached change (once) in its own transaction.
  bool itemNoFormulario_ = false;
  // The note's category row, read once while the screen is shown: the show
  // asks it for half a dozen of its flags. Elsewhere each flag is read when
  // it is asked for.
  Owned<TQuery> categoriaDaExibicao_;
  // The category's row held for the show, when it is of `Categoria`.
  TQuery* CategoriaDaExibicao(const Variant& Categoria) const;
  Variant CampoDaCategoria(const Variant& Categoria, const char* Coluna) const;
};

extern TF_Nota_Avulsa_Detalhe* F_Nota_Avulsa_Detalhe;

}  // namespace vorta
