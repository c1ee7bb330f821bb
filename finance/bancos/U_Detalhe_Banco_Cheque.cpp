/*
 * Builds the cheque position dialogs, each tied to one pair of line and column fields of the bank
 * row. The shared constructor hands the two field names to the base dialog and adds the closing
 * button; the derived ones choose the pair and the caption. The year and due-date dialogs also add
 * one bound control each. Edits go to the dataset behind the data source passed in, and nothing
 * here posts it, so storing the bank stays with the caller.
 */
#include "finance/bancos/U_Detalhe_Banco_Cheque.h"

#include "frame/ConstroiTela.h"

namespace vorta {

TCF_Detalhe_Banco_Cheque::TCF_Detalhe_Banco_Cheque(TComponent* owner, TDataSource* banco,
                                                   const std::string& linha,
                                                   const std::string& coluna)
    : TDialogoPosicaoCheque(owner, banco, linha, coluna) {
  B_Sair = BotaoFecha("B_Sair", "&Sair", mrOk);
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
  // Items and Values pair up by position, so both lists must grow in the same order: picking "2 -
  // AA", the second item, writes the second value, 2.
  RG_Casas = make<TDBRadioGroup>(this, "RG_Casas", this);
  RG_Casas->Caption = "Qtd. Caracteres";
  RG_Casas->Items.Add("4 - AAAA");
  RG_Casas->Items.Add("2 - AA");
  RG_Casas->Values.Add("4");
  RG_Casas->Values.Add("2");
  // Without a data source the group is still built, but stays unbound.
  if (banco) RG_Casas->bind(banco, "ANO_QUANTIDADE_CASAS");
}
// The due-date text is what the clerk comes here for most: the dialog
// leaves the focus where the window puts it.
TF_Detalhe_Banco_Cheque_Vencimento::TF_Detalhe_Banco_Cheque_Vencimento(TComponent* owner,
                                                                       TDataSource* banco)
    : TCF_Detalhe_Banco_Cheque(owner, banco, "LINHA_VENCIMENTO", "COLUNA_VENCIMENTO") {
  Caption = "Detalhes Vencimento";
  DBEdit_Descricao = CampoDB(this, "DBEdit_Descricao", this, banco, "DESCRICAO_VENCIMENTO");
  RotuloDe(this, "lblDescricao", DBEdit_Descricao, "Descrição");
  // The base part is already constructed at this point, so this assignment has the last word on
  // the flag before the dialog is shown.
  focaLinha_ = false;
}

}  // namespace vorta
