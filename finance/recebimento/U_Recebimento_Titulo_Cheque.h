#pragma once
// The settlement of titles by post-dated cheques: the titles being settled
// (the settlement screen's work rows), the cheques received for them, each
// saved as it is entered in U_Recebimento_Titulo_Cheque_Detalhe.h, and the
// account that receives them. Several titles take one cheque; one title any
// number. OK records which cheques pay which titles, with the titles written
// off, in one transaction once both sides agree to the cent; Cancel deletes
// the cheques entered.
#include <string>

#include "frame/C_Filter.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Recebimento_Titulo;

class TF_Recebimento_Titulo_Cheque : public TFilter {
 public:
  explicit TF_Recebimento_Titulo_Cheque(TComponent* owner);
  ~TF_Recebimento_Titulo_Cheque() override;

  TEdit* Edit3{};  // the account that receives the cheques
  TSpeedButton* b_conta{};
  TLabel* Label_NomeConta{};
  TLabel* Label_Banco{};
  TLabel* Label_NomeBanco{};
  TLabel* Label_Agencia{};
  TLabel* Label_NomeAgencia{};
  TcxGrid* DBGrid1{};
  TcxGridDBTableView* DBGrid1DBTableView1{};
  TSpeedButton* b_modifica{};
  TSpeedButton* b_exclui{};
  TcxGrid* DBGrid2{};
  TcxGridDBTableView* DBGrid2DBTableView1{};
  TSpeedButton* SpeedButton1{};  // "Adiciona"
  TSpeedButton* SpeedButton2{};  // "Modifica"
  TSpeedButton* SpeedButton3{};  // "Exclui"
  TLabel* lbTotalCheque{};
  TLabel* lbTotalTitulos{};
  TQuery* Q_Total{};

  std::string operacao;         // "N" adding a cheque, "A" changing one
  std::string operacao_cheque;  // "N": settles new titles; anything else only shows

  void FormShow(TObject* Sender) override;
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
  void Edit3Exit(TObject*) { ConfereConta(true); }
  void b_contaClick(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void b_modificaClick(TObject* Sender);
  void b_excluiClick(TObject* Sender);
  int Titulos() const;

 private:
  TF_Recebimento_Titulo* tela_ = nullptr;
  bool ConfereConta(bool Avisa);
  void RegraAdiciona();
  void Totais();
};

extern TF_Recebimento_Titulo_Cheque* F_Recebimento_Titulo_Cheque;

}  // namespace vorta
