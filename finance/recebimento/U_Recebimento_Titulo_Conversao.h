#pragma once
// The conversion of one client's titles into new titles: the titles being
// settled ("Origem", the settlement screen's work rows) and the new titles
// ("Destino"), each saved as a receivable title of its own as it is entered.
// OK records the conversion, its items and the old titles' write-off in one
// transaction once both sides add up to the cent; Cancel deletes the new
// titles again.
#include "frame/C_Filter.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Recebimento_Titulo;

class TF_Recebimento_Titulo_Conversao : public TFilter {
 public:
  explicit TF_Recebimento_Titulo_Conversao(TComponent* owner);
  ~TF_Recebimento_Titulo_Conversao() override;

  TLabel* lbCliente{};
  TGroupBox* GroupBox_Origem{};
  TcxGrid* DBGrid1{};
  TcxGridDBTableView* DBGrid1DBTableView1{};
  TSpeedButton* b_exclui_origem{};
  TLabel* lbTotalOrigem{};
  TGroupBox* GroupBox_Destino{};
  TcxGrid* DBGrid2{};
  TcxGridDBTableView* DBGrid2DBTableView1{};
  TSpeedButton* b_adiciona{};
  TSpeedButton* b_modifica{};
  TSpeedButton* b_exclui{};
  TSpeedButton* B_Imprime{};  // the current new title as a promissory note
  TLabel* lbTotalTitulo{};
  TQuery* Q_Total{};
  TQuery* Q_Titulo_Destino{};
  TUpdateSQL* Upd_Titulo_Destino{};
  TDataSource* DS_Titulo_Destino{};

  double valor_novo_titulo = 0;

  void FormShow(TObject* Sender) override;
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
  void b_exclui_origemClick(TObject* Sender);
  void b_adicionaClick(TObject* Sender);
  void b_modificaClick(TObject* Sender);
  void b_excluiClick(TObject* Sender);
  void B_ImprimeClick(TObject* Sender);

 private:
  TF_Recebimento_Titulo* tela_ = nullptr;
  double TotalDestino();
  void Totais();
  void Q_Titulo_DestinoAfterInsert(TDataSet& DataSet);
  void Q_Titulo_DestinoBeforePost(TDataSet& DataSet);
};

extern TF_Recebimento_Titulo_Conversao* F_Recebimento_Titulo_Conversao;

}  // namespace vorta
