#pragma once
// The cost-row form "Distribuição Financeira": one row of the payable
// detail's Q_Custo_Titulo_Pagar charging part of the title's value to a
// commitment (under the unified chart of accounts, an accounting account)
// and a cost object, with a remark and an accounting history. The detail
// creates it once and opens it with the base's NovoRegistro and
// AlteraRegistro, or, in return mode, shows it on a row it put in edit
// itself; the checks before a row is posted are the detail's
// (Q_Custo_Titulo_PagarBeforePost), which read this form's Q_ContaContabil.
#include "frame/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Titulo_Pagar_Detalhe;

inline constexpr TClassInfo kTF_Titulo_Pagar_Detalhe_Custo{"TF_Titulo_Pagar_Detalhe_Custo",
                                                           &kTF_DetailGrid2};

class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
  VORTA_CLASS(kTF_Titulo_Pagar_Detalhe_Custo)
 public:
  explicit TF_Titulo_Pagar_Detalhe_Custo(TComponent* owner);
  ~TF_Titulo_Pagar_Detalhe_Custo() override;

  TLabel* lblValor{};
  TDBEdit* DBEdit_Valor{};
  TGroupBox* GroupBox_Destino{};
  TLabel* lblEmpenho{};  // "Empenho", or "Conta Contábil"
  TDBEdit* DBEdit_Empenho{};
  TSpeedButton* b_Empenho{};
  TDBEdit* DBText_Empenho{};
  TDBEdit* DBEdit_ObjetoCusto{};
  TSpeedButton* b_ObjetoCusto{};
  TDBEdit* DBText_ObjetoCusto{};
  TLabel* lblContaContabil{};  // the account the row is booked to
  TDBMemo* DBMemo_Observacao{};
  TPanel* pnlHistorico{};
  TDBEdit* DBEdit_Historico{};
  TSpeedButton* b_Historico{};
  TDBEdit* DBText_Historico{};
  TDBEdit* DBText_Distribuido{};
  TDBEdit* DBText_ADistribuir{};
  TLabel* lblADistribuir{};

  // The accounts of the commitment for the title's company and its head.
  TQuery* Q_ContaContabil{};

  int plano_contas_unificado = 0;

  TF_Titulo_Pagar_Detalhe* Detalhe() const { return detalhe_; }
  // Opens Q_ContaContabil for the commitment and locks or fills the cost
  // object by what the account takes.
  void verifica_conta_contabil(const Variant& Empenho);
  // How many cost objects the account of the last verifica_conta_contabil
  // takes (0 without an account).
  double ObjetosDaConta() const;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_GravaClick(TObject* Sender) override;
  void DBEdit_EmpenhoExit(TObject* Sender);
  void DBEdit_ObjetoCustoExit(TObject* Sender);
  void DBEdit_HistoricoExit(TObject* Sender);
  void b_EmpenhoClick(TObject* Sender);
  void b_ObjetoCustoClick(TObject* Sender);
  void b_HistoricoClick(TObject* Sender);

 private:
  void MostraConta(const Variant& Empenho, const Variant& Objeto);
  TF_Titulo_Pagar_Detalhe* detalhe_ = nullptr;
};

extern TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo;

}  // namespace vorta
