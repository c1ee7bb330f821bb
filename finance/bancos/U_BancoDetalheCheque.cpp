#include "finance/bancos/U_BancoDetalheCheque.h"

#include "finance/bancos/U_BancoDetalheChequeValores.h"
#include "frame/ConstroiTela.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

TCF_BancoDetalheCheque::TCF_BancoDetalheCheque(TComponent* owner, TDataSource* banco)
    : TF_Single_Form5(owner), DS_Banco(banco) {
  Caption = "Cheque";
  Rotulo(this, "Label1", this, "Quantidade Linhas");
  DBEdit1 = CampoDB(this, "DBEdit1", this, banco, "QUANTIDADE_LINHAS");
  Rotulo(this, "Label2", this, "Largura");
  DBEdit2 = CampoDB(this, "DBEdit2", this, banco, "LARGURA");
  Rotulo(this, "Label7", this, "Digito Impressora");
  DBEdit3 = CampoDB(this, "DBEdit3", this, banco, "DIGITO_IMPRESSORA_CHEQUE");
  Rotulo(this, "Label8", this, "Quantidade Cheques");
  DBEdit4 = CampoDB(this, "DBEdit4", this, banco, "QUANTIDADE_CHEQUES");
  Rotulo(this, "Label3", this, "Pague por este cheque");
  Rotulo(this, "Label4", this, "Nominal a");
  Rotulo(this, "Label5", this, "Assinatura");
  Rotulo(this, "Label6", this, "________________________________");
  auto botao = [this](const char* nome, const std::string& texto) {
    auto* b = make<TButton>(this, nome, this);
    b->Caption = texto;
    return b;
  };
  B_Valor = botao("B_Valor", "&R$ 1.234,78");
  B_Extenso1 = botao("B_Extenso1", "(&Hum mil, Duzentos e trinta e quatro reais e Setenta e ");
  B_Extenso2 = botao("B_Extenso2", "&Oito Centavos)" + std::string(60, '*'));
  B_Nominal = botao("B_Nominal", "No&me da Empresa");
  B_Data = botao("B_Data", "C&idade, Dia de Mês ");
  B_Ano = botao("B_Ano", "&Ano");
  B_Vencimento = botao("B_Vencimento", "&Vencimento");
}

TF_BancoDetalheCheque::TF_BancoDetalheCheque(TComponent* owner, TDataSource* banco)
    : TCF_BancoDetalheCheque(owner, banco) {
  B_Valor->OnClick = [this](TObject*) { Posicao<TF_Detalhe_Banco_Cheque_Valores>(); };
  B_Extenso1->OnClick = [this](TObject*) { Posicao<TF_Detalhe_Banco_Cheque_Extenso>(); };
  B_Extenso2->OnClick = [this](TObject*) { Posicao<TF_Detalhe_Banco_Cheque_Extenso2>(); };
  B_Nominal->OnClick = [this](TObject*) { Posicao<TF_Detalhe_Banco_Cheque_Nominal>(); };
  B_Data->OnClick = [this](TObject*) { Posicao<TF_Detalhe_Banco_Cheque_Data>(); };
  B_Ano->OnClick = [this](TObject*) { Posicao<TF_Detalhe_Banco_Cheque_Ano>(); };
  B_Vencimento->OnClick = [this](TObject*) { Posicao<TF_Detalhe_Banco_Cheque_Vencimento>(); };
}

template <class Dialogo>
void TF_BancoDetalheCheque::Posicao() {
  auto* dialogo = make<Dialogo>(this, "F_Posicao", nullptr, DS_Banco);
  ScopeExit libera([dialogo] { dialogo->Free(); });
  dialogo->ShowModal();
}

// A size still being typed reaches the row before the layout is left.
void TF_BancoDetalheCheque::FormClose(TObject* Sender, TCloseAction& Action) {
  TCF_BancoDetalheCheque::FormClose(Sender, Action);
  SetActiveControl(nullptr);
}

}  // namespace vorta
