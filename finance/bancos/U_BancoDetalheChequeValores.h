#pragma once
// The position dialogs of the livestock register's cheque layout
// (U_BancoDetalheCheque.h): the line and column where one field of the
// cheque form prints, typed into the bank row as they are typed and saved,
// or dropped, with the bank: the amount, the two lines of the amount in
// words, the payee, the place and date, and the year. "&Ok" and "&Cancela"
// close the dialog; closing the amount's by its window is a cancel too.
#include <string>

#include "finance/bancos/PosicaoCheque.h"

namespace vorta {

class TCF_BancoDetalheChequeValores : public TDialogoPosicaoCheque {
 public:
  TCF_BancoDetalheChequeValores(TComponent* owner, TDataSource* banco, const std::string& linha,
                                const std::string& coluna);

  TButton* B_Ok{};       // "&Ok"
  TButton* B_Cancela{};  // "&Cancela"
};

class TF_BancoDetalheChequeValores : public TCF_BancoDetalheChequeValores {
 public:
  TF_BancoDetalheChequeValores(TComponent* owner, TDataSource* banco);

  void FormClose(TObject* Sender, TCloseAction& Action) override;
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
