#pragma once
// "Cheque" of the livestock register (U_BancoDetalhe.h): a drawing of the
// bank's cheque form with its size (lines and width) and a button where
// each field prints; each button opens the dialog of that field's line and
// column (U_BancoDetalheChequeValores.h). Everything is typed into the bank
// row the detail is editing; leaving the layout hands a size still being
// typed to the row.
#include "frame/C_Form5.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TCF_BancoDetalheCheque : public TF_Single_Form5 {
 public:
  TCF_BancoDetalheCheque(TComponent* owner, TDataSource* banco);

  TDataSource* DS_Banco{};
  TDBEdit* DBEdit1{};     // "Quantidade Linhas"
  TDBEdit* DBEdit2{};     // "Largura"
  TButton* B_Valor{};     // "&R$ 1.234,78"
  TButton* B_Extenso1{};  // "(&Hum mil, Duzentos e trinta e quatro reais e Setenta e "
  TButton* B_Extenso2{};  // "&Oito Centavos)***..."
  TButton* B_Nominal{};   // "Nome da Empresa"
  TButton* B_Data{};      // "Cidade, Dia de Mês "
  TButton* B_Ano{};       // "Ano"
};

class TF_BancoDetalheCheque : public TCF_BancoDetalheCheque {
 public:
  TF_BancoDetalheCheque(TComponent* owner, TDataSource* banco);

  void FormClose(TObject* Sender, TCloseAction& Action) override;
};

}  // namespace vorta
