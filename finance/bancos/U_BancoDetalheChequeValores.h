#pragma once
// The line and column where one field of the cheque form prints, typed
// into the bank row: the amount, the two lines of the amount in words, the
// payee, the place and date, the year and the due date. "&Cancela" gives
// the values back as they were when the dialog opened.
#include <string>

#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TCF_Detalhe_Banco_Cheque : public TForm {
 public:
  TCF_Detalhe_Banco_Cheque(TComponent* owner, TDataSource* banco, const std::string& linha,
                           const std::string& coluna);

  TLabel* Label1{};  // "Linha"
  TDBEdit* SpinEdit1{};
  TLabel* Label2{};  // "Coluna"
  TDBEdit* SpinEdit2{};
  TButton* B_Ok{};       // "&Ok"
  TButton* B_Cancela{};  // "&Cancela"

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;

 protected:
  // A third bank column the dialog edits besides line and column.
  void Extra(const std::string& campo);
  bool focaLinha_ = true;

 private:
  TDataSource* banco_;
  Variant linha_, coluna_, extra_;
  std::string campoExtra_;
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
