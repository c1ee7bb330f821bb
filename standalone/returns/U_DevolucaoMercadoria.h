#pragma once
// "Devolução de Produtos": where a customer's goods return starts. The clerk
// names the returned note; the screen brings its order, customer, value and
// the order's items as the work list of returned items, takes the kind of
// return, and hands all of it to the wizard (F_DevolucaoMercadoriaAssistente),
// which records the return and leads the financial and logistic steps. The
// wizard writes back the return id and whether it was concluded.
//
// The screen holds no rule of its own beyond gathering those values; the
// wizard and the screens it calls do the work.
#include <string>

#include "frame/C_Form.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_DevolucaoMercadoria : public TF_Single_Form {
 public:
  explicit TF_DevolucaoMercadoria(TComponent* owner);
  ~TF_DevolucaoMercadoria() override;

  // ---- what the clerk gives ----
  TDBLookupComboBox* combo_empresas{};
  TQuery* Q_Empresa{};
  TDataSource* DS_Empresa{};
  TEdit* EditNota{};  // SEQUENCIAL_NOTA_SAIDA of the returned note
  TSpeedButton* b_nota{};
  TLabel* lbCliente{};
  TRadioGroup* rdgTipoDevolucao{};  // the nine kinds
  TRadioGroup* rdgParcialIntegral{};
  TCheckBox* ckbQuebraPeso{};
  // "Produtos": the returned goods are rebated; "Sobrepreço": only what
  // they were sold for above the price table.
  TRadioGroup* rdgComposicao{};
  TEdit* EditPlaca{};
  TEdit* EditLacre{};
  TEdit* EditTransportadora{};
  TDBGrid* DBGridItens{};
  TSpeedButton* b_exclui_item{};
  TSpeedButton* b_assistente{};

  // ---- what the wizard reads ----
  // The returned items: SEQUENCIAL_PRODUTO, DESCRICAO, TIPO_UNIDADE_MEDIDA,
  // QUANTIDADE, QUANTIDADE_CAIXAS, DESCONTO, valor_unitario,
  // UNIDADE_MEDIDA_FATURAMENTO, QUANTIDADE_FATURAMENTO,
  // VALOR_UNITARIO_FATURAMENTO, VALOR_UNITARIO_TABELA, and the product's
  // PESO_LIQUIDO, which a unit item's weight follows.
  TMemTable* Itens{};
  TDataSource* DS_Itens{};
  // The order's open receivable titles (:SEQUENCIAL_PEDIDO).
  TQuery* Q_TitulosAbertos{};
  // The company's finance parameters: the instruction codes proposed.
  TQuery* Q_ParametrosFin{};
  double SequencialPedido = 0;
  double SequencialNotaSaida = 0;
  double PedidoDistribuido = 0;
  double ClienteTitulo = 0;   // the payable title's customer
  double ClienteBaixa = 0;    // the settlement's and the abatement search's
  double ValorDevolucao = 0;  // the returned goods' TOTAL_GERAL, set as the wizard starts
  double Empresa() const;
  // The return's composition ('P' goods, 'O' overprice) and totals, from
  // the work list as it stands when the wizard starts: the goods' value net
  // of their discount (TOTAL_DESCONTO_2), the note's ICMS ST in the same
  // share (TOTAL_VALOR_ICMS_ST), both together (TOTAL_DESCONTO, and
  // TOTAL_GERAL), and the value above the table price (DESCONTO_SOBREPRECO).
  std::string COMPOSICAO = "P";
  double TOTAL_DESCONTO = 0, TOTAL_DESCONTO_2 = 0, TOTAL_VALOR_ICMS_ST = 0, TOTAL_GERAL = 0,
         DESCONTO_SOBREPRECO = 0;
  void CalculaTotais();

  // ---- what the wizard writes back ----
  double ID_DEVOLUCAO_PEDIDO = 0;
  bool Concluido = false;
  int AssistenteExecutando = 0;

  void FormShow(TObject* Sender) override;
  virtual void EditNotaExit(TObject* Sender);
  virtual void b_notaClick(TObject* Sender);
  virtual void b_exclui_itemClick(TObject* Sender);
  virtual void b_assistenteClick(TObject* Sender);

 private:
  // The current returned item was sold by the unit ('U'), and the net
  // weight of its boxes.
  bool VendidoPorUnidade() const;
  double PesoDasCaixas() const;
  void ItensBeforePost();
  // The note typed and its order's items, read again for each note typed.
  TQuery* notaDevolvida_{};
  TQuery* itensDoPedido_{};
  double icmsStNota_ = 0, produtosNota_ = 0;
};

extern TF_DevolucaoMercadoria* F_DevolucaoMercadoria;

}  // namespace vorta
