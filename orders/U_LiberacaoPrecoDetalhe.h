#pragma once
// "Detalhes da Liberação de Preço": one price release, edited on the release
// list's dataset. It proposes the table and the condition from the client and
// the representative, computes the table price and warns when the released
// price lies beyond the user's ranges; the list's save decides.
#include <string>
#include <vector>

#include "frame/C_DetailGrid5.h"
#include "platform/core/DateTime.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_LiberacaoPreco;

// What the order screen knows of the release it asks for one order item.
struct TLiberacaoTelaPedido {
  double CODIGO_CLIENTE = 0;  // the client's entity code
  double CODIGO_EMPRESA = 0;
  double CODIGO_REPRESENTANTE = 0;  // the representative's entity code
  double SEQUENCIAL_TABELA_PRECO = 0;
  double NUMERO_TABELA = 0;
  double CODIGO_PRODUTO = 0;
  double PRECO_ANTERIOR = 0;
  double PRECO_LIBERADO = 0;
  TDateTime DATA;
  double COMISSAO = 0;
  double ALTERA_COMISSAO = 0;
  double PRECO_CUSTO_ANTERIOR = 0;
  double PRECO_CUSTO_LIBERADO = 0;
  double ALTERA_PRECO_CUSTO = 0;
  double VENDA_LIBERADA = 0;
  double LIBERADO_PRECO_FORA_ALCADA = 0;
  double PESO_MINIMO_LIBERACAO = 0;
  double SEQUENCIAL_CONDICAO_PAGAMENTO = 0;
  std::string CODIGO_CONDICAO_PAGAMENTO;
  double SEQUENCIAL_ITEM_PEDIDO = 0;
};

class TF_LiberacaoPrecoDetalhe : public TF_DetailGrid5 {
 public:
  explicit TF_LiberacaoPrecoDetalhe(TComponent* owner);
  ~TF_LiberacaoPrecoDetalhe() override;

  TPanel* Panel1{};    // keys
  TPanel* Panel2{};    // forecast quantity
  TPanel* Panel3{};    // prices
  TDBEdit* DBEdit3{};  // representative
  TDBEdit* DBEdit1{};  // client
  TcxDBCheckBox* ckhLiberarRede{};
  TDBEdit* DBEdit5{};  // table number
  TDBEdit* DBEdit6{};  // condition
  TDBEdit* DBEdit2{};  // product
  TcxDBDateEdit* RuzaviDBDateTimeEdit1{};
  TDBEdit* DBEdit9{};  // forecast quantity
  TDBEdit* DBEdit_PrecoAnterior{};
  TDBEdit* DBEdit4{};  // released price
  TcxDBCheckBox* DBChk_VendaLiberada{};
  TDBEdit* DBEdit_PrecoCustoAnterior{};
  TDBEdit* DBEdit8{};              // released cost
  TcxDBCheckBox* cxDBCheckBox1{};  // "Altera Preço Custo"
  TDBEdit* DBEdit7{};              // commission
  TcxDBCheckBox* cxDBCheckBox2{};  // "Altera Comissão"
  TDBEdit* DBEdit_Usuario{};
  TSpeedButton* SpeedButton2{};  // representatives
  TSpeedButton* SpeedButton8{};  // clients
  TSpeedButton* SpeedButton3{};  // tables
  TSpeedButton* SpeedButton4{};  // conditions
  TSpeedButton* SpeedButton1{};  // products

  bool CondicaoAtiva = true;
  bool Ativo = false;
  std::vector<TLiberacaoTelaPedido> vLiberacaoTelaPedido;

  bool QuantidadePrevistaAtiva() const { return quantidadeAtiva_; }

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void DBEdit3Exit(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void DBEdit5Exit(TObject* Sender);
  void DBEdit6Exit(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void RuzaviDBDateTimeEdit1Exit(TObject* Sender);
  void DBEdit9Exit(TObject* Sender);
  void DBEdit4Exit(TObject* Sender);
  void AlteraComissaoClick(TObject* Sender);
  void AlteraPrecoCustoClick(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton8Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);

  void SugereTabelaCondicao();
  void SugereTabelaPreco();
  void SugereCondicaoPagamento();
  void AtivaCondicaoLiberacao(bool a);
  void HabilitaQuantidadePrevista(bool a);
  void PreencheLiberacaoPedido();

 private:
  TF_LiberacaoPreco* lista_ = nullptr;
  bool quantidadeAtiva_ = true;
  TField* Campo(const char* nome) const;
  void Edita();
  void ChaveHabilitada(bool habilitada, TColor cor);
};

extern TF_LiberacaoPrecoDetalhe* F_LiberacaoPrecoDetalhe;

}  // namespace vorta
