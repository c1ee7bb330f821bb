#include "finance/bancos/U_BancoDetalheChequeValores.h"

#include "frame/ConstroiTela.h"
#include "platform/db/DataSet.h"

namespace vorta {

TCF_Detalhe_Banco_Cheque::TCF_Detalhe_Banco_Cheque(TComponent* owner, TDataSource* banco,
                                                   const std::string& linha,
                                                   const std::string& coluna)
    : TForm(owner), banco_(banco) {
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

void TCF_Detalhe_Banco_Cheque::Extra(const std::string& campo) { campoExtra_ = campo; }

void TCF_Detalhe_Banco_Cheque::FormShow(TObject* Sender) {
  TForm::FormShow(Sender);
  TDataSet* ds = banco_->DataSet();
  linha_ = ds->FieldByName(SpinEdit1->DataField())->AsVariant();
  coluna_ = ds->FieldByName(SpinEdit2->DataField())->AsVariant();
  if (!campoExtra_.empty()) extra_ = ds->FieldByName(campoExtra_)->AsVariant();
  if (focaLinha_) SpinEdit1->SetFocus();
}

// Closing by the window is a cancel too: only "&Ok" keeps what was typed.
void TCF_Detalhe_Banco_Cheque::FormClose(TObject* Sender, TCloseAction& Action) {
  SetActiveControl(nullptr);
  TForm::FormClose(Sender, Action);
  if (ModalResult() == mrOk) return;
  SetModalResult(mrCancel);
  TDataSet* ds = banco_->DataSet();
  if (!ds->Editing()) return;
  ds->FieldByName(SpinEdit1->DataField())->SetValue(linha_);
  ds->FieldByName(SpinEdit2->DataField())->SetValue(coluna_);
  if (!campoExtra_.empty()) ds->FieldByName(campoExtra_)->SetValue(extra_);
}

TF_Detalhe_Banco_Cheque_Valores::TF_Detalhe_Banco_Cheque_Valores(TComponent* owner,
                                                                 TDataSource* banco)
    : TCF_Detalhe_Banco_Cheque(owner, banco, "LINHA_VALOR", "COLUNA_VALOR") {
  Caption = "Detalhes do Valor...";
}
TF_Detalhe_Banco_Cheque_Extenso::TF_Detalhe_Banco_Cheque_Extenso(TComponent* owner,
                                                                 TDataSource* banco)
    : TCF_Detalhe_Banco_Cheque(owner, banco, "LINHA_EXTENSO1", "COLUNA_EXTENSO1") {
  Caption = "Detalhes do Extenso 1...";
}
TF_Detalhe_Banco_Cheque_Extenso2::TF_Detalhe_Banco_Cheque_Extenso2(TComponent* owner,
                                                                   TDataSource* banco)
    : TCF_Detalhe_Banco_Cheque(owner, banco, "LINHA_EXTENSO2", "COLUNA_EXTENSO2") {
  Caption = "Detalhes do Extenso 2...";
}
TF_Detalhe_Banco_Cheque_Nominal::TF_Detalhe_Banco_Cheque_Nominal(TComponent* owner,
                                                                 TDataSource* banco)
    : TCF_Detalhe_Banco_Cheque(owner, banco, "LINHA_NOMINAL", "COLUNA_NOMINAL") {
  Caption = "Detalhes do Nominal...";
}
TF_Detalhe_Banco_Cheque_Data::TF_Detalhe_Banco_Cheque_Data(TComponent* owner, TDataSource* banco)
    : TCF_Detalhe_Banco_Cheque(owner, banco, "LINHA_DATA", "COLUNA_DATA") {
  Caption = "Detalhes da Cidade e Data...";
}
TF_Detalhe_Banco_Cheque_Ano::TF_Detalhe_Banco_Cheque_Ano(TComponent* owner, TDataSource* banco)
    : TCF_Detalhe_Banco_Cheque(owner, banco, "LINHA_ANO", "COLUNA_ANO") {
  Caption = "Detalhes do Ano...";
  RG_Casas = make<TDBRadioGroup>(this, "RG_Casas", this);
  RG_Casas->Caption = "Qtd. Caracteres";
  RG_Casas->Items.Add("4 - AAAA");
  RG_Casas->Items.Add("2 - AA");
  RG_Casas->Values.Add("4");
  RG_Casas->Values.Add("2");
  if (banco) RG_Casas->bind(banco, "ANO_QUANTIDADE_CASAS");
  Extra("ANO_QUANTIDADE_CASAS");
}
// The due-date text is what the clerk comes here for most: the dialog
// leaves the focus where the window puts it.
TF_Detalhe_Banco_Cheque_Vencimento::TF_Detalhe_Banco_Cheque_Vencimento(TComponent* owner,
                                                                       TDataSource* banco)
    : TCF_Detalhe_Banco_Cheque(owner, banco, "LINHA_VENCIMENTO", "COLUNA_VENCIMENTO") {
  Caption = "Detalhes Vencimento";
  DBEdit_Descricao = CampoDB(this, "DBEdit_Descricao", this, banco, "DESCRICAO_VENCIMENTO");
  RotuloDe(this, "lblDescricao", DBEdit_Descricao, "Descrição");
  Extra("DESCRICAO_VENCIMENTO");
  focaLinha_ = false;
}

}  // namespace vorta
