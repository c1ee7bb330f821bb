#include "finance/bancos/U_BancoDetalheChequeValores.h"

#include "frame/ConstroiTela.h"
#include "platform/db/DataSet.h"

namespace vorta {

TCF_BancoDetalheChequeValores::TCF_BancoDetalheChequeValores(TComponent* owner, TDataSource* banco,
                                                             const std::string& linha,
                                                             const std::string& coluna)
    : TForm(owner), banco_(banco) {
  Caption = "Informe os Valores...";
  Label1 = Rotulo(this, "Label1", this, "Linha");
  SpinEdit1 = CampoDB(this, "SpinEdit1", this, banco, linha);
  Label2 = Rotulo(this, "Label2", this, "Coluna");
  SpinEdit2 = CampoDB(this, "SpinEdit2", this, banco, coluna);
  B_Ok = make<TButton>(this, "B_Ok", this);
  B_Ok->Caption = "&Ok";
  B_Ok->ModalResult = mrOk;
  B_Cancela = make<TButton>(this, "B_Cancela", this);
  B_Cancela->Caption = "&Cancela";
  B_Cancela->ModalResult = mrCancel;
}

void TCF_BancoDetalheChequeValores::FormShow(TObject* Sender) {
  TForm::FormShow(Sender);
  TDataSet* ds = banco_->DataSet();
  linha_ = ds->FieldByName(SpinEdit1->DataField())->AsVariant();
  coluna_ = ds->FieldByName(SpinEdit2->DataField())->AsVariant();
  SpinEdit1->SetFocus();
}

// Closing by the window is a cancel too: only "&Ok" keeps what was typed.
void TCF_BancoDetalheChequeValores::FormClose(TObject* Sender, TCloseAction& Action) {
  SetActiveControl(nullptr);
  TForm::FormClose(Sender, Action);
  if (ModalResult() == mrOk) return;
  SetModalResult(mrCancel);
  TDataSet* ds = banco_->DataSet();
  if (!ds->Editing()) return;
  ds->FieldByName(SpinEdit1->DataField())->SetValue(linha_);
  ds->FieldByName(SpinEdit2->DataField())->SetValue(coluna_);
}

TF_BancoDetalheChequeValores::TF_BancoDetalheChequeValores(TComponent* owner, TDataSource* banco)
    : TCF_BancoDetalheChequeValores(owner, banco, "LINHA_VALOR", "COLUNA_VALOR") {
  Caption = "Informe os valores...";
}
TF_BancoDetalheChequeExtenso1::TF_BancoDetalheChequeExtenso1(TComponent* owner, TDataSource* banco)
    : TCF_BancoDetalheChequeValores(owner, banco, "LINHA_EXTENSO1", "COLUNA_EXTENSO1") {}
TF_BancoDetalheChequeExtenso2::TF_BancoDetalheChequeExtenso2(TComponent* owner, TDataSource* banco)
    : TCF_BancoDetalheChequeValores(owner, banco, "LINHA_EXTENSO2", "COLUNA_EXTENSO2") {}
TF_BancoDetalheChequeNominal::TF_BancoDetalheChequeNominal(TComponent* owner, TDataSource* banco)
    : TCF_BancoDetalheChequeValores(owner, banco, "LINHA_NOMINAL", "COLUNA_NOMINAL") {
  Caption = "Informe o Valor...";
}
TF_BancoDetalheChequeData::TF_BancoDetalheChequeData(TComponent* owner, TDataSource* banco)
    : TCF_BancoDetalheChequeValores(owner, banco, "LINHA_DATA", "COLUNA_DATA") {}
TF_BancoDetalheChequeAno::TF_BancoDetalheChequeAno(TComponent* owner, TDataSource* banco)
    : TCF_BancoDetalheChequeValores(owner, banco, "LINHA_ANO", "COLUNA_ANO") {}

}  // namespace vorta
