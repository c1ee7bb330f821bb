#pragma once
// "Distribuição": splits the order of the invoicing screen's current
// romaneio among the meat wholesalers an agent sold it for. Each wholesaler
// gets one distribution of the order (a header with its payment condition)
// holding the products and quantities it takes; invoicing later has the
// wholesalers' notes made from them.
//
// The header is saved before every item action, so it is in browse state
// between actions; the items are saved by the item detail in their own
// transaction.
#include <functional>
#include <string>

#include "frame/C_DetailGrid2.h"
#include "frame/C_Form.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_PesquisaGlobal2;
class TF_DistribuicaoVazodazo;

class TF_DistribuicaoVazodazoDetalhe : public TF_DetailGrid2 {
 public:
  TF_DistribuicaoVazodazoDetalhe(TComponent* owner, TF_DistribuicaoVazodazo* tela);

  TLabel* Label_Produto{};
  TDBEdit* DBEdit_Produto{};
  TSpeedButton* btnProduto{};
  TDBEdit* DBEdit_Descricao{};
  TLabel* Label_Quantidade{};
  TDBEdit* DBEdit_Quantidade{};
  TLabel* Label_ValorUnitario{};
  TDBEdit* DBEdit_ValorUnitario{};
  TDataSource* DS_Item{};
  // The remaining quantity of the product being entered.
  TQuery* Q_Saldo{};

  // The product code the detail started with.
  std::string ProdutoInicialDetalhe;

  void FormShow(TObject* Sender) override;
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
  virtual void DBEdit_ProdutoExit(TObject* Sender);
  virtual void DBEdit_QuantidadeExit(TObject* Sender);
  virtual void btnProdutoClick(TObject* Sender);

 protected:
  void AbreSaldo(const std::string& codigo);
  // Clamps the quantity typed to what is left of the product; `Aviso`
  // shows the message.
  void VerificaQuantidade(const std::function<void(const std::string&)>& Aviso);
  TF_DistribuicaoVazodazo* tela_;
};

class TF_DistribuicaoVazodazo : public TF_Single_Form {
 public:
  explicit TF_DistribuicaoVazodazo(TComponent* owner);
  ~TF_DistribuicaoVazodazo() override;

  TSpeedButton* btnDesfazer{};  // "&Desfazer Distribuição"
  TLabel* Label_Pedido{};
  TLabel* lblPedido{};
  TLabel* Label_Agente{};
  TLabel* lblAgente{};
  TLabel* Label_CondicaoPedido{};
  TLabel* lblCondicaoPedido{};
  TLabel* Label_Cliente{};
  TEdit* edtCliente{};
  TSpeedButton* btnCliente{};
  TLabel* lblCliente{};
  TLabel* Label_Condicao{};
  TEdit* edtCondicao{};
  TSpeedButton* btnCondicao{};
  TLabel* lblCondicao{};
  TLabel* Label_Distribuicao{};
  TEdit* edtDistribuicao{};
  TSpeedButton* btnDistribuicao{};
  TButton* btnMostrar{};
  TGroupBox* grpProduto{};  // "A Distribuir"
  TDBGrid* grdProduto{};
  TGroupBox* grpItens{};  // "Distribuição"
  TDBGrid* grdItens{};
  TButton* B_Adiciona{};
  TButton* B_Modifica{};
  TButton* B_Exclui{};

  TQuery* Q_Pedido{};
  TQuery* Q_Produto{};
  TQuery* Q_Distribuicao{};
  TUpdateSQL* UPD_Distribuicao{};
  TQuery* Q_ItemDistribuicao{};
  TUpdateSQL* UPD_ItemDistribuicao{};
  TDataSource* DS_Pedido{};
  TDataSource* DS_Produto{};
  TDataSource* DS_Distribuicao{};
  TDataSource* DS_ItemDistribuicao{};

  TF_DistribuicaoVazodazoDetalhe* F_DistribuicaoVazodazoDetalhe{};

  // The quantity of the item being modified (0 for a new item): what the
  // remaining quantity grows by while it is changed.
  double quantidade = 0;
  double sequencial_condicao = 0;
  double sequencial_distribuicao = 0;

  // The order being distributed and the wholesaler typed.
  double Pedido() const;
  double Cliente() const;

  virtual void Grava();
  void Cancela();
  void Atualiza();

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void FormDestroy(TObject* Sender) override;
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
  void B_SairClick(TObject* Sender) override;
  virtual void edtClienteExit(TObject* Sender);
  virtual void edtCondicaoExit(TObject* Sender);
  virtual void edtDistribuicaoExit(TObject* Sender);
  virtual void btnClienteClick(TObject* Sender);
  virtual void btnCondicaoClick(TObject* Sender);
  virtual void btnDistribuicaoClick(TObject* Sender);
  virtual void btnMostrarClick(TObject* Sender);
  virtual void btnDesfazerClick(TObject* Sender);
  virtual void B_AdicionaClick(TObject* Sender);
  virtual void B_ModificaClick(TObject* Sender);
  virtual void B_ExcluiClick(TObject* Sender);

 protected:
  // The item detail the screen drives.
  virtual TF_DistribuicaoVazodazoDetalhe* CriaDetalhe();
  void AbreDistribuicao(double numero, double cliente, double pedido);
  void AbreItensDistribuicao(double numero);
  virtual double PreencheDistribuicao(const std::string& codigo_condicao, double cliente);
  bool LocalizaDistribuicaoCliente(double cliente, double pedido);
  void ValidaItensDistribuicao(bool todas, double numero);
  // Stops the action without a wholesaler.
  virtual void ExigeCliente();
  // Puts the focus on `Controle` also from inside another edit's exit,
  // whose exit must not run a second time.
  void Foca(TWinControl* Controle);
  // Runs the header's cached insert or change in one transaction.
  void GravaCabecalho(double cliente, double pedido);
  TF_PesquisaGlobal2* pesquisaCriada_ = nullptr;
};

extern TF_DistribuicaoVazodazo* F_DistribuicaoVazodazo;

// ---- shared with the distribution by weight -----------------------------------

// The search dialog in use, made (owned by `owner`) when there is none yet;
// `criada` records the one made so its owner can forget it on destruction.
TF_PesquisaGlobal2* PesquisaDistribuicao(TComponent* owner, TF_PesquisaGlobal2*& criada);
// The payment condition with this code, Null when there is none.
Variant SequencialCondicao(const std::string& codigo);
// The description of the condition when it is allowed for the client's
// situation; Null when it is not.
Variant CondicaoPermitida(double sequencial, double cliente);

}  // namespace vorta
