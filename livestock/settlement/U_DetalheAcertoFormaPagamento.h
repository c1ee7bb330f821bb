#pragma once
// "Detalhes da Forma de Pagamento": one payment form of the selected note of
// the settlement item screen, edited on that screen's Q_FormaPagamento: the
// form proposes the due date and the account, the percentage gives the
// value. The row's checks on save are Q_FormaPagamento's (they read the
// values kept here).
#include <string>

#include "frame/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TCF_DetalheAcertoFormaPagamento : public TF_DetailGrid5 {
 public:
  using TF_DetailGrid5::TF_DetailGrid5;
};

class TF_DetalheAcertoFormaPagamento : public TCF_DetalheAcertoFormaPagamento {
 public:
  explicit TF_DetalheAcertoFormaPagamento(TComponent* owner);
  ~TF_DetalheAcertoFormaPagamento() override;

  TDBEdit* DBEdit1{};  // payment form
  TSpeedButton* SpeedButton12{};
  TDBEdit* DBText1{};
  TDBEdit* DBEditData{};                   // "Vencimento"
  TDBLookupComboBox* DBLookupComboBox1{};  // "Espécie Título"
  TDBEdit* DBEdit3{};                      // "Porcentagem"
  TDBEdit* DBEdit4{};                      // "Valor"
  TLabel* Label7{};                        // "Empenho" or "Conta Contábil"
  TDBEdit* DBEdit2{};                      // account
  TSpeedButton* SpeedButton1{};
  TDBEdit* DBText2{};
  TQuery* Q_EspecieTitulo{};
  TDataSource* DS_EspecieTitulo{};

  double porcentagem_anterior = 0;
  double valor_anterior = 0;
  double VvalorOcorrencia = 0;
  std::string New_Porcentagem;
  std::string Old_Porcentagem;
  int plano_contas_unificado = 0;

  void FormShow(TObject* Sender) override;
  virtual void SpeedButton12Click(TObject* Sender);
  virtual void DBEdit1Exit(TObject* Sender);
  virtual void DBEdit3Enter(TObject* Sender);
  virtual void DBEdit3Exit(TObject* Sender);
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void DBEdit2Exit(TObject* Sender);

 private:
  void TravaVencimento(bool Trava);
};

extern TF_DetalheAcertoFormaPagamento* F_DetalheAcertoFormaPagamento;

}  // namespace vorta
