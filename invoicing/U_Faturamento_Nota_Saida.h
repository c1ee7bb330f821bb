#pragma once
// An outgoing note of the invoicing screen's romaneio typed by hand: its
// header, items with their weighings, discounts, taxes, totals and titles.
// The invoiced-notes list keeps one instance in F_Faturamento_Nota_Saida and
// opens it on its own Q_Nota_Fiscal (NovoRegistro / AlteraRegistro /
// ExcluiRegistro): the header edits are bound to the list's data source, so
// the list's defaults and checks apply to every save made here. Every item,
// discount or tax action saves the header first, so child rows always refer
// to a stored note.
#include <string>

#include "frame/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Faturamento_Nota_Saida_Item;
class TListaTituloReceber;

class TF_Faturamento_Nota_Saida : public TF_DetailGrid2 {
 public:
  explicit TF_Faturamento_Nota_Saida(TComponent* owner);
  ~TF_Faturamento_Nota_Saida() override;

  // ---- header ----
  TPanel* Panel_Cabecalho{};
  TDBEdit* DBEdit_Nota{};
  TDBEdit* DBEdit_Especie{};
  TDBEdit* DBEdit_Serie{};
  TDBEdit* DBEdit_Pedido{};
  TDBEdit* DBEdit_Cliente{};
  TDBEdit* DBEdit_RazaoSocial{};
  TDBEdit* DBEdit_Categoria{};
  TDBEdit* DBEdit_DescricaoCategoria{};
  TDBEdit* DBEdit_Emissao{};
  TDBEdit* DBEdit_Saida{};
  TLabel* Label_Selo{};
  TDBEdit* DBEdit_SeloFiscal{};
  TDBEdit* DBEdit_SeloSerie{};
  TDBEdit* DBEdit_SeloNumero{};
  TDBEdit* DBEdit_SeloDigito{};
  // Search buttons; F3 in their field clicks them.
  TSpeedButton* B_PesquisaPedido{};
  TSpeedButton* B_PesquisaCliente{};
  TSpeedButton* B_PesquisaCategoria{};

  TPageControl* PageControl1{};
  TTabSheet* TabItens{};
  TTabSheet* TabTransporte{};
  TTabSheet* TabValores{};
  TTabSheet* TabTitulos{};
  // Hidden menu items: Alt+I/P/V/U pick the tabs from anywhere on the form.
  TMenuItem* Itens1{};
  TMenuItem* Transporte1{};
  TMenuItem* Valores1{};
  TMenuItem* Titulos1{};

  // ---- items ----
  TPanel* Panel_Itens{};
  TDBGrid* DBGrid_Itens{};
  TSpeedButton* B_Adiciona{};
  TSpeedButton* B_Modifica{};
  TSpeedButton* B_Exclui{};

  // ---- transport ----
  TDBEdit* DBEdit_Transportadora{};
  TDBEdit* DBEdit_RazaoTransportadora{};
  TSpeedButton* B_PesquisaTransportadora{};
  TDBRadioGroup* DBRadioGroup_TipoFrete{};
  TDBEdit* DBEdit_Frete{};
  TDBEdit* DBEdit_AliquotaFrete{};
  TDBEdit* DBEdit_Volumes{};
  TDBEdit* DBEdit_EspecieVolumes{};
  TDBEdit* DBEdit_Marca{};
  TDBEdit* DBEdit_PesoLiquido{};
  TDBEdit* DBEdit_PesoBruto{};
  TDBMemo* DBMemo_Observacoes{};

  // ---- values: discounts, taxes, totals ----
  TPanel* Panel_Desconto{};
  TDBGrid* DBGrid_Desconto{};
  TSpeedButton* b_adiciona_desconto{};
  TSpeedButton* b_modifica_desconto{};
  TSpeedButton* b_exclui_desconto{};
  TDBGrid* DBGrid_Tributacao{};
  TSpeedButton* b_gerar{};
  TLabel* Label_TotalProdutos{};
  TLabel* Label_TotalDescontos{};
  TLabel* Label_TotalNota{};
  TLabel* Label_TotalDesconto{};

