#pragma once
// "Detalhes Distribuição Financeira": one line of the financial
// distribution of the note on the earlier detail screen, edited on its
// Q_DistribuicaoCusto: the account (an empenho, or an accounting account
// under the unified chart), the cost object, the account code outside the
// unified chart and the value, with what is distributed and what is left.
// Created with the detail screen; the line's checks run when it is posted
// (the detail screen's Q_DistribuicaoCustoBeforePost) and each line is saved
// by the dialog's own transaction.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

inline constexpr TClassInfo kTF_Nota_Entrada_Detalhe_Custo{"TF_Nota_Entrada_Detalhe_Custo",
                                                           &kTF_DetailGrid2};

class TF_Nota_Entrada_Detalhe_Custo : public TF_DetailGrid2 {
  VORTA_CLASS(kTF_Nota_Entrada_Detalhe_Custo)
 public:
  explicit TF_Nota_Entrada_Detalhe_Custo(TComponent* owner);
  ~TF_Nota_Entrada_Detalhe_Custo() override;

  TLabel* Label2{};    // "Empenho" / "Conta Contábil"
  TDBEdit* DBEdit2{};  // CODIGO_EMPENHO
  TSpeedButton* b_empenho{};
  TDBEdit* DBText_Empenho{};
  TDBEdit* DBEdit1{};  // CODIGO_OBJETO_CUSTO
  TSpeedButton* b_ObjetoCusto{};
  TDBEdit* DBText_ObjetoCusto{};
  TPanel* Panel1{};    // the account, outside the unified chart
  TDBEdit* DBEdit3{};  // CONTA
  TDBEdit* DBEdit4{};  // VALOR
  TLabel* lbDistribuido{};
  TLabel* lbADistribuir{};

  int plano_contas_unificado = 0;
  // 1 once the value took the focus on show; the caller clears it before a
  // line is changed.
  int vchecaFormShow = 0;

  void FormShow(TObject* Sender) override;
  virtual void b_empenhoClick(TObject* Sender);
  virtual void b_ObjetoCustoClick(TObject* Sender);
  virtual void DBEdit2Exit(TObject* Sender);
  virtual void DBEdit1Exit(TObject* Sender);
  // Unified chart: the account of the line decides its cost object.
  void verifica_conta_contabil(double codigo_empenho);
};

extern TF_Nota_Entrada_Detalhe_Custo* F_Nota_Entrada_Detalhe_Custo;

}  // namespace vorta
