#include "finance/bancos/U_BancoDetalheChequeValores.h"

namespace vorta {

TCF_BancoDetalheChequeValores::TCF_BancoDetalheChequeValores(TComponent* owner, TDataSource* banco,
                                                             const std::string& linha,
                                                             const std::string& coluna)
    : TDialogoPosicaoCheque(owner, banco, linha, coluna) {
  B_Ok = BotaoFecha("B_Ok", "&Ok", mrOk);
  B_Cancela = BotaoFecha("B_Cancela", "&Cancela", mrCancel);
}

TF_BancoDetalheChequeValores::TF_BancoDetalheChequeValores(TComponent* owner, TDataSource* banco)
    : TCF_BancoDetalheChequeValores(owner, banco, "LINHA_VALOR", "COLUNA_VALOR") {
  Caption = "Informe os valores...";
}

void TF_BancoDetalheChequeValores::FormClose(TObject* Sender, TCloseAction& Action) {
  TCF_BancoDetalheChequeValores::FormClose(Sender, Action);
  if (ModalResult() != mrOk) SetModalResult(mrCancel);
}

TF_BancoDetalheChequeExtenso1::TF_BancoDetalheChequeExtenso1(TComponent* owner, TDataSource* banco)
    : TCF_BancoDetalheChequeValores(owner, banco, "LINHA_EXTENSO1", "COLUNA_EXTENSO1") {
  Caption = "Informe os Valores...";
}
TF_BancoDetalheChequeExtenso2::TF_BancoDetalheChequeExtenso2(TComponent* owner, TDataSource* banco)
    : TCF_BancoDetalheChequeValores(owner, banco, "LINHA_EXTENSO2", "COLUNA_EXTENSO2") {
  Caption = "Informe os Valores...";
}
TF_BancoDetalheChequeNominal::TF_BancoDetalheChequeNominal(TComponent* owner, TDataSource* banco)
    : TCF_BancoDetalheChequeValores(owner, banco, "LINHA_NOMINAL", "COLUNA_NOMINAL") {
  Caption = "Informe o Valor...";
}
TF_BancoDetalheChequeData::TF_BancoDetalheChequeData(TComponent* owner, TDataSource* banco)
    : TCF_BancoDetalheChequeValores(owner, banco, "LINHA_DATA", "COLUNA_DATA") {
  Caption = "Informe os Valores...";
}
TF_BancoDetalheChequeAno::TF_BancoDetalheChequeAno(TComponent* owner, TDataSource* banco)
    : TCF_BancoDetalheChequeValores(owner, banco, "LINHA_ANO", "COLUNA_ANO") {
  Caption = "Informe os Valores...";
}

}  // namespace vorta