  // ---- titles ----
  TDBGrid* DBGrid_Titulos{};
  TEdit* Edit1{};  // collection species key
  TLabel* Label_Especie{};
  TEdit* Edit2{};  // sales agent code
  TLabel* Label_Agente{};
  TEdit* Edit3{};  // payment condition code
  TLabel* Label_Condicao{};
  TSpeedButton* B_PesquisaEspecie{};
  TSpeedButton* B_PesquisaAgente{};
  TSpeedButton* B_PesquisaCondicao{};
  TSpeedButton* b_GerarTitulo{};
  TSpeedButton* b_adicionartitulo{};
  TSpeedButton* b_modificartitulo{};

  // ---- datasets ----
  TQuery* Q_Item_Saida{};
  TUpdateSQL* Upd_Item_Saida{};
  TDataSource* DS_Item_Saida{};
  TQuery* Q_Desconto_Nota{};
  TUpdateSQL* Upd_Desconto_Nota{};
  TDataSource* DS_Desconto_Nota{};
  TQuery* Q_Tributacao_Saida{};
  TDataSource* DS_Tributacao_Saida{};
  TQuery* Q_Totais{};
  TQuery* Q_Total_Desconto{};
  TQuery* Q_Titulos{};
  TDataSource* DS_Titulos{};
  TQuery* Q_ValidaPedido{};

  double item_saida = 0;
  std::string Log_Vorta;
  std::string numero_pedido;
  int plano_contas_unificado = 0;

  void Atualiza_Totais();
  // The totals run and written with the item or discount that changed them.
  void GravaTotais();
  // Reopens the note's items.
  void AbreItens();

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  // The discount typed in its grid is written, and the totals follow it,
  // before the note is saved.
  void Grava() override;
  virtual void DBEdit_PedidoExit(TObject* Sender);
  virtual void DBEdit_ClienteExit(TObject* Sender);
  virtual void DBEdit_CategoriaExit(TObject* Sender);
  virtual void DBEdit_TransportadoraExit(TObject* Sender);
  virtual void DBEdit_FreteExit(TObject* Sender);
  virtual void Edit1Exit(TObject* Sender);
  virtual void Edit2Exit(TObject* Sender);
  virtual void Edit3Exit(TObject* Sender);
  virtual void B_PesquisaPedidoClick(TObject* Sender);
  virtual void B_PesquisaClienteClick(TObject* Sender);
  virtual void B_PesquisaCategoriaClick(TObject* Sender);
  virtual void B_PesquisaTransportadoraClick(TObject* Sender);
  virtual void B_PesquisaEspecieClick(TObject* Sender);
  virtual void B_PesquisaAgenteClick(TObject* Sender);
  virtual void B_PesquisaCondicaoClick(TObject* Sender);
  virtual void B_AdicionaClick(TObject* Sender);
  virtual void B_ModificaClick(TObject* Sender);
  virtual void B_ExcluiClick(TObject* Sender);
  virtual void b_adiciona_descontoClick(TObject* Sender);
  virtual void b_modifica_descontoClick(TObject* Sender);
  virtual void b_exclui_descontoClick(TObject* Sender);
  virtual void b_gerarClick(TObject* Sender);
  virtual void b_GerarTituloClick(TObject* Sender);
  virtual void b_adicionartituloClick(TObject* Sender);
  virtual void b_modificartituloClick(TObject* Sender);
  void PreparaListaTitulos(TListaTituloReceber& lista);
  virtual void PageControl1Change(TObject* Sender);
  virtual void Q_Item_SaidaAfterInsert(TDataSet& DataSet);
  virtual void Q_Item_SaidaBeforePost(TDataSet& DataSet);

 private:
  TQuery* Nota() const;
  // Writes a code chosen in a search into the note (put in edit first).
  void GravaEscolha(const char* campo, const Variant& valor);
  bool Frigorifico() const;
  void SalvaNota();
  void AbreDescontos();
  // Posts a discount still being typed: its post stores it and runs the
  // totals.
  void TerminaDesconto();
  void AbreTitulos();
  void CalculaPesoB();
  void ConfereAgenteEspecie();
  std::string TextoLogItem(const std::string& acao);
  void HabilitaEdicao(bool habilita);
  bool frigorifico_ = false;
};

extern TF_Faturamento_Nota_Saida* F_Faturamento_Nota_Saida;

}  // namespace vorta
