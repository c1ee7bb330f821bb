#pragma once
// One credit-limit request beside the client's current credit situation.
// A new request is pending ("P"); this screen changes only the limit asked
// for and the reason, and an approved request ("A") is read-only here.
#include <string>

#include "frame/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Solicita_Alteracao_Limite_Credito_Detalhe : public TF_DetailGrid5 {
 public:
  explicit TF_Solicita_Alteracao_Limite_Credito_Detalhe(TComponent* owner);
  ~TF_Solicita_Alteracao_Limite_Credito_Detalhe() override;

  // The request the controls edit: the MainTable of the list that made
  // the detail. The detail outlives the list (the order entry makes a list
  // for each request), so the source follows the list's MainTable rather
  // than the list's own source, which goes with it.
  TDataSource* DS_Solicitacao{};
  TDBEdit* DBE_Codigo{};
  TSpeedButton* B_ProcuraCliente{};
  TLabel* lblCGC{};
  TDBEdit* DBE_CGC{};
  TLabel* lblRazaoSocial{};
  TDBEdit* DBE_RazaoSocial{};
  TDBEdit* DBE_NomeFantasia{};
  TDBEdit* DBE_LimiteSolicitado{};
  TDBMemo* DBM_Motivo{};
  TGroupBox* gbSolicitacao{};  // "Esta Solicitação"
  TDBEdit* DBE_Situacao{};
  TDBEdit* DBE_Usuario{};
  TDBEdit* DBE_DataSituacao{};
  TDBEdit* DBE_UsuarioAprovacao{};
  TDBEdit* DBE_Origem{};
  TGroupBox* gbSituacaoCliente{};  // "Situação do Cliente"
  TQuery* Q_Situacao_Cliente{};
  TDataSource* DS_Situacao_Cliente{};
  TLabel* lblSaldo{};
  TLabel* lblDebito{};
  TLabel* lblLimiteCredito{};
  TLabel* lblTolerancia{};
  TLabel* lblLimitePedido{};
  TLabel* lblLimitePedidoRede{};
  TLabel* lblPedidosPendentes{};
  TLabel* lblSituacao{};

  // A new request of the client, from the screen named by Origem; the
  // client is fixed.
  void DadosCliente(const std::string& AOrigem, double ACodigoCliente);

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_GravaClick(TObject* Sender) override;
  void DBE_CodigoExit(TObject* Sender);
  void B_ProcuraClienteClick(TObject* Sender);

 private:
  void LigaSolicitacao();
  void Legendas(const std::string& TipoPessoa);
  void AbreSituacao();
};

extern TF_Solicita_Alteracao_Limite_Credito_Detalhe* F_Solicita_Alteracao_Limite_Credito_Detalhe;

// The client lookup of the list's filter and of the detail: the code of the
// client chosen, Null when the clerk cancels.
Variant PesquisaClienteLimite();

}  // namespace vorta
