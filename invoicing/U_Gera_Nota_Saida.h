#pragma once
// The outgoing notes of a romaneio written one by one from what was loaded:
// for each note the clerk picks the customer and the category and adds the
// romaneio's products, whose weights come from the weighed lots; the pending
// products shrink as the notes take them. Closing taxes the last note,
// drops the notes left without items and undoes the romaneio's invoicing
// when no note is left. The invoicing screen shows it for its current
// romaneio.
#include <string>
#include <vector>

#include "frame/C_Form.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Gera_Nota_Saida : public TF_Single_Form {
 public:
  explicit TF_Gera_Nota_Saida(TComponent* owner);
  ~TF_Gera_Nota_Saida() override;

  TSpeedButton* b_NovaNota{};
  TSpeedButton* b_Detalhes{};
  TPanel* pnlCabecalho{};
  TEdit* edtNumero{};
  TcxDateEdit* dtEmissao{};
  TcxDateEdit* dtSaida{};
  TEdit* edtRomaneio{};
  TEdit* edtCliente{};
  TSpeedButton* b_PesquisaCliente{};
  TLabel* lblCliente{};
  TEdit* edtCategoria{};
  TSpeedButton* b_PesquisaCategoria{};
  TLabel* lblCategoria{};
  TCheckBox* cbUtilizaPauta{};
  TButton* b_GerarNota{};
  TLabel* lblPesoDistribuido{};
  TcxGrid* grdPendentes{};
  TcxGridDBTableView* grdPendentesDBTableView1{};
  TButton* b_Adiciona{};
  TButton* b_Remove{};
  TcxGrid* grdItens{};
  TcxGridDBTableView* grdItensDBTableView1{};
  TLabel* lblTotalPecas{};
  TLabel* lblTotalQuilos{};

  TQuery* Q_Pedido{};
  TDataSource* DS_Pedido{};
  TQuery* Q_Item_Pedido{};
  TDataSource* DS_Item_Pedido{};
  TQuery* Q_Item_Saida{};
  TUpdateSQL* UPD_Item_Saida{};
  TDataSource* DS_Item_Saida{};
  TQuery* Q_Peso_Romaneio{};
  TQuery* Q_Parametros{};
  TQuery* Q_Totais{};
  TQuery* Q_NumeroNFe{};
  TQuery* Q_CategoriaPedido{};
  // The product row of the item being entered.
  TQuery* Q_Produto{};
  TQuery* Q_Pauta{};

  double nota_saida = 0;
  double peso_bruto = 0;
  double peso_liquido = 0;
  double item_saida = 0;
  int utiliza_nfe = 0;
  int tipo_ambiente = 0;
  // The lots the item being posted takes, of every component or substitute
  // it weighs by, and their weights; the note's weights take them only once
  // the item is saved.
  std::vector<double> LotesSelecionados;
  double bruto_item = 0;
  double liquido_item = 0;
  // Called once the saved item's lots are marked as its own.
  void SomaPesosDoItem();

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
  virtual void b_GerarNotaClick(TObject* Sender);
  virtual void b_NovaNotaClick(TObject* Sender);
  virtual void b_DetalhesClick(TObject* Sender);
  virtual void b_AdicionaClick(TObject* Sender);
  virtual void b_RemoveClick(TObject* Sender);
  virtual void b_PesquisaClienteClick(TObject* Sender);
  virtual void b_PesquisaCategoriaClick(TObject* Sender);
  virtual void edtClienteExit(TObject* Sender);
  virtual void edtCategoriaExit(TObject* Sender);
  virtual void Q_Item_SaidaNewRecord(TDataSet& DataSet);
  virtual void Q_Item_SaidaBeforePost(TDataSet& DataSet);
  virtual void Q_Item_SaidaAfterPost(TDataSet& DataSet);
  virtual void Q_Item_SaidaAfterDelete(TDataSet& DataSet);

  void AtivaQuery();
  void Atualiza_Totais();
  void Atualiza_Pesos();
  // The item's total: price by weight, or by quantity for unit type "U".
  void Valor_Total();
  // The product step of the item detail: the romaneio's row for the typed
  // product code. False when the product is not on the romaneio.
  bool CarregaProduto();
  // Romaneio fields of the invoicing screen's current row.
  Variant Romaneio(const char* campo) const;
  // The product's quantity already on the romaneio's notes.
  double QuantidadeEmNotas(const Variant& produto) const;

 private:
  void MostraCliente();
  void MostraCategoria();
  void NumeroNovaNota(double empresa, std::string& especie, std::string& serie);
  void Tributacao(double nota);
  // Drops the note being generated when it holds no item, and goes back to
  // before its generation.
  void DescartaNotaSemItens();
  // Takes at most `limite` free lots (first in lot order) of an order item
  // or of a product on the romaneio, adding them to the selection and their
  // weights to `bruto` and `embalagem`.
  void SelecionaLotes(const char* sql, const Variant& chave, double limite, double& bruto,
                      double& embalagem);
  TDateTime DataDoEdit(TcxDateEdit* edit) const;
  bool geraNotaHabilitado_ = false;
};

extern TF_Gera_Nota_Saida* F_Gera_Nota_Saida;

}  // namespace vorta
