#pragma once
// "Detalhes Distribuição Financeira": one line of an incoming note's
// financial distribution, edited on the detail screen's Q_DistribuicaoCusto:
// the empenho (an account number with the unified chart of accounts), the
// cost object, the account and the value. The detail screen creates it with
// itself and reuses it for every line; the line's own checks run when it is
// posted (the detail screen's Q_DistribuicaoCustoBeforePost).
#include "frame/C_DetailGrid5.h"
#include "incoming/RotinasDistribuicaoCusto.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Custo_Novo : public TF_DetailGrid5 {
 public:
  explicit TF_Nota_Entrada_Detalhe_Custo_Novo(TComponent* owner);
  ~TF_Nota_Entrada_Detalhe_Custo_Novo() override;

  TGroupBox* GroupDestino{};  // "Destino"
  TLabel* Label2{};           // "Empenho" / "Conta Contábil"
  TDBEdit* DBEdit2{};         // CODIGO_EMPENHO
  TSpeedButton* b_empenho{};
  TDBEdit* DBText_Empenho{};
  TDBEdit* DBEdit1{};  // CODIGO_OBJETO_CUSTO
  TSpeedButton* b_ObjetoCusto{};
  TDBEdit* DBText_ObjetoCusto{};
  TPanel* Panel1{};    // the account, outside the unified chart
  TDBEdit* DBEdit3{};  // CONTA
  TSpeedButton* b_ContaContabil{};
  TDBEdit* DBText_ContaContabil{};
  TPanel* Panel2{};
  TDBEdit* DBEdit4{};  // VALOR
  TDBEdit* DBText_Distribuido{};
  TDBEdit* DBText_ADistribuir{};

  int plano_contas_unificado = 0;
  // Set by the first show: the exit checks stay silent while the dialog is
  // being prepared. The distribution clears it before a line is changed.
  bool vchecaFormShow = false;
  double old_conta = 0, new_conta = 0;

  void FormShow(TObject* Sender) override;
  // Refused on a closed, cancelled or denied note.
  void Grava() override;
  virtual void DBEdit2Enter(TObject* Sender);
  virtual void DBEdit2Exit(TObject* Sender);
  virtual void DBEdit1Exit(TObject* Sender);
  virtual void DBEdit3Exit(TObject* Sender);
  virtual void b_empenhoClick(TObject* Sender);
  virtual void b_ObjetoCustoClick(TObject* Sender);
  virtual void b_ContaContabilClick(TObject* Sender);
  // Unified chart: the account of the empenho decides the cost object.
  void verifica_conta_contabil(double codigo_empenho);

 private:
  TF_Nota_Entrada_Detalhe_Novo* detalhe_ = nullptr;
  // The references the last empenho exit derived the account under (a note
  // with related documents on its tab); the cost object's exit derives it
  // the same way.
  TRestricaoReferencia restricaoConta_;
  TQuery* Linha() const;
  TRestricaoReferencia Referencias() const;
  bool NotaFechada() const;
  void EditaLinha();
};

extern TF_Nota_Entrada_Detalhe_Custo_Novo* F_Nota_Entrada_Detalhe_Custo_Novo;

}  // namespace vorta
