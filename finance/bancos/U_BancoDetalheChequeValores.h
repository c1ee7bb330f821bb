#pragma once
// The line and column where one field of the cheque form prints, typed
// into the bank row: the amount, the two lines of the amount in words, the
// payee, the place and date, and the year. "&Cancela" gives the two values
// back as they were when the dialog opened.
#include <string>

#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TCF_BancoDetalheChequeValores : public TForm {
 public:
  TCF_BancoDetalheChequeValores(TComponent* owner, TDataSource* banco, const std::string& linha,
                                const std::string& coluna);

  TLabel* Label1{};  // "Linha"
  TDBEdit* SpinEdit1{};
  TLabel* Label2{};  // "Coluna"
  TDBEdit* SpinEdit2{};
  TButton* B_Ok{};       // "&Ok"
  TButton* B_Cancela{};  // "&Cancela"

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;

 private:
  TDataSource* banco_;
  Variant linha_, coluna_;
};

class TF_BancoDetalheChequeValores : public TCF_BancoDetalheChequeValores {
 public:
  TF_BancoDetalheChequeValores(TComponent* owner, TDataSource* banco);
};
class TF_BancoDetalheChequeExtenso1 : public TCF_BancoDetalheChequeValores {
 public:
  TF_BancoDetalheChequeExtenso1(TComponent* owner, TDataSource* banco);
};
class TF_BancoDetalheChequeExtenso2 : public TCF_BancoDetalheChequeValores {
 public:
  TF_BancoDetalheChequeExtenso2(TComponent* owner, TDataSource* banco);
};
class TF_BancoDetalheChequeNominal : public TCF_BancoDetalheChequeValores {
 public:
  TF_BancoDetalheChequeNominal(TComponent* owner, TDataSource* banco);
};
class TF_BancoDetalheChequeData : public TCF_BancoDetalheChequeValores {
 public:
  TF_BancoDetalheChequeData(TComponent* owner, TDataSource* banco);
};
class TF_BancoDetalheChequeAno : public TCF_BancoDetalheChequeValores {
 public:
  TF_BancoDetalheChequeAno(TComponent* owner, TDataSource* banco);
};

}  // namespace vorta
