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

#include "finance/payables/NotaEntradaDoTitulo.h"
#include "frame/C_DetailGrid2.h"
#include "incoming/TelaTributosNotaEntrada.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Consulta_Divergencia_Detalhe;
class TF_Nota_Entrada_Detalhe_Tributacao;
class TF_Nota_Entrada_Detalhe_Outra_Tributacao;

inline constexpr TClassInfo kTF_Nota_Entrada_Detalhe{"TF_Nota_Entrada_Detalhe", &kTF_DetailGrid2};

class TF_Nota_Entrada_Detalhe : public TF_DetailGrid2,
                                public TTelaTributosNotaEntrada,
                                public TNotaEntradaDoTitulo {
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

  // ---- closing and reopening the note, its taxes and its payable titles ----
  TSpeedButton* b_conferir_nota{};  // "&Fechar Nota" / "&Reabrir Nota"
  TSpeedButton* b_baixar{};         // "&Baixar Divergências"
  TMenuItem* FecharNota1{};
  TMenuItem* BaixarDivergencias1{};
  TTabSheet* TabSheetConferencia{};
  TQuery* Q_Compra{};
  TDataSource* DS_Compra{};
  TQuery* Q_DivergenciaRecepcaoFisica{};
  TQuery* Q_DivergenciaRecepcaoFisicaDet{};
  TQuery* Q_ParametrosFinanceiro{};
  TF_Consulta_Divergencia_Detalhe* F_Consulta_Divergencia_Detalhe{};
  // What the next commit reports to the reclassification webhook: 'I' the
  // note was closed, 'D' reopened, 'N' nothing; sent only while 'S'.
  std::string Tipo_Operacao = "N";
  std::string EnviaWebHooks = "N";
  std::string Usuario;

  TTabSheet* TabSheetImpostos{};
  TPanel* Panel8{};
  TComboBox* Edit1{};  // the nature of operation of the tax lines
  TLabel* Label32{};
  TSpeedButton* b_gera_tributacao{};  // "Processar"
  TPanel* PanelBotoesTributacao{};
  TSpeedButton* b_adiciona_tributacao{};
  TSpeedButton* b_exclui_tributacao{};
  TDBGrid* DBGrid4{};
  TQuery* Q_Grid_Tributacao{};
  TUpdateSQL* Upd_Grid_Tributacao{};
  TDataSource* ds_grid_tributacao{};
  TPopupMenu* PopupMenuTributacao{};
  TMenuItem* MenuItem1{};  // "Adiciona" (Ins)
  TMenuItem* MenuItem3{};  // "Exclui" (Ctrl+Del)
  TSpeedButton* b_add_tributacao{};
  TSpeedButton* b_modifica_tributacao{};
  TSpeedButton* b_del_tributacao{};
  TDBGrid* DBGrid5{};
  TQuery* Q_Outra_Tributacao{};
  TUpdateSQL* Upd_Outra_Tributacao{};
  TDataSource* DS_Outra_Tributacao{};
  TPopupMenu* PopupMenuOutraTributacao{};
  TMenuItem* AdicionaOutra1{};
  TMenuItem* ModificaOutra1{};
  TMenuItem* ExcluiOutra1{};
  TF_Nota_Entrada_Detalhe_Tributacao* F_Nota_Entrada_Detalhe_Tributacao{};
  TF_Nota_Entrada_Detalhe_Outra_Tributacao* F_Nota_Entrada_Detalhe_Outra_Tributacao{};

  // The reclassification webhook a closing or reopening asks for goes just
  // before the save's transaction.
  void Grava() override;
  void B_GravaClick(TObject* Sender) override;
  virtual void b_conferir_notaClick(TObject* Sender);
  // The database's validation decides the closing situation: divergences,
  // warnings or closed.
  void Verifica_Divergencia();
  // True, after the error, when a finished inventory forbids the action
  // ("Fechar" or "Reabrir").
  bool InventarioBloqueiaNota(const std::string& Acao);
  bool NotaPossuiItemComposto(const Variant& sequencial_nota_entrada);
  // The tab was entered: taxes generated for a note without any, the
  // nature list filled and both grids refreshed.
  void EntraAbaImpostos();
  void AtualizaGridsTributacao();
  Variant Observacao_Imposto(const Variant& codigo_empresa, const Variant& tributacao,
                             const Variant& tipo_imposto, const Variant& natureza) override;
  Variant NaturezaDoCombo() override;
  TQuery* NotaDosTributos() const override { return MainTable; }
  TDataSource* FonteTributacao() const override { return ds_grid_tributacao; }
  TDataSource* FonteOutraTributacao() const override { return DS_Outra_Tributacao; }
  virtual void Edit1Exit(TObject* Sender);
  virtual void b_gera_tributacaoClick(TObject* Sender);
  virtual void b_adiciona_tributacaoClick(TObject* Sender);
  virtual void b_exclui_tributacaoClick(TObject* Sender);
  virtual void b_add_tributacaoClick(TObject* Sender);
  virtual void b_modifica_tributacaoClick(TObject* Sender);
  virtual void b_del_tributacaoClick(TObject* Sender);
  virtual void DBGrid4CellClick(TObject* Sender);
  virtual void Q_Grid_TributacaoBeforePost(TDataSet& DataSet);
  virtual void Q_Outra_TributacaoBeforePost(TDataSet& DataSet);
  virtual void Q_Outra_TributacaoAfterPost(TDataSet& DataSet);
  virtual void Q_Outra_TributacaoAfterScroll(TDataSet& DataSet);
  void ds_grid_tributacaoDataChange();

  TTabSheet* TabSheetCusto{};  // "Fin&anceiro"
  TGroupBox* GrTitulos{};      // "Títulos a Pagar"
  TDBGrid* DBGrid2{};
  TQuery* Q_Titulo_Pagar{};
  TUpdateSQL* Upd_Titulo_Pagar{};
  TDataSource* DS_Titulo_Pagar{};
  TSpeedButton* b_add_vencimento{};
  TSpeedButton* b_modifica_vencimento{};
  TSpeedButton* b_exclui_vencimento{};
  TPopupMenu* PopupMenu3{};
  TMenuItem* AdicionaVencimento1{};
  TMenuItem* ModificaVencimento1{};
  TMenuItem* ExcluiVencimento1{};
  TQuery* Q_VerificaTransportadora{};
  TQuery* Q_TaxaDescontoContratual{};
  // What the payables detail reads while a title is added or changed.
  std::string flag;
  std::string InsereDataVencimentoTitulo;

  TDataSet* NotaDoTitulo() const override { return MainTable; }
  std::string FlagTitulo() const override { return flag; }
  std::string DataVencimentoProposta() const override { return InsereDataVencimentoTitulo; }
  virtual void b_add_vencimentoClick(TObject* Sender);
  virtual void b_modifica_vencimentoClick(TObject* Sender);
  virtual void b_exclui_vencimentoClick(TObject* Sender);
  virtual void Q_Titulo_PagarAfterScroll(TDataSet& DataSet);
  virtual void b_baixarClick(TObject* Sender);
  bool Valida_GeracaoTitPagar_ImpostosRetidos(const Variant& Sequencial_Nota_Entrada);
  // Refuses a note whose titles do not add up to its total when its
  // category requires titles.
  void Verifica_Vencimento();
  void controlaBotoesTitulosPagar();
  // The header's identifying fields are the note's for good once it has
  // items or titles.
  void habilitaDesabilitaCampos();
  // The first due date the note's purchase orders (or the orders of its
  // occurrence bulletins, listed under key 70) propose; empty when none.
  void SugereDataVencimento(bool PorOrdemCompra, std::string& Data);
  // The titles of the note's ICMS rate-difference taxation go when the
  // company generates them.
  void ExcluiTitulosDifal(const Variant& Sequencial_nota, const Variant& Codigo_empresa);
  void ReabreTitulos();

 private:
  TQuery* Nota() const { return MainTable; }
  void LeCategoria();
  // The model's default series (formatted) and, with `comEspecie`, species.
  void AplicaSerieDoModelo(bool comEspecie);
  void AplicaEspecieSerieProdutor();
  bool ativa_ = true;

  // ---- closing, taxes and titles ----
  void CriaFechamento();
  void CriaTributos();
  void WebhookReclassificacao(bool Excluindo);
  // The note stored before a tab writes rows that refer to it, and put
  // back into edit.
  void GravaNotaAntes();
  bool AbaItensVisivel() const;
  void CriaVencimentos();
  void GeraTitulosFrete(double restante, double retido, const Variant& local,
                        const Variant& favorecido);
  void PropoeTitulo(double restante, double retido, const Variant& local,
                    const Variant& favorecido);
  // The payables find their note on this screen while it exists.
  struct RegistroNotaDoTitulo {
    TNotaEntradaDoTitulo* tela = nullptr;
    ~RegistroNotaDoTitulo() {
      if (NotaEntradaDetalheAnterior == tela) NotaEntradaDetalheAnterior = nullptr;
    }
  } registroNotaDoTitulo_;
};

extern TF_Nota_Entrada_Detalhe* F_Nota_Entrada_Detalhe;

}  // namespace vorta
