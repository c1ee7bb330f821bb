#pragma once
// "Impressão de Boletos": the name of the export that prints the bank's
// boletos, typed into the bank row; "&Ok" keeps it in the list's cache
// for the detail's save, "&Cancela" gives the name back as it was.
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TCF_BancoNomeProcedureBoleto : public TForm {
 public:
  TCF_BancoNomeProcedureBoleto(TComponent* owner, TDataSource* banco);

  TDataSource* DS_Banco{};
  TLabel* Label1{};  // "Nome do procedimento que imprimirá os Boletos"
  TDBEdit* DBEdit1{};
  TButton* B_Ok{};       // "&Ok"
  TButton* B_Cancela{};  // "&Cancela"
};

class TF_BancoNomeProcedureBoleto : public TCF_BancoNomeProcedureBoleto {
 public:
  TF_BancoNomeProcedureBoleto(TComponent* owner, TDataSource* banco);

  void FormShow(TObject* Sender) override;
  virtual void B_OkClick(TObject* Sender);
  virtual void B_CancelaClick(TObject* Sender);

 private:
  Variant nome_;
};

}  // namespace vorta
