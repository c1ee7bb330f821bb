#pragma once
// The settlement of titles by one bank movement: the titles being settled
// (the settlement screen's work rows, changed or dropped through the
// title-values detail), the bank account, history, movement species,
// document and date. OK records one credit movement of the titles' net
// total and one settlement row per title, with the titles written off, in
// one transaction.
#include <string>

#include "frame/C_Filter.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Recebimento_Titulo;

class TF_Recebimento_Titulo_Banco : public TFilter {
 public:
  explicit TF_Recebimento_Titulo_Banco(TComponent* owner);
  ~TF_Recebimento_Titulo_Banco() override;

  TGroupBox* GroupBox1{};  // "Títulos Selecionados"
  TcxGrid* DBGrid1{};
  TcxGridDBTableView* DBGrid1DBTableView1{};
  TSpeedButton* b_modifica{};
  TSpeedButton* b_exclui{};
  TPopupMenu* PopupMenu2{};
  TMenuItem* Modifica1{};
  TMenuItem* Exclui1{};
  TEdit* Edit3{};  // account number
  TSpeedButton* b_conta{};
  TLabel* Label_NomeConta{};
  TLabel* Label_Banco{};
  TLabel* Label_NomeBanco{};
  TLabel* Label_Agencia{};
  TLabel* Label_NomeAgencia{};
  TEdit* Edit5{};  // bank history
  TSpeedButton* b_historico{};
  TLabel* Label_Historico{};
  TEdit* Edit6{};  // movement species
  TSpeedButton* b_especie{};
  TEdit* Edit7{};  // document
  TcxDateEdit* DateEdit1{};
  TLabel* Label9{};   // net total
  TLabel* Label14{};  // the company's index

  std::string operacao;

  void FormShow(TObject* Sender) override;
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void Edit3Exit(TObject* Sender);
  // The history's description and species; Avisa refuses an empty code.
  void ConfereHistorico(bool Avisa);
  void Edit5Exit(TObject*) { ConfereHistorico(true); }
  void Edit7Exit(TObject* Sender);
  void b_contaClick(TObject* Sender);
  void b_historicoClick(TObject* Sender);
  void b_especieClick(TObject* Sender);
  void b_modificaClick(TObject* Sender);
  void b_excluiClick(TObject* Sender);

 private:
  TF_Recebimento_Titulo* tela_ = nullptr;
  double seq_conta = 0;
  double seq_movimento_bancario = 0;
  bool numeracaoSequencial() const;
  void ConfereConta(bool Avisa);
  void Total();
};

extern TF_Recebimento_Titulo_Banco* F_Recebimento_Titulo_Banco;

}  // namespace vorta
