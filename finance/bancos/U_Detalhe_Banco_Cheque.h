#pragma once
// The position dialogs of the cheque tab of the receivables register's bank
// detail (U_Banco_Detalhe.h): the line and column where one field of the
// cheque form prints, typed into the bank row: the amount, the two lines of
// the amount in words, the payee, the place and date, the year (with how
// many digits it prints) and the due date (with the text before it). The
// leave button hands what is being typed to the row and closes.
#include <string>

#include "finance/bancos/PosicaoCheque.h"

namespace vorta {

class TCF_Detalhe_Banco_Cheque : public TDialogoPosicaoCheque {
 public:
  TCF_Detalhe_Banco_Cheque(TComponent* owner, TDataSource* banco, const std::string& linha,
                           const std::string& coluna);

  TButton* B_Sair{};  // "&Sair"
};

class TF_Detalhe_Banco_Cheque_Valores : public TCF_Detalhe_Banco_Cheque {
 public:
  TF_Detalhe_Banco_Cheque_Valores(TComponent* owner, TDataSource* banco);
};
class TF_Detalhe_Banco_Cheque_Extenso : public TCF_Detalhe_Banco_Cheque {
 public:
  TF_Detalhe_Banco_Cheque_Extenso(TComponent* owner, TDataSource* banco);
};
class TF_Detalhe_Banco_Cheque_Extenso2 : public TCF_Detalhe_Banco_Cheque {
 public:
  TF_Detalhe_Banco_Cheque_Extenso2(TComponent* owner, TDataSource* banco);
};
class TF_Detalhe_Banco_Cheque_Nominal : public TCF_Detalhe_Banco_Cheque {
 public:
  TF_Detalhe_Banco_Cheque_Nominal(TComponent* owner, TDataSource* banco);
};
class TF_Detalhe_Banco_Cheque_Data : public TCF_Detalhe_Banco_Cheque {
 public:
  TF_Detalhe_Banco_Cheque_Data(TComponent* owner, TDataSource* banco);
};
class TF_Detalhe_Banco_Cheque_Ano : public TCF_Detalhe_Banco_Cheque {
 public:
  TF_Detalhe_Banco_Cheque_Ano(TComponent* owner, TDataSource* banco);

  TDBRadioGroup* RG_Casas{};  // "Qtd. Caracteres": "4 - AAAA" (4), "2 - AA" (2)
};
class TF_Detalhe_Banco_Cheque_Vencimento : public TCF_Detalhe_Banco_Cheque {
 public:
  TF_Detalhe_Banco_Cheque_Vencimento(TComponent* owner, TDataSource* banco);

  TDBEdit* DBEdit_Descricao{};  // "Descrição"
};

}  // namespace vorta
