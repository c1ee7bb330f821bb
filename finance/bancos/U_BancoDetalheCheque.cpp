#include "finance/bancos/U_BancoDetalheCheque.h"

#include <string>

#include "finance/bancos/PosicaoCheque.h"
#include "finance/bancos/U_BancoDetalheChequeValores.h"
#include "frame/ConstroiTela.h"

namespace vorta {

TCF_BancoDetalheCheque::TCF_BancoDetalheCheque(TComponent* owner, TDataSource* banco)
    : TF_Single_Form5(owner), DS_Banco(banco) {
  Caption = "Cheque";
  Rotulo(this, "Label1", this, "Quantidade Linhas");
  DBEdit1 = CampoDB(this, "DBEdit1", this, banco, "QUANTIDADE_LINHAS");
  Rotulo(this, "Label2", this, "Largura");
  DBEdit2 = CampoDB(this, "DBEdit2", this, banco, "LARGURA");
  TextosDoCheque(this, this);
  B_Valor = BotaoDoCheque(this, this, "B_Valor", "&R$ 1.234,78");
  B_Extenso1 = BotaoDoCheque(this, this, "B_Extenso1",
                             "(&Hum mil, Duzentos e trinta e quatro reais e Setenta e ");
  B_Extenso2 = BotaoDoCheque(this, this, "B_Extenso2", "&Oito Centavos)" + std::string(60, '*'));
  B_Nominal = BotaoDoCheque(this, this, "B_Nominal", "Nome da Empresa");
  B_Data = BotaoDoCheque(this, this, "B_Data", "Cidade, Dia de Mês ");
  B_Ano = BotaoDoCheque(this, this, "B_Ano", "Ano");
}

TF_BancoDetalheCheque::TF_BancoDetalheCheque(TComponent* owner, TDataSource* banco)
    : TCF_BancoDetalheCheque(owner, banco) {
  B_Valor->OnClick = [this](TObject*) {
    MostraPosicaoCheque<TF_BancoDetalheChequeValores>(this, DS_Banco);
  };
  B_Extenso1->OnClick = [this](TObject*) {
    MostraPosicaoCheque<TF_BancoDetalheChequeExtenso1>(this, DS_Banco);
  };
  B_Extenso2->OnClick = [this](TObject*) {
    MostraPosicaoCheque<TF_BancoDetalheChequeExtenso2>(this, DS_Banco);
  };
  B_Nominal->OnClick = [this](TObject*) {
    MostraPosicaoCheque<TF_BancoDetalheChequeNominal>(this, DS_Banco);
  };
  B_Data->OnClick = [this](TObject*) {
    MostraPosicaoCheque<TF_BancoDetalheChequeData>(this, DS_Banco);
  };
  B_Ano->OnClick = [this](TObject*) {
    MostraPosicaoCheque<TF_BancoDetalheChequeAno>(this, DS_Banco);
  };
}

// A size still being typed reaches the row before the layout is left.
void TF_BancoDetalheCheque::FormClose(TObject* Sender, TCloseAction& Action) {
  TCF_BancoDetalheCheque::FormClose(Sender, Action);
  SetActiveControl(nullptr);
}

}  // namespace vorta
