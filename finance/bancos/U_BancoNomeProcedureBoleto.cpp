#include "finance/bancos/U_BancoNomeProcedureBoleto.h"

#include "frame/ConstroiTela.h"
#include "platform/db/DataSet.h"

namespace vorta {

TCF_BancoNomeProcedureBoleto::TCF_BancoNomeProcedureBoleto(TComponent* owner, TDataSource* banco)
    : TForm(owner), DS_Banco(banco) {
  Caption = "Impressão de Boletos";
  Label1 = Rotulo(this, "Label1", this, "Nome do procedimento que imprimirá os Boletos");
  DBEdit1 = CampoDB(this, "DBEdit1", this, banco, "PROCEDURE_IMPRIME_BOLETO");
  B_Ok = make<TButton>(this, "B_Ok", this);
  B_Ok->Caption = "&Ok";
  B_Cancela = make<TButton>(this, "B_Cancela", this);
  B_Cancela->Caption = "&Cancela";
}

TF_BancoNomeProcedureBoleto::TF_BancoNomeProcedureBoleto(TComponent* owner, TDataSource* banco)
    : TCF_BancoNomeProcedureBoleto(owner, banco) {
  B_Ok->OnClick = [this](TObject* s) { B_OkClick(s); };
  B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
}

void TF_BancoNomeProcedureBoleto::FormShow(TObject* Sender) {
  TCF_BancoNomeProcedureBoleto::FormShow(Sender);
  nome_ = DS_Banco->DataSet()->FieldByName("PROCEDURE_IMPRIME_BOLETO")->AsVariant();
}

void TF_BancoNomeProcedureBoleto::B_OkClick(TObject*) {
  SetActiveControl(nullptr);
  TDataSet* banco = DS_Banco->DataSet();
  if (banco->Editing()) banco->Post();
  banco->Edit();
  Close();
}

void TF_BancoNomeProcedureBoleto::B_CancelaClick(TObject*) {
  SetActiveControl(nullptr);
  TDataSet* banco = DS_Banco->DataSet();
  if (banco->Editing()) banco->FieldByName("PROCEDURE_IMPRIME_BOLETO")->SetValue(nome_);
  Close();
}

}  // namespace vorta
