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

#include "frame/C_DetailGrid2.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

inline constexpr TClassInfo kTF_Nota_Entrada_Detalhe{"TF_Nota_Entrada_Detalhe", &kTF_DetailGrid2};

class TF_Nota_Entrada_Detalhe : public TF_DetailGrid2 {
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
  TcxDBDateEdit* dbDataEmissao{};   // DATA_EMISSAO
  TDBEdit* DBEdtModeloDocumento{};  // CODIGO_MODELO_DOCUMENTO
  TDBEdit* DBEdit_ChaveAcessoNFe{};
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
  // The header's ICMS ST, freight and import tax from the items; the note is
  // saved and put back into edit.
  void AtualizaValorNota();
  // The warehouse's name when it is the company's and the material's stock
  // there is active; empty after its message otherwise.
  std::string ValidaAlmoxarifado(const Variant& CodigoMaterial, const Variant& CodigoEmpresa,
                                 const Variant& CodigoAlmoxarifado);
  // The note's DIFAL payables, when the company generates them.
  void ExcluiTitulosDifal();
  // Opens the item and title lists when closed and locks the header fields
  // that the items depend on while the note has items.
  void habilitaDesabilitaCampos();

 private:
  void CriaAbaItens();
  void ReabreItens();
  TQuery* Nota() const { return MainTable; }
  void LeCategoria();
  // The model's default series (formatted) and, with `comEspecie`, species.
  void AplicaSerieDoModelo(bool comEspecie);
  void AplicaEspecieSerieProdutor();
  bool ativa_ = true;
};

extern TF_Nota_Entrada_Detalhe* F_Nota_Entrada_Detalhe;

}  // namespace vorta
